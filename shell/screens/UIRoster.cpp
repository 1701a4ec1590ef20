/*
 * Sets up the loans screen with one line of body text and a link on to the rival roster.
 */
#include "shell/screens/UIRoster.h"

#include "engine/ui/Text.h"

namespace shell {

UIRoster::UIRoster(GameContext& context_)
    : UIScreen(context_, ScreenType::Roster, "LOANS", ScreenType::Fed) {}

void UIRoster::BuildContent() {
    body->SetText("Lend wrestlers to the rival federations.");
    AddLink("RosterList", "RIVAL ROSTER", ScreenType::RosterList);
}

}  // namespace shell
