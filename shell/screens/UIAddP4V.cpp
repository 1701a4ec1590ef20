/*
 * Fills the pay-per-view screen with a line of text and a link that leads to the show preview.
 */
#include "shell/screens/UIAddP4V.h"

#include "engine/ui/Text.h"

namespace shell {

UIAddP4V::UIAddP4V(GameContext& context_)
    : UIScreen(context_, ScreenType::AddP4V, "PAY-PER-VIEW", ScreenType::MainCalendar) {}

void UIAddP4V::BuildContent() {
    body->SetText("Choose this month's pay-per-view programme.");
    AddLink("Preview", "PREVIEW", ScreenType::ShowPreview);
}

}  // namespace shell
