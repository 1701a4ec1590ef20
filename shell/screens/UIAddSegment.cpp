/*
 * Builds a plain titled screen with a prompt as its body text, passing ShowSetup to UIScreen as
 * related screen.
 */
#include "shell/screens/UIAddSegment.h"

#include "engine/ui/Text.h"

namespace shell {

UIAddSegment::UIAddSegment(GameContext& context_)
    : UIScreen(context_, ScreenType::AddSegment, "ADD A SEGMENT", ScreenType::ShowSetup) {}

void UIAddSegment::BuildContent() {
    body->SetText("Choose the kind of the new segment.");
}

}  // namespace shell
