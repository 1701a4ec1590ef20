/*
 * Builds a plain titled screen with one body line; its header turns the back button off through
 * HasBack.
 */
#include "shell/screens/UIDataCollision.h"

#include "engine/ui/Text.h"

namespace shell {

UIDataCollision::UIDataCollision(GameContext& context_)
    : UIScreen(context_, ScreenType::DataCollision, "SAVED GAMES", ScreenType::Main) {}

void UIDataCollision::BuildContent() {
    body->SetText("This device and the cloud hold different saves.");
}

}  // namespace shell
