#pragma once
// What the card views reach of the game through the context their screen hands them (none in a view
// made outside a screen: then they show the card alone).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class ListView;
class Widget;
class Slider;
class Sprite;
class Text;
}  // namespace engine
namespace model {
class DataLoader;
class KeyValueStore;
class PlayerController;
struct Session;
}  // namespace model

namespace shell {

class CardView;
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
// The letter slider of a card carousel changed: both labels show its letter and the big one flashes;
// answers the letter index (0 = A) to jump to, or -1 when the change came from a reset (skip, which
// is then cleared).
int LetterChange(engine::Slider& slider, engine::Text& small, engine::Text& big, bool& skip);
// Snaps a card carousel onto its nearest cell when it is slow enough and the pointer is free.
void SnapWhenSlow(engine::ListView& list, bool pointerFree);
// Turns the cell that became current to the side the player last turned a card to.
void TakeSharedSide(CardView& cell, bool isFlip);
// A notice panel in red over a screen, at y from the top, hidden until shown; a press hides it.
engine::Button* NoticeButton(engine::Widget* parent, float y, const std::string& text);
// A picture of the data bundle ("cards/34", "belts/world"), or nullptr.
std::shared_ptr<engine::Sprite> Picture(const std::string& name);

}  // namespace cards
}  // namespace shell
