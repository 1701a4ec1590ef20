/*
 * Lends the player's wrestlers to one rival and sells further blocks of loan slots. Widgets are
 * built once; each showing then runs SetData, which fetches the candidates, and UpdateRoster,
 * which redraws the block buttons and ends in CheckButtons for the slot rows. Picks and purchases
 * take two steps: the first method keeps the choice in members and opens a dialog, and the
 * dialog's YES runs the method that changes the model from those members. SetData has to come
 * before CheckButtons, which strikes lent wrestlers from the fetched list.
 */
#include "show/UIRoster.h"

#include <algorithm>
#include <string>

#include "cards/UICards.h"
#include "engine/gfx/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "model/activity/Activity.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/core/Random.h"
#include "model/rivals/Loans.h"
#include "model/rivals/RivalState.h"
#include "shell/GameController.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/boot/DataPictures.h"
#include "shell/widgets/Dialog.h"
#include "shell/widgets/SchemeWidgets.h"

namespace shell {

namespace {

using engine::Color;
using engine::FontFace;
using engine::HAlign;
using engine::Text;
using engine::VAlign;

// Rows start kRowHeight plus a gap of 12 apart, so slot index 2 begins at 2 * 168 = 336 and five
// visible rows need a content height of 840.
constexpr float kRowHeight = 156;
constexpr float kRowWidth = 1008;

}  // namespace

// The cast gives null for a card that is not a wrestler, and TryToAddRoster drops a null, so such
// a pick opens no dialog. selectedCard is set either way.
void RosterSelector::SelectCard(std::shared_ptr<model::BaseCard> card) {
    selectedCard = card;
    if (roster)
        roster->TryToAddRoster(optionIndex, std::dynamic_pointer_cast<model::WrestlerBaseCard>(card));
}

UIRoster::UIRoster(GameContext& context_) : UIScreen(context_, ScreenType::Roster, "LOANS", ScreenType::Activity) {
    selector.type = model::CardType::WRESTLER;
    selector.roster = this;
}

// Any session value other than 1 or 2, such as 0, falls back to rival 1, so the loan calls below
// are only ever given 1 or 2.
int UIRoster::Rival() const {
    const int fed = context.session.currentFed;
    return fed == 1 || fed == 2 ? fed : 1;
}

int UIRoster::Federation() const {
    return model::rivals::RivalFederation(context.player.Federation(), Rival());
}

void UIRoster::BuildContent() {
    body->SetActive(false);
    const float top = Style::hudHeight + 11 * Style::unit;
    fedImage = Add<UIFedImage>("FedImage");
    fedImage->Place({0, 0}, {36, top}, {200, 200});
    for (int i = 0; i < 4; ++i) {
        bonus[static_cast<size_t>(i)] = Add<engine::Button>("Bonus" + std::to_string(i), [&](engine::Button& b) {
            b.Place({0, 0}, {260 + static_cast<float>(i) * 200, top}, {184, 200});
            b.sprite = engine::Sprites::RoundedRect(24);
            b.type = engine::Image::Type::Sliced;
        });
        Text* label = Style::Label(bonus[static_cast<size_t>(i)], "Label", FontFace::SansBold, Style::captionSize,
                                   Style::text);
        label->Stretch(6, 6, 6, 6);
        label->wrap = false;
        label->shrinkToFit = true;
        label->minFontSize = 18;
        // The listener copies i because it runs after the loop has ended. Ids count from 1 here:
        // button 0 passes 1, and TryToBuySegment takes the 1 off again.
        bonus[static_cast<size_t>(i)]->AddListener([this, i] { TryToBuySegment(i + 1); });
    }

    scroll = Add<engine::ScrollView>("Slots");
    scroll->Stretch(36, top + 224, 36, Style::buttonHeight + 6 * Style::unit);
    scroll->clipChildren = true;
    scroll->movement = engine::ScrollView::Movement::Clamped;
    scroll->content->Anchors({0, 0}, {1, 0}).Pivot({0, 0});
    for (int k = 0; k < kSlots; ++k) {
        const auto at = static_cast<size_t>(k);
        engine::Panel* row = scroll->content->Add<engine::Panel>("Slot" + std::to_string(k), [&](engine::Panel& p) {
            p.Place({0, 0}, {0, static_cast<float>(k) * (kRowHeight + 12)}, {kRowWidth, kRowHeight});
            p.color = Style::panel;
        });
        rows[at] = row;
        Text* number = Style::Label(row, "Number", FontFace::CondensedBold, Style::headingSize, Style::muted,
                                    std::to_string(k + 1));
        number->Place({0, 0.5f}, {12, 0}, {96, kRowHeight});
        optionButtons[at] = Style::SecondaryButton(row, "Add", "+ SEND A WRESTLER");
        optionButtons[at]->Place({0, 0.5f}, {120, 0}, {860, Style::buttonHeight});
        // All slots share one selector, so the slot index has to be stored before the card screen
        // opens; SelectCard reads it back when the pick arrives.
        optionButtons[at]->AddListener([this, k] {
            selector.optionIndex = k;
            if (auto* cards = Screens() ? Screens()->GetScreenAs<UICards>(ScreenType::CardView) : nullptr)
                cards->OpenCardSelect(&selector);
        });
        // Head and label share this parent so that CheckButtons hides both with one switch; the
        // return button hangs on the row and is switched by itself.
        logos[at] = row->Add<engine::Widget>("Filled", [&](engine::Widget& w) { w.Stretch(120, 0, 0, 0); });
        heads[at] = logos[at]->Add<engine::Image>("Head", [&](engine::Image& img) {
            img.Place({0, 0.5f}, {0, 0}, {132, 132});
            img.preserveAspect = true;
        });
        labels[at] = Style::Label(logos[at], "Label", FontFace::Sans, Style::captionSize, Style::text);
        labels[at]->Place({0, 0.5f}, {150, 0}, {420, kRowHeight - 12});
        labels[at]->hAlign = HAlign::Left;
        labels[at]->shrinkToFit = true;
        labels[at]->minFontSize = 20;
        returnButtons[at] = Style::PrimaryButton(row, "Return", "RETURN", Style::cash);
        returnButtons[at]->Place({1, 0.5f}, {-18, 0}, {300, Style::buttonHeight});
        returnButtons[at]->AddListener([this, k] { ReturnRoster(k); });
    }
    scroll->content->sizeDelta = {kRowWidth, kSlots * (kRowHeight + 12)};

    const auto dialog = [&](const char* name, float height) {
        Dialog* d = Add<Dialog>(name, height);
        d->Hide();
        return d;
    };
    notEnoughCash = dialog("NotEnoughCash", 520);
    notEnoughCash->message->SetText("You don't have enough cash!");
    notEnoughCash->AddButton("Okay", "OKAY", true, Style::achieved, [this] { notEnoughCash->Hide(); });
    segementConfirm = dialog("SegmentConfirm", 760);
    segementConfirm->AddButton("No", "NO", false, Style::panel, [this] { segementConfirm->Hide(); });
    segementConfirm->AddButton("Yes", "YES", true, Style::cash, [this] { BuySegment(); });
    rosterConfirm = dialog("RosterConfirm", 1180);
    rosterConfirm->AddButton("No", "NO", false, Style::panel, [this] { rosterConfirm->Hide(); });
    rosterConfirm->AddButton("Yes", "YES", true, Style::cash, [this] { AddRoster(); });
}

void UIRoster::OnShown() {
    if (const UIController* ui = Screens(); ui && Federation() >= 0)
        fedImage->Init(context.catalogue, *ui, Federation(), context.player.ColorScheme());
    SetData();
    UpdateRoster();
    notEnoughCash->Hide();
    segementConfirm->Hide();
    rosterConfirm->Hide();
}

// Fetches the list afresh, because CheckButtons has erased entries from the old one.
void UIRoster::SetData() {
    selector.cards = model::rivals::LoanCandidates(context.player, Rival());
}

void UIRoster::UpdateRoster() {
    const bool tutorial = context.session.isTutorial;
    const Color slotColour = Screens() ? Screens()->CurrentScheme(1) : Style::secondaryButton;
    for (int i = 0; i < 4; ++i) {
        engine::Button* b = bonus[static_cast<size_t>(i)];
        // A bought block turns into plain white text: its button goes transparent and stops
        // reacting. Without a store no block counts as bought.
        const bool bought = context.store && model::rivals::BlockBought(*context.store, Rival(), i);
        b->interactable = !tutorial && !bought;
        b->color = bought ? Color{0, 0, 0, 0} : slotColour;
        if (auto* label = dynamic_cast<Text*>(b->FindPath("Label"))) {
            // The price line is set large in the game's text; here it fits the button.
            std::string text = model::rivals::BlockLabel(bought, i);
            // 9 is the length of the tag being replaced; a label without it is left as it came.
            if (const auto at = text.find("<size=90>"); at != std::string::npos)
                text.replace(at, 9, "<size=44>");
            label->SetText(text);
            label->color = bought ? Color::white : Style::TextOn(slotColour);
        }
    }
    CheckButtons();
}

void UIRoster::CheckButtons() {
    const int visible = context.store ? model::rivals::VisibleSlots(*context.store, Rival()) : model::rivals::kOpenSlots;
    auto& loans = model::rivals::LoansOf(context.player, Rival());
    // Growing the rival's own list to kSlots with empty entries makes every index of the loop
    // below valid; a longer list is not cut.
    if (loans.size() < static_cast<size_t>(kSlots))
        loans.resize(kSlots);
    for (int k = 0; k < kSlots; ++k) {
        const auto at = static_cast<size_t>(k);
        const auto& loan = loans[at];
        rows[at]->SetActive(k < visible);
        optionButtons[at]->SetActive(!loan);
        optionButtons[at]->interactable = !selector.cards.empty();
        logos[at]->SetActive(loan != nullptr);
        // A loan can be ended only when its show count is 0. The null test comes first, as an
        // empty slot has no count to read.
        returnButtons[at]->SetActive(loan && loan->shows == 0);
        if (!loan)
            continue;
        heads[at]->sprite = DataPictures::Get("cards/" + std::to_string(loan->id) + "_head");
        heads[at]->color = heads[at]->sprite ? Color::white : Style::secondaryButton;
        std::string label = model::rivals::SlotLabel(*loan, false);
        if (const auto card = context.catalogue.wrestlers.Get(loan->id))
            label = "<b>" + card->name + "</b>\n" + label;
        labels[at]->SetText(label);
        // Matching by id takes the lent wrestler out of the picker, so it is not offered for a
        // second slot.
        std::erase_if(selector.cards, [&](const auto& c) { return c && c->id == loan->id; });
    }
    scroll->content->sizeDelta = {kRowWidth, static_cast<float>(visible) * (kRowHeight + 12)};
}

// Keeps the slot and the card until the dialog's YES runs AddRoster; the model does not change
// before that.
void UIRoster::TryToAddRoster(int index, std::shared_ptr<model::WrestlerBaseCard> card) {
    if (!card)
        return;
    rosterIndex = index;
    rosterCard = std::move(card);
    rosterConfirm->message->SetText(model::rivals::LoanConfirmText(
        model::rivals::RivalAcronym(context.catalogue, context.player, Rival()), Federation(),
        rosterCard->currentCharacterStatus));
    rosterConfirm->Show();
}

void UIRoster::AddRoster() {
    rosterConfirm->Hide();
    if (!rosterCard)
        return;
    model::rivals::AddRoster(context.player, Rival(), Federation(), rosterIndex, *rosterCard, model::Random::Source());
    SetData();
    CheckButtons();
    Upload();
}

// id is the slot index, not a card id. If the model refuses, the screen stays as it is and nothing
// is saved.
void UIRoster::ReturnRoster(int id) {
    if (model::rivals::ReturnRoster(context.player, Rival(), id)) {
        SetData();
        CheckButtons();
        Upload();
    }
}

// The price is kept in a member because BuySegment works out the block from it.
void UIRoster::TryToBuySegment(int id) {
    price = model::rivals::BlockPrice(id - 1);
    segementConfirm->message->SetText(model::rivals::BlockConfirmText(
        price, model::rivals::RivalAcronym(context.catalogue, context.player, Rival())));
    segementConfirm->Show();
}

void UIRoster::BuySegment() {
    segementConfirm->Hide();
    if (!context.store)
        return;
    // Turns the price back into a block index: 300000 / 100000 - 1 = 2. This relies on block n
    // costing (n + 1) * 100000, so other prices would need another way to carry the index.
    if (!model::rivals::BuyBlock(context.player, *context.store, Rival(), price / 100000 - 1)) {
        notEnoughCash->Show();
        return;
    }
    // The full refresh is needed here: the block's button changes its look, and the number of
    // visible rows is read again.
    UpdateRoster();
    Upload();
}

void UIRoster::Upload() {
    if (context.game)
        context.game->SaveManagerFocus();
}

}  // namespace shell
