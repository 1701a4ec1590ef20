#pragma once
// The battle royal screen (BattleRoyalSetup).

#include "shell/UIScreen.h"

namespace shell {

class UIBattleRoyalSegmentSetup : public UIScreen {
  public:
    explicit UIBattleRoyalSegmentSetup(GameContext& context);

  protected:
    void BuildContent() override;
};

}  // namespace shell
