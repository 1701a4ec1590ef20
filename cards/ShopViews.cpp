/*
 * Builds and fills the shop's slots, its purchase dialog and its countdown. Both slot kinds create
 * their viewers and a placeholder once, then are refilled for each card by switching children on
 * and off. An offer slot does this inside ShowCurrentCard, while a premium slot only loads its
 * content there and leaves visibility to UpdatePlaceholder, so its caller needs both. The
 * countdown reads its end time when enabled and rewrites its labels on each update.
 */
#include "cards/ShopViews.h"

#include "cards/CardView.h"
#include "cards/CardsAccess.h"
#include "engine/gfx/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/cards/BaseCard.h"
#include "model/catalogue/DataLoader.h"
#include "model/session/Session.h"
#include "model/shop/Shop.h"
#include "model/store/KeyValueStore.h"
#include "shell/GameContext.h"
#include "shell/Style.h"

namespace shell {

using engine::Color;
using engine::FontFace;
using engine::Text;
using model::CardType;

namespace {

// Starts at kTabHeight, below the tab strip, and has the size of a card.
// CardViewPremium::UpdatePlaceholder finds the panel by the name "Placeholder", so the two must
// change together.
engine::Panel* PlaceholderPanel(engine::Widget* parent) {
    return parent->Add<engine::Panel>("Placeholder", [](engine::Panel& p) {
        p.Place({0.5f, 0}, {0, CardView::kTabHeight}, {CardView::kCardWidth, CardView::kCardHeight});
        p.color = Style::secondaryButton;
    });
}

Text* PlaceholderLabel(engine::Widget* parent) {
    Text* t = Style::Label(parent, "PlaceholderText", FontFace::SansBold, Style::secondarySize, Style::muted);
    t->Stretch(30, 30, 30, 30);
    return t;
}

}  // namespace

// ---- A slot ----

CardViewShop::CardViewShop(GameContext* context_) : context(context_) {
    sizeDelta = {CardView::kCellWidth, CardView::kTabHeight + CardView::kCardHeight + 264};
    auto viewer = [this](std::shared_ptr<CardView> v, const char* n) {
        v->name = n;
        v->context = context;
        v->anchorMin = v->anchorMax = {0.5f, 0};
        v->pivot = {0.5f, 0};
        v->anchoredPosition = {0, 0};
        // Taken before the move, which leaves v empty. The widget tree holds the view from then
        // on, and the slot's own pointers do not own it.
        CardView* raw = v.get();
        AddChild(std::move(v));
        raw->SetActive(false);
        return raw;
    };
    wrestlerViewer = viewer(std::make_shared<WrestlerCardView>(), "WrestlerViewer");
    otherViewer = viewer(std::make_shared<FlavorCardView>(), "CardViewer");
    // Gives cardViewer a valid target before the first card arrives, though both viewers are still
    // hidden.
    cardViewer = otherViewer;
    placeholderCard = PlaceholderPanel(this);
    placeholderText = PlaceholderLabel(placeholderCard);
    placeholderCard->SetActive(false);
}

// A null card leaves the slot as it was. A placeholder card hides both viewers and picks its text
// by card type; any other card hides the placeholder and goes to the viewer that suits it.
void CardViewShop::ShowCurrentCard(std::shared_ptr<model::BaseCard> card) {
    if (!card)
        return;
    if (model::IsPlaceholder(*card)) {
        wrestlerViewer->SetActive(false);
        otherViewer->SetActive(false);
        placeholderCard->SetActive(true);
        bool tutorial = context && context->session.isTutorial;
        switch (card->cardType) {
            case CardType::SHOP_RARE:
                placeholderText->SetText(rareMessage);
                break;
            case CardType::SHOP_UNCOMMON:
                placeholderText->SetText(uncommonMessage);
                break;
            case CardType::SHOP_COMMON:
                if (tutorial) {
                    model::DataLoader* catalogue = cards::Catalogue(context);
                    auto first = catalogue ? catalogue->GetCard(model::shop::kFirstWrestler) : nullptr;
                    // Without a catalogue or that card the name is empty, and only the hint and
                    // the exclamation mark are shown.
                    placeholderText->SetText(tutorialHint + (first ? first->name : "") + "!");
                } else {
                    placeholderText->SetText(commonMessage);
                }
                break;
            // Other placeholder types keep the text already on the label.
            default:
                break;
        }
        // cardViewer still points to the viewer used last, so it does not tell whether the slot
        // holds a card.
        return;
    }
    placeholderCard->SetActive(false);
    // The viewer not chosen must be hidden as well, since a refill can change the kind: a sponsor
    // after a wrestler would otherwise leave both showing in the same place.
    cardViewer = card->cardType == CardType::WRESTLER ? wrestlerViewer : otherViewer;
    (cardViewer == wrestlerViewer ? otherViewer : wrestlerViewer)->SetActive(false);
    cardViewer->SetActive(true);
    cardViewer->SelectCard(card);
    cardViewer->AdjustCard(nullptr);
}

float CardViewShop::LocalX() const {
    // A slot at x = 1200 answers -1200, the shift of the content that brings it to the origin.
    return -anchoredPosition.x;
}

// ---- A premium slot ----

CardViewPremium::CardViewPremium(GameContext* context_) : context(context_) {
    sizeDelta = {CardView::kCellWidth, CardView::kTabHeight + CardView::kCardHeight + 264};
    auto v = std::make_shared<WrestlerCardView>();
    v->name = "CardViewer";
    v->context = context;
    v->anchorMin = v->anchorMax = {0.5f, 0};
    v->pivot = {0.5f, 0};
    cardViewer = v.get();
    AddChild(std::move(v));
    logo = Add<engine::Image>("Logo", [](engine::Image& i) {
        i.Place({0.5f, 0}, {0, 0}, {200, 100});
        i.preserveAspect = true;
        i.raycastTarget = false;
    });
    auto* panel = PlaceholderPanel(this);
    cardPlaceholder = panel->Add<engine::Image>("Status", [](engine::Image& i) {
        i.Place({0.5f, 0}, {0, 40}, {240, 240});
        i.preserveAspect = true;
        i.raycastTarget = false;
    });
    placeholderText = PlaceholderLabel(panel);
    // Replaces the margins set by PlaceholderLabel: the picture takes 40 to 280 from the top, so
    // the text begins at 300.
    placeholderText->Stretch(30, 300, 30, 30);
    panel->SetActive(false);
}

// Fills the viewer and the placeholder without showing or hiding either.
void CardViewPremium::ShowCurrentCard(std::shared_ptr<model::BaseCard> card) {
    if (!card)
        return;
    // A negative index means the card has no premium status and the old picture stays. Otherwise
    // it picks from the three names, 2 giving "icons/status_legend", so it must stay below 3. The
    // local variable hides the member of the same name, hence this->status.
    int status = model::PremiumStatusIndex(*card);
    if (status >= 0)
        cardPlaceholder->sprite = cards::Picture(this->status[static_cast<size_t>(status)]);
    model::PlayerController* player = cards::Player(context);
    model::DataLoader* catalogue = cards::Catalogue(context);
    if (player && catalogue)
        placeholderText->SetText(model::PremiumOwnedText(*card, *catalogue, *player));
    // For a placeholder card the viewer and logo keep their previous card, which shows again if
    // UpdatePlaceholder(true) follows.
    if (!model::IsPlaceholder(*card)) {
        cardViewer->SelectCard(card);
        logo->sprite = cards::Picture(card->LogoImageName());
    }
}

// isInactive speaks of the placeholder: true hides it and shows the card with its logo.
void CardViewPremium::UpdatePlaceholder(bool isInactive) {
    cardViewer->SetActive(isInactive);
    logo->SetActive(isInactive);
    if (engine::Widget* panel = FindDescendant("Placeholder"))
        panel->SetActive(!isInactive);
    cardPlaceholder->color = Color::white;
}

float CardViewPremium::LocalX() const {
    return -anchoredPosition.x;
}

// ---- The purchase confirmation ----

UICardBuy::UICardBuy() : Dialog(760) {
    name = "CardBuy";
    SetPictureHeight(260);
    cardLogo = Style::Label(pictureSlot, "CardLogo", FontFace::CondensedBold, Style::headingSize, Color::white);
    cardLogo->Place({0, 0}, {0, 0}, {840, 100});
    cardLogo->shrinkToFit = true;
    cardLogo->wrap = false;
    // Makes a caption with its value right below it (120 + 44 = 164). The columns at 0 and 440 are
    // 400 wide, so they leave a gap of 40 and end at 840, the width of the name above them.
    auto price = [this](const char* n, const char* caption, Color colour, float x) {
        Text* c = Style::Label(pictureSlot, std::string(n) + "Caption", FontFace::Condensed, Style::captionSize,
                               Style::muted, caption);
        c->Place({0, 0}, {x, 120}, {400, 44});
        Text* v = Style::Label(pictureSlot, n, FontFace::CondensedBold, Style::headingSize, colour);
        v->Place({0, 0}, {x, 164}, {400, 80});
        return v;
    };
    cashAmount = price("CashAmount", "GAME CASH", Style::cash, 0);
    tokenAmount = price("TokenAmount", "TOKENS", Style::gold, 440);
    // The dialog's own message label under a second name; no further label is made.
    description = message;
}

void UICardBuy::DisplayConfirmCard(const std::shared_ptr<model::BaseCard>& card) {
    if (!card)
        return;
    cashAmount->SetText(std::to_string(card->cashCost));
    tokenAmount->SetText(std::to_string(card->tokenCost));
    // A copy, so that trimming leaves the card's own name unchanged.
    std::string title = card->name;
    title.erase(0, title.find_first_not_of(" \t\r\n"));
    // " Ring Bell " loses its first character, then everything from index 9. For a blank name the
    // first erase empties the string; here npos + 1 wraps to 0, and erasing from 0 is still valid.
    title.erase(title.find_last_not_of(" \t\r\n") + 1);
    cardLogo->SetText(title);
    // Set for both cases because the dialog is reused: after a sponsor's green the next card needs
    // its white back.
    cardLogo->color = card->cardType == CardType::SPONSOR ? Color(0, 1, 0, 1) : Color::white;
    description->SetText(model::shop::kBuyQuestion);
    Show();
}

// ---- The countdown ----

UIShopTimer::UIShopTimer(GameContext* context_, std::string key_) : key(std::move(key_)), context(context_) {
    name = "ShopTimer";
    refreshTimer = Style::Label(this, "RefreshTimer", FontFace::CondensedBold, Style::secondarySize, Style::text);
    refreshTimer->Stretch();
    noCardsTimer = Style::Label(this, "NoCardsTimer", FontFace::CondensedBold, Style::secondarySize, Style::text);
    noCardsTimer->Stretch();
    noCardsTimer->SetActive(false);
}

// The end time is read only here, so a new one stored while the label is enabled shows after the
// next enabling. Without a store it is 0.
void UIShopTimer::OnEnable() {
    engine::Widget::OnEnable();
    model::KeyValueStore* store = cards::Store(context);
    remainingTime = store ? store->GetInt(key, 0) : 0;
}

void UIShopTimer::Update(float dt) {
    engine::Widget::Update(dt);
    model::DataLoader* catalogue = cards::Catalogue(context);
    int64_t now = catalogue ? catalogue->ServerTime() : 0;
    // remainingTime is a point in server time, not a duration: an end of 1000 at time 940 leaves
    // 60. Once the end has passed, the difference handed on is negative.
    std::string text = model::ToStringTime(remainingTime - now);
    refreshTimer->SetText(text);
    // Both labels get the text, so whichever one is active shows the current countdown.
    noCardsTimer->SetText(text);
}

}  // namespace shell
