#include "shell/screens/UINowYouKnow.h"

#include "engine/ui/Text.h"

namespace shell {

UINowYouKnow::UINowYouKnow(GameContext& context_)
    : UIScreen(context_, ScreenType::NowYouKnow, "NOW YOU KNOW", ScreenType::Main) {}

void UINowYouKnow::BuildContent() {
    body->SetText("Tips for running your promotion.");
}

}  // namespace shell
