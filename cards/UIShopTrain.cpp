#include "cards/UIShopTrain.h"

#include "cards/CardView.h"
#include "cards/CardViewBack.h"
#include "cards/CardsAccess.h"
#include "cards/UICards.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/player/PlayerController.h"
#include "shell/GameContext.h"
#include "shell/Style.h"
#include "shell/widgets/Dialog.h"

namespace shell {

using engine::Button;
using engine::FontFace;
using engine::Text;
using model::TrainStat;

UIShopTrain::UIShopTrain(GameContext* context_) : ShopWrestlerTab("TrainingPanel", context_) {
    emptyLabel->SetText("Every wrestler you own is at his ceilings.");
    auto* panel = Add<engine::Panel>("StatsPanel", [](engine::Panel& p) {
        p.Place({0.5f, 0}, {0, kPanelTop - 260}, {1032, 440});
        p.color = Style::panel;
    });
    panel->SetAsFirstSibling();
    trainWrestler = panel->Add<engine::Image>("TrainWrestler", [](engine::Image& i) {
        i.Place({0, 0}, {24, 24}, {170, 170});
        i.preserveAspect = true;
        i.raycastTarget = false;
    });
    auto stat = [&](const char* name, const char* caption, float x, float y) {
        Text* c = Style::Label(panel, std::string(name) + "Caption", FontFace::Condensed, Style::captionSize,
                               Style::muted, caption);
        c->Place({0, 0}, {x, y}, {150, 44});
        Text* v = Style::Label(panel, name, FontFace::CondensedBold, Style::secondarySize, Style::text);
        v->Place({0, 0}, {x, y + 40}, {150, 56});
        return v;
    };
    skill = stat("Skill", "SKILL", 220, 24);
    mic = stat("Mic", "MIC", 380, 24);
    pop = stat("Pop", "POP", 540, 24);
    push = stat("Push", "PUSH", 700, 24);
    total = stat("Total", "DRAW", 860, 24);
    total->color = Style::gold;
    Text* perTraining = Style::Label(panel, "CashCaption", FontFace::Condensed, Style::captionSize, Style::muted,
                                     "PER TRAINING");
    perTraining->Place({0, 0}, {220, 130}, {260, 44});
    cashAmount = Style::Label(panel, "CashAmount", FontFace::CondensedBold, Style::bodySize, Style::cash);
    cashAmount->Place({0, 0}, {480, 124}, {300, 56});
    cashAmount->hAlign = engine::HAlign::Left;
    float bw = (1032 - 4 * 24) / 3.f;
    auto button = [&](const char* name, const char* caption, int i, void (UIShopTrain::*press)()) {
        Button* b = Style::PrimaryButton(panel, name, caption, Style::achieved);
        b->Place({0, 1}, {24 + static_cast<float>(i) * (bw + 24), -24}, {bw, Style::buttonHeight});
        b->pivot = {0, 1};
        b->AddListener([this, press] { (this->*press)(); });
        return b;
    };
    skillButton = button("SkillButton", "SKILL +1", 0, &UIShopTrain::OnSkillButton);
    micButton = button("MicButton", "MIC +1", 1, &UIShopTrain::OnMicButton);
    popButton = button("PopButton", "POP +1", 2, &UIShopTrain::OnPopButton);

    trainText = confirm->message;
    confirm->AddButton("No", "NO", false, Style::secondaryButton, [this] { confirm->Hide(); });
    confirm->AddButton("Yes", "YES", true, Style::cash, [this] {
        confirm->Hide();
        Train(pending);
    });
    confirm->SetAsLastSibling();
    notEnough->SetAsLastSibling();
}

std::shared_ptr<model::WrestlerBaseCard> UIShopTrain::Selected() const {
    return currentCard ? std::dynamic_pointer_cast<model::WrestlerBaseCard>(currentCard->card) : nullptr;
}

void UIShopTrain::PopulateTrain() {
    UICards::isFlip = false;
    model::PlayerController* player = cards::Player(context);
    Fill(player ? model::TrainableWrestlers(*player) : model::WrestlerList{});
    confirm->Hide();
    notEnough->SetActive(false);
    for (Button* b : {skillButton, micButton, popButton})
        b->interactable = false;
}

void UIShopTrain::EnableButtons() {
    auto w = Selected();
    skillButton->interactable = w && model::Trainable(*w, TrainStat::Skill);
    micButton->interactable = w && model::Trainable(*w, TrainStat::Mic);
    popButton->interactable = w && model::Trainable(*w, TrainStat::Pop);
}

void UIShopTrain::ShowStats() {
    auto w = Selected();
    if (!w)
        return;
    skill->SetText(std::to_string(w->CurrentSkill()));
    mic->SetText(std::to_string(w->CurrentMic()));
    pop->SetText(std::to_string(w->CurrentPop()));
    push->SetText(std::to_string(w->Push()));
    total->SetText(std::to_string(w->TotalDraw()));
}

void UIShopTrain::ShowCurrentCard(CardView* cell) {
    if (myCards.empty() || !cell || cell == currentCard)
        return;
    if (currentCard && currentCard->card == cell->card)
        return;
    currentCard = cell;
    cards::TakeSharedSide(*cell, UICards::isFlip);
    EnableButtons();
    auto w = Selected();
    if (!w)
        return;
    model::TrainingPrice p = model::TrainingPriceFor(w->currentCharacterStatus);
    price = p.price;
    cashAmount->SetText(p.label);
    ShowStats();
    trainWrestler->sprite = cards::Picture("cards/" + w->HeadshotImageName());
}

void UIShopTrain::Preview(TrainStat stat) {
    auto w = Selected();
    if (!w || !model::Trainable(*w, stat))
        return;
    pending = stat;
    model::TrainPreview p = model::PreviewTraining(*w, stat, cashAmount->GetText());
    skill->SetText(p.skill);
    mic->SetText(p.mic);
    pop->SetText(p.pop);
    total->SetText(p.total);
    trainText->SetText(p.text);
    confirm->Show();
}

void UIShopTrain::OnSkillButton() {
    Preview(TrainStat::Skill);
}
void UIShopTrain::OnMicButton() {
    Preview(TrainStat::Mic);
}
void UIShopTrain::OnPopButton() {
    Preview(TrainStat::Pop);
}
void UIShopTrain::TrainSkill() {
    Train(TrainStat::Skill);
}
void UIShopTrain::TrainMic() {
    Train(TrainStat::Mic);
}
void UIShopTrain::TrainPop() {
    Train(TrainStat::Pop);
}

void UIShopTrain::Train(TrainStat stat) {
    auto w = Selected();
    model::PlayerController* player = cards::Player(context);
    model::DataLoader* catalogue = cards::Catalogue(context);
    if (!w || !player || !catalogue)
        return;
    model::TrainOutcome out = model::Train(*player, *catalogue, *w, stat);
    if (out.result == model::ClinicResult::NotEnough) {
        notEnough->SetActive(true);
        ShowStats();
        return;
    }
    if (out.result != model::ClinicResult::Done) {
        ShowStats();
        return;
    }
    cards::SaveShop(context);
    if (SoundController* sound = cards::Sound(context))
        sound->PlayPurchase();
    if (out.merchGift != 0)
        cards::Notice(context, model::training::kMerchUnlocked, std::vector<int32_t>{out.merchGift});
    EnableButtons();
    ShowStats();
    if (currentCard->ShowsBack() && currentCard->cardBack)
        currentCard->cardBack->UpdateBackInfo(w);
}

}  // namespace shell
