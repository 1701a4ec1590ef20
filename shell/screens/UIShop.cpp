/*
 * Sets up the shop screen, a UIScreen with one line of body text about offer times.
 */
#include "shell/screens/UIShop.h"

#include "engine/ui/Text.h"

namespace shell {

UIShop::UIShop(GameContext& context_)
    : UIScreen(context_, ScreenType::Shop, "SHOP", ScreenType::MainCalendar) {}

void UIShop::BuildContent() {
    body->SetText("New offers at 00:00 and 12:00.");
}

}  // namespace shell
