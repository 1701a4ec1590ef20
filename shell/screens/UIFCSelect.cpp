#include "shell/screens/UIFCSelect.h"

#include "engine/ui/Text.h"

namespace shell {

namespace {

bool IsFed(ScreenType type) {
    return type == ScreenType::FedSelect;
}

}  // namespace

UIFCSelect::UIFCSelect(GameContext& context_, ScreenType type)
    : UIScreen(context_, type, IsFed(type) ? "FEDERATION" : "COMMISSIONER",
               IsFed(type) ? ScreenType::Welcome : ScreenType::SchemeSelect) {}

void UIFCSelect::BuildContent() {
    if (IsFed(screenType)) {
        body->SetText("Choose the federation you will run.");
        AddLink("Next", "NEXT", ScreenType::SchemeSelect);
    } else {
        body->SetText("Choose the commissioner who backs you.");
        AddLink("Start", "START", ScreenType::MainCalendar);
    }
}

}  // namespace shell
