/*
 * Builds a plain titled screen with a waiting text and no way back.
 */
#include "shell/screens/UILoading.h"

#include "engine/ui/Text.h"

namespace shell {

UILoading::UILoading(GameContext& context_)
    : UIScreen(context_, ScreenType::Loading, "RINGSIDE", ScreenType::Main) {}

void UILoading::BuildContent() {
    body->SetText("Loading the arena…");
}

}  // namespace shell
