#include "shell/screens/UICheat.h"

#include "engine/ui/Text.h"

namespace shell {

UICheat::UICheat(GameContext& context_)
    : UIScreen(context_, ScreenType::Cheat, "REDEEM A CODE", ScreenType::Fed) {}

void UICheat::BuildContent() {
    body->SetText("Type a code to redeem it.");
}

}  // namespace shell
