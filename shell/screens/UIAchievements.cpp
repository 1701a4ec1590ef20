#include "shell/screens/UIAchievements.h"

#include "engine/ui/Text.h"

namespace shell {

UIAchievements::UIAchievements()
    : UIScreen(ScreenType::Achievements, "ACHIEVEMENTS", ScreenType::MainCalendar) {}

void UIAchievements::BuildContent() {
    body->SetText("Goals, progress and rewards.");
}

}  // namespace shell
