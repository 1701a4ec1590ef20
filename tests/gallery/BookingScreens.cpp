// The segment setups (each empty and booked), a slot's selector and the merchandise table in the
// gallery, over the next week to book of a game some years in.

#include <memory>

#include "Gallery.h"
#include "booking/UIMerchTable.h"
#include "booking/UISegment.h"
#include "booking/UISegmentSetup.h"
#include "booking/UIShowSetup.h"
#include "model/booking/ShowBooking.h"
#include "model/cards/CardKinds.h"
#include "model/catalogue/DataLoader.h"
#include "model/player/PlayerController.h"
#include "model/show/Calendar.h"
#include "model/show/Show.h"
#include "shell/GameContext.h"
#include "shell/MainScene.h"
#include "shell/UIController.h"

using gallery::State;
using shell::ScreenType;
using Type = model::Segment::SegmentType;

namespace {

shell::UIShowSetup* ShowSetup(gallery::Context& ctx) {
    return ctx.scene.UI().GetScreenAs<shell::UIShowSetup>(ScreenType::ShowSetup);
}

// The show setup over the first week of the month not yet played, with a segment of the kind (one is
// added when the show has none); answers that segment's index, or -1.
int OpenWeek(gallery::Context& ctx, Type type) {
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
    auto show = ShowSetup(ctx)->CurrentShow();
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
    ShowSetup(ctx)->UpdateShow(false);
    return seg->id;
}

void Autofill(gallery::Context& ctx) {
    ctx.player.SetCash(ctx.player.Cash() + 100000);
    ShowSetup(ctx)->Autofill();
    ctx.Wait(0.2f);
}

// The setup of segment i, opened from its tile.
void OpenSetup(gallery::Context& ctx, int i) {
    auto* setup = ShowSetup(ctx);
    if (i < 0 || !setup || setup->segments.count(i) == 0)
        return;
    setup->segments[i]->EditSegmentSetup();
    ctx.Wait(0.3f);
}

void Setup(gallery::Context& ctx, Type type, bool booked) {
    const int i = OpenWeek(ctx, type);
    if (booked)
        Autofill(ctx);
    OpenSetup(ctx, i);
}

}  // namespace

#define SETUP_PAIR(NAME, TYPE)                                          \
    GALLERY_SCREEN(NAME##Empty, {State::MidCareer}) {                  \
        Setup(ctx, Type::TYPE, false);                                  \
    }                                                                   \
    GALLERY_SCREEN(NAME##Booked, {State::MidCareer}) {                 \
        Setup(ctx, Type::TYPE, true);                                   \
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
    const int i = OpenWeek(ctx, Type::MATCH);
    OpenSetup(ctx, i);
    if (auto* setup = ctx.scene.UI().GetScreenAs<shell::UISegmentSetup>(ScreenType::MatchSetup))
        setup->OpenSlot(2);
    ctx.Wait(0.5f);
}

GALLERY_SCREEN(MerchTableEmpty, {State::Fresh, State::MidCareer}) {
    OpenWeek(ctx, Type::MATCH);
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
    OpenWeek(ctx, Type::MATCH);
    Autofill(ctx);
    ctx.Open(ScreenType::MerchTable);
}

GALLERY_SCREEN(ShowSetupAutofilled, {State::MidCareer}) {
    OpenWeek(ctx, Type::MATCH);
    Autofill(ctx);
}
