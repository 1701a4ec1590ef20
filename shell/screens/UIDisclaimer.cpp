#include "shell/screens/UIDisclaimer.h"

#include "engine/ui/Text.h"

namespace shell {

UIDisclaimer::UIDisclaimer(GameContext& context_)
    : UIScreen(context_, ScreenType::Disclaimer, "DISCLAIMER", ScreenType::Main) {}

void UIDisclaimer::BuildContent() {
    body->SetText("A work of fiction: every federation and wrestler in this game is made up.");
    AddLink("Agree", "I AGREE", ScreenType::Welcome);
}

}  // namespace shell
