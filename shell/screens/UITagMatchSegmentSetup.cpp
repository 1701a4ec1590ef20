/*
 * Titles the TagMatchSetup screen TAG MATCH, passes ShowSetup to the base, and sets one line of
 * text.
 */
#include "shell/screens/UITagMatchSegmentSetup.h"

#include "engine/ui/Text.h"

namespace shell {

UITagMatchSegmentSetup::UITagMatchSegmentSetup(GameContext& context_)
    : UIScreen(context_, ScreenType::TagMatchSetup, "TAG MATCH", ScreenType::ShowSetup) {}

void UITagMatchSegmentSetup::BuildContent() {
    body->SetText("Book a tag-team match.");
}

}  // namespace shell
