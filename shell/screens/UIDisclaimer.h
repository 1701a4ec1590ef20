#pragma once
// The disclaimer screen (Disclaimer).

#include "shell/UIScreen.h"

namespace shell {

class UIDisclaimer : public UIScreen {
  public:
    UIDisclaimer();

  protected:
    void BuildContent() override;
};

}  // namespace shell
