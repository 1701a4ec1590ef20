#pragma once
// What colours the interface with the federation's scheme: single graphics (UIScheme), the
// three-layer federation logo (UIFedImage) and the 1990s look of buttons (ButtonTheme).

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Widget.h"

namespace engine {
class Graphic;
class Image;
}  // namespace engine
namespace model {
class DataLoader;
}

namespace shell {

class UIController;

class GameContext;

// Put on a graphic (as its child), colours it with part A, B or C of the player's scheme each time the
// graphic is shown; a graphic already shown keeps its colour until then.
class UIScheme : public engine::Widget {
  public:
    enum class Type { A = 0, B = 1, C = 2 };
    explicit UIScheme(const GameContext& game);

    Type type = Type::A;
    // 0.85 opaque instead of opaque.
    bool transparency = false;
    // A caption on the graphic, kept readable on the new colour (optional).
    engine::Graphic* label = nullptr;

    // The colour of a graphic of that part in a scheme (-1: none chosen), 0.85 opaque when transparent.
    static engine::Color Colour(const UIController& colours, int scheme, Type type, bool transparency);
    // Puts a scheme component on graphic and colours it now.
    static UIScheme* On(engine::Graphic& graphic, const GameContext& game, Type type = Type::A,
                        bool transparency = false);
    // Colours the graphic with the player's scheme now (nothing before the screen manager exists).
    void Apply();

  protected:
    void OnEnable() override { Apply(); }

  private:
    const GameContext& game;
};

// A federation logo of three stacked layers.
class UIFedImage : public engine::Widget {
  public:
    UIFedImage();
    // Each layer at 0.4 opacity.
    bool isTransparent = false;
    engine::Image* spriteA = nullptr;
    engine::Image* spriteB = nullptr;
    engine::Image* spriteC = nullptr;

    // Shows federation fed's logo in a scheme (-1: none chosen: white, white and black, gray for
    // federation 2). A scheme is only drawn here, never stored.
    void Init(const model::DataLoader& loader, const UIController& colours, int fed, int scheme);
    // The layer colours of that logo (A, B, C).
    static std::array<engine::Color, 3> Colours(const UIController& colours, int fed, int scheme,
                                                bool transparent);
};

// The 1990s look of a button: from 1990 on its pill becomes a squarer chrome plate.
struct ButtonTheme {
    static bool Is90s(int calendarYear) { return calendarYear >= 1990; }
    static void Apply(engine::Image& buttonImage, int calendarYear);
};

}  // namespace shell
