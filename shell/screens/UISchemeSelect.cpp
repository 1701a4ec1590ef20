#include "shell/screens/UISchemeSelect.h"

#include "engine/ui/Text.h"

namespace shell {

UISchemeSelect::UISchemeSelect(GameContext& context_)
    : UIScreen(context_, ScreenType::SchemeSelect, "COLOURS", ScreenType::FedSelect) {}

void UISchemeSelect::BuildContent() {
    body->SetText("Choose your federation's colours.");
    AddLink("Next", "NEXT", ScreenType::CommishSelect);
}

}  // namespace shell
