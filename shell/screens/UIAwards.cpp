/*
 * Builds a plain titled screen with one body line, related to the main calendar.
 */
#include "shell/screens/UIAwards.h"

#include "engine/ui/Text.h"

namespace shell {

UIAwards::UIAwards(GameContext& context_)
    : UIScreen(context_, ScreenType::Awards, "AWARDS", ScreenType::MainCalendar) {}

void UIAwards::BuildContent() {
    body->SetText("Crown the year's best.");
}

}  // namespace shell
