/*
 * Sets up the match booking screen, which adds one line of body text to what UIScreen provides.
 */
#include "shell/screens/UIMatchSegmentSetup.h"

#include "engine/ui/Text.h"

namespace shell {

UIMatchSegmentSetup::UIMatchSegmentSetup(GameContext& context_)
    : UIScreen(context_, ScreenType::MatchSetup, "MATCH", ScreenType::ShowSetup) {}

void UIMatchSegmentSetup::BuildContent() {
    body->SetText("Book a singles or triple-threat match.");
}

}  // namespace shell
