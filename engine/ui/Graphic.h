#pragma once
// A widget that draws something: colour, look (normal, grey, dissolve), gradient and pointer catching.

#include "engine/gfx/Painter.h"
#include "engine/ui/Widget.h"

namespace engine {

// Base of images and texts.
class Graphic : public Widget {
  public:
    using Widget::Widget;
    Color color = Color::white;
    // Whether the pointer stops on this graphic.
    bool raycastTarget = true;
    // The switchable gradient effect.
    Gradient gradient;
    // Grey or dissolving look; the dissolve amount runs from 0 (whole) to 1 (gone).
    Look look = Look::Normal;
    float dissolveAmount = 0;

    Graphic& SetColor(Color c) {
        color = c;
        return *this;
    }
    // Sets only the colour's alpha.
    Graphic& SetAlpha(float a) {
        color.a = a;
        return *this;
    }
    void SetGradient(bool on, Color from = Color::white, Color to = Color::white, bool horizontal = false) {
        gradient = {on, from, to, horizontal};
    }
    bool IsRaycastTarget() const override { return raycastTarget; }

  protected:
    // The colour to draw with under a subtree alpha, with the look applied to plain colours.
    Color DrawColor(float alpha) const;
};

}  // namespace engine
