#include "cards/CardsAccess.h"

#include "shell/GameContext.h"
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

std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    return DataPictures::Get(name);
}

}  // namespace shell::cards
