#include "shell/screens/UIWelcome.h"

#include "engine/ui/Text.h"

namespace shell {

UIWelcome::UIWelcome(GameContext& context_)
    : UIScreen(context_, ScreenType::Welcome, "WELCOME", ScreenType::Disclaimer) {}

void UIWelcome::BuildContent() {
    body->SetText("Choose the year your promotion opens its doors.");
    AddLink("Next", "NEXT", ScreenType::FedSelect);
}

}  // namespace shell
