#include "shell/screens/UICalendar.h"

#include "engine/ui/Text.h"
#include "model/menu/MainMenu.h"
#include "shell/GameContext.h"

namespace shell {

UICalendar::UICalendar(GameContext& context_)
    : UIScreen(context_, ScreenType::MainCalendar, "CALENDAR", ScreenType::Main) {}

void UICalendar::BuildContent() {
    body->SetText("Pick a week to book its show.");
    AddLink("BookShow", "BOOK THE SHOW", ScreenType::ShowSetup);
    AddLink("Collection", "COLLECTION", ScreenType::CardView);
    AddLink("Shop", "SHOP", ScreenType::Shop);
    AddLink("Federation", "FEDERATION", ScreenType::Fed);
    AddLink("Rivals", "RIVALS", ScreenType::FedResults);
    AddLink("Statistics", "STATISTICS", ScreenType::StatSelect);
    AddLink("AddP4V", "PAY-PER-VIEW", ScreenType::AddP4V);
}

void UICalendar::OnShown() {
    // The first showing of the calendar starts the game: from now on the menu can continue it.
    if (context.store)
        model::menu::MarkGameStarted(*context.store);
}

}  // namespace shell
