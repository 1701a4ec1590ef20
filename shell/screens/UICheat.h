#pragma once
// The redeem a code screen (Cheat).

#include "shell/UIScreen.h"

namespace shell {

class UICheat : public UIScreen {
  public:
    explicit UICheat(GameContext& context);

  protected:
    void BuildContent() override;
};

}  // namespace shell
