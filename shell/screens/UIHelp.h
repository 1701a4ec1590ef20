#pragma once
// The help screen (Help).

#include "shell/UIScreen.h"

namespace shell {

class UIHelp : public UIScreen {
  public:
    explicit UIHelp(GameContext& context);

  protected:
    void BuildContent() override;
};

}  // namespace shell
