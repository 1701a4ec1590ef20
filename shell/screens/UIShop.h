#pragma once
// The shop screen (Shop).

#include "shell/UIScreen.h"

namespace shell {

class UIShop : public UIScreen {
  public:
    UIShop();

  protected:
    void BuildContent() override;
};

}  // namespace shell
