#pragma once
// A software drawing surface for the generators: anti-aliased shapes by signed distance,
// gradients, text through SDL_ttf, PNG output through SDL_image.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace datatools {

// A colour with components in 0..1.
struct Rgb {
    float r = 0, g = 0, b = 0;
    static Rgb Hex(std::uint32_t rgb);
    Rgb Mix(const Rgb& o, float t) const;
    Rgb Scale(float k) const;
};

// Deterministic variation from a seed: the same seed and key always give the same value.
class Variation {
  public:
    explicit Variation(std::uint64_t seed) : seed_(seed) {}
    // A value in [0, 1) for a key.
    float Unit(std::uint64_t key) const;
    // A value in [lo, hi) for a key.
    float Range(std::uint64_t key, float lo, float hi) const { return lo + (hi - lo) * Unit(key); }
    // An integer in [0, n) for a key.
    int Pick(std::uint64_t key, int n) const;

  private:
    std::uint64_t seed_;
};

// A 2-D point.
struct Vec {
    float x = 0, y = 0;
};

// A signed distance shape: negative inside, in pixels.
using Sdf = std::function<float(float x, float y)>;

// A shape sampled once on a pixel grid, so that several passes can reuse it cheaply.
struct Field {
    int x0 = 0, y0 = 0, w = 0, h = 0;
    std::vector<float> d;
    // The distance at a pixel centre; far outside beyond the grid.
    float At(int x, int y) const {
        x -= x0;
        y -= y0;
        if (x < 0 || y < 0 || x >= w || y >= h)
            return 1e6f;
        return d[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
    }
    // Samples a shape over a box.
    static Field Sample(const Sdf& shape, int x0, int y0, int x1, int y1);
    // The sampled shape as a shape (nearest pixel).
    Sdf AsSdf() const;
};

// An ARGB surface that owns its SDL surface.
class Canvas {
  public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    SDL_Surface* Surface() const { return surface_; }

    // Blends a colour over one pixel with the given coverage (0..1), keeping alpha coverage.
    void Blend(int x, int y, const Rgb& c, float alpha);
    // Adds light to one pixel.
    void Add(int x, int y, const Rgb& c, float amount);
    // Fills the whole canvas with a vertical gradient.
    void VerticalGradient(const Rgb& top, const Rgb& bottom);
    // Fills a signed distance shape within a bounding box, anti-aliased.
    void Fill(const Sdf& shape, const Rgb& c, float alpha, int x0, int y0, int x1, int y1);
    // Fills a shape with a colour chosen per pixel.
    void FillShaded(const Sdf& shape, const std::function<Rgb(float x, float y)>& colour, float alpha, int x0,
                    int y0, int x1, int y1);
    // A soft glow around a shape: light that fades over `reach` pixels outside it.
    void Glow(const Sdf& shape, const Rgb& c, float strength, float reach, int x0, int y0, int x1, int y1);
    // Clears everything outside a shape to transparent (rounded frames).
    void ClipTo(const Sdf& shape);
    // Draws text centred at (cx, cy), shrunk to fit maxWidth; a dark drop shadow when shadow is set.
    void Text(TTF_Font* font, const std::string& text, int cx, int cy, int maxWidth, const Rgb& c,
              bool shadow);
    // Copies another canvas scaled into a rectangle (alpha blended).
    void Draw(const Canvas& other, int x, int y, int w, int h);
    // Writes the canvas as PNG; false on failure.
    bool SavePng(const std::string& path) const;

    // Shapes.
    static Sdf Circle(Vec c, float r);
    static Sdf Ellipse(Vec c, float rx, float ry);
    static Sdf Capsule(Vec a, Vec b, float r);
    static Sdf RoundRect(float x0, float y0, float x1, float y1, float radius);
    static Sdf Polygon(std::vector<Vec> points);
    static Sdf Union(std::vector<Sdf> shapes);
    static Sdf Subtract(Sdf a, Sdf b);
    static Sdf Offset(Sdf a, float dx, float dy);

  private:
    int width_, height_;
    SDL_Surface* surface_;
    std::uint32_t* Row(int y) const;
};

}  // namespace datatools
