/*
 * Builds a plain titled screen with one line telling of use on another device.
 */
#include "shell/screens/UIGameCenter.h"

#include "engine/ui/Text.h"

namespace shell {

UIGameCenter::UIGameCenter(GameContext& context_)
    : UIScreen(context_, ScreenType::GameCenter, "RECONNECT", ScreenType::Main) {}

void UIGameCenter::BuildContent() {
    body->SetText("This account was used on another device.");
}

}  // namespace shell
