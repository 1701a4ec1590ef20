#include "shell/screens/UIFed.h"

#include "engine/ui/Text.h"

namespace shell {

UIFed::UIFed(GameContext& context_)
    : UIScreen(context_, ScreenType::Fed, "FEDERATION", ScreenType::MainCalendar) {}

void UIFed::BuildContent() {
    body->SetText("Your federation, your commissioner and your settings.");
    AddLink("Schemes", "COLOURS", ScreenType::SchemeSelect);
    AddLink("CheckList", "CHECKLIST", ScreenType::CheckList);
    AddLink("Factions", "FACTIONS", ScreenType::Factions);
    AddLink("Loans", "LOANS", ScreenType::Roster);
    AddLink("Redeem", "REDEEM A CODE", ScreenType::Cheat);
    AddLink("News", "SUPPORT & SETTINGS", ScreenType::News);
}

}  // namespace shell
