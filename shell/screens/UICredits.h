#pragma once
// The credits screen (Credits).

#include "shell/UIScreen.h"

namespace shell {

class UICredits : public UIScreen {
  public:
    explicit UICredits(GameContext& context);

  protected:
    void BuildContent() override;
};

}  // namespace shell
