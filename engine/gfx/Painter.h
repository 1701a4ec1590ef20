#pragma once
// Draws textured and coloured quads in canvas units onto an SDL renderer, with clipping; or, recording,
// lists the renderer calls a frame would make so that it can be compared with the frame on screen.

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

// One renderer call of a frame, in window pixels, with the cut in force.
struct PaintOp {
    enum class Kind : unsigned char { Fill, Copy, Geometry };
    struct Vertex {
        float x = 0, y = 0, u = 0, v = 0;
        unsigned char r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Vertex&) const = default;
    };
    Kind kind = Kind::Fill;
    SDL_Texture* texture = nullptr;
    unsigned long long serial = 0;  // the texture's, which tells it from a later one at its address
    // Fill: the colour; Copy: the colour and alpha modulation.
    unsigned char r = 0, g = 0, b = 0, a = 0;
    int flip = 0;
    int srcX = 0, srcY = 0, srcW = 0, srcH = 0;  // Copy: the texture part
    Rect dst;                                    // Fill, Copy: the target rectangle
    std::array<Vertex, 4> vertices{};            // Geometry
    bool clipped = false;                        // the cut below applies
    int clipX = 0, clipY = 0, clipW = 0, clipH = 0;
    bool operator==(const PaintOp&) const = default;
};

// A rectangle of whole window pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

class ScaledCopies;

// The renderer calls of one frame, in order.
struct PaintList {
    std::vector<PaintOp> ops;
    Color background;
    bool operator==(const PaintList&) const = default;
};

// The drawing surface of one frame.
class Painter {
  public:
    // Draws onto the renderer; with `record`, only lists the calls there (textures are still made).
    // `wholePixels` puts upright copies at whole pixels, where software drawing puts them anyway.
    Painter(SDL_Renderer* renderer, Affine canvasToPixels, Rect pixelViewport, PaintList* record = nullptr,
            bool wholePixels = false);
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

    // Makes the calls of a listed frame: the whole target cleared to its background, then each call.
    // With `copies`, a picture drawn at another size is copied pixel for pixel from its scaled copy.
    static void Replay(SDL_Renderer* renderer, const PaintList& list, ScaledCopies* copies = nullptr);
    // The same inside `areas` only: each area is filled with the background, then every call that
    // reaches into it is made, cut to it, so the pixels there come out as a whole replay with `copies`
    // makes them. False, having drawn nothing, when a picture drawn at another size reaches partly into
    // an area and has no scaled copy (the renderer would sample it afresh inside the cut).
    static bool Replay(SDL_Renderer* renderer, const PaintList& list, const std::vector<PixelRect>& areas,
                       ScaledCopies& copies);
    // Where the picture of `now` may differ from that of `before` (same background): the reach of the
    // calls that differ, less what unchanged opaque fills drawn after them hide. Empty when the lists
    // are the same.
    static std::vector<PixelRect> Damage(const PaintList& before, const PaintList& now);
    // The pixels a call may touch (before its cut).
    static PixelRect Reach(const PaintOp& op);
    // Makes one listed call (in the cut set on the renderer).
    void Call(const PaintOp& op);

  private:
    void ApplyClip();
    void EmitFill(Rect dst, unsigned char r, unsigned char g, unsigned char b, unsigned char a);
    void EmitCopy(SDL_Texture* texture, int sx, int sy, int sw, int sh, Rect dst, const unsigned char rgba[4],
                  int flip);
    void EmitGeometry(SDL_Texture* texture, const std::array<PaintOp::Vertex, 4>& vertices);
    void Stamp(PaintOp& op) const;
    bool cut = false;
    int cutX = 0, cutY = 0, cutW = 0, cutH = 0;
    SDL_Renderer* renderer;
    Affine toPixels;
    Rect viewport;
    PaintList* record;
    bool wholePixels;
    std::vector<Rect> clips;
    int quads = 0;
    bool clippedAway = false;
};

}  // namespace engine
