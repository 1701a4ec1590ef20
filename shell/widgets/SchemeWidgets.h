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

// Scheme part A, B or C.
struct UIScheme {
    enum class Type { A = 0, B = 1, C = 2 };
    // The colour of a graphic of that part in a scheme (-1: none chosen), 0.85 opaque when transparent.
    static engine::Color Colour(const UIController& colours, int scheme, Type type, bool transparency);
    static void Apply(engine::Graphic& graphic, const UIController& colours, int scheme, Type type,
                      bool transparency = false);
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
