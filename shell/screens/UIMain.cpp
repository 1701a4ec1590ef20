#include "shell/screens/UIMain.h"

#include "engine/ui/Text.h"

namespace shell {

UIMain::UIMain(GameContext& context_) : UIScreen(context_, ScreenType::Main, "RINGSIDE", ScreenType::Main) {}

void UIMain::BuildContent() {
    body->SetText("Run your promotion from 1980 to 1999.");
    AddLink("Continue", "CONTINUE", ScreenType::MainCalendar);
    AddLink("NewGame", "NEW GAME", ScreenType::Disclaimer);
    AddLink("Achievements", "ACHIEVEMENTS", ScreenType::Achievements);
    AddLink("Tips", "TIPS", ScreenType::NowYouKnow);
    AddLink("Settings", "SETTINGS", ScreenType::News);
    AddLink("Help", "HELP", ScreenType::Help);
    AddLink("Credits", "CREDITS", ScreenType::Credits);
}

}  // namespace shell
