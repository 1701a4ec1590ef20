#include "cards/CardsAccess.h"

#include "model/catalogue/DataLoader.h"
#include "model/store/KeyValueStore.h"
#include "shell/GameController.h"
#include "shell/boot/DataPictures.h"

namespace shell::cards {

model::PlayerController* Player() {
    return GameController::PlayerController;
}

model::DataLoader* Catalogue() {
    return model::DataLoader::Instance();
}

model::KeyValueStore* Store() {
    return model::KeyValueStore::Current();
}

UIController* Screens() {
    return GameController::UIController;
}

SoundController* Sound() {
    return GameController::SoundController;
}

std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    return DataPictures::Get(name);
}

}  // namespace shell::cards
