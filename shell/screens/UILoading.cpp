#include "shell/screens/UILoading.h"

#include "engine/ui/Text.h"

namespace shell {

UILoading::UILoading() : UIScreen(ScreenType::Loading, "RINGSIDE", ScreenType::Main) {}

void UILoading::BuildContent() {
    body->SetText("Loading the arena…");
}

}  // namespace shell
