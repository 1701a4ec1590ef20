#include "cards/UIShopInjured.h"

#include "cards/CardView.h"
#include "cards/CardsAccess.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/player/PlayerController.h"
#include "shell/GameContext.h"
#include "shell/Style.h"
#include "shell/widgets/Dialog.h"

namespace shell {

using engine::FontFace;
using engine::Text;

UIShopInjured::UIShopInjured(GameContext* context_) : ShopWrestlerTab("InjuredPanel", context_) {
    emptyLabel->SetText("None of your wrestlers is injured.");
    auto* panel = Add<engine::Panel>("ClinicPanel", [](engine::Panel& p) {
        p.Place({0.5f, 0}, {0, kPanelTop - 260}, {1032, 300});
        p.color = Style::panel;
    });
    panel->SetAsFirstSibling();
    Text* caption =
        Style::Label(panel, "CashCaption", FontFace::Condensed, Style::captionSize, Style::muted, "TREATMENT COST");
    caption->Place({0, 0}, {24, 24}, {500, 44});
    caption->hAlign = engine::HAlign::Left;
    myCash = Style::Label(panel, "MyCash", FontFace::CondensedBold, Style::headingSize, Style::cash, "0");
    myCash->Place({0, 0}, {24, 70}, {500, 70});
    myCash->hAlign = engine::HAlign::Left;
    clearButton = Style::PrimaryButton(panel, "ClearButton", "HEAL NOW", Style::cash);
    clearButton->Place({1, 1}, {-24, -24}, {440, Style::buttonHeight});
    clearButton->pivot = {1, 1};
    clearButton->AddListener([this] {
        if (Selected())
            confirm->Show();
    });
    confirmText = confirm->message;
    confirm->AddButton("No", "NO", false, Style::secondaryButton, [this] { confirm->Hide(); });
    confirm->AddButton("Yes", "YES", true, Style::cash, [this] {
        confirm->Hide();
        Heal();
    });
    confirm->SetAsLastSibling();
    notEnough->SetAsLastSibling();
}

std::shared_ptr<model::WrestlerBaseCard> UIShopInjured::Selected() const {
    return currentCard ? std::dynamic_pointer_cast<model::WrestlerBaseCard>(currentCard->card) : nullptr;
}

void UIShopInjured::PopulateInjury() {
    model::PlayerController* player = cards::Player(context);
    Fill(player ? model::InjuredWrestlers(*player) : model::WrestlerList{});
    confirm->Hide();
    notEnough->SetActive(false);
    myCash->SetText("0");
    clearButton->interactable = !myViewCards.empty();
}

void UIShopInjured::ShowCurrentCard(CardView* cell) {
    if (myCards.empty() || !cell || cell == currentCard)
        return;
    if (currentCard && currentCard->card == cell->card)
        return;
    currentCard = cell;
    auto w = Selected();
    if (!w)
        return;
    myCash->SetText(std::to_string(model::HealCost(*w)));
    confirmText->SetText(model::HealQuestion(*w));
}

void UIShopInjured::Heal() {
    auto w = Selected();
    model::PlayerController* player = cards::Player(context);
    if (!w || !player)
        return;
    model::ClinicResult result = model::Heal(*player, *w);
    if (result == model::ClinicResult::NotEnough) {
        notEnough->SetActive(true);
        return;
    }
    if (result != model::ClinicResult::Done)
        return;
    cards::SaveShop(context);
    PopulateInjury();
}

}  // namespace shell
