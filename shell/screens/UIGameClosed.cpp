/*
 * Builds a plain titled notice with one body line; its header turns back off.
 */
#include "shell/screens/UIGameClosed.h"

#include "engine/ui/Text.h"

namespace shell {

UIGameClosed::UIGameClosed(GameContext& context_)
    : UIScreen(context_, ScreenType::GameClosed, "CLOSED", ScreenType::Main) {}

void UIGameClosed::BuildContent() {
    body->SetText("The game is closed for now.");
}

}  // namespace shell
