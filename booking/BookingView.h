#pragma once
// What the booking screens share in drawing: pictures by name, pulses, headshots and the notice
// pop-up.

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
class Widget;
}  // namespace engine

namespace shell {

class Dialog;
class GameContext;
class UIPopUp;

// A confirmation over a booking screen: the shared dialog with its message, an accept button and, when
// asked for, a cancel button; either button closes it.
struct ConfirmDialog {
    Dialog* root = nullptr;
    engine::Text* label = nullptr;
    engine::Button* accept = nullptr;
    engine::Button* cancel = nullptr;
};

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
    // Adds a hidden confirmation named name to screen; accept is captioned acceptCaption.
    static ConfirmDialog Confirm(engine::Widget& screen, const std::string& name, const std::string& acceptCaption,
                                 bool withCancel, float height);
};

}  // namespace shell
