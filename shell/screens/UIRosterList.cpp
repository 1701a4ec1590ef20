/*
 * Sets up the rival roster screen, reached from the loans screen, with one line of body text.
 */
#include "shell/screens/UIRosterList.h"

#include "engine/ui/Text.h"

namespace shell {

UIRosterList::UIRosterList(GameContext& context_)
    : UIScreen(context_, ScreenType::RosterList, "RIVAL ROSTER", ScreenType::Roster) {}

void UIRosterList::BuildContent() {
    body->SetText("The wrestlers a rival has signed.");
}

}  // namespace shell
