/*
 * Titles the StatSingle screen TITLE HISTORY and fills its body with one line of text.
 */
#include "shell/screens/UISingle.h"

#include "engine/ui/Text.h"

namespace shell {

UISingle::UISingle(GameContext& context_)
    : UIScreen(context_, ScreenType::StatSingle, "TITLE HISTORY", ScreenType::StatSelect) {}

void UISingle::BuildContent() {
    body->SetText("One wrestler's reigns.");
}

}  // namespace shell
