#pragma once
// The redeem a code screen (Cheat).

#include "shell/UIScreen.h"

namespace shell {

class UICheat : public UIScreen {
  public:
    UICheat();

  protected:
    void BuildContent() override;
};

}  // namespace shell
