#pragma once
// An image: a sprite (or a flat colour without one), tinted, simple, sliced or filled.

#include <memory>

#include "engine/gfx/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Draws a sprite over its rectangle.
class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical };

    using Graphic::Graphic;
    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Fill from the far side (right or bottom) instead.
    bool fillFromEnd = false;
    // Share of the picture shown when filled, 0 to 1.
    float fillAmount = 1;
    // Keeps the sprite's proportions inside the rectangle.
    bool preserveAspect = false;
    // Scales the slice borders of sliced sprites.
    float borderScale = 1;
    // Shift of a simple sprite's picture in fractions of its size; the picture wraps round (scrolling
    // textures).
    Vec2 uvOffset{0, 0};
    // A band of light across the image: none, gliding over it (foil), or standing still.
    enum class Sheen { None, Moving, Still };
    Sheen sheen = Sheen::None;

    Image& SetSprite(std::shared_ptr<Sprite> s) {
        sprite = std::move(s);
        return *this;
    }
    void SetFillAmount(float amount);
    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();

  protected:
    void Draw(Painter& painter, const Affine& world, float alpha) override;

  private:
    void DrawBody(Painter& painter, const Affine& world, float alpha);
    void DrawWrapped(Painter& painter, const Affine& world, Rect r, Color c);
    void DrawSheen(Painter& painter, const Affine& world, Rect r, float alpha);
};

// A rounded panel drawn from generated shapes: soft shadow, lighter inner edge and body.
class Panel : public Image {
  public:
    explicit Panel(std::string name = "");
    int radius = 24;
    bool shadow = true;
    // Width of the lighter inner edge; 0 for none.
    float edge = 2;
    // How much lighter the edge is than the body.
    float edgeLight = 0.18f;

  protected:
    void Draw(Painter& painter, const Affine& world, float alpha) override;
};

}  // namespace engine
