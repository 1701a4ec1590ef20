/*
 * Titles the SkitSetup screen SKIT, passes ShowSetup to the base, and sets one line of text.
 */
#include "shell/screens/UISkitSegmentSetup.h"

#include "engine/ui/Text.h"

namespace shell {

UISkitSegmentSetup::UISkitSegmentSetup(GameContext& context_)
    : UIScreen(context_, ScreenType::SkitSetup, "SKIT", ScreenType::ShowSetup) {}

void UISkitSegmentSetup::BuildContent() {
    body->SetText("Set up a backstage skit.");
}

}  // namespace shell
