/*
 * Runs the shop screen: three tabs, of which the card tab is a carousel over the slots of a
 * model::Shop, with a bar to buy the centred card. OnShown creates the shop on the first opening
 * that has a store, and until then the other methods do nothing with it. Update drives the
 * countdown, finds the centred slot and passes it through selectedIndex to ShowCurrentCard, which
 * fills the bar. currentCard remembers what the bar shows, so setting it to null makes the next
 * Update fill it again. Purchases and new draws change the model first, then are saved, then
 * redrawn.
 */
#include "cards/UIShop.h"

#include <cmath>

#include "cards/CardView.h"
#include "cards/CardsAccess.h"
#include "cards/ShopViews.h"
#include "cards/UIShopInjured.h"
#include "cards/UIShopTrain.h"
#include "engine/app/Input.h"
#include "engine/gfx/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/cards/BaseCard.h"
#include "model/catalogue/DataLoader.h"
#include "model/core/Random.h"
#include "model/player/PlayerController.h"
#include "shell/GameContext.h"
#include "shell/Style.h"
#include "shell/widgets/Dialog.h"

namespace shell {

using engine::Button;
using engine::Color;
using engine::FontFace;
using engine::Text;

namespace {

constexpr float kTabsTop = Style::hudHeight + 120;
// All three tab panels start here, 24 below the tab row, so they cover the same area when
// switched.
constexpr float kSlotsTop = kTabsTop + Style::buttonHeight + 24;

// A caption kept on one line, shrunk to the button.
Button* OneLine(Button* b) {
    if (auto* t = dynamic_cast<Text*>(b->FindPath("Label"))) {
        t->Stretch(16, 0, 16, 0);
        t->wrap = false;
        t->shrinkToFit = true;
    }
    return b;
}

}  // namespace

UIShop::UIShop(GameContext& context_) : UIScreen(context_, ScreenType::Shop, "SHOP", ScreenType::MainCalendar) {}

void UIShop::BuildContent() {
    body->SetActive(false);
    // Three tabs and two gaps of 12 fill 1032: each tab is 336 wide, and they start at 24, 372 and
    // 720.
    float tw = (1032 - 2 * 12) / 3.f;
    auto tab = [&](const char* n, const char* caption, int i, void (UIShop::*press)()) {
        Button* b = Style::SecondaryButton(this, n, caption);
        b->Place({0, 0}, {24 + static_cast<float>(i) * (tw + 12), kTabsTop}, {tw, Style::buttonHeight});
        b->AddListener([this, press] { (this->*press)(); });
        return b;
    };
    cardsTab = tab("Cards", "CARDS", 0, &UIShop::ShowCards);
    trainingTab = tab("Training", "TRAINING", 1, &UIShop::ShowTraining);
    injuredTab = tab("Injured", "CLINIC", 2, &UIShop::ShowInjured);

    component = Add<engine::Widget>("ShopPanel", [](engine::Widget& w) { w.Stretch(0, kSlotsTop, 0, 0); });
    scroll = component->Add<engine::ListView>("Scroll", [](engine::ListView& l) {
        l.horizontal = true;
        l.Place({0, 0}, {0, 0}, {1080, 840});
        // The list's own snapping is off because Update settles the carousel through SnapWhenSlow.
        l.snapping = false;
    });
    // Padding of about half the space left beside one cell lets the first and the last card reach
    // the middle of the 1080 wide list. Without it they could never become the centred card.
    float margin = std::floor((1080 - CardView::kCellWidth) / 2) + 1;
    scroll->paddingStart = scroll->paddingEnd = margin;
    scroll->delegate = this;
    scroll->RegisterTemplate("slot", [this] { return std::shared_ptr<engine::ListCell>(std::make_shared<CardViewShop>(&context)); });

    purchasedOverlay = component->Add<engine::Panel>("PurchasedOverlay", [](engine::Panel& p) {
        p.Place({0.5f, 0}, {0, 400}, {520, 120});
        p.color = Style::loss.WithAlpha(0.85f);
        // The overlay lies across the carousel, so it must not take the touches meant for the
        // cards.
        p.raycastTarget = false;
    });
    Style::Label(purchasedOverlay, "Label", FontFace::CondensedBold, Style::headingSize, Color::white, "PURCHASED")
        ->Stretch();
    purchasedOverlay->SetActive(false);

    auto* bar = component->Add<engine::Panel>("BuyBar", [](engine::Panel& p) {
        p.Place({0.5f, 0}, {0, 840}, {1032, 270});
        p.color = Style::panel;
    });
    cashCost = Style::Label(bar, "CashCost", FontFace::CondensedBold, Style::headingSize, Style::cash);
    cashCost->Place({0, 0}, {24, 24}, {460, Style::buttonHeight});
    cashCost->hAlign = engine::HAlign::Left;
    buyButton = Style::PrimaryButton(bar, "BuyButton", "BUY", Style::cash);
    buyButton->Place({1, 0}, {-24, 24}, {460, Style::buttonHeight});
    buyButton->AddListener([this] { TryToBuyCard(); });
    info = Style::Label(bar, "Info", FontFace::Sans, Style::captionSize, Style::text);
    info->Place({0, 0}, {24, 24 + Style::buttonHeight + 8}, {984, 100});
    info->shrinkToFit = true;

    // Two buttons with a gap of 24 between them: each is 504 wide, and the second starts at 24 +
    // 504 + 24 = 552.
    float bw = (1032 - 24) / 2.f;
    refreshShop = OneLine(Style::SecondaryButton(component, "RefreshShop", "NEW CARDS: 1 TOKEN"));
    refreshShop->Place({0, 0}, {24, 1196}, {bw, Style::buttonHeight});
    // refreshDialog is created further down; the handler reads the member when pressed, by which
    // time it is set.
    refreshShop->AddListener([this] {
        refreshDialog->message->SetText(model::shop::kRefreshText);
        refreshDialog->Show();
    });
    tradeButton = OneLine(Style::SecondaryButton(component, "TradeToken", "1 TOKEN FOR $100k"));
    tradeButton->Place({0, 0}, {24 + bw + 24, 1196}, {bw, Style::buttonHeight});
    tradeButton->AddListener([this] { TradeToken(); });
    Text* timerCaption = Style::Label(component, "TimerCaption", FontFace::Condensed, Style::captionSize, Style::muted,
                                      "NEW CARDS IN");
    timerCaption->Place({0.5f, 0}, {-130, 1122}, {300, 60});
    refreshTimer = Style::Label(component, "RefreshTimer", FontFace::CondensedBold, Style::headingSize, Style::gold);
    refreshTimer->Place({0.5f, 0}, {140, 1116}, {300, 70});

    noCardsMessage = component->Add<engine::Panel>("NoCardsMessage", [](engine::Panel& p) {
        p.Place({0.5f, 0}, {0, 160}, {900, 420});
        p.color = Style::panel;
    });
    Style::Label(noCardsMessage, "Label", FontFace::SansBold, Style::bodySize, Style::text,
                 "You bought every card on offer!\nNew cards arrive in")
        ->Stretch(36, 36, 36, 160);
    noCardsTimer = Style::Label(noCardsMessage, "NoCardsTimer", FontFace::CondensedBold, Style::titleSize, Style::gold);
    noCardsTimer->Place({0.5f, 1}, {0, -40}, {600, 110});
    noCardsTimer->pivot = {0.5f, 1};
    noCardsMessage->SetActive(false);

    training = Add<UIShopTrain>("TrainingPanel", &context);
    training->Stretch(0, kSlotsTop, 0, 0);
    injured = Add<UIShopInjured>("InjuredPanel", &context);
    injured->Stretch(0, kSlotsTop, 0, 0);
    training->SetActive(false);
    injured->SetActive(false);

    cardBuy = Add<UICardBuy>("CardBuy");
    cardBuy->AddButton("No", "NO", false, Style::secondaryButton, [this] { cardBuy->Hide(); });
    cardBuy->AddButton("Yes", "BUY", true, Style::cash, [this] { BuyCard(); });
    refreshDialog = Add<Dialog>("RefreshDialog", 600.f);
    refreshDialog->AddButton("No", "NO", false, Style::secondaryButton, [this] { refreshDialog->Hide(); });
    refreshDialog->AddButton("Yes", "YES", true, Style::gold, [this] { RefreshShop(); });
    notEnough = cards::NoticeButton(this, 900, "You don't have enough <color=#00ba46>Game Cash</color> or <color=#d29314>Tokens</color> "
                             "for this!");
    // Has to follow the panels and dialogs added above, so that the back button stays last among
    // its siblings.
    back->SetAsLastSibling();
}

// ---- Tabs ----

void UIShop::ShowTab(engine::Widget* panel) {
    component->SetActive(panel == component);
    training->SetActive(panel == training);
    injured->SetActive(panel == injured);
    // The casts give all three pairs the same type, which the braced list needs. The button whose
    // panel is shown gets the highlight colour, the other two the plain one.
    for (auto [button, shown] : {std::pair{cardsTab, component}, std::pair{trainingTab, static_cast<engine::Widget*>(training)},
                                 std::pair{injuredTab, static_cast<engine::Widget*>(injured)}}) {
        if (auto* fill = dynamic_cast<engine::Graphic*>(button->FindPath("Fill")))
            fill->color = shown == panel ? Style::achieved : Style::secondaryButton;
    }
}

void UIShop::ShowCards() {
    ShowTab(component);
    // Forces the bar to be filled again on the next Update, even if the same card is still
    // centred.
    currentCard = nullptr;
}

void UIShop::ShowTraining() {
    ShowTab(training);
    training->PopulateTrain();
}

void UIShop::ShowInjured() {
    ShowTab(injured);
    injured->PopulateInjury();
}

// ---- Showing ----

void UIShop::OnShown() {
    // Pop-ups left from the last visit are closed and the card tab is chosen before the store is
    // checked, so this happens even when no shop can be made.
    notEnough->SetActive(false);
    cardBuy->Hide();
    refreshDialog->Hide();
    ShowCards();
    if (!context.store)
        return;
    int64_t now = context.catalogue.ServerTime();
    // The first opening creates and starts the shop and draws everything. Later ones keep the same
    // shop, read its purchases again, let an expired offer be replaced and refresh the visible
    // slots.
    if (!shop) {
        shop = std::make_unique<model::Shop>(*context.store, context.catalogue, context.player);
        shop->Start(now, model::Random::Source());
        Drew();
        return;
    }
    shop->ReadPurchases();
    UpdateTimer();
    CheckNoCards();
}

void UIShop::OnDisable() {
    UIScreen::OnDisable();
    currentCard = nullptr;
}

// Saves and redraws only when the model reports a change, so it can be called repeatedly.
void UIShop::UpdateTimer() {
    if (shop && shop->UpdateTimer(context.catalogue.ServerTime(), model::Random::Source())) {
        cards::SaveShop(&context);
        Drew();
    }
}

// Follows a new set of slots: the list goes back to its start, and the refresh button and the
// sold-out message are worked out again.
void UIShop::Drew() {
    scroll->ReloadData(0);
    noCardsMessage->SetActive(false);
    CountShopCards();
    CheckNoCards();
}

// The refresh button is open when either count finds something. It is worked out once per draw,
// not after each purchase.
void UIShop::CountShopCards() {
    if (shop)
        refreshShop->interactable = shop->CountCards(model::CardType::ALL).Any() ||
                                    shop->CountCards(model::CardType::WRESTLER).Any();
}

// Reporting 0 cells without a shop is what lets GetCellView use shop unchecked.
int UIShop::GetNumberOfCells(engine::ListView&) {
    return shop ? static_cast<int>(shop->storeCards.size()) : 0;
}

float UIShop::GetCellViewSize(engine::ListView&, int) {
    return CardView::kCellWidth;
}

engine::ListCell* UIShop::GetCellView(engine::ListView& list, int dataIndex, int) {
    auto* cell = list.GetCell<CardViewShop>("slot");
    if (!cell)
        return nullptr;
    cell->name = "Slot " + std::to_string(dataIndex);
    cell->ShowCurrentCard(shop->storeCards[static_cast<size_t>(dataIndex)]);
    return cell;
}

void UIShop::Update(float dt) {
    UIScreen::Update(dt);
    if (!shop)
        return;
    // remainingTime is compared with the server's clock, so it acts as an end time and not as a
    // duration: an end of 1000 at server time 940 leaves 60.
    int64_t t = shop->remainingTime - context.catalogue.ServerTime();
    // The time left is read again after UpdateTimer, so a new offer shows its full countdown in
    // the same frame. If it is still not above zero, the next frame tries again.
    if (t <= 0) {
        UpdateTimer();
        t = shop->remainingTime - context.catalogue.ServerTime();
    }
    std::string text = model::ToStringTime(t);
    refreshTimer->SetText(text);
    noCardsTimer->SetText(text);
    // Both timers run on whichever tab is open; the carousel work below is for the card tab with
    // slots to show.
    if (!component->ActiveSelf() || shop->storeCards.empty())
        return;
    cards::SnapWhenSlow(*scroll, engine::Input::PointerReleased());
    constexpr engine::CarouselShape kShape{35.f / 440.f, 35, 0.004f, 1, 0.93f};
    int nearest = engine::ApplyCarousel(*scroll, kShape);
    if (nearest < 0)
        return;
    auto cells = scroll->ActiveCells();
    // nearest counts within the cells that currently exist, not within the slots. With cells for
    // slots 2, 3 and 4, a nearest of 1 selects slot 3.
    selectedIndex = cells[static_cast<size_t>(nearest)]->dataIndex;
    ShowCurrentCard();
}

// Runs every frame while the card tab is shown, so it returns early unless the centred card has
// changed or currentCard was cleared.
void UIShop::ShowCurrentCard() {
    if (!shop || !component->ActiveSelf() || shop->storeCards.empty() || selectedIndex < 0 ||
        selectedIndex >= static_cast<int>(shop->storeCards.size()))
        return;
    const auto& card = shop->storeCards[static_cast<size_t>(selectedIndex)];
    if (card == currentCard)
        return;
    currentCard = card;
    purchasedOverlay->SetActive(shop->Bought(selectedIndex));
    buyButton->interactable = shop->CanBuy(selectedIndex);
    cashCost->SetText(model::CashCostText(*card));
    info->SetText(model::InfoText(selectedIndex));
}

// Clearing currentCard makes the next Update read the bought and can-buy states again, and
// refreshing the cells shows them in the carousel.
void UIShop::CheckNoCards() {
    currentCard = nullptr;
    scroll->RefreshActiveCells();
    // The message needs a full set of slots, all bought. An empty or shorter set never brings it
    // up.
    if (shop)
        noCardsMessage->SetActive(shop->AllBought() && shop->storeCards.size() == model::shop::kSlots);
}

// ---- Buying, trading, refreshing ----

void UIShop::TryToBuyCard() {
    // Only opens the confirmation; nothing is spent until its BUY button calls BuyCard. The check
    // on currentCard skips a press that comes before Update has picked a centred card.
    if (shop && currentCard && shop->CanBuy(selectedIndex))
        cardBuy->DisplayConfirmCard(currentCard);
}

void UIShop::BuyCard() {
    cardBuy->Hide();
    if (!shop)
        return;
    // The model decides the outcome. NotEnough shows the notice, Nothing ends silently, and only
    // Done goes on to the sound, the save and the redraw.
    switch (shop->BuyCard(selectedIndex)) {
        case model::ShopResult::NotEnough:
            notEnough->SetActive(true);
            return;
        case model::ShopResult::Nothing:
            return;
        case model::ShopResult::Done:
            break;
    }
    context.sound.PlayPurchase();
    cards::SaveShop(&context);
    // Marks the centred card as sold at once; the bar itself is filled again on the next Update,
    // after CheckNoCards clears currentCard.
    purchasedOverlay->SetActive(true);
    buyButton->interactable = false;
    CheckNoCards();
}

void UIShop::TradeToken() {
    if (!shop)
        return;
    if (shop->TradeToken() == model::ShopResult::NotEnough) {
        notEnough->SetActive(true);
        return;
    }
    context.sound.PlayPurchase();
}

void UIShop::RefreshShop() {
    refreshDialog->Hide();
    if (!shop)
        return;
    // If the model refuses, the old slots stay and nothing is saved. Otherwise the new set is
    // saved before Drew shows it from the first slot.
    if (shop->RefreshShop(model::Random::Source()) == model::ShopResult::NotEnough) {
        notEnough->SetActive(true);
        return;
    }
    cards::SaveShop(&context);
    Drew();
}

// Hides just these two panels; the dialogs and the notice are closed in OnShown.
void UIShop::ClearPopups() {
    noCardsMessage->SetActive(false);
    purchasedOverlay->SetActive(false);
}

}  // namespace shell
