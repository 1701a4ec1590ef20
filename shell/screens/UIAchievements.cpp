#include "shell/screens/UIAchievements.h"

#include "engine/ui/Text.h"

namespace shell {

UIAchievements::UIAchievements(GameContext& context_)
    : UIScreen(context_, ScreenType::Achievements, "ACHIEVEMENTS", ScreenType::MainCalendar) {}

void UIAchievements::BuildContent() {
    body->SetText("Goals, progress and rewards.");
}

}  // namespace shell
