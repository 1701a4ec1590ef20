/*
 * Sets up the tonight screen; its link opens the results, where UIResult counts the show toward
 * the rate prompt.
 */
#include "shell/screens/UIShow.h"

#include "engine/ui/Text.h"

namespace shell {

UIShow::UIShow(GameContext& context_)
    : UIScreen(context_, ScreenType::Show, "TONIGHT", ScreenType::ShowSetup) {}

void UIShow::BuildContent() {
    body->SetText("The show plays out segment by segment.");
    AddLink("Results", "RESULTS", ScreenType::ShowResults);
}

}  // namespace shell
