/*
 * Puts a short explanation above a RedeemBox, which handles the typing and redeeming by itself.
 */
#include "shell/screens/UICheat.h"

#include "engine/ui/Text.h"
#include "shell/Style.h"
#include "shell/widgets/RedeemBox.h"

namespace shell {

UICheat::UICheat(GameContext& context_) : UIScreen(context_, ScreenType::Cheat, "REDEEM A CODE", ScreenType::Fed) {}

void UICheat::BuildContent() {
    body->SetText("Codes from the game's news and events bring cash, tokens and cards. Each code pays once.");
    body->Place({0.5f, 0}, {0, Style::hudHeight + 10 * Style::unit}, {936, 200});
    // The screen type Code tells the box which kind of redeem form it serves; its height holds two
    // buttons and a 24 gap.
    redeemConfirm = Add<RedeemBox>("Redeem", context, model::menu::RedeemScreen::Code);
    redeemConfirm->Place({0.5f, 0}, {0, 560}, {1008, 2 * Style::buttonHeight + 24});
}

}  // namespace shell
