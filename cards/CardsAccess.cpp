#include "cards/CardsAccess.h"

#include "cards/ShopWrestlerTab.h"
#include "engine/ui/Button.h"
#include "shell/GameContext.h"
#include "shell/GameController.h"
#include "shell/UIController.h"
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
    if (auto* button = dynamic_cast<engine::Button*>(shop->FindDescendant(tab)))
        button->Click();
    if (auto* panel = dynamic_cast<ShopWrestlerTab*>(shop->FindDescendant(tab == "Training" ? "TrainingPanel" : "InjuredPanel")))
        panel->SwitchToSelected(wrestlerId);
}

std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    return DataPictures::Get(name);
}

}  // namespace shell::cards
