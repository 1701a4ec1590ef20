#pragma once
// Where the card screens reach the game's state, the catalogue, the store, the screens and the sound.

#include <memory>
#include <string>

namespace engine {
class Sprite;
}
namespace model {
class DataLoader;
class KeyValueStore;
class PlayerController;
}  // namespace model

namespace shell {

class SoundController;
class UIController;

namespace cards {

model::PlayerController* Player();
model::DataLoader* Catalogue();
model::KeyValueStore* Store();
UIController* Screens();
SoundController* Sound();
// A picture of the data bundle ("cards/34", "belts/world"), or nullptr.
std::shared_ptr<engine::Sprite> Picture(const std::string& name);

}  // namespace cards
}  // namespace shell
