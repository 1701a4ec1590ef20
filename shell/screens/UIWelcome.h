#pragma once
// The welcome screen (Welcome).

#include "shell/UIScreen.h"

namespace shell {

class UIWelcome : public UIScreen {
  public:
    explicit UIWelcome(GameContext& context);

  protected:
    void BuildContent() override;
};

}  // namespace shell
