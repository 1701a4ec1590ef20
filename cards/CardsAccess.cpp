/*
 * Lets card widgets reach the running game from a context pointer that may be null. The accessors
 * turn a null context into a null part, and the notice, the saves and the shop jump then do
 * nothing, so a view without a screen can call them unchecked. The remaining helpers are shared by
 * the card carousels and screens: letter jumps, snapping, matching a cell's side to a flag, and a
 * red notice button.
 */
#include "cards/CardsAccess.h"

#include <algorithm>
#include <cmath>

#include "cards/CardView.h"
#include "cards/ShopWrestlerTab.h"
#include "engine/gfx/Sprites.h"
#include "engine/ui/Animate.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "shell/GameContext.h"
#include "shell/GameController.h"
#include "shell/UIController.h"
#include "shell/Style.h"
#include "shell/UIPopUp.h"
#include "shell/boot/DataPictures.h"

namespace shell::cards {

model::PlayerController* Player(GameContext* context) {
    return context ? &context->player : nullptr;
}

model::DataLoader* Catalogue(GameContext* context) {
    return context ? &context->catalogue : nullptr;
}

model::KeyValueStore* Store(GameContext* context) {
    return context ? context->store : nullptr;
}

model::Session* Session(GameContext* context) {
    return context ? &context->session : nullptr;
}

UIController* Screens(GameContext* context) {
    return context ? context->ui : nullptr;
}

SoundController* Sound(GameContext* context) {
    return context ? &context->sound : nullptr;
}

void Notice(GameContext* context, const std::string& message, std::optional<std::vector<int32_t>> giftCards) {
    UIController* ui = Screens(context);
    UIPopUp* popUp = ui ? ui->GetScreenAs<UIPopUp>(ScreenType::PopUp) : nullptr;
    if (!popUp)
        return;
    popUp->SetMessage(message);
    // Assigned on every call, so a notice without cards clears the list of an earlier one. It has
    // to come before Show, which pays the cards.
    popUp->giftCards = std::move(giftCards);
    popUp->Show();
}

void SaveShop(GameContext* context) {
    if (context && context->game)
        context->game->SaveShop();
}

void SaveManagerFocus(GameContext* context) {
    if (context && context->game)
        context->game->SaveManagerFocus();
}

void OpenShopTab(GameContext* context, const std::string& tab, int32_t wrestlerId) {
    UIController* ui = Screens(context);
    if (!ui)
        return;
    // From the collection the first request goes back to the screen before it; the second opens the shop.
    ui->Open(ScreenType::Shop, 0.15f);
    ui->Open(ScreenType::Shop, 0.15f);
    Panel* shop = ui->GetScreen(ScreenType::Shop);
    if (!shop)
        return;
    // Clicking the tab's button runs its own listeners, as a press would; an unknown name finds
    // nothing and the step is skipped.
    if (auto* button = dynamic_cast<engine::Button*>(shop->FindDescendant(tab)))
        button->Click();
    // Every tab name other than "Training" leads to "InjuredPanel".
    if (auto* panel = dynamic_cast<ShopWrestlerTab*>(shop->FindDescendant(tab == "Training" ? "TrainingPanel" : "InjuredPanel")))
        panel->SwitchToSelected(wrestlerId);
}

int LetterChange(engine::Slider& slider, engine::Text& small, engine::Text& big, bool& skip) {
    // The fraction is cut off before the clamp: 2.9 gives 2 and "C", 30 gives 25 and "Z".
    int v = std::clamp(static_cast<int>(slider.Value()), 0, 25);
    const std::string letter(1, static_cast<char>('A' + v));
    small.SetText(letter);
    big.SetText(letter);
    // Tested after the labels are set, so a reset still shows its letter and drops only the flash
    // and the jump. The flag covers a single call.
    if (skip) {
        skip = false;
        return -1;
    }
    // A fade still running from the previous letter would go on changing the colour, so it is
    // ended before the label returns to white.
    engine::Animate::Kill(&big);
    big.color = engine::Color::white;
    engine::Animate::FadeColor(&big, 0, 1);
    return v;
}

void SnapWhenSlow(engine::ListView& list, bool pointerFree) {
    if (pointerFree && std::fabs(list.LinearVelocity()) <= list.snapVelocityThreshold)
        list.Snap();
}

// When the cell already shows the side that isFlip asks for (true is the back), neither branch
// runs, so repeated calls don't turn it again.
void TakeSharedSide(CardView& cell, bool isFlip) {
    if (cell.ShowsBack() && !isFlip)
        cell.ManualBack();
    else if (!cell.ShowsBack() && isFlip)
        cell.ManualFlip();
}

engine::Button* NoticeButton(engine::Widget* parent, float y, const std::string& text) {
    auto* b = parent->Add<engine::Button>("NotEnough", [y](engine::Button& btn) {
        btn.Place({0.5f, 0}, {0, y}, {900, 220});
        btn.sprite = engine::Sprites::RoundedRect(24);
        btn.type = engine::Image::Type::Sliced;
        btn.color = Style::panel;
        btn.pressedScale = 1;
    });
    Style::Label(b, "Label", engine::FontFace::SansBold, Style::bodySize, Style::loss, text)->Stretch(36, 12, 36, 12);
    b->AddListener([b] { b->SetActive(false); });
    b->SetActive(false);
    return b;
}

std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    return DataPictures::Get(name);
}

}  // namespace shell::cards
