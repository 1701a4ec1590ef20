#include "shell/screens/UIGameClosed.h"

#include "engine/ui/Text.h"

namespace shell {

UIGameClosed::UIGameClosed() : UIScreen(ScreenType::GameClosed, "CLOSED", ScreenType::Main) {}

void UIGameClosed::BuildContent() {
    body->SetText("The game is closed for now.");
}

}  // namespace shell
