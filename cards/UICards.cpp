/*
 * Shows the player's cards as a filterable carousel, in one of two modes: browsing the collection,
 * or picking a card for a slot (the selector). Either way of opening fills queueCards, resets the
 * filter and its lists, and runs the filter over queueCards; the result goes through Show to the
 * list overload of OpenCardRegular, which opens the screen if needed and reloads the scroller. A
 * changed filter row takes the same path again from the full queue. Update tracks the centred
 * card, which SelectCard passes to the slot. The change dialogs work in pairs: a TryTo method
 * stores the choice and asks, and the YES button runs the change on pdCard.
 */
#include "cards/UICards.h"

#include "engine/ui/Carousel.h"

#include <algorithm>
#include <cmath>

#include "cards/CardView.h"
#include "cards/CardViewBack.h"
#include "cards/UIShopTrain.h"
#include "cards/CardsAccess.h"
#include "cards/UIFavoriteToggle.h"
#include "engine/app/Input.h"
#include "engine/core/Routine.h"
#include "engine/gfx/Sprites.h"
#include "engine/ui/Animate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/CircularList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/cards/BaseCard.h"
#include "model/catalogue/DataLoader.h"
#include "model/session/Session.h"
#include "model/player/PlayerController.h"
#include "model/shop/CardChanges.h"
#include "model/store/KeyValueStore.h"
#include "shell/GameContext.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/UISelector.h"
#include "shell/widgets/Dialog.h"

namespace shell {

using engine::Button;
using engine::CircularList;
using engine::Color;
using engine::FontFace;
using engine::Image;
using engine::Text;
using model::CardFilter;
using model::CardType;

namespace {

constexpr float kRow = Style::buttonHeight;
// The collection's carousel: the cards sit 440 units apart and stand at 0.9 when centred.
constexpr engine::CarouselShape kCardCarousel{35.f / 440.f, 35, 0.004f, 1, 0.9f};
// The filter rows are stacked downwards from here in steps of kRow, and the counter and the
// carousel are placed from the same base.
constexpr float kTop = Style::hudHeight + 11 * Style::unit;

// CenterLists uses the numeric value of filter.currentActive as an index into this row, so the
// order must follow that enum.
const std::vector<std::string> kActiveLabels = {"ALL", "ACTIVE", "INACTIVE"};
// The order matters: filterBoxes is built from it, and ResetSelectorFilter picks entries there by
// the index that model::FilterBoxIndex returns.
const std::vector<CardFilter> kFilterBoxes = {
    CardFilter::ALL,     CardFilter::WRESTLERS, CardFilter::WRESTLERS_MEN, CardFilter::WRESTLERS_LADIES,
    CardFilter::EVENTS,  CardFilter::TAG_TEAMS, CardFilter::MIC_SPOTS,     CardFilter::SKITS,
    CardFilter::MATCHES, CardFilter::VENUES,    CardFilter::SPONSORS,      CardFilter::MERCH};
// These texts are more than captions. The centred label itself is passed to the filter as the
// choice, so a changed word must also be known to the filter's handler for that row.
const std::vector<std::string> kWrestlerLabels = {
    "ALL",         "GOOD",    "TWEENER",   "BAD",    "MAIN EVENT",    "UPPER MIDCARD", "MIDCARDER",
    "OPENER",      "JOBBER",  "LEGENDARY", "CHAMP",  "CRUISERWEIGHT", "HARDCORE",      "FAVORITES 1",
    "FAVORITES 2", "RASSLER", "SPECIMEN",  "LONER",  "HULK",          "ATHLETE",       "SHOWMAN",
    "BIGMOUTH",    "FLYER",   "PATRIOT",   "GHOULIE"};
const std::vector<std::string> kCategoryLabels = {"ALL", "GOOD",   "TWEENER", "BAD",      "INACTIVE",
                                                  "MEN", "LADIES", "CHAMP",   "HARDCORE", "CRUISERWEIGHT"};
const std::vector<std::string> kStatusLabels = {"ALL",           "JOBBER",     "OPENER",   "MIDCARDER",
                                                "UPPER MIDCARD", "MAIN EVENT", "LEGENDARY"};
const std::vector<std::string> kStyleLabels = {"ALL",   "RASSLER", "SPECIMEN", "LONER",
                                               "HULK",  "ATHLETE", "SHOWMAN",  "BIGMOUTH",
                                               "FLYER", "PATRIOT", "GHOULIE"};

// Makes one entry without a parent. Its width of 340 equals the cell spacing in MakeList, so
// neighbours touch without overlapping, and a long label such as UPPER MIDCARD shrinks instead of
// wrapping.
std::shared_ptr<engine::Widget> MakeEntry(const std::string& label) {
    auto entry = std::make_shared<engine::Widget>(label);
    entry->sizeDelta = {340, kRow};
    Text* t =
        Style::Label(entry.get(), "Label", FontFace::SansBold, Style::secondarySize, Style::text, label);
    t->Stretch(6, 0, 6, 0);
    t->shrinkToFit = true;
    t->wrap = false;
    return entry;
}

}  // namespace

UICards::UICards(GameContext& context_)
    : UIScreen(context_, ScreenType::CardView, "COLLECTION", ScreenType::MainCalendar) {
    for (char c = 'A'; c <= 'Z'; ++c)
        alphabet.emplace_back(1, c);
}

// Builds one filter row and returns its list. The bar is 8 units lower than kRow, which leaves a
// gap between rows stacked at kRow steps. An empty label list is allowed: the filter row starts
// that way and gets its entries at each reset.
CircularList* UICards::MakeList(engine::Widget* parent, const std::string& name, float y,
                                const std::vector<std::string>& labels) {
    auto* bar = parent->Add<engine::Panel>(name + "Bar", [y](engine::Panel& p) {
        p.Place({0.5f, 0}, {0, y}, {1032, kRow - 8});
        p.color = Style::secondaryButton;
        p.shadow = false;
        p.raycastTarget = false;
    });
    auto* list = bar->Add<CircularList>(name, [](CircularList& l) {
        l.Stretch(12, 0, 12, 0);
        l.cellSpacing = 340;
    });
    for (const auto& label : labels)
        list->AddChild(MakeEntry(label));
    // The centre entry is marked by a gold underline.
    bar->Add<Image>("Mark", [](Image& i) {
        i.Place({0.5f, 1}, {0, -10}, {200, 6});
        i.color = Style::gold;
        // The mark lies across the list and must let drags through to it.
        i.raycastTarget = false;
    });
    return list;
}

void UICards::BuildContent() {
    body->SetActive(false);

    topPanel = Add<engine::Widget>("TopPanel", [](engine::Widget& w) { w.Stretch(); });
    topPanel->blocksRaycasts = true;
    filterPanel = MakeList(topPanel, "FilterPanel", kTop, {});
    // The entries are made once and owned here, so a reset can detach them from the list and
    // attach a different selection without losing them.
    for (CardFilter f : kFilterBoxes)
        filterBoxes.push_back(MakeEntry(model::FilterLabel(f)));
    // This row and the active row share one position. OpenCardRegular shows at most one of them,
    // depending on the current filter.
    wrestlerRow = topPanel->Add<engine::Widget>("WrestlerRow", [](engine::Widget& w) { w.Stretch(); });
    wrestlerPanel = MakeList(wrestlerRow, "WrestlerPanel", kTop + kRow, kWrestlerLabels);
    activeRow = topPanel->Add<engine::Widget>("ActiveRow", [](engine::Widget& w) { w.Stretch(); });
    activePanel = MakeList(activeRow, "ActivePanel", kTop + kRow, kActiveLabels);

    topWrestlersPanel = Add<engine::Widget>("TopWrestlersPanel", [](engine::Widget& w) { w.Stretch(); });
    categoryPanel = MakeList(topWrestlersPanel, "CategoryPanel", kTop, kCategoryLabels);
    statusPanel = MakeList(topWrestlersPanel, "StatusPanel", kTop + kRow, kStatusLabels);
    stylePanel = MakeList(topWrestlersPanel, "StylePanel", kTop + 2 * kRow, kStyleLabels);
    // The x offsets of the two buttons differ by kRow + 12 and each is kRow wide, which leaves 12
    // units between them.
    auto favButton = [this](const std::string& name, float x) {
        Button* b = topWrestlersPanel->Add<Button>(name, [x](Button& btn) {
            btn.Place({1, 0}, {x, kTop + 3 * kRow + 6}, {kRow, kRow});
            btn.preserveAspect = true;
        });
        return b;
    };
    favorite = favButton("Favorite", -24 - kRow - 12);
    favorite2 = favButton("Favorite2", -24);
    favorite->AddListener([this] { SwitchFavorite(); });
    favorite2->AddListener([this] { SwitchFavorite2(); });

    collection = Style::Label(this, "Collection", FontFace::CondensedBold, Style::bodySize, Style::text);
    collection->hAlign = engine::HAlign::Left;
    collection->Place({0, 0}, {36, kTop + 2 * kRow + 12}, {700, 60});

    scroller = Add<engine::ListView>("Scroller", [](engine::ListView& l) {
        l.horizontal = true;
        l.Stretch(0, kTop + 2 * kRow + 84, 0, 340);
        l.snapping = false;
    });
    // The margins let the first and the last card stand centred.
    float margin = std::floor((1080 - CardView::kCellWidth) / 2) + 1;
    scroller->paddingStart = scroller->paddingEnd = margin;
    scroller->delegate = this;
    // Every template needs the context before its cell is filled, so all four go through this
    // helper. The template names are the ones GetCellView chooses from.
    auto cell = [this](auto made) {
        made->context = &context;
        return std::shared_ptr<engine::ListCell>(std::move(made));
    };
    scroller->RegisterTemplate("wrestler", [cell] { return cell(std::make_shared<WrestlerCardView>()); });
    scroller->RegisterTemplate("flavor", [cell] { return cell(std::make_shared<FlavorCardView>()); });
    scroller->RegisterTemplate("tagteam", [cell] { return cell(std::make_shared<TagTeamCardView>()); });
    scroller->RegisterTemplate("card", [cell] { return cell(std::make_shared<CardView>()); });

    currentLetterBig =
        Style::Label(this, "CurrentLetterBig", FontFace::SansBold, 400, Color::white.WithAlpha(0));
    currentLetterBig->Place({0.5f, 0}, {0, 800}, {600, 500});
    alphabetSlider = Add<engine::Slider>("AlphabetSlider", [](engine::Slider& s) {
        s.Place({0, 1}, {156, -164}, {888, 72});
        s.minValue = 0;
        s.maxValue = 25;
        s.wholeNumbers = true;
    });
    alphabetSlider->onValueChanged = [this](float) { OnLetterChange(); };
    currentLetterSmall =
        Style::Label(this, "CurrentLetterSmall", FontFace::SansBold, Style::headingSize, Style::gold, "A");
    currentLetterSmall->Place({0, 1}, {36, -164}, {96, 96});

    favoriteToggle = Add<UIFavoriteToggle>("FavoriteToggle", &context);
    favoriteToggle->Place({0, 1}, {0, -300}, {1080, kRow});

    selectCard = Style::PrimaryButton(this, "SelectCard", "Select!", Style::achieved);
    selectCard->Place({1, 1}, {-3 * Style::unit, -3 * Style::unit}, {600, Style::buttonHeight});
    selectCard->AddListener([this] { SelectCard(); });
    // Hidden until OpenCardSelect shows it. GetCellView also reads its state to decide whether
    // cells animate.
    selectCard->SetActive(false);

    notHave = Add<engine::Panel>("NotHave", [](engine::Panel& p) {
        p.Place({0.5f, 0}, {0, 900}, {900, 300});
        p.color = Style::panel;
    });
    notHaveLabel = Style::Label(notHave, "Label", FontFace::Sans, Style::bodySize, Style::text);
    notHaveLabel->Stretch(36, 24, 36, 24);
    // Shown by OpenCardRegular whenever the filtered list is empty, with a text that depends on
    // the reason.
    notHave->SetActive(false);

    notActive = Add<engine::Panel>("NotActive", [](engine::Panel& p) {
        p.Place({0.5f, 0}, {0, 1100}, {900, 200});
        p.color = Style::panel;
    });
    Style::Label(notActive, "Label", FontFace::SansBold, Style::bodySize, Style::loss,
                 "This card can't be used right now.")
        ->Stretch(36, 12, 36, 12);
    notActive->SetActive(false);

    notEnough = cards::NoticeButton(this, 1100, "You don't have enough cash to play this card!");

    // The handlers are attached after the fixed labels have been added, so building the rows
    // cannot start a filter run.
    activePanel->onCenterChanged = [this](int, const std::string& l) { SwitchActive(l); };
    filterPanel->onCenterChanged = [this](int, const std::string& l) { SwitchFilter(l); };
    wrestlerPanel->onCenterChanged = [this](int, const std::string& l) { SwitchWrestlers(l); };
    categoryPanel->onCenterChanged = [this](int, const std::string& l) { SwitchCategoryWrestlers(l); };
    statusPanel->onCenterChanged = [this](int, const std::string& l) { SwitchStatusWrestlers(l); };
    stylePanel->onCenterChanged = [this](int, const std::string& l) { SwitchStyleWrestlers(l); };
    topWrestlersPanel->SetActive(false);
    BuildChangeDialogs();
    // Comes last so that the back button follows all the widgets and dialogs added above in
    // sibling order.
    back->SetAsLastSibling();
}

// ---- Wrestler card changes ----

void UICards::BuildChangeDialogs() {
    // Builds a yes/no dialog around a member function. NO only hides the dialog, while YES leaves
    // the hiding to the confirm method, which does it before anything else.
    auto dialog = [this](const char* name, float height, float picture, void (UICards::*confirm)(), Color fill) {
        auto* d = Add<Dialog>(name, height);
        d->SetPictureHeight(picture);
        d->AddButton("No", "NO", false, Style::secondaryButton, [d] { d->Hide(); });
        d->AddButton("Yes", "YES", true, fill, [this, confirm] { (this->*confirm)(); });
        return d;
    };
    // Puts a price line in the dialog's picture slot and returns it, so that the caller can change
    // the text at each opening.
    auto cost = [](Dialog* d) {
        Text* t = Style::Label(d->pictureSlot, "Cost", FontFace::CondensedBold, Style::headingSize, Style::text);
        t->Stretch();
        return t;
    };
    fanVerify = dialog("FanVerify", 760, 90, &UICards::ChangeAlign, Style::cash);
    changeCost = cost(fanVerify);
    alignTo = fanVerify->message;
    statusVerify = dialog("StatusVerify", 760, 90, &UICards::ChangeStatus, Style::cash);
    statusCost = cost(statusVerify);
    statusTo = statusVerify->message;
    promoteVerify = dialog("PromoteVerify", 760, 90, &UICards::Promote, Style::gold);
    Text* price = cost(promoteVerify);
    // A promotion has one fixed price, so the text is set once here. The alignment and status
    // prices depend on the card and the value and are set when their dialogs open.
    price->SetText("Cost: <color=#d29314>1 Token</color>");
    promoteTo = promoteVerify->message;
    gimmickVerify = dialog("GimmickVerify", 1180, 640, &UICards::BuyGimmick, Style::cash);
    auto backHolder = gimmickVerify->pictureSlot->Add<engine::Widget>("GimmickHolder", [](engine::Widget& w) {
        w.Place({0.5f, 0}, {0, 0}, {400, 560});
    });
    auto made = std::make_shared<CardViewBackWrestler>();
    made->name = "Gimmick";
    made->context = &context;
    // The plain pointer is taken before the move, which leaves made empty. The holder then owns
    // the card back, and the pointer is good for as long as the holder keeps it.
    gimmickBack = made.get();
    backHolder->AddChild(std::move(made));
    // The two price lines lie in the same place. TryToBuyGimmick shows exactly one: this one for a
    // card the player owns, the token price for one still to be unlocked.
    gimmickSwitch = Style::Label(gimmickVerify->pictureSlot, "GimmickSwitch", FontFace::CondensedBold,
                                 Style::secondarySize, Style::cash, "Cost: $10k");
    gimmickSwitch->Place({0.5f, 0}, {0, 570}, {600, 64});
    gimmickUnlock = Style::Label(gimmickVerify->pictureSlot, "GimmickUnlock", FontFace::CondensedBold,
                                 Style::secondarySize, Style::gold, "Cost: 1 Gimmick Token");
    gimmickUnlock->Place({0.5f, 0}, {0, 570}, {600, 64});
    gimmickInfo = gimmickVerify->message;
}

// Turns a model result into go or stop. Done returns true, Nothing stops silently, and any other
// result shows its refusal message and stops, so callers need no error handling of their own.
bool UICards::Accepted(model::ChangeResult result) {
    if (result != model::ChangeResult::Done && result != model::ChangeResult::Nothing)
        cards::Notice(&context, model::RefusalMessage(result));
    return result == model::ChangeResult::Done;
}

// Saves after a successful change and then redraws the card back. The back is held weakly because
// its cell may be gone by now, in which case only the save happens.
void UICards::AfterChange() {
    cards::SaveManagerFocus(&context);
    if (auto back = pdCardBack.lock(); back && pdCard)
        back->UpdateBackInfo(pdCard);
}

void UICards::TryToChangeAlign(int value) {
    if (!pdCard)
        return;
    // Kept for ChangeAlign, which runs later from the YES button and gets no argument.
    align = value;
    UIController* ui = cards::Screens(&context);
    // A value outside the colour table leaves the previous colour in place; the question is still
    // asked.
    if (ui && value >= 0 && static_cast<size_t>(value) < ui->schemeAlign.size())
        alignTo->color = ui->schemeAlign[static_cast<size_t>(value)];
    alignTo->SetText(model::AlignQuestion(*pdCard, value));
    changeCost->SetText(model::AlignCost(*pdCard, value));
    fanVerify->Show();
}

void UICards::ChangeAlign() {
    // Hidden first, so the dialog goes away even when the change is refused and a notice takes its
    // place.
    fanVerify->Hide();
    if (!pdCard)
        return;
    if (!Accepted(model::ChangeAlign(context.player, *pdCard, align)))
        return;
    AfterChange();
    context.sound.PlayAlign(align);
    // No cell is current right after a jump or a reload, so the front is redrawn only if there is
    // one.
    if (currentCard)
        currentCard->AdjustCard(nullptr);
}

// Works like TryToChangeAlign: the value is stored for ChangeStatus, and the texts are made for
// the card as it is now.
void UICards::TryToChangeStatus(int value) {
    if (!pdCard)
        return;
    status = value;
    statusTo->SetText(model::StatusQuestion(*pdCard, value));
    statusCost->SetText(model::StatusCost(*pdCard, value));
    statusVerify->Show();
}

void UICards::ChangeStatus() {
    statusVerify->Hide();
    if (!pdCard)
        return;
    // The model makes the change and decides on refusal. Nothing is saved or redrawn unless it
    // reports Done.
    if (!Accepted(model::ChangeStatus(context.player, *pdCard, status)))
        return;
    AfterChange();
    if (currentCard)
        currentCard->AdjustCard(nullptr);
}

void UICards::TryToUpgrade() {
    if (!pdCard)
        return;
    promoteTo->SetText(model::PromoteQuestion(*pdCard));
    promoteVerify->Show();
}

// Carries out the confirmed promotion. Unlike the other changes it also reaches into the shop,
// because the training panel there keeps a current card of its own. Without a controller, a shop
// screen or that panel, this last step is skipped.
void UICards::Promote() {
    promoteVerify->Hide();
    if (!pdCard)
        return;
    if (!Accepted(model::Promote(context.player, *pdCard)))
        return;
    context.sound.PlayUpgrade();
    AfterChange();
    UIController* ui = cards::Screens(&context);
    if (Panel* shop = ui ? ui->GetScreen(ScreenType::Shop) : nullptr) {
        if (auto* train = dynamic_cast<UIShopTrain*>(shop->FindDescendant("TrainingPanel")))
            train->ResetCurrentCard();
    }
}

void UICards::TryToBuyGimmick() {
    if (!pdCard)
        return;
    // Ownership decides both the wording and the price: an owned card switches for $10k, any other
    // costs one Gimmick Token.
    bool owned = context.player.IsOwned(pdCard->id);
    gimmickInfo->SetText(model::GimmickQuestion(*pdCard, owned));
    gimmickBack->UpdateBackInfo(pdCard);
    gimmickSwitch->SetActive(owned);
    gimmickUnlock->SetActive(!owned);
    gimmickVerify->Show();
}

void UICards::BuyGimmick() {
    gimmickVerify->Hide();
    auto back = pdCardBack.lock();
    // The wanted gimmick is read from the card back, so the purchase needs that back to be alive
    // and to hold a wrestler.
    if (!pdCard || !back || !back->wrestler)
        return;
    // Read before the purchase, since unlocking may change the answer, and the branches below need
    // to know how things stood beforehand.
    bool owned = context.player.IsOwned(pdCard->id);
    std::shared_ptr<model::WrestlerBaseCard> unlocked;
    if (!Accepted(model::BuyGimmick(context.player, *back->wrestler, pdCard, &unlocked)))
        return;
    if (owned) {
        context.sound.PlayUpgrade();
    } else if (unlocked) {
        // An unlocked card must join the lists that are already open. The slot's own list gets it
        // in selection mode, queueCards so that the next filter run can find it, and myCards so
        // that AdjustCard sees the new version. The cells themselves stay as they are until the
        // next run.
        if (selector)
            selector->cards.push_back(unlocked);
        else
            context.session.showID = -1;
        queueCards.push_back(unlocked);
        myCards.push_back(unlocked);
        context.sound.PlayUnlock(unlocked->id);
    }
    cards::SaveManagerFocus(&context);
    // The full version list is passed here, not null as in the other changes, because the purchase
    // may have added a version.
    if (currentCard)
        currentCard->AdjustCard(&myCards);
}

// ---- Opening ----

void UICards::LayOut(bool wrestlerSelection, bool selecting) {
    // A wrestler selection has three filter rows and the favourites switches beside the counter; the
    // collection keeps room at the bottom for the favourites choice.
    float counterY = wrestlerSelection ? kTop + 3 * kRow + 36 : kTop + 2 * kRow + 12;
    collection->Place({0, 0}, {36, counterY}, {700, 60});
    // In the collection the counter begins 12 below the second row and is 60 high, so it ends at
    // 72 and the cards start at 84. The bottom margin is 340 there to clear the favourites choice,
    // and 250 when selecting, where that choice is hidden.
    scroller->Stretch(0, wrestlerSelection ? kTop + 4 * kRow + 12 : kTop + 2 * kRow + 84, 0,
                      selecting ? 250 : 340);
}

void UICards::OpenCardRegular() {
    model::PlayerController* player = cards::Player(&context);
    // Without a player the queue is empty, and the screen opens with the empty-list message.
    queueCards = player ? player->MyCards() : model::CardList{};
    model::SortByName(queueCards);
    ResetFilter();
}

void UICards::OpenCardSelect(UISelector* slot) {
    selector = slot;
    queueCards = selector ? selector->cards : model::CardList{};
    // Empty entries are removed before sorting and filtering, which work on the cards themselves.
    std::erase(queueCards, nullptr);
    model::SortByName(queueCards);
    CardType type = selector ? selector->type : CardType::ALL;
    UIController* ui = cards::Screens(&context);
    bool previousShop = ui && ui->Previous() && ui->Previous()->screenType == ScreenType::Shop;
    // The widgets used below do not exist until the screen is built, and this method can be the
    // first to open it.
    if (!IsBuilt())
        Build();
    if (auto* label = dynamic_cast<Text*>(selectCard->FindPath("Label")))
        label->SetText(model::SelectButtonText(type, previousShop));
    // The panels must be switched before the filter runs, because OpenCardRegular looks at whether
    // topPanel is active to prepare its rows. Wrestler slots use the three-row panel, all others
    // the general one.
    topPanel->SetActive(type != CardType::WRESTLER);
    topWrestlersPanel->SetActive(type == CardType::WRESTLER);
    LayOut(type == CardType::WRESTLER, true);
    selectCard->SetActive(true);
    favoriteToggle->SetActive(false);
    // Comes last, because it runs the filter, and that in turn fills the carousel and opens the
    // screen.
    ResetSelectorFilter();
}

void UICards::OnShown() {
    // Reached by a plain switch (a link, the faction list), not by an open of either mode: the
    // collection in its own mode.
    if (!opening)
        OpenCardRegular();
}

void UICards::OnDisable() {
    UIScreen::OnDisable();
    UIController* ui = cards::Screens(&context);
    // The queue is dropped only when another screen has taken over. If the card screen is still
    // the current one, the queue is kept, since a later filter run starts from it.
    if (!ui || !ui->Current() || ui->Current()->screenType != ScreenType::CardView)
        queueCards.clear();
}

// ---- Filters ----

void UICards::ResetFilter() {
    if (!IsBuilt())
        Build();
    model::KeyValueStore* store = cards::Store(&context);
    if (store)
        filter.ResetFilter(*store);
    // Leaves selection mode. This has to precede ApplyFilter, because Show, the empty-list text
    // and the cells all check the selector.
    selector = nullptr;
    favorite->SetActive(false);
    favorite2->SetActive(false);
    selectCard->SetActive(false);
    // The filter list offers all twelve entries.
    for (auto& box : filterBoxes)
        box->Detach();
    // All entries are detached before the first is added, so a shorter selection left by a slot
    // cannot disturb the order.
    for (auto& box : filterBoxes)
        filterPanel->AddChild(box);
    topPanel->SetActive(true);
    topWrestlersPanel->SetActive(false);
    favoriteToggle->SetActive(true);
    LayOut(false, false);
    // The lists are centred after their entries are in place and before the filter runs, so the
    // rows agree with the reset filter.
    CenterLists();
    ApplyFilter();
    notActive->SetActive(false);
}

void UICards::ResetSelectorFilter() {
    model::KeyValueStore* store = cards::Store(&context);
    CardType type = selector ? selector->type : CardType::ALL;
    std::vector<CardFilter> queue;
    // The filter chooses which entries this slot may offer, given its type and the types it hides.
    // Without a store the queue stays empty and so does the filter row.
    if (store)
        queue = filter.ResetSelectorFilter(type, selector ? selector->hideTypes : std::vector<CardType>{},
                                           *store);
    for (auto& box : filterBoxes)
        box->Detach();
    for (CardFilter f : queue) {
        int index = model::FilterBoxIndex(f);
        // Filters without an entry of their own give a negative index and are left out.
        if (index >= 0)
            filterPanel->AddChild(filterBoxes[static_cast<size_t>(index)]);
    }
    favorite->SetActive(type == CardType::WRESTLER);
    favorite2->SetActive(type == CardType::WRESTLER);
    CenterLists();
    // A wrestler slot combines category, status, style and favourites, so it needs the multi
    // filter; other slots use the single one.
    if (type == CardType::WRESTLER)
        ApplyMultiFilter();
    else
        ApplyFilter();
}

void UICards::CenterLists() {
    // Centring a list can report a new centre entry. While this is set, Handle and Run ignore such
    // reports, otherwise each reset would change the filter and start several runs.
    quietLists = true;
    for (CircularList* l : {filterPanel, wrestlerPanel, activePanel, categoryPanel, statusPanel, stylePanel})
        l->Reinitialize();
    filterPanel->CenterOn(0);
    wrestlerPanel->CenterOn(0);
    // The only row that follows stored state; the others go back to their first entry.
    activePanel->CenterOn(static_cast<int>(filter.currentActive));
    categoryPanel->CenterOn(0);
    statusPanel->CenterOn(0);
    stylePanel->CenterOn(0);
    quietLists = false;
    PaintFavorites();
}

void UICards::PaintFavorites() {
    // A switch that is off stays visible but grey, at 35 percent opacity.
    auto paint = [](Button* b, bool on, const char* picture) {
        b->sprite = cards::Picture(picture);
        b->color = on ? Color::white : Color(1, 1, 1, 0.35f);
        b->look = on ? engine::Look::Normal : engine::Look::Grey;
    };
    paint(favorite, filter.favorite, "icons/favorite");
    paint(favorite2, filter.favorite2, "icons/favorite2");
}

void UICards::ApplyFilter() {
    RunPath(false);
}

void UICards::ApplyMultiFilter() {
    RunPath(true);
}

// Filters queueCards and shows the result. It starts from the full queue each time, so a wider
// choice brings back cards that a narrower one had removed. Without a catalogue the list on screen
// stays as it was.
void UICards::RunPath(bool multi) {
    const model::DataLoader* catalogue = cards::Catalogue(&context);
    if (!catalogue)
        return;
    // The slider goes back to A without jumping.
    if (alphabetSlider->Value() != 0) {
        // Raised before the value changes, because the change calls OnLetterChange, which would
        // otherwise jump within the old list.
        isSkip = true;
        alphabetSlider->SetValue(0);
    }
    model::PlayerController* player = cards::Player(&context);
    Show(multi ? filter.ApplyMultiFilter(queueCards, *catalogue, player)
               : filter.ApplyFilter(queueCards, *catalogue, player));
}

void UICards::Show(const model::CardListFilter::Result& result) {
    collection->SetText(result.label);
    // The list must be loaded before the jump below, since loading returns the carousel to its
    // start.
    OpenCardRegular(result.cards);
    // The slot's present card is brought to the centre only if it passed the filter. The search
    // compares pointers, so an equal card held in another object does not count.
    if (filter.activeShown && selector && selector->selectedCard && selector->selectedCard->id != 0 &&
        std::find(result.cards.begin(), result.cards.end(), selector->selectedCard) != result.cards.end())
        SwitchToSelected(selector->selectedCard->id);
}

// Starts the run that a filter handler asked for; any value other than Single or Multi leaves the
// list alone.
void UICards::Run(model::CardListFilter::Run run) {
    if (quietLists)
        return;
    if (run == model::CardListFilter::Run::Single)
        ApplyFilter();
    else if (run == model::CardListFilter::Run::Multi)
        ApplyMultiFilter();
}

void UICards::Handle(model::CardListFilter::Run (model::CardListFilter::*handler)(const std::string&),
                     const std::string& label) {
    // The screen's own re-centring of a list changes nothing.
    if (!quietLists)
        Run((filter.*handler)(label));
}

// This and the five methods after it differ only in the handler they name. The filter decides from
// the label whether a run is needed.
void UICards::SwitchActive(const std::string& label) {
    Handle(&model::CardListFilter::SwitchActive, label);
}
void UICards::SwitchFilter(const std::string& label) {
    Handle(&model::CardListFilter::SwitchFilter, label);
}
void UICards::SwitchWrestlers(const std::string& label) {
    Handle(&model::CardListFilter::SwitchWrestlers, label);
}
void UICards::SwitchCategoryWrestlers(const std::string& label) {
    Handle(&model::CardListFilter::SwitchCategoryWrestlers, label);
}
void UICards::SwitchStatusWrestlers(const std::string& label) {
    Handle(&model::CardListFilter::SwitchStatusWrestlers, label);
}
void UICards::SwitchStyleWrestlers(const std::string& label) {
    Handle(&model::CardListFilter::SwitchStyleWrestlers, label);
}

void UICards::SwitchFavorite() {
    if (model::KeyValueStore* store = cards::Store(&context))
        Run(filter.SwitchFavorite(*store));
    // Painted from the filter's state and not from the press, so the button stays unchanged if
    // there was no store to switch with.
    PaintFavorites();
}

void UICards::SwitchFavorite2() {
    if (model::KeyValueStore* store = cards::Store(&context))
        Run(filter.SwitchFavorite2(*store));
    PaintFavorites();
}

// ---- Showing a list ----

void UICards::OpenCardRegular(const model::CardList& cards) {
    isFlip = false;
    UIController* ui = cards::Screens(&context);
    if (!IsShown() && ui) {
        // Opening the screen can call OnShown, which would start the collection mode and throw
        // away the list being shown. The flag tells it that this opening already has its content.
        opening = true;
        ui->Open(ScreenType::CardView, 0.15f);
        opening = false;
    }
    // Done once, at the first opening with the general panel active. If a wrestler slot opens the
    // screen first, the flag stays down and this waits for a later opening.
    if (!layoutDone && topPanel->ActiveSelf()) {
        layoutDone = true;
        quietLists = true;
        for (CircularList* l :
             {activePanel, filterPanel, wrestlerPanel, categoryPanel, statusPanel, stylePanel})
            l->Reinitialize();
        quietLists = false;
    }
    // The carousel gets one entry for a card's versions, while myCards keeps them all for
    // AdjustCard and for finding a card by id.
    myViewCards = model::CollapseVersions(cards);
    myCards = cards;
    // Cells are reused on reload, so an old pointer could name a cell that now holds another card.
    currentCard = nullptr;
    scroller->ReloadData(0);
    scroller->inertia = true;
    notHave->SetActive(cards.empty());
    if (cards.empty()) {
        model::CardFilter segmentFilter = context.session.currentFilter;
        // The last argument tells an empty queue apart from cards that were all filtered out.
        notHaveLabel->SetText(model::EmptyListText(selector != nullptr, segmentFilter, queueCards.empty()));
    }
    if (topPanel->ActiveSelf()) {
        std::string name = model::ToName(filter.currentFilter);
        // The test is on the name, so a filter such as WRESTLERS_MEN also brings up the wrestler
        // row. The active row takes precedence when both would apply.
        bool wrestlers = name.find("WRESTLERS") != std::string::npos;
        wrestlerRow->SetActive(wrestlers && !filter.activeShown);
        activeRow->SetActive(filter.activeShown);
    }
}

int UICards::GetNumberOfCells(engine::ListView&) {
    return static_cast<int>(myViewCards.size());
}

float UICards::GetCellViewSize(engine::ListView&, int) {
    return CardView::kCellWidth;
}

engine::ListCell* UICards::GetCellView(engine::ListView& list, int dataIndex, int) {
    const auto& card = myViewCards[static_cast<size_t>(dataIndex)];
    // Card types without a template of their own use the plain one. A feud shares the tag team
    // layout.
    const char* templ = "card";
    switch (card->cardType) {
        case CardType::WRESTLER:
            templ = "wrestler";
            break;
        case CardType::TAG_TEAM:
        case CardType::FEUD:
            templ = "tagteam";
            break;
        case CardType::EVENT:
        case CardType::SPONSOR:
        case CardType::MERCH:
        case CardType::FLAVOR:
            templ = "flavor";
            break;
        default:
            break;
    }
    auto* cell = list.GetCell<CardView>(templ);
    if (!cell)
        return nullptr;
    cell->name = "Card " + std::to_string(dataIndex);
    cell->SelectCard(card);
    cell->AdjustCard(&myCards);
    // Only a slot that accepts all types animates its cells, and only while the select button is
    // on.
    if (selector && selector->type == CardType::ALL && selectCard->ActiveSelf())
        cell->Animation();
    return cell;
}

// ---- The carousel ----

void UICards::Update(float dt) {
    UIScreen::Update(dt);
    // Updates may come before the screen is built, when there is no scroller yet. An empty list
    // has nothing to centre.
    if (!scroller || myViewCards.empty())
        return;
    cards::SnapWhenSlow(*scroller, engine::Input::PointerReleased());
    int nearest = engine::ApplyCarousel(*scroller, kCardCarousel);
    if (nearest < 0)
        return;
    selectedIndex = nearest;
    auto cells = scroller->ActiveCells();
    // The index counts the active cells, not the entries of myViewCards, so it is looked up there.
    ShowCurrentCard(dynamic_cast<CardView*>(cells[static_cast<size_t>(nearest)]));
}

void UICards::ShowCurrentCard(CardView* cell) {
    if (!cell || myViewCards.empty())
        return;
    // Compares cards and not cells, since a reused cell can hold a new card under the same
    // pointer. The card already current is left alone on later updates.
    if (currentCard && currentCard->card == cell->card)
        return;
    currentCard = cell;
    // A newly centred card is given the shared flip state, so that the side showing carries over
    // from card to card.
    cards::TakeSharedSide(*cell, isFlip);
}

void UICards::EndScroll() {
    // The scroll can end while a finger still rests on the list, so snapping is held back until
    // the pointer is up.
    cards::SnapWhenSlow(*scroller, !engine::Input::PointerHeld());
}

void UICards::Jump(int index) {
    if (myViewCards.empty())
        return;
    scroller->JumpToDataIndex(index, 0.5f, 0.5f, false);
    // Cleared so that the next update takes up the centred card afresh, even if it is the same
    // one.
    currentCard = nullptr;
}

void UICards::OnLetterChange() {
    int v = cards::LetterChange(*alphabetSlider, *currentLetterSmall, *currentLetterBig, isSkip);
    // The slider value, 0 for A to 25 for Z, is turned into an entry of the list now shown, so the
    // jump respects the filter.
    if (v >= 0)
        Jump(model::LetterTarget(myViewCards, v));
}

void UICards::SwitchToSelected(int32_t id) {
    if (myCards.empty())
        return;
    // The id may belong to a version folded into another entry, so both lists are needed to find
    // the entry to show.
    int index = model::EntryIndexFor(id, myCards, myViewCards);
    if (index >= 0)
        Jump(index);
}

// ---- The select button ----

void UICards::SelectCard() {
    if (myViewCards.empty())
        return;
    // There is no current card between a jump or reload and the next update. The entry at the
    // middle of the view then stands in, and its index is checked because the view may be over no
    // entry.
    std::shared_ptr<model::BaseCard> card = currentCard ? currentCard->card : nullptr;
    if (!card) {
        int index = scroller->DataIndexAtViewOffset(0.5f);
        if (index >= 0 && index < static_cast<int>(myViewCards.size()))
            card = myViewCards[static_cast<size_t>(index)];
    }
    model::PlayerController* player = cards::Player(&context);
    // Without a slot the request is for any type and not an award.
    model::SelectRequest request{selector ? selector->type : CardType::ALL, selector && selector->isAward};
    UIController* ui = cards::Screens(&context);
    // The model decides and this switch only carries it out. A missing player counts as having no
    // cash.
    switch (model::DecideSelect(request, card.get(), player ? player->Cash() : 0, player)) {
        case model::SelectOutcome::Nothing:
            return;
        case model::SelectOutcome::NotEnough:
            notEnough->SetActive(true);
            return;
        case model::SelectOutcome::Close:
            if (ui)
                ui->Open(ScreenType::CardView, 0.15f);
            return;
        case model::SelectOutcome::NotActive:
            ShowNotActive();
            return;
        // Makes the same Open call as Close and then gives the card to the slot. The local shared
        // pointer keeps the card alive even if leaving the screen clears the lists.
        case model::SelectOutcome::Accept:
            if (ui)
                ui->Open(ScreenType::CardView, 0.15f);
            if (selector)
                selector->SelectCard(card);
            return;
    }
}

void UICards::ShowNotActive() {
    notActive->SetActive(true);
    // Ends the earlier countdown, so a second press 0.6 seconds after the first keeps the message
    // until 1.6 seconds and not 1. It stops all routines of this screen, which matters to any
    // other routine started here.
    StopAllRoutines();
    StartRoutine(HideNotActive());
}

engine::Routine UICards::HideNotActive() {
    co_await engine::WaitForSeconds(1);
    notActive->SetActive(false);
}

}  // namespace shell
