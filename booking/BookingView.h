#pragma once
// What the booking screens share in drawing: pictures by name, pulses, headshots and the reach to the
// player, the screen manager and the pop-up.

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Image;
class Sprite;
class Text;
class Widget;
}  // namespace engine
namespace model {
class BaseCard;
class PlayerController;
class KeyValueStore;
}  // namespace model

namespace shell {
class UIController;
class UIPopUp;
}  // namespace shell

namespace booking {

// The game's parts the booking screens use; any may be null (a screen built outside the game).
shell::UIController* Screens();
model::PlayerController* Player();
model::KeyValueStore* Store();
shell::UIPopUp* PopUp();
// Shows the pop-up with a message and nothing to give.
void Notice(const std::string& message);

// A picture of the data bundle ("cards/34_head", "pictures/p4v_0_0", "belts/tv"), or null.
std::shared_ptr<engine::Sprite> Picture(const std::string& name);
// The headshot of a catalogue card id (its own picture, or null).
std::shared_ptr<engine::Sprite> HeadshotOf(int cardId);
// The belt picture by title index: 0 tag, 1 TV, 2 world, 3 cruiserweight, 4 ladies.
std::shared_ptr<engine::Sprite> BeltPicture(int index);

// Scales w from `from` to `to` and back, endlessly, over seconds (any earlier pulse stops).
void Pulse(engine::Widget* w, float from, float to, float seconds);
// Stops a pulse and puts the scale back to 1.
void StopPulse(engine::Widget* w);

// A rounded panel child filling its parent's rectangle given.
engine::Image* TilePanel(engine::Widget* parent, const std::string& name, engine::Color colour);

}  // namespace booking
