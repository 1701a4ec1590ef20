#pragma once
// What the card views reach of the game through the context their screen hands them (none in a view
// made outside a screen: then they show the card alone).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
// Shows the pop-up with a message and, when given, gift cards (paid as it shows).
void Notice(GameContext* context, const std::string& message,
            std::optional<std::vector<int32_t>> giftCards = std::nullopt);
// The shop upload and the upload that carries the managers' focus (none without a game controller).
void SaveShop(GameContext* context);
void SaveManagerFocus(GameContext* context);
// Opens the shop on its "Training" or "Injured" tab and turns that tab to a wrestler card.
void OpenShopTab(GameContext* context, const std::string& tab, int32_t wrestlerId);
// A picture of the data bundle ("cards/34", "belts/world"), or nullptr.
std::shared_ptr<engine::Sprite> Picture(const std::string& name);

}  // namespace cards
}  // namespace shell
