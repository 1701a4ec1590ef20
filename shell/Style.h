#pragma once
// The game's look in one place: colours, type sizes and the builders of the common controls.

#include <string>

#include "engine/core/Math.h"
#include "engine/gfx/Fonts.h"

namespace engine {
class Button;
class Text;
class Widget;
}  // namespace engine

namespace shell {

// Colours, sizes and the shared control builders.
struct Style {
    // The dark arena ground, top and bottom of its gradient.
    static constexpr engine::Color groundTop = engine::Color::Rgb(0x1B2240);
    static constexpr engine::Color groundBottom = engine::Color::Rgb(0x0E1220);
    // Panels and dialogs on the ground.
    static constexpr engine::Color panel = engine::Color::Rgb(0x262F52);
    static constexpr engine::Color secondaryButton = engine::Color::Rgb(0x1F2745);
    static constexpr engine::Color outline = engine::Color::Rgb(0x5A6796);
    // Text on the dark ground.
    static constexpr engine::Color text = engine::Color::Rgb(0xF2F4F8);
    // Meaning colours.
    static constexpr engine::Color cash = engine::Color::Rgb(0x00BA46);
    static constexpr engine::Color loss = engine::Color::Rgb(0xFF0000);
    static constexpr engine::Color gold = engine::Color::Rgb(0xFFD700);
    static constexpr engine::Color achieved = engine::Color::Rgb(0x549CFD);
    static constexpr engine::Color muted = engine::Color::Rgb(0xAFAFAF);

    // Base unit of paddings and gaps.
    static constexpr float unit = 12;
    // Height of the HUD bar at the top of the safe area.
    static constexpr float hudHeight = 150;
    // Smallest height of a button.
    static constexpr float buttonHeight = 120;

    // Type sizes.
    static constexpr float titleSize = 72;
    static constexpr float headingSize = 56;
    static constexpr float buttonSize = 44;
    static constexpr float bodySize = 44;
    static constexpr float secondarySize = 36;
    static constexpr float captionSize = 30;

    // A pill button filled with colour (the scheme's A for primary buttons) and a centred caption
    // child named "Label".
    static engine::Button* PrimaryButton(engine::Widget* parent, const std::string& name,
                                         const std::string& caption, engine::Color fill);
    // A dark pill button with an outline and a centred caption child named "Label".
    static engine::Button* SecondaryButton(engine::Widget* parent, const std::string& name,
                                           const std::string& caption);
    // A text in a face, size and colour, centred in its rectangle unless aligned otherwise later.
    static engine::Text* Label(engine::Widget* parent, const std::string& name, engine::FontFace face,
                               float size, engine::Color colour, const std::string& value = "");
    // Black or white, whichever reads better on a fill.
    static engine::Color TextOn(engine::Color fill);
};

}  // namespace shell
