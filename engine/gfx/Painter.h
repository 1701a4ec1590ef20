#pragma once
// Draws textured and coloured quads in canvas units onto an SDL renderer, with clipping.

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/gfx/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// A two-colour tint across a graphic that can be switched on and off.
struct Gradient {
    bool enabled = false;
    Color from = Color::white;  // top (or left)
    Color to = Color::white;    // bottom (or right)
    bool horizontal = false;
};

// The drawing surface of one frame.
class Painter {
  public:
    Painter(SDL_Renderer* renderer, Affine canvasToPixels, Rect pixelViewport);
    SDL_Renderer* Renderer() const { return renderer; }
    // Pixels per reference unit.
    float Scale() const { return toPixels.a; }

    // A quad of a texture part (uv in 0..1) over a local rectangle; corner colours TL, TR, BL, BR.
    void DrawQuad(SDL_Texture* texture, Rect uv, const Affine& world, Rect local,
                  const std::array<Color, 4>& colors);
    // A flat colour over a local rectangle.
    void FillRect(const Affine& world, Rect local, Color color, const Gradient* gradient = nullptr);
    // A sprite stretched over a local rectangle (sliced when asked and the sprite has borders).
    void DrawSprite(const Sprite& sprite, const Affine& world, Rect local, Color color, bool sliced = false,
                    float borderScale = 1, Look look = Look::Normal, float dissolve = 0,
                    const Gradient* gradient = nullptr);
    // A rounded rectangle of one colour (radius in reference units), pixel-exact when upright.
    void RoundedRect(const Affine& world, Rect local, float radius, Color color);
    // The four corner colours of a tint with an optional gradient across a local rectangle part.
    static std::array<Color, 4> Corners(Color color, const Gradient* gradient, Rect whole, Rect part);

    // Cuts later drawing to a local rectangle (intersected with any current cut).
    void PushClip(const Affine& world, Rect local);
    void PopClip();
    // Quads drawn this frame.
    int QuadCount() const { return quads; }

  private:
    void ApplyClip();
    SDL_Renderer* renderer;
    Affine toPixels;
    Rect viewport;
    std::vector<Rect> clips;
    int quads = 0;
    bool clippedAway = false;
};

}  // namespace engine
