// The year-end awards, a faction, every statistics table and a wrestler's own page in the gallery,
// after twenty years of shows.

#include <algorithm>
#include <string>

#include "Gallery.h"
#include "engine/ui/Button.h"
#include "model/catalogue/DataLoader.h"
#include "model/factions/FactionPage.h"
#include "model/player/PlayerController.h"
#include "model/stats/StatTables.h"
#include "shell/MainScene.h"
#include "shell/UIController.h"
#include "shell/UIPopUp.h"
#include "show/UIAwards.h"
#include "show/UIFactions.h"
#include "show/UISingle.h"
#include "show/UIStats.h"

using gallery::State;
using shell::ScreenType;

namespace {

// Goes by way of the calendar, so that the statistics screen is opened anew and a table left by
// the entry before does not stay up.
shell::UIStats* Stats(gallery::Context& ctx) {
    ctx.Open(ScreenType::MainCalendar);
    ctx.Open(ScreenType::StatSelect);
    return ctx.scene.UI().GetScreenAs<shell::UIStats>(ScreenType::StatSelect);
}

void TitleTable(gallery::Context& ctx, const char* selector) {
    shell::UIStats* stats = Stats(ctx);
    // The title records are opened first, then switched to the child of TitlesBottoms found under
    // the selector's name.
    stats->OpenTitlesRecords();
    stats->SwitchTitlesRecords(stats->titles.TitlesBottoms->FindPath(selector));
    ctx.Wait(0.2f);
}

}  // namespace

GALLERY_SCREEN(Awards, {State::Veteran}) {
    ctx.Open(ScreenType::MainCalendar);
    auto* awards = ctx.scene.UI().GetScreenAs<shell::UIAwards>(ScreenType::Awards);
    // Opened through the screen manager directly, without the frames ctx.Open would run, so that
    // SetAwards fills the screen before the first frame is drawn. The wait comes after that.
    ctx.scene.UI().Open(ScreenType::Awards);
    awards->SetAwards();
    ctx.Wait(0.3f);
}

GALLERY_SCREEN(Factions, {State::Veteran}) {
    // The faction with the most members the player owns.
    int best = 0;
    size_t most = 0;
    // Builds every faction's page and counts its owned members. Only a larger count replaces the
    // best, so a tie keeps the earlier faction, and with no member owned the first one is shown.
    for (size_t i = 0; i < ctx.loader.factions.size(); ++i) {
        const auto page = model::factions::BuildPage(ctx.loader, ctx.player, static_cast<int>(i));
        size_t owned = 0;
        for (const auto& m : page.members)
            owned += m.owned ? 1 : 0;
        if (owned > most) {
            most = owned;
            best = static_cast<int>(i);
        }
    }
    // The faction screen takes its subject from the session, so the index is set before it opens.
    // Fed is opened first as the screen that lies before it.
    ctx.scene.Context().session.currentFaction = best;
    ctx.Open(ScreenType::Fed);
    ctx.Open(ScreenType::Factions);
}

GALLERY_SCREEN(StatsMenu, {State::Veteran}) {
    Stats(ctx);
}

GALLERY_SCREEN(StatsWinLoss, {State::Veteran}) {
    shell::UIStats* stats = Stats(ctx);
    stats->OpenWLRecords();
    // Fills the panel for the year the screen has selected, after the records have been opened.
    stats->PopulateWLRecordsPanel(stats->selectedYear, true, false);
    ctx.Wait(0.2f);
}

// The text is a child's name that TitleTable looks up, not a caption, so it has to match the
// screen's own naming exactly. The same goes for the entries below.
GALLERY_SCREEN(StatsWorld, {State::Veteran}) { TitleTable(ctx, "World"); }
GALLERY_SCREEN(StatsTV, {State::Veteran}) { TitleTable(ctx, "TV"); }
GALLERY_SCREEN(StatsCW, {State::Veteran}) { TitleTable(ctx, "CW"); }
GALLERY_SCREEN(StatsLadies, {State::Veteran}) { TitleTable(ctx, "Ladies"); }
GALLERY_SCREEN(StatsTag, {State::Veteran}) { TitleTable(ctx, "Tag"); }
GALLERY_SCREEN(StatsTTI, {State::Veteran}) { TitleTable(ctx, "TTI"); }
GALLERY_SCREEN(StatsTOQ, {State::Veteran}) { TitleTable(ctx, "TOQ"); }
GALLERY_SCREEN(StatsMM, {State::Veteran}) { TitleTable(ctx, "MM"); }
GALLERY_SCREEN(StatsCup, {State::Veteran}) { TitleTable(ctx, "Cup"); }
GALLERY_SCREEN(StatsBR, {State::Veteran}) { TitleTable(ctx, "BR"); }

GALLERY_SCREEN(StatsAwards, {State::Veteran}) {
    shell::UIStats* stats = Stats(ctx);
    // The game stands in the December of its twentieth year, whose awards are still to be given,
    // so the table is moved back one year to have something to show.
    stats->OpenAwards();
    // The last year that has its awards.
    stats->ChangeYearAward(false);
    ctx.Wait(0.2f);
}

GALLERY_SCREEN(StatSingle, {State::Veteran}) {
    // The world champion with the most reigns.
    const auto world = model::stats::BuildTitleTable(ctx.player, ctx.loader, "WORLD");
    int32_t best = 0;
    long most = 0;
    // Counts for each row how many rows have the same cardA: in a table of A, B, A the count is 2
    // for A and 1 for B. A tie keeps the one met first, and an empty table leaves the id at 0.
    for (const auto& r : world.rows) {
        const long n = std::count_if(world.rows.begin(), world.rows.end(),
                                     [&](const auto& o) { return o.cardA == r.cardA; });
        if (n > most) {
            most = n;
            best = r.cardA;
        }
    }
    // The page reads which wrestler to show from the session, so the id is set before the screen
    // opens.
    ctx.scene.Context().session.singleId = best;
    ctx.Open(ScreenType::MainCalendar);
    ctx.Open(ScreenType::StatSingle);
}
