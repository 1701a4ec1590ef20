/*
 * Lets the player fill the merchandise slots of the current week's show, buy more slots and have
 * the table filled automatically. The slots' contents live in the model object table; the widgets
 * are a pool built once, and CheckButtons copies the table into them after each change. A pressed
 * slot goes through selector to the card screen, and the chosen card comes back by SelectCard into
 * UpdateMerch. Purchases pass through confirmation dialogs, and BookIt settles the earnings and
 * returns to the show setup.
 */
#include "booking/UIMerchTable.h"

#include "booking/BookingView.h"
#include "booking/UIShowSetup.h"
#include "cards/UICards.h"
#include "engine/gfx/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "model/booking/ShowBooking.h"
#include "model/cards/CardKinds.h"
#include "model/player/PlayerController.h"
#include "model/show/Calendar.h"
#include "model/show/Show.h"
#include "model/store/KeyValueStore.h"
#include "shell/GameContext.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/widgets/Dialog.h"

namespace shell {

using engine::FontFace;

namespace {

constexpr float kSlotWidth = 312;
constexpr float kSlotHeight = 300;
// The expansion buttons above end at 190 + 224 + 200 = 614 below the HUD, so the slots begin 30
// beneath them.
constexpr float kGridTop = Style::hudHeight + 644;

}  // namespace

// Only the reference is stored here. That matters because UIMerchTable builds its selector while
// it is itself still under construction.
MerchSelector::MerchSelector(UIMerchTable& table_) : table(table_) {
    type = model::CardType::MERCH;
}

// Called with the card picked for the slot that OpenSlot noted in optionIndex, so OpenSlot must
// have run before.
void MerchSelector::SelectCard(std::shared_ptr<model::BaseCard> card) {
    selectedCard = card;
    table.UpdateMerch(optionIndex, card);
}

UIMerchTable::UIMerchTable(GameContext& context_)
    : UIScreen(context_, ScreenType::MerchTable, "MERCHANDISE", ScreenType::ShowSetup), selector(*this) {}

void UIMerchTable::BuildContent() {
    body->SetActive(false);
    earnings = Style::Label(this, "Earnings", FontFace::CondensedBold, Style::bodySize, Style::cash);
    earnings->Place({0.5f, 0}, {0, Style::hudHeight + 110}, {1008, 60});
    // The four expansion buttons stand in two columns, at x 36 and 36 + 516 = 552, and two rows
    // 224 apart.
    for (int i = 0; i < 4; ++i) {
        bonus[static_cast<size_t>(i)] = Add<engine::Button>("Bonus" + std::to_string(i), [&](engine::Button& b) {
            b.Place({0, 0}, {36 + static_cast<float>(i % 2) * 516, Style::hudHeight + 190 + static_cast<float>(i / 2) * 224},
                    {492, 200});
            b.sprite = engine::Sprites::RoundedRect(24);
            b.type = engine::Image::Type::Sliced;
            b.color = Style::secondaryButton;
        });
        auto* label = Style::Label(bonus[static_cast<size_t>(i)], "Label", FontFace::SansBold, Style::secondarySize,
                                   Style::text);
        label->Stretch(12, 12, 12, 12);
        label->shrinkToFit = true;
        label->minFontSize = 20;
        // Purchase ids count from 1 while the buttons count from 0, so the first button asks for
        // id 1. The keys and labels in UpdateMerch use the index from 0.
        bonus[static_cast<size_t>(i)]->AddListener([this, i] { TryToBuySegment(i + 1); });
    }
    segmentArea = Add<engine::ScrollView>("Slots", [](engine::ScrollView& s) { s.clipChildren = true; });
    // The height runs from the grid's top to 36 above the two buttons at the bottom of the screen.
    segmentArea->Place({0.5f, 0}, {0, kGridTop}, {1008, 1920 - 36 - Style::buttonHeight - 36 - kGridTop});
    // All the slots the table can show are built at once and hidden. CheckButtons later reveals as
    // many as the table has, so growing the table creates no widgets. Three columns of 312 with
    // gaps of 36 end at 696 + 312 = 1008, the width of the area.
    for (int i = 0; i < kMaxSlots; ++i) {
        Slot slot;
        const float x = static_cast<float>(i % 3) * (kSlotWidth + 36);
        const float y = static_cast<float>(i / 3) * (kSlotHeight + 24);
        slot.root = segmentArea->content->Add<engine::Panel>("Slot" + std::to_string(i), [&](engine::Panel& p) {
            p.Place({0, 0}, {x, y}, {kSlotWidth, kSlotHeight});
            p.radius = 24;
            p.color = Style::panel;
        });
        slot.pick = Style::SecondaryButton(slot.root, "Pick", "+ ADD");
        slot.pick->Place({0.5f, 0.5f}, {0, 0}, {264, Style::buttonHeight});
        slot.pick->AddListener([this, i] { OpenSlot(i); });
        // The picture, name and cash share this parent, so one SetActive switches a slot between
        // its card and its pick button.
        slot.logo = slot.root->Add<engine::Widget>("Logo", [](engine::Widget& w) { w.Stretch(); });
        slot.head = slot.logo->Add<engine::Image>("Head", [](engine::Image& im) {
            im.Place({0.5f, 0}, {0, 20}, {150, 150});
            im.preserveAspect = true;
            im.raycastTarget = false;
        });
        slot.name = Style::Label(slot.logo, "Name", FontFace::SansBold, Style::captionSize, Style::text);
        slot.name->Place({0.5f, 0}, {0, 180}, {288, 56});
        slot.name->shrinkToFit = true;
        slot.name->minFontSize = 20;
        slot.cash = Style::Label(slot.logo, "Cash", FontFace::CondensedBold, Style::captionSize, Style::cash);
        slot.cash->Place({0.5f, 0}, {0, 236}, {288, 44});
        slot.root->SetActive(false);
        slots.push_back(slot);
    }
    // A first height of nine rows; CheckButtons replaces it with the height of the rows in use.
    segmentArea->content->sizeDelta = {0, 9 * (kSlotHeight + 24)};
    autofillButton = Add<engine::Button>("Autofill", [](engine::Button& b) {
        b.Place({0, 1}, {36, -36}, {420, Style::buttonHeight});
        b.sprite = engine::Sprites::RoundedRect(Style::buttonHeight / 2);
        b.type = engine::Image::Type::Sliced;
        b.color = Style::secondaryButton;
    });
    autofillName = Style::Label(autofillButton, "Name", FontFace::SansBold, Style::buttonSize, Style::text);
    autofillName->Place({0, 0.5f}, {36, 0}, {220, 80});
    autofillName->Align(engine::HAlign::Left, engine::VAlign::Middle);
    autofillPrice = Style::Label(autofillButton, "Price", FontFace::CondensedBold, Style::buttonSize, Style::loss);
    autofillPrice->Place({1, 0.5f}, {-36, 0}, {160, 80});
    autofillPrice->Align(engine::HAlign::Right, engine::VAlign::Middle);
    autofillButton->AddListener([this] { TryToAutofill(); });
    bookIt = Style::PrimaryButton(this, "BookIt", "BOOK IT", Style::cash);
    bookIt->Place({1, 1}, {-36, -36}, {420, Style::buttonHeight});
    bookIt->AddListener([this] { BookIt(); });
    autofillConfirm = BookingLook::Confirm(*this, "AutofillConfirm", "AUTOFILL", true, 620);
    // The text is built from the same constant that Autofill charges, so the question and the cost
    // cannot drift apart.
    autofillConfirm.label->SetText("Fill the table with your best merchandise for <color=#FF0000>$" +
                                   std::to_string(model::booking::kMerchAutofillPrice) +
                                   "</color>?\n\nRefills on this show are then free.");
    // Confirm has already given the button a listener that hides the dialog; this one adds the
    // purchase itself.
    autofillConfirm.accept->AddListener([this] { Autofill(); });
    notEnoughCash = BookingLook::Confirm(*this, "NotEnoughCash", "OKAY", false, 620);
    notEnoughCash.label->SetText("You don't have enough cash for this.");
    segementConfirm = BookingLook::Confirm(*this, "SegmentConfirm", "BUY", true, 620);
    segementConfirm.accept->AddListener([this] { BuySegment(); });
}

// Finds the show booked for the session's week. The result is null when no week is chosen, so
// callers have to check it.
std::shared_ptr<model::Show> UIMerchTable::CurrentShow() const {
    const auto& week = context.session.week;
    return week ? model::booking::WeekShow(context.player.MyShows, *week) : nullptr;
}

// Without a store the count falls back to 5 slots.
int UIMerchTable::Spots() const {
    return context.store ? model::booking::MerchSpots(*context.store) : 5;
}

void UIMerchTable::OnShown() {
    // A dialog left open on an earlier visit must not greet the player again.
    for (ConfirmDialog* d : {&autofillConfirm, &notEnoughCash, &segementConfirm})
        d->root->Hide();
    UpdateMerch();
}

void UIMerchTable::SetData() {
    table.SetData(Spots(), context.player, CurrentShow());
}

// The full refresh: it reloads the table for the current slot count and show, then redraws the
// expansion buttons, the autofill caption and the slots. The overload with an index changes one
// slot and skips the reload.
void UIMerchTable::UpdateMerch() {
    SetData();
    for (int i = 0; i < 4; ++i) {
        const bool bought =
            context.store && context.store->GetBool(model::booking::MerchExpansionKey(i), false);
        engine::Button* b = bonus[static_cast<size_t>(i)];
        b->interactable = !context.session.isTutorial && !bought;
        b->color = bought ? engine::Color::clear : Style::secondaryButton;
        // A bought expansion is disabled too, but its label stays at full strength, with only the
        // button's background cleared. One that is merely locked by the tutorial fades to 0.4.
        b->disabledAlpha = bought ? 1.f : 0.4f;
        if (auto* label = dynamic_cast<engine::Text*>(b->FindPath("Label")))
            label->SetText(model::booking::MerchExpansionLabel(i, bought));
    }
    const auto show = CurrentShow();
    // Once a show has had its autofill paid for, further refills on that show cost nothing.
    const bool free = show && show->autofillmerch;
    autofillName->SetText(free ? "REFILL" : "autofill");
    autofillPrice->SetText(free ? "free!" : "$" + std::to_string(model::booking::kMerchAutofillPrice));
    autofillPrice->color = free ? Style::text : Style::loss;
    CheckButtons();
}

void UIMerchTable::CheckButtons() {
    // This has to run first, because the loop below reads the table's pressable flags.
    table.CheckButtons();
    int sum = 0;
    for (int i = 0; i < kMaxSlots; ++i) {
        Slot& slot = slots[static_cast<size_t>(i)];
        // Slots beyond the table's size are hidden and skipped, which also keeps the reads of
        // cards and pressable inside the range.
        const bool has = static_cast<size_t>(i) < table.cards.size();
        slot.root->SetActive(has);
        if (!has)
            continue;
        const auto& card = table.cards[static_cast<size_t>(i)];
        // An empty slot offers its pick button, a filled one shows its card instead.
        slot.pick->SetActive(!card);
        slot.pick->interactable = table.pressable[static_cast<size_t>(i)];
        slot.logo->SetActive(card != nullptr);
        if (card) {
            slot.name->SetText(card->name);
            slot.cash->SetText("+$" + std::to_string(card->bonuses.Cash));
            slot.head->sprite = BookingLook::HeadshotOf(card->id);
            // When the headshot is missing, the image becomes a plain block in the outline colour.
            slot.head->color = slot.head->sprite ? engine::Color::white : Style::outline;
            sum += card->bonuses.Cash;
        }
    }
    // Adding 2 before dividing by 3 rounds up: 5 cards need 2 rows, giving 2 * 324 - 24 = 624,
    // with no gap after the last row. An empty table would give -24, which is why the height is
    // held at 0 or more.
    const int rows = (static_cast<int>(table.cards.size()) + 2) / 3;
    segmentArea->content->sizeDelta = {0, std::max(0.f, static_cast<float>(rows) * (kSlotHeight + 24) - 24)};
    earnings->SetText("MERCH EARNINGS  $" + std::to_string(sum));
}

void UIMerchTable::UpdateMerch(int index, const std::shared_ptr<model::BaseCard>& card) {
    table.UpdateMerch(index, card);
    CheckButtons();
}

void UIMerchTable::ClearID(int id) {
    table.ClearID(id);
}

void UIMerchTable::Clear() {
    table.Clear();
    if (segmentArea)
        segmentArea->SetVerticalNormalizedPosition(0);
}

void UIMerchTable::MerchEarnings() {
    table.MerchEarnings();
}

// Hands the card screen everything it needs through selector: the slot to fill, the cards that may
// be placed and the card there now. The address of selector is passed on, so this screen must
// outlive the selection.
void UIMerchTable::OpenSlot(int index) {
    if (index < 0 || static_cast<size_t>(index) >= table.cards.size())
        return;
    selector.optionIndex = index;
    selector.cards = table.placeable;
    selector.selectedCard = table.cards[static_cast<size_t>(index)];
    if (auto* cards = Screens() ? Screens()->GetScreenAs<UICards>(ScreenType::CardView) : nullptr)
        cards->OpenCardSelect(&selector);
}

void UIMerchTable::TryToBuySegment(int id) {
    if (id < 1 || id > 4)
        return;
    // The price is kept in the member because the purchase happens later, when BuySegment runs
    // from the dialog's accept button.
    price = model::booking::MerchExpansionPrice(id);
    segementConfirm.label->SetText(model::booking::MerchExpansionQuestion(price));
    segementConfirm.root->SetActive(true);
    // Moved to the end of the children so that the dialog lies over the rest of the screen.
    segementConfirm.root->SetAsLastSibling();
}

// Relies on the price set by TryToBuySegment, the only thing that tells the model which expansion
// was chosen. A refused purchase leaves the table as it is and shows the cash notice.
void UIMerchTable::BuySegment() {
    if (!context.store || !model::booking::BuyMerchExpansion(*context.store, context.player, price)) {
        notEnoughCash.root->SetActive(true);
        notEnoughCash.root->SetAsLastSibling();
        return;
    }
    table.Grow(5);
    UpdateMerch();
}

void UIMerchTable::TryToAutofill() {
    const auto show = CurrentShow();
    // A show that has already paid skips the question.
    if (show && show->autofillmerch) {
        Autofill();
        return;
    }
    autofillConfirm.root->SetActive(true);
    autofillConfirm.root->SetAsLastSibling();
}

// Runs from the dialog or straight from TryToAutofill. The order matters: the cash is checked
// before anything is cleared, so a player who cannot pay keeps the table as it was.
void UIMerchTable::Autofill() {
    const auto show = CurrentShow();
    if (!show)
        return;
    if (!show->autofillmerch && context.player.Cash() < model::booking::kMerchAutofillPrice) {
        notEnoughCash.root->SetActive(true);
        notEnoughCash.root->SetAsLastSibling();
        return;
    }
    Clear();
    table.Fill(Spots(), context.player, show);
    // Charged only while the flag is still unset, so the price is taken once for each show.
    // Setting the flag before this test would make the first fill free.
    if (!show->autofillmerch)
        context.player.SetCash(context.player.Cash() - model::booking::kMerchAutofillPrice);
    show->autofillmerch = true;
    UpdateMerch();
    // Saved last, when the flag is already set, so the paid state is part of what is stored with
    // the shows.
    context.player.SaveMyShows();
}

void UIMerchTable::BookIt() {
    // The earnings are settled before the show setup opens, so that screen comes up after the
    // table's result is in.
    table.MerchEarnings();
    if (Screens())
        Screens()->Open(ScreenType::ShowSetup, 0.15f);
}

}  // namespace shell
