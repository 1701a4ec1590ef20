#include "shell/screens/UIResult.h"

#include "engine/ui/Text.h"
#include "model/menu/Prompts.h"
#include "shell/GameContext.h"

namespace shell {

UIResult::UIResult(GameContext& context_)
    : UIScreen(context_, ScreenType::ShowResults, "RESULTS", ScreenType::MainCalendar) {}

void UIResult::BuildContent() {
    body->SetText("Ratings, winners and the night's takings.");
}

void UIResult::OnShown() {
    // Each played-out show of the player's counts toward the rate prompt.
    if (context.store)
        model::menu::CountRatedShow(*context.store);
}

}  // namespace shell
