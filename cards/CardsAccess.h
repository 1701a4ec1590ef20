#pragma once
// What the card views reach of the game through the context their screen hands them (none in a view
// made outside a screen: then they show the card alone).

#include <memory>
#include <string>

namespace engine {
class Sprite;
}
namespace model {
class DataLoader;
class KeyValueStore;
class PlayerController;
struct Session;
}  // namespace model

namespace shell {

class GameContext;
class SoundController;
class UIController;

namespace cards {

model::PlayerController* Player(GameContext* context);
model::DataLoader* Catalogue(GameContext* context);
model::KeyValueStore* Store(GameContext* context);
model::Session* Session(GameContext* context);
UIController* Screens(GameContext* context);
SoundController* Sound(GameContext* context);
// A picture of the data bundle ("cards/34", "belts/world"), or nullptr.
std::shared_ptr<engine::Sprite> Picture(const std::string& name);

}  // namespace cards
}  // namespace shell
