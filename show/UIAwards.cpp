/*
 * Collects one wrestler per year-end award and hands the finished set to the model. Each slot has
 * an AwardSelector; a suggestion from SetAwards and a card picked by the player both go through
 * its SelectCard to SelectAward, which stores the pick in the slots. Refresh then copies the slots
 * to the selectors and widgets, so the slots are the one source for what is shown. ConfirmAwards
 * passes them on and leaves the screen only if the model accepts them.
 */
#include "show/UIAwards.h"

#include "cards/UICards.h"
#include "engine/gfx/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "model/cards/BaseCard.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/player/PlayerController.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/boot/DataPictures.h"

namespace shell {

namespace {

using engine::FontFace;
namespace awards = model::awards;

constexpr float kRowHeight = 204;
constexpr float kRowGap = 24;
constexpr float kRowWidth = 1008;
constexpr float kHead = 156;
const char* const kSelect = "Select";

}  // namespace

// Indexed by slot number, so the order has to match the model's slots.
const std::array<const char*, awards::kSlotCount> UIAwards::kTitles = {
    "WRESTLER OF THE YEAR", "TAG TEAM WRESTLER OF THE YEAR", "TAG PARTNER OF THE YEAR",
    "MOST POPULAR",         "MOST HATED",                    "WOMAN OF THE YEAR"};

// The slot number is kept in optionIndex, which SelectCard later reads to tell the screen which
// award was picked.
AwardSelector::AwardSelector(UIAwards& awards_, int slot) : awards(awards_) {
    isAward = true;
    type = model::CardType::WRESTLER;
    optionIndex = slot;
}

void AwardSelector::SelectCard(std::shared_ptr<model::BaseCard> card) {
    awards.SelectAward(optionIndex, std::move(card));
}

// Selectors are made here and not in BuildContent, because SetAwards and SelectAward can be called
// before the widgets exist.
UIAwards::UIAwards(GameContext& context_)
    : UIScreen(context_, ScreenType::Awards, "YEAR-END AWARDS", ScreenType::MainCalendar) {
    for (int i = 0; i < awards::kSlotCount; ++i)
        selectors[static_cast<size_t>(i)] = std::make_unique<AwardSelector>(*this, i);
}

void UIAwards::BuildContent() {
    body->SetActive(false);
    yearLabel = Style::Label(this, "Year", FontFace::SansBold, Style::secondarySize, Style::gold);
    yearLabel->Place({0.5f, 0}, {0, Style::hudHeight + 10 * Style::unit}, {1008, 56});

    scroll = Add<engine::ScrollView>("Scroll", [](engine::ScrollView& s) {
        s.Stretch(36, Style::hudHeight + 16 * Style::unit, 36, Style::buttonHeight + 6 * Style::unit);
    });
    engine::Widget* content = scroll->content;
    // Room for every row and its gap; with six awards that is 6 * (204 + 24) = 1368.
    content->sizeDelta.y = awards::kSlotCount * (kRowHeight + kRowGap);
    for (int i = 0; i < awards::kSlotCount; ++i) {
        const auto at = static_cast<size_t>(i);
        engine::Button* row = content->Add<engine::Button>("Award" + std::to_string(i), [&](engine::Button& b) {
            b.Place({0.5f, 0}, {0, static_cast<float>(i) * (kRowHeight + kRowGap)}, {kRowWidth, kRowHeight});
            b.sprite = engine::Sprites::RoundedRect(24);
            b.type = engine::Image::Type::Sliced;
            b.color = Style::panel;
            b.pressedScale = 0.98f;
        });
        row->AddListener([this, i] { ChooseFor(i); });
        slotButtons[at] = row;
        heads[at] = row->Add<engine::Image>("Head", [](engine::Image& im) {
            im.Place({0, 0.5f}, {24, 0}, {kHead, kHead});
            im.preserveAspect = true;
            // The picture and both labels let touches through, so a press anywhere on the row
            // reaches the row button.
            im.raycastTarget = false;
        });
        auto* title = Style::Label(row, "Award", FontFace::SansBold, Style::captionSize, Style::gold, kTitles[at]);
        // Text starts at 156 + 48 = 204, right of the head, and is 1008 - 156 - 96 = 756 wide,
        // which leaves 48 at the right edge.
        title->Place({0, 0}, {kHead + 48, 30}, {kRowWidth - kHead - 96, 44});
        title->hAlign = engine::HAlign::Left;
        title->shrinkToFit = true;
        title->wrap = false;
        texts[at] = Style::Label(row, "Holder", FontFace::CondensedBold, Style::headingSize, Style::text, kSelect);
        texts[at]->Place({0, 0}, {kHead + 48, 84}, {kRowWidth - kHead - 96, 80});
        texts[at]->hAlign = engine::HAlign::Left;
        texts[at]->shrinkToFit = true;
        texts[at]->minFontSize = Style::captionSize;
        texts[at]->wrap = false;
        texts[at]->raycastTarget = false;
        title->raycastTarget = false;
    }

    giveAwardsButton = Style::PrimaryButton(this, "GiveAwards", "GIVE AWARDS", Style::gold);
    giveAwardsButton->Place({1, 1}, {-3 * Style::unit, -3 * Style::unit}, {600, Style::buttonHeight});
    giveAwardsButton->AddListener([this] { ConfirmAwards(); });
    AddPrimary(giveAwardsButton);
    // Shows picks that were stored before the widgets existed.
    Refresh();
}

// Updates the candidates but does not empty the picks; ClearSlots and SetAwards do that.
void UIAwards::OnShown() {
    model::PlayerController& player = context.player;
    // The player's year counts from 0: a start year of 2000 and a year of 2 read "2002" and "YEAR
    // 3".
    yearLabel->SetText(std::to_string(player.StartYear() + player.Year()) + "  ·  YEAR " +
                       std::to_string(player.Year() + 1));
    for (int i = 0; i < awards::kSlotCount; ++i)
        selectors[static_cast<size_t>(i)]->cards = awards::Candidates(player, i);
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(1);
    Refresh();
}

void UIAwards::ClearSlots() {
    slots.Clear();
    Refresh();
}

// Clearing first means that a slot without a suggestion ends up empty instead of keeping its old
// pick. The closing Refresh is needed for the case where no card is suggested at all.
void UIAwards::SetAwards() {
    slots.Clear();
    awards::Suggest(context.player.GetWrestlers(), context.player.Year(), awards::AwardPoints::FromRecords(context.player),
                    [this](int slot, const std::shared_ptr<model::WrestlerBaseCard>& card) {
                        selectors[static_cast<size_t>(slot)]->SelectCard(card);
                    });
    Refresh();
}

void UIAwards::SelectAward(int slot, std::shared_ptr<model::BaseCard> card) {
    slots.Pick(slot, std::move(card));
    if (IsBuilt())
        Refresh();
}

// The candidates are fetched again just before the card screen opens. That screen receives a plain
// pointer to the selector, which this screen owns, so the selector must not be replaced while a
// choice is under way. A slot out of range is ignored.
void UIAwards::ChooseFor(int slot) {
    if (slot < 0 || slot >= awards::kSlotCount)
        return;
    AwardSelector& selector = *selectors[static_cast<size_t>(slot)];
    selector.cards = awards::Candidates(context.player, slot);
    if (auto* cards = Screens() ? Screens()->GetScreenAs<UICards>(ScreenType::CardView) : nullptr)
        cards->OpenCardSelect(&selector);
}

void UIAwards::ConfirmAwards() {
    // If the model refuses, the picks stay on screen, with no sound and no change of screen.
    if (!awards::Confirm(context.player, slots))
        return;
    context.sound.PlayPurchase();
    if (UIController* ui = Screens())
        ui->Open(ScreenType::MainCalendar, 0.15f);
}

// Can run before BuildContent: the selectors always exist, while the widgets are checked first.
void UIAwards::Refresh() {
    for (int i = 0; i < awards::kSlotCount; ++i) {
        const auto at = static_cast<size_t>(i);
        const auto& card = slots.Card(i);
        selectors[at]->selectedCard = card;
        // The heads need no check of their own, because BuildContent creates each head before its
        // text.
        if (!texts[at])
            continue;
        texts[at]->SetText(card ? card->name : kSelect);
        texts[at]->color = card ? Style::text : Style::muted;
        auto head = card ? DataPictures::Get("cards/" + std::to_string(card->id) + "_head") : nullptr;
        heads[at]->sprite = head;
        // Hidden both for an empty slot and for a card without a head picture.
        heads[at]->SetActive(head != nullptr);
    }
    if (giveAwardsButton)
        giveAwardsButton->interactable = slots.Ready();
}

}  // namespace shell
