#include "shell/screens/UICredits.h"

#include "engine/ui/Text.h"

namespace shell {

UICredits::UICredits(GameContext& context_)
    : UIScreen(context_, ScreenType::Credits, "CREDITS", ScreenType::Main) {}

void UICredits::BuildContent() {
    body->SetText("Made by the Ringside team.");
}

}  // namespace shell
