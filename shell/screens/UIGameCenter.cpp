#include "shell/screens/UIGameCenter.h"

#include "engine/ui/Text.h"

namespace shell {

UIGameCenter::UIGameCenter() : UIScreen(ScreenType::GameCenter, "RECONNECT", ScreenType::Main) {}

void UIGameCenter::BuildContent() {
    body->SetText("This account was used on another device.");
}

}  // namespace shell
