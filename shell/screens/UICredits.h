#pragma once
// The credits screen (Credits).

#include "shell/UIScreen.h"

namespace shell {

class UICredits : public UIScreen {
  public:
    UICredits();

  protected:
    void BuildContent() override;
};

}  // namespace shell
