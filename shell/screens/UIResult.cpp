#include "shell/screens/UIResult.h"

#include "engine/ui/Text.h"

namespace shell {

UIResult::UIResult(GameContext& context_)
    : UIScreen(context_, ScreenType::ShowResults, "RESULTS", ScreenType::MainCalendar) {}

void UIResult::BuildContent() {
    body->SetText("Ratings, winners and the night's takings.");
}

}  // namespace shell
