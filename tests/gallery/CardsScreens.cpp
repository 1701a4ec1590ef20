// The collection, its select modes, a front and a back of every card kind, the card change dialogs,
// the checklist, and the shop with its training and clinic tabs in the gallery.

#include <memory>
#include <string>

#include "Gallery.h"
#include "cards/CardView.h"
#include "cards/CardViewBack.h"
#include "cards/ShopViews.h"
#include "cards/UICards.h"
#include "cards/UIShop.h"
#include "cards/UIShopInjured.h"
#include "cards/UIShopTrain.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "model/cards/CardKinds.h"
#include "model/catalogue/DataLoader.h"
#include "model/player/Injuries.h"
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
    // Leaving the collection only goes back to the screen before it, so one call may not end on
    // the calendar and the second settles it. Each call also runs the 0.3 seconds of frames that
    // Open waits.
    ctx.Open(ScreenType::MainCalendar);
    ctx.Open(ScreenType::MainCalendar);
}

// Looks the screen up without opening it. The callers test the pointer for null before they use
// it.
shell::UICards* Cards(gallery::Context& ctx) {
    return ctx.scene.UI().GetScreenAs<shell::UICards>(ScreenType::CardView);
}

// The collection turned to a card of the kind, its front or (after the turn) its back.
void ShowCard(gallery::Context& ctx, CardType type, bool back) {
    // Fetched before the collection opens, because OwnedOfKind may have to add a card to the
    // player first. A card added this way stays in the game for the later entries of the state.
    auto card = gallery::OwnedOfKind(ctx, type);
    Calendar(ctx);
    ctx.Open(ScreenType::CardView);
    shell::UICards* cards = Cards(ctx);
    if (!card || !cards)
        return;
    // The frames after the switch let the collection settle before currentCard is read; read too
    // early, the flip could go to the wrong card.
    cards->SwitchToSelected(card->id);
    ctx.Wait(0.4f);
    // A flip is animated, so 1.6 seconds of frames run before the picture. For a front this part
    // is left out and the card stays as the switch showed it.
    if (back && cards->currentCard) {
        cards->currentCard->ManualFlip();
        ctx.Wait(1.6f);
    }
}

void Select(gallery::Context& ctx, CardType type) {
    // Static because the screen is handed its address and the driver still steps frames after this
    // function has returned. Assigning a new UISelector clears what an earlier selection left in
    // it.
    static shell::UISelector slot;
    slot = shell::UISelector();
    slot.type = type;
    // GetWrestlers gives a list of its own element type, so it is rebuilt as a CardList. The other
    // kinds come from GetCardType and are assigned directly.
    if (type == CardType::WRESTLER) {
        const auto wrestlers = ctx.player.GetWrestlers();
        slot.cards = model::CardList(wrestlers.begin(), wrestlers.end());
    } else {
        slot.cards = ctx.player.GetCardType(type);
    }
    Calendar(ctx);
    // The sort option is written before the selection opens, so the order of the cards does not
    // depend on what an earlier entry left in the store.
    ctx.store.SetInt("FavoriteSortOption", 0);
    if (shell::UICards* cards = Cards(ctx))
        cards->OpenCardSelect(&slot);
    // OpenCardSelect takes the place of ctx.Open here, so the settling time that Open would add
    // has to be waited for separately.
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

// KIND must be the name of a CardType value, since it is pasted both into the entry name and after
// CardType::. CARD_PAIR(FEUD) registers CardFront_FEUD and CardBack_FEUD, whose pictures are
// CardFront_FEUD-mid.png and CardBack_FEUD-mid.png.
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

namespace {

// Starts from the calendar each time, so that a tab or dialog of an earlier shop entry is left
// behind. The half second comes on top of the 0.3 seconds inside Open.
shell::UIShop* Shop(gallery::Context& ctx) {
    Calendar(ctx);
    ctx.Open(ScreenType::Shop);
    ctx.Wait(0.5f);
    return ctx.scene.UI().GetScreenAs<shell::UIShop>(ScreenType::Shop);
}

}  // namespace

GALLERY_SCREEN(Shop, {State::Fresh, State::MidCareer}) {
    Shop(ctx);
}

GALLERY_SCREEN(ShopBuyConfirm, {State::MidCareer}) {
    if (shell::UIShop* shop = Shop(ctx)) {
        shop->TryToBuyCard();
        ctx.Wait(0.3f);
    }
}

GALLERY_SCREEN(ShopTraining, {State::MidCareer}) {
    if (shell::UIShop* shop = Shop(ctx)) {
        // The tab is changed by a click, the same way a player gets there, and the frames after it
        // let the new tab settle.
        shop->trainingTab->Click();
        ctx.Wait(0.6f);
    }
}

GALLERY_SCREEN(ShopTrainingConfirm, {State::MidCareer}) {
    if (shell::UIShop* shop = Shop(ctx)) {
        shop->trainingTab->Click();
        ctx.Wait(0.6f);
        // Clicks the first button that can be pressed, in the order skill, mic, pop, and stops
        // there so that one choice at most is made. If none can be pressed, the picture shows the
        // plain training tab.
        for (engine::Button* b : {shop->training->skillButton, shop->training->micButton, shop->training->popButton}) {
            if (b->IsInteractable()) {
                b->Click();
                break;
            }
        }
        ctx.Wait(0.3f);
    }
}

GALLERY_SCREEN(ShopClinic, {State::MidCareer}) {
    // Two of the roster hurt in the last show.
    auto wrestlers = ctx.player.GetWrestlers();
    // Injuries are set before the shop opens, so the clinic finds them. With ten wrestlers the
    // loop takes indexes 0 and 3 and passes 2 and 3 to SetSkitInjured. The remainder keeps the
    // index inside a short roster, and an empty roster skips the loop.
    for (size_t i = 0; i < wrestlers.size() && i < 2; ++i)
        model::Injuries(ctx.player).SetSkitInjured(wrestlers[i * 3 % wrestlers.size()]->characterNumber, static_cast<int32_t>(2 + i));
    if (shell::UIShop* shop = Shop(ctx)) {
        shop->injuredTab->Click();
        ctx.Wait(0.6f);
    }
}

GALLERY_SCREEN(CardChangeAlign, {State::MidCareer}) {
    ShowCard(ctx, CardType::WRESTLER, true);
    shell::UICards* cards = Cards(ctx);
    // Only a wrestler's back has the alignment controls, so the cast gives null for any other back
    // and the entry ends with the screen as it is.
    auto* back = cards && cards->currentCard
                     ? dynamic_cast<shell::CardViewBackWrestler*>(cards->currentCard->cardBack)
                     : nullptr;
    if (!back || !back->wrestler)
        return;
    back->turnButton->Click();
    int current = static_cast<int>(back->wrestler->currentCharacterAllignment);
    // Moves the slider two steps away from the present alignment, so the button has a real change
    // to act on: 1 becomes 3, and 4 becomes 2.
    back->alignSlider->SetValue(static_cast<float>(current >= 3 ? current - 2 : current + 2));
    back->alignButton->Click();
    ctx.Wait(0.3f);
}

GALLERY_SCREEN(CardChangeGimmick, {State::MidCareer}) {
    // A wrestler with a second gimmick, as it stands on the back.
    std::shared_ptr<model::WrestlerBaseCard> shown;
    // A second gimmick is a catalogue card with the same characterNumber under another id. The
    // inner break leaves only the catalogue loop, so shown is tested again to end the outer one.
    for (const auto& w : ctx.player.GetWrestlers()) {
        for (const auto& [id, other] : ctx.loader.wrestlers) {
            if (other->characterNumber == w->characterNumber && id != w->id) {
                shown = w;
                break;
            }
        }
        if (shown)
            break;
    }
    if (!shown)
        return;
    Calendar(ctx);
    ctx.Open(ScreenType::CardView);
    shell::UICards* cards = Cards(ctx);
    if (!cards)
        return;
    // ShowCard would take the first wrestler owned, who may have a single gimmick, so the steps
    // are repeated here for the wrestler just found.
    cards->SwitchToSelected(shown->id);
    ctx.Wait(0.4f);
    if (!cards->currentCard)
        return;
    cards->currentCard->ManualFlip();
    ctx.Wait(1.6f);
    auto* back = dynamic_cast<shell::CardViewBackWrestler*>(cards->currentCard->cardBack);
    if (!back || !back->gimmick)
        return;
    // TryToBuyGimmick takes no arguments, so the card and the back it concerns are put into the
    // screen first. shared_from_this turns the raw pointer into a shared owner, and the static
    // cast relies on the dynamic cast above having succeeded.
    cards->pdCard = back->gimmick;
    cards->pdCardBack = std::static_pointer_cast<shell::CardViewBackWrestler>(back->shared_from_this());
    cards->TryToBuyGimmick();
    ctx.Wait(1.2f);
}

GALLERY_SCREEN(CardChangeStatus, {State::MidCareer}) {
    ShowCard(ctx, CardType::WRESTLER, true);
    shell::UICards* cards = Cards(ctx);
    auto* back = cards && cards->currentCard
                     ? dynamic_cast<shell::CardViewBackWrestler*>(cards->currentCard->cardBack)
                     : nullptr;
    if (back)
        back->statusButton->Click();
    ctx.Wait(0.3f);
}
