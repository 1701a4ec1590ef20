/*
 * Builds a plain titled screen with one line of body text, related to the main calendar.
 */
#include "shell/screens/UIFedResult.h"

#include "engine/ui/Text.h"

namespace shell {

UIFedResult::UIFedResult(GameContext& context_)
    : UIScreen(context_, ScreenType::FedResults, "RIVAL SHOW", ScreenType::MainCalendar) {}

void UIFedResult::BuildContent() {
    body->SetText("This week's show of a rival federation.");
}

}  // namespace shell
