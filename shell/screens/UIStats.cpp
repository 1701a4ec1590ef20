/*
 * Titles the StatSelect screen STATISTICS and builds its body text plus one link, which is given
 * StatSingle as target.
 */
#include "shell/screens/UIStats.h"

#include "engine/ui/Text.h"

namespace shell {

UIStats::UIStats(GameContext& context_)
    : UIScreen(context_, ScreenType::StatSelect, "STATISTICS", ScreenType::MainCalendar) {}

void UIStats::BuildContent() {
    body->SetText("Title reigns, tag teams, tournaments and battle royals.");
    AddLink("Single", "ONE WRESTLER", ScreenType::StatSingle);
}

}  // namespace shell
