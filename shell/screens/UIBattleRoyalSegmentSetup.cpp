/*
 * Builds a plain titled screen with one line of body text; ShowSetup is the related screen given
 * to UIScreen.
 */
#include "shell/screens/UIBattleRoyalSegmentSetup.h"

#include "engine/ui/Text.h"

namespace shell {

UIBattleRoyalSegmentSetup::UIBattleRoyalSegmentSetup(GameContext& context_)
    : UIScreen(context_, ScreenType::BattleRoyalSetup, "BATTLE ROYAL", ScreenType::ShowSetup) {}

void UIBattleRoyalSegmentSetup::BuildContent() {
    body->SetText("Fill the ring for a battle royal.");
}

}  // namespace shell
