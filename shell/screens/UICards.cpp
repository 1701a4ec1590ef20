/*
 * Shows either the number of owned cards or, while selector is set, the names of that slot's
 * candidates. The selector pointer alone decides the mode, and it is borrowed, not owned.
 */
#include "shell/screens/UICards.h"

#include <string>

#include "engine/ui/Text.h"
#include "model/cards/BaseCard.h"
#include "model/player/PlayerController.h"
#include "shell/GameContext.h"
#include "shell/UIController.h"
#include "shell/UISelector.h"

namespace shell {

UICards::UICards(GameContext& context_)
    : UIScreen(context_, ScreenType::CardView, "COLLECTION", ScreenType::MainCalendar) {}

void UICards::BuildContent() {}

void UICards::OpenCardSelect(UISelector* slot) {
    // Stored before Open so that OnShown already finds the slot and lists its candidates.
    selector = slot;
    if (UIController* ui = Screens())
        ui->Open(ScreenType::CardView, 0.15f);
}

void UICards::OnShown() {
    if (!body)
        return;
    if (selector) {
        std::string text = "Choose a card:";
        for (const auto& card : selector->cards) {
            if (card)
                text += "\n" + card->name;
        }
        body->SetText(text);
        return;
    }
    const model::PlayerController* player = &context.player;
    size_t owned = player ? player->OwnedCards().size() : 0;
    body->SetText("You own " + std::to_string(owned) + (owned == 1 ? " card." : " cards."));
}

void UICards::OnDisable() {
    UIScreen::OnDisable();
    // Ends select mode, so the next ordinary showing counts the collection again.
    selector = nullptr;
}

}  // namespace shell
