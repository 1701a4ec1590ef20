#pragma once
// The disclaimer screen (Disclaimer).

#include "shell/UIScreen.h"

namespace shell {

class UIDisclaimer : public UIScreen {
  public:
    explicit UIDisclaimer(GameContext& context);

  protected:
    void BuildContent() override;
};

}  // namespace shell
