#pragma once
// What the booking screens share in drawing: pictures by name, pulses, headshots and the notice
// pop-up.

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Image;
class Sprite;
class Widget;
}  // namespace engine

namespace shell {

class GameContext;
class UIPopUp;

struct BookingLook {
    // The pop-up of the game, or null before the screens exist.
    static UIPopUp* PopUp(GameContext& context);
    // Shows the pop-up with a message and nothing to give.
    static void Notice(GameContext& context, const std::string& message);

    // A picture of the data bundle ("cards/34_head", "pictures/p4v_0_0", "belts/tv"), or null.
    static std::shared_ptr<engine::Sprite> Picture(const std::string& name);
    // The headshot of a card id, or null.
    static std::shared_ptr<engine::Sprite> HeadshotOf(int cardId);
    // The belt picture by title index: 0 tag, 1 TV, 2 world, 3 cruiserweight, 4 ladies.
    static std::shared_ptr<engine::Sprite> BeltPicture(int index);

    // Scales w from `from` to `to` and back, endlessly, over seconds (any earlier pulse stops).
    static void Pulse(engine::Widget* w, float from, float to, float seconds);
    // Stops a pulse and puts the scale back to 1.
    static void StopPulse(engine::Widget* w);
};

}  // namespace shell
