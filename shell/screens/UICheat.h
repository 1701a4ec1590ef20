#pragma once
// The code screen (Cheat): a code or an e-mail address typed in and redeemed with the game server.

#include "shell/UIScreen.h"

namespace shell {

class RedeemBox;

class UICheat : public UIScreen {
  public:
    explicit UICheat(GameContext& context);
    RedeemBox* redeemConfirm = nullptr;

  protected:
    void BuildContent() override;
    void OnBack() override { OpenPrevious(); }
};

}  // namespace shell
