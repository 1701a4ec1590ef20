/*
 * Presents the title histories of one wrestler, picked by an id that lives in the session rather
 * than in the screen. Building lays out the name and gives the remaining area to TitleHistory.
 * Showing refreshes the start year and the name, then fills the list with the World title.
 */
#include "show/UISingle.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/cards/BaseCard.h"
#include "model/catalogue/DataLoader.h"
#include "model/session/Session.h"
#include "model/player/PlayerController.h"
#include "model/stats/StatTables.h"
#include "shell/Style.h"

namespace shell {

namespace {

constexpr float kTop = Style::hudHeight + 12 * Style::unit;
constexpr float kBottom = Style::buttonHeight + 6 * Style::unit;

}  // namespace

// The callback reads the id anew whenever it is called, so a card chosen after construction still
// takes effect.
UISingle::UISingle(GameContext& context_)
    : UIScreen(context_, ScreenType::StatSingle, "TITLE HISTORY", ScreenType::StatSelect),
      titles(context_, [this] { return Id(); }) {}

int32_t UISingle::Id() const {
    return context.session.singleId;
}

void UISingle::BuildContent() {
    body->SetActive(false);
    wrestlerName = Style::Label(this, "WrestlerName", engine::FontFace::CondensedBold, Style::headingSize,
                                Style::text);
    wrestlerName->Place({0.5f, 0}, {0, kTop}, {1008, 72});
    wrestlerName->shrinkToFit = true;
    wrestlerName->wrap = false;
    titles.Build(this, kTop + 84, kBottom);
    back->SetAsLastSibling();
}

void UISingle::OnBack() {
    if (!CloseOverCurrent())
        UIScreen::OnBack();
}

void UISingle::OnShown() {
    startYear = context.player.StartYear();
    // Ids of zero or below skip the catalogue; the name is then left blank, as it is when the
    // lookup yields null.
    auto card = Id() > 0 ? context.catalogue.GetCard(Id()) : nullptr;
    wrestlerName->SetText(card ? card->name : "");
    PopulateTitlesRecordsPanel(titles.World);
}

void UISingle::SwitchTitlesRecords(engine::Widget* selector) {
    PopulateTitlesRecordsPanel(selector);
}

void UISingle::PopulateTitlesRecordsPanel(engine::Widget* selector) {
    titles.PopulateTitlesRecordsPanel(selector);
}

std::array<int32_t, 3> UISingle::WeekToDate(int32_t weekNum) const {
    return model::stats::WeekToDate(weekNum, startYear);
}

}  // namespace shell
