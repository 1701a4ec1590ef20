// The collection, its select modes, a front and a back of every card kind, and the checklist in the
// gallery.

#include <memory>
#include <string>

#include "Gallery.h"
#include "cards/CardView.h"
#include "cards/UICards.h"
#include "model/cards/CardKinds.h"
#include "model/catalogue/DataLoader.h"
#include "model/player/PlayerController.h"
#include "model/store/KeyValueStore.h"
#include "shell/MainScene.h"
#include "shell/UIController.h"
#include "shell/UISelector.h"

using gallery::State;
using model::CardType;
using shell::ScreenType;

namespace {

// Back on the calendar, whatever was shown (leaving the collection returns to the screen before it).
void Calendar(gallery::Context& ctx) {
    ctx.Open(ScreenType::MainCalendar);
    ctx.Open(ScreenType::MainCalendar);
}

shell::UICards* Cards(gallery::Context& ctx) {
    return ctx.scene.UI().GetScreenAs<shell::UICards>(ScreenType::CardView);
}

// An owned card of a kind, gained from the catalogue when the game has none yet.
std::shared_ptr<model::BaseCard> OwnedOfKind(gallery::Context& ctx, CardType type) {
    for (const auto& c : ctx.player.OwnedCards()) {
        if (c->cardType == type)
            return c;
    }
    auto gain = [&](const auto& dictionary) -> std::shared_ptr<model::BaseCard> {
        for (const auto& [id, card] : dictionary) {
            if (card->cardType == type) {
                ctx.player.AddCard(card->Clone());
                return ctx.player.GetCard(id);
            }
        }
        return nullptr;
    };
    switch (type) {
        case CardType::WRESTLER:
            return gain(ctx.loader.wrestlers);
        case CardType::MATCH:
            return gain(ctx.loader.matches);
        case CardType::MIC_SPOT:
            return gain(ctx.loader.micSpots);
        case CardType::SKIT:
            return gain(ctx.loader.skits);
        case CardType::VENUE:
            return gain(ctx.loader.venues);
        default:
            return gain(ctx.loader.flavors);
    }
}

// The collection turned to a card of the kind, its front or (after the turn) its back.
void ShowCard(gallery::Context& ctx, CardType type, bool back) {
    auto card = OwnedOfKind(ctx, type);
    Calendar(ctx);
    ctx.Open(ScreenType::CardView);
    shell::UICards* cards = Cards(ctx);
    if (!card || !cards)
        return;
    cards->SwitchToSelected(card->id);
    ctx.Wait(0.4f);
    if (back && cards->currentCard) {
        cards->currentCard->ManualFlip();
        ctx.Wait(1.6f);
    }
}

void Select(gallery::Context& ctx, CardType type) {
    static shell::UISelector slot;
    slot = shell::UISelector();
    slot.type = type;
    if (type == CardType::WRESTLER) {
        const auto wrestlers = ctx.player.GetWrestlers();
        slot.cards = model::CardList(wrestlers.begin(), wrestlers.end());
    } else {
        slot.cards = ctx.player.GetCardType(type);
    }
    Calendar(ctx);
    ctx.store.SetInt("FavoriteSortOption", 0);
    if (shell::UICards* cards = Cards(ctx))
        cards->OpenCardSelect(&slot);
    ctx.Wait(0.5f);
}

}  // namespace

GALLERY_SCREEN(CardView, {State::Fresh, State::MidCareer}) {
    Calendar(ctx);
    ctx.Open(ScreenType::CardView);
    ctx.Wait(0.3f);
}

GALLERY_SCREEN(CardViewSelectWrestler, {State::MidCareer}) {
    Select(ctx, CardType::WRESTLER);
}

GALLERY_SCREEN(CardViewSelectVenue, {State::MidCareer}) {
    Select(ctx, CardType::VENUE);
}

#define CARD_PAIR(KIND)                                    \
    GALLERY_SCREEN(CardFront_##KIND, {State::MidCareer}) { \
        ShowCard(ctx, CardType::KIND, false);              \
    }                                                      \
    GALLERY_SCREEN(CardBack_##KIND, {State::MidCareer}) {  \
        ShowCard(ctx, CardType::KIND, true);               \
    }

CARD_PAIR(WRESTLER)
CARD_PAIR(TAG_TEAM)
CARD_PAIR(FEUD)
CARD_PAIR(EVENT)
CARD_PAIR(SPONSOR)
CARD_PAIR(MERCH)
CARD_PAIR(MATCH)
CARD_PAIR(MIC_SPOT)
CARD_PAIR(SKIT)
CARD_PAIR(VENUE)

GALLERY_SCREEN(CheckList, {State::Fresh, State::MidCareer}) {
    Calendar(ctx);
    ctx.Open(ScreenType::CheckList);
}
