#include "booking/BookingView.h"

#include "engine/gfx/Sprites.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "model/catalogue/DataLoader.h"
#include "model/store/KeyValueStore.h"
#include "shell/GameController.h"
#include "shell/UIController.h"
#include "shell/UIPopUp.h"
#include "shell/boot/DataPictures.h"

namespace booking {

shell::UIController* Screens() {
    return shell::GameController::UIController;
}

model::PlayerController* Player() {
    return shell::GameController::PlayerController;
}

model::KeyValueStore* Store() {
    return model::KeyValueStore::Current();
}

shell::UIPopUp* PopUp() {
    shell::UIController* ui = Screens();
    return ui ? ui->GetScreenAs<shell::UIPopUp>(shell::ScreenType::PopUp) : nullptr;
}

void Notice(const std::string& message) {
    if (shell::UIPopUp* pop = PopUp()) {
        pop->SetMessage(message);
        pop->Show();
    }
}

std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    if (name.empty())
        return nullptr;
    return shell::DataPictures::Get(name);
}

std::shared_ptr<engine::Sprite> HeadshotOf(int cardId) {
    if (cardId <= 0)
        return nullptr;
    return Picture("cards/" + std::to_string(cardId) + "_head");
}

std::shared_ptr<engine::Sprite> BeltPicture(int index) {
    static const char* names[] = {"tag", "tv", "world", "cruiserweight", "ladies"};
    if (index < 0 || index > 4)
        return nullptr;
    return Picture(std::string("belts/") + names[index]);
}

void Pulse(engine::Widget* w, float from, float to, float seconds) {
    if (!w)
        return;
    engine::Animate::Kill(w);
    w->scale = {from, from};
    engine::Animate::Scale(w, {to, to}, seconds)->SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

void StopPulse(engine::Widget* w) {
    if (!w)
        return;
    engine::Animate::Kill(w);
    w->scale = {1, 1};
}

engine::Image* TilePanel(engine::Widget* parent, const std::string& name, engine::Color colour) {
    return parent->Add<engine::Panel>(name, [&](engine::Panel& p) {
        p.Stretch();
        p.color = colour;
        p.raycastTarget = false;
    });
}

}  // namespace booking
