// The calendar, the programme choice and preview, the show setup, the playback of each segment kind
// and the results in the gallery, then the segment setups, a slot's selector and the merchandise table. One file, so the entries run in this order: booking first, then
// the show that is played from it.

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "Gallery.h"
#include "booking/UICalendar.h"
#include "booking/UIMerchTable.h"
#include "booking/UIP4VOptions.h"
#include "booking/UISegment.h"
#include "booking/UISegmentSetup.h"
#include "booking/UIShowSetup.h"
#include "booking/UIWeek.h"
#include "engine/test/TestDriver.h"
#include "engine/ui/Button.h"
#include "model/booking/ShowBooking.h"
#include "model/cards/CardKinds.h"
#include "model/catalogue/DataLoader.h"
#include "model/core/Random.h"
#include "model/player/PlayerController.h"
#include "model/show/Calendar.h"
#include "model/show/Show.h"
#include "model/sim/ShowResults.h"
#include "shell/GameContext.h"
#include "shell/MainScene.h"
#include "shell/UIController.h"
#include "show/UIResult.h"
#include "show/UIShow.h"

using gallery::State;
using model::CardType;
using shell::ScreenType;
using T = model::Segment::SegmentType;

namespace {

shell::UICalendar& Calendar(gallery::Context& ctx) {
    ctx.Open(ScreenType::MainCalendar);
    return *ctx.scene.UI().GetScreenAs<shell::UICalendar>(ScreenType::MainCalendar);
}

// Presses a button and lets the screen it opens settle.
void Press(gallery::Context& ctx, engine::Button* button) {
    ctx.driver.Press(button);
    ctx.Wait(0.4f);
}

// count owned men of different characters, the collection's first, topped up from the catalogue.
std::vector<std::shared_ptr<model::BaseCard>> Men(gallery::Context& ctx, size_t count) {
    std::vector<std::shared_ptr<model::BaseCard>> men;
    std::set<int32_t> characters;
    auto take = [&](const model::WrestlerBaseCard& w) {
        return men.size() < count && w.cardType == CardType::WRESTLER && w.gender &&
               characters.insert(w.characterNumber).second;
    };
    for (const auto& w : ctx.player.GetWrestlers()) {
        if (take(*w))
            men.push_back(ctx.player.GetCard(w->id));
    }
    for (const auto& [id, w] : ctx.loader.wrestlers) {
        if (!ctx.player.IsOwned(id) && take(*w)) {
            ctx.player.AddCard(w->Clone());
            men.push_back(ctx.player.GetCard(id));
        }
    }
    return men;
}

// This month's first show, as the week tile opens it (booked in data when booked is set).
shell::UIShowSetup& OpenWeek(gallery::Context& ctx, bool booked) {
    shell::UICalendar& calendar = Calendar(ctx);
    Press(ctx, calendar.weeks[0]->weekButton);
    auto& setup = *ctx.scene.UI().GetScreenAs<shell::UIShowSetup>(ScreenType::ShowSetup);
    if (!booked)
        return setup;
    auto show = setup.CurrentShow();
    const auto men = Men(ctx, 12);
    size_t next = 0;
    for (auto& seg : show->segments) {
        seg->ProcessCardIDs([&](int32_t id) { return ctx.player.GetCard(id); });
        if (!seg->isPendingSetup)
            continue;
        std::vector<size_t> slots;
        switch (seg->segmentType) {
            case T::MIC_SPOT:
                seg->cards[0] = gallery::OwnedOfKind(ctx, CardType::MIC_SPOT);
                slots = {1, 2};
                break;
            case T::SKIT:
                seg->cards[0] = gallery::OwnedOfKind(ctx, CardType::SKIT);
                slots = {1, 2};
                break;
            case T::TAG_MATCH:
                seg->cards[0] = gallery::OwnedOfKind(ctx, CardType::MATCH);
                slots = {2, 3, 6, 7};
                break;
            default:
                seg->cards[0] = gallery::OwnedOfKind(ctx, CardType::MATCH);
                slots = {2, 4};
                break;
        }
        for (size_t slot : slots) {
            if (slot >= seg->cards.size() || seg->cards[slot])
                continue;
            // A man the template has already booked in this segment is passed over.
            for (size_t tries = 0; tries < men.size(); ++tries) {
                const auto& man = men[next++ % men.size()];
                if (std::find(seg->cards.begin(), seg->cards.end(), man) == seg->cards.end()) {
                    seg->cards[slot] = man;
                    break;
                }
            }
        }
        seg->isPendingSetup = false;
    }
    setup.showVenueSelector.SelectCard(gallery::OwnedOfKind(ctx, CardType::VENUE));
    setup.UpdateShow(false);
    ctx.Wait(0.4f);
    return setup;
}

// A pay-per-view with one segment of each kind the playback draws, simulated with a fixed seed and
// put in this month's first week.
std::shared_ptr<model::Show> PlayedShow(gallery::Context& ctx) {
    const auto men = Men(ctx, 20);
    const auto match = gallery::OwnedOfKind(ctx, CardType::MATCH);
    auto segment = [&](T type, std::vector<std::pair<size_t, std::shared_ptr<model::BaseCard>>> booked) {
        auto s = std::make_shared<model::Segment>();
        s->segmentType = type;
        s->cards.assign(static_cast<size_t>(model::Segment::SlotCount(type)), nullptr);
        s->programCards.assign(s->cards.size(), false);
        for (auto& [slot, card] : booked)
            s->cards.at(slot) = card;
        return s;
    };
    std::vector<std::pair<size_t, std::shared_ptr<model::BaseCard>>> royal{{0, match}};
    for (size_t i = 0; i < 10; ++i)
        royal.emplace_back(i + 2, men[10 + i]);
    auto show = std::make_shared<model::Show>();
    show->displayTitle = "SPRING SPECTACULAR";
    show->isP4V = true;
    show->venueCard = gallery::OwnedOfKind(ctx, CardType::VENUE)->id;
    show->segments = {
        segment(T::MATCH, {{0, match}, {2, men[0]}, {4, men[1]}}),
        segment(T::TAG_MATCH, {{0, match}, {2, men[2]}, {3, men[3]}, {6, men[4]}, {7, men[5]}}),
        segment(T::MIC_SPOT, {{0, gallery::OwnedOfKind(ctx, CardType::MIC_SPOT)}, {1, men[6]}, {2, men[7]}}),
        segment(T::SKIT, {{0, gallery::OwnedOfKind(ctx, CardType::SKIT)}, {1, men[8]}, {2, men[9]}}),
        segment(T::BATTLE_ROYAL_10, royal),
    };
    auto week = ctx.player.GetWeek(0);
    show->currentWeek = week->number;
    if (ctx.player.MyShows.size() <= static_cast<size_t>(week->showID))
        ctx.player.MyShows.resize(static_cast<size_t>(week->showID) + 1);
    ctx.player.MyShows[static_cast<size_t>(week->showID)] = show;
    ctx.scene.Context().session.week = week;
    model::ScopedRandom seeded(std::make_shared<model::SeededRandom>(1985));
    model::ShowResults::GenerateShowResults(*show, ctx.scene.Context());
    return show;
}

// Plays the show until segment index is under way (events of it shown), or to the results when
// index is past the last.
void PlayTo(gallery::Context& ctx, size_t index) {
    auto show = PlayedShow(ctx);
    auto* playback = ctx.scene.UI().GetScreenAs<shell::UIShow>(ScreenType::Show);
    playback->show = show;
    ctx.Open(ScreenType::Show);
    const shell::Panel* results = ctx.scene.UI().GetScreen(ScreenType::ShowResults);
    for (int frame = 0; frame < 20000 && ctx.scene.UI().Current() != results; ++frame) {
        if (static_cast<size_t>(playback->SegmentNum()) == index && playback->SegmentOpen() &&
            playback->EventsDone() >= 4) {
            ctx.driver.Step(8, 0.1f);
            return;
        }
        ctx.driver.Step(1, 0.1f);
    }
    ctx.Wait(1.0f);
}

}  // namespace

GALLERY_SCREEN(MainCalendar, {State::Fresh, State::MidCareer}) {
    Calendar(ctx);
}

GALLERY_SCREEN(AddP4V, {State::Fresh}) {
    Press(ctx, Calendar(ctx).weeks[0]->weekButton);
}

GALLERY_SCREEN(ShowPreview, {State::Fresh}) {
    Press(ctx, Calendar(ctx).weeks[0]->weekButton);
    Press(ctx, ctx.scene.UI().GetScreenAs<shell::UIP4VOptions>(ScreenType::AddP4V)->buttons[0]);
}

GALLERY_SCREEN(ShowSetup, {State::MidCareer}) {
    OpenWeek(ctx, false);
}

GALLERY_SCREEN(ShowSetupBooked, {State::MidCareer}) {
    OpenWeek(ctx, true);
}

GALLERY_SCREEN(AddSegment, {State::MidCareer}) {
    OpenWeek(ctx, false);
    ctx.Open(ScreenType::AddSegment);
}

GALLERY_SCREEN(ShowMatch, {State::MidCareer}) {
    PlayTo(ctx, 0);
}

GALLERY_SCREEN(ShowTagMatch, {State::MidCareer}) {
    PlayTo(ctx, 1);
}

GALLERY_SCREEN(ShowMicSpot, {State::MidCareer}) {
    PlayTo(ctx, 2);
}

GALLERY_SCREEN(ShowSkit, {State::MidCareer}) {
    PlayTo(ctx, 3);
}

GALLERY_SCREEN(ShowBattleRoyal, {State::MidCareer}) {
    PlayTo(ctx, 4);
}

GALLERY_SCREEN(ShowResults, {State::MidCareer}) {
    PlayTo(ctx, 5);
}

// ---- The segment setups, a slot's selector and the merchandise table, after the played show ----

namespace {

shell::UIShowSetup* SetupScreen(gallery::Context& ctx) {
    return ctx.scene.UI().GetScreenAs<shell::UIShowSetup>(ScreenType::ShowSetup);
}

// The show setup over the first week of the month not yet played, with a segment of the kind (one is
// added when the show has none); answers that segment's index, or -1.
int OpenSetupWeek(gallery::Context& ctx, T type) {
    auto& game = ctx.scene.Context();
    auto month = ctx.player.GetCurrentMonth();
    if (!month)
        return -1;
    if (month->weeks[0]->showTypeID < 0 && !model::booking::SelectProgramme(game, 0))
        return -1;
    std::shared_ptr<model::Week> week;
    for (int n = 0; n < 4 && !week; ++n) {
        auto w = ctx.player.GetWeek(n);
        auto show = w ? model::booking::WeekShow(ctx.player.MyShows, *w) : nullptr;
        if (w && (!show || !show->showFinished))
            week = w;
    }
    if (!week)
        return -1;
    game.session.week = week;
    game.session.showID = -1;
    ctx.Open(ScreenType::ShowSetup);
    auto show = SetupScreen(ctx)->CurrentShow();
    if (!show)
        return -1;
    for (size_t i = 0; i < show->segments.size(); ++i) {
        if (show->segments[i]->segmentType == type)
            return static_cast<int>(i);
    }
    auto seg = std::make_shared<model::Segment>();
    seg->segmentType = type;
    show->segments.push_back(seg);
    seg->id = static_cast<int32_t>(show->segments.size() - 1);
    seg->isPendingSetup = true;
    SetupScreen(ctx)->UpdateShow(false);
    return seg->id;
}

void AutofillWeek(gallery::Context& ctx) {
    ctx.player.SetCash(ctx.player.Cash() + 100000);
    SetupScreen(ctx)->Autofill();
    ctx.Wait(0.2f);
}

// The setup of segment i, opened from its tile.
void OpenSetup(gallery::Context& ctx, int i) {
    auto* setup = SetupScreen(ctx);
    if (i < 0 || !setup || setup->segments.count(i) == 0)
        return;
    setup->segments[i]->EditSegmentSetup();
    ctx.Wait(0.3f);
}

void Setup(gallery::Context& ctx, T type, bool booked) {
    const int i = OpenSetupWeek(ctx, type);
    if (booked)
        AutofillWeek(ctx);
    OpenSetup(ctx, i);
}

}  // namespace

#define SETUP_PAIR(NAME, TYPE)                                          \
    GALLERY_SCREEN(NAME##Empty, {State::MidCareer}) {                  \
        Setup(ctx, T::TYPE, false);                                  \
    }                                                                   \
    GALLERY_SCREEN(NAME##Booked, {State::MidCareer}) {                 \
        Setup(ctx, T::TYPE, true);                                   \
    }

SETUP_PAIR(MatchSetup, MATCH)
SETUP_PAIR(TripleThreatSetup, MATCH3)
SETUP_PAIR(TagMatchSetup, TAG_MATCH)
SETUP_PAIR(HandicapSetup, TAG2_MATCH)
SETUP_PAIR(MicSpotSetup, MIC_SPOT)
SETUP_PAIR(SkitSetup, SKIT)
SETUP_PAIR(BattleRoyalSetup, BATTLE_ROYAL_20)

// A wrestler slot's candidates in the collection's select mode.
GALLERY_SCREEN(SlotSelector, {State::MidCareer}) {
    const int i = OpenSetupWeek(ctx, T::MATCH);
    OpenSetup(ctx, i);
    if (auto* setup = ctx.scene.UI().GetScreenAs<shell::UISegmentSetup>(ScreenType::MatchSetup))
        setup->OpenSlot(2);
    ctx.Wait(0.5f);
}

GALLERY_SCREEN(MerchTableEmpty, {State::Fresh, State::MidCareer}) {
    OpenSetupWeek(ctx, T::MATCH);
    ctx.Open(ScreenType::MerchTable);
}

GALLERY_SCREEN(MerchTableFilled, {State::MidCareer}) {
    // A few merchandise cards of the catalogue, gained.
    int gained = 0;
    for (const auto& [id, card] : ctx.loader.flavors) {
        if (card->cardType == model::CardType::MERCH && card->unlockRequirements.MaxOut == 0 && gained < 4) {
            ctx.player.AddCard(card);
            ++gained;
        }
    }
    OpenSetupWeek(ctx, T::MATCH);
    AutofillWeek(ctx);
    ctx.Open(ScreenType::MerchTable);
}

GALLERY_SCREEN(ShowSetupAutofilled, {State::MidCareer}) {
    OpenSetupWeek(ctx, T::MATCH);
    AutofillWeek(ctx);
}

GALLERY_SCREEN(ShowSetupAutofillConfirm, {State::MidCareer}) {
    Press(ctx, OpenWeek(ctx, false).autofillButton);
}
