/*
 * Draws in software on a 32-bit ARGB surface whose colours are not premultiplied by alpha. A shape
 * is a function giving the signed distance from a point to its edge, and the combining functions
 * wrap such functions into new ones. The fill and glow passes test whole tiles at their centre
 * first, then evaluate the remaining pixels at their centres, half a pixel in from the corner. The
 * distance becomes coverage for Blend or light for Add, while text and other canvases go through
 * SDL blits. A shape must not overstate its distance, or tiles that it touches are skipped.
 */
#include "data/tools/Canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace datatools {

namespace {
float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
// Adds a half to round to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255. Clamping
// first keeps values brightened past 1 from wrapping around.
std::uint8_t To8(float v) {
    return static_cast<std::uint8_t>(Clamp01(v) * 255.0f + 0.5f);
}
// Spreads the edge over one pixel: a distance of -0.5 or less is full coverage, 0 is half, 0.2 is
// 0.3, and 0.5 or more is none.
float Coverage(float d) {
    return Clamp01(0.5f - d);
}
float Len(float x, float y) {
    return std::sqrt(x * x + y * y);
}
// The reach below depends on this size: half the diagonal of 8 pixels is about 5.66, plus one
// pixel. A larger tile needs a larger reach.
constexpr int kTile = 8;
// Half the diagonal of a tile plus a pixel: a tile whose centre lies further than this outside a
// shape holds no pixel of it.
constexpr float kTileReach = 6.7f;
}  // namespace

Rgb Rgb::Hex(std::uint32_t rgb) {
    return Rgb{((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f};
}
// The weight t is not clamped: 0 gives this colour, 1 the other, and values beyond that
// extrapolate.
Rgb Rgb::Mix(const Rgb& o, float t) const {
    return Rgb{r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t};
}
Rgb Rgb::Scale(float k) const {
    return Rgb{r * k, g * k, b * k};
}

// Mixes seed and key in unsigned arithmetic, where overflow simply wraps. The top 24 bits are kept
// because a float holds them exactly, so the result cannot round up to 1.
float Variation::Unit(std::uint64_t key) const {
    std::uint64_t z = seed_ * 0x9E3779B97F4A7C15ull + key * 0xBF58476D1CE4E5B9ull + 0x94D049BB133111EBull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}
// With n = 5, a unit value of 0.7 gives 3.5 and so 3. The minimum guards against the float product
// rounding up to n. The count must be at least 1, as 0 would give -1.
int Variation::Pick(std::uint64_t key, int n) const {
    int v = static_cast<int>(Unit(key) * static_cast<float>(n));
    return std::min(v, n - 1);
}

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {
    if (surface_ != nullptr)
        SDL_FillRect(surface_, nullptr, 0);
}
Canvas::~Canvas() {
    SDL_FreeSurface(surface_);
}

// The pitch counts bytes and may include padding, so the row offset is added before the cast to
// pixels.
std::uint32_t* Canvas::Row(int y) const {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface_->pixels) +
                                            y * surface_->pitch);
}

// Lays the colour over the pixel and divides by the resulting alpha, which keeps the stored colour
// unpremultiplied. White at 0.5 over an empty pixel stays pure white with alpha 0.5; over opaque
// black it becomes mid grey with alpha 1.
void Canvas::Blend(int x, int y, const Rgb& c, float alpha) {
    if (surface_ == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0)
        return;
    alpha = Clamp01(alpha);
    std::uint32_t& p = Row(y)[x];
    float da = ((p >> 24) & 255) / 255.0f;
    float dr = ((p >> 16) & 255) / 255.0f, dg = ((p >> 8) & 255) / 255.0f, db = (p & 255) / 255.0f;
    float oa = alpha + da * (1 - alpha);
    if (oa <= 0)
        return;
    float k = da * (1 - alpha);
    float r = (c.r * alpha + dr * k) / oa, g = (c.g * alpha + dg * k) / oa, b = (c.b * alpha + db * k) / oa;
    p = (std::uint32_t(To8(oa)) << 24) | (std::uint32_t(To8(r)) << 16) | (std::uint32_t(To8(g)) << 8) |
        To8(b);
}

// Alpha is left as it was, so light on a fully transparent pixel stays unseen, and a later Blend
// there ignores it.
void Canvas::Add(int x, int y, const Rgb& c, float amount) {
    if (surface_ == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_ || amount <= 0)
        return;
    std::uint32_t& p = Row(y)[x];
    float r = ((p >> 16) & 255) / 255.0f + c.r * amount;
    float g = ((p >> 8) & 255) / 255.0f + c.g * amount;
    float b = (p & 255) / 255.0f + c.b * amount;
    p = (p & 0xFF000000u) | (std::uint32_t(To8(r)) << 16) | (std::uint32_t(To8(g)) << 8) | To8(b);
}

void Canvas::VerticalGradient(const Rgb& top, const Rgb& bottom) {
    for (int y = 0; y < height_; ++y) {
        // Dividing by height - 1 makes the last row exactly the bottom colour; a canvas one row
        // high takes the top colour instead of dividing by zero.
        Rgb c = top.Mix(bottom, height_ > 1 ? float(y) / float(height_ - 1) : 0.0f);
        std::uint32_t v =
            0xFF000000u | (std::uint32_t(To8(c.r)) << 16) | (std::uint32_t(To8(c.g)) << 8) | To8(c.b);
        std::uint32_t* row = Row(y);
        std::fill(row, row + width_, v);
    }
}

void Canvas::Fill(const Sdf& shape, const Rgb& c, float alpha, int x0, int y0, int x1, int y1) {
    FillShaded(
        shape, [&](float, float) { return c; }, alpha, x0, y0, x1, y1);
}

// The box is cut to the canvas, with x1 and y1 exclusive. The colour function runs only for pixels
// that have some coverage, and receives the pixel centre.
void Canvas::FillShaded(const Sdf& shape, const std::function<Rgb(float, float)>& colour, float alpha, int x0,
                        int y0, int x1, int y1) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width_);
    y1 = std::min(y1, height_);
    for (int ty = y0; ty < y1; ty += kTile) {
        for (int tx = x0; tx < x1; tx += kTile) {
            // One evaluation at the tile centre rules out up to 64 pixels, which matters because
            // nested shapes are costly to call.
            if (shape(tx + kTile / 2.0f, ty + kTile / 2.0f) > kTileReach)
                continue;
            for (int y = ty; y < std::min(ty + kTile, y1); ++y) {
                for (int x = tx; x < std::min(tx + kTile, x1); ++x) {
                    float px = x + 0.5f, py = y + 0.5f;
                    float cov = Coverage(shape(px, py));
                    if (cov > 0)
                        Blend(x, y, colour(px, py), cov * alpha);
                }
            }
        }
    }
}

void Canvas::Glow(const Sdf& shape, const Rgb& c, float strength, float reach, int x0, int y0, int x1,
                  int y1) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width_);
    y1 = std::min(y1, height_);
    for (int ty = y0; ty < y1; ty += kTile) {
        for (int tx = x0; tx < x1; tx += kTile) {
            // The light extends beyond the edge, so the skip distance grows by the same reach.
            if (shape(tx + kTile / 2.0f, ty + kTile / 2.0f) > reach + kTileReach)
                continue;
            for (int y = ty; y < std::min(ty + kTile, y1); ++y) {
                for (int x = tx; x < std::min(tx + kTile, x1); ++x) {
                    float d = shape(x + 0.5f, y + 0.5f);
                    if (d >= reach)
                        continue;
                    // Full strength inside the shape, then a squared fall-off: with a reach of 10,
                    // a pixel 5 outside has t = 0.5 and gets a quarter of the strength. The check
                    // above ensures that reach is positive when it divides.
                    float t = d <= 0 ? 1.0f : 1.0f - d / reach;
                    Add(x, y, c, strength * t * t);
                }
            }
        }
    }
}

// Scales alpha by coverage and keeps the colour bits. No tiles are skipped here, because the
// pixels far from the shape are the ones to clear.
void Canvas::ClipTo(const Sdf& shape) {
    for (int y = 0; y < height_; ++y) {
        std::uint32_t* row = Row(y);
        for (int x = 0; x < width_; ++x) {
            float cov = Coverage(shape(x + 0.5f, y + 0.5f));
            if (cov >= 1)
                continue;
            std::uint32_t a = static_cast<std::uint32_t>(((row[x] >> 24) & 255) * cov);
            row[x] = (row[x] & 0x00FFFFFFu) | (a << 24);
        }
    }
}

void Canvas::Text(TTF_Font* font, const std::string& text, int cx, int cy, int maxWidth, const Rgb& c,
                  bool shadow) {
    if (font == nullptr || text.empty() || surface_ == nullptr)
        return;
    // Each call makes a new surface that has to be freed below.
    auto render = [&](const Rgb& colour) {
        SDL_Color sc{To8(colour.r), To8(colour.g), To8(colour.b), 255};
        return TTF_RenderUTF8_Blended(font, text.c_str(), sc);
    };
    SDL_Surface* fg = render(c);
    if (fg == nullptr)
        return;
    // If the shadow cannot be rendered, the text is still drawn without it.
    SDL_Surface* bg = shadow ? render(Rgb{0.02f, 0.02f, 0.05f}) : nullptr;
    int w = fg->w, h = fg->h;
    // The height is scaled before the width is overwritten: 300 by 40 with a limit of 200 becomes
    // 200 by 26. A limit of zero or less means no shrinking.
    if (w > maxWidth && maxWidth > 0) {
        h = h * maxWidth / w;
        w = maxWidth;
    }
    SDL_Rect dst{cx - w / 2, cy - h / 2, w, h};
    if (bg != nullptr) {
        // The shadow goes down first, two pixels right and down at two thirds opacity. It has its
        // own rectangle because SDL_BlitScaled writes the clipped area back into the one it is
        // given.
        SDL_Rect sdst{dst.x + 2, dst.y + 2, w, h};
        SDL_SetSurfaceBlendMode(bg, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceAlphaMod(bg, 170);
        SDL_BlitScaled(bg, nullptr, surface_, &sdst);
        SDL_FreeSurface(bg);
    }
    SDL_SetSurfaceBlendMode(fg, SDL_BLENDMODE_BLEND);
    SDL_BlitScaled(fg, nullptr, surface_, &dst);
    SDL_FreeSurface(fg);
}

void Canvas::Draw(const Canvas& other, int x, int y, int w, int h) {
    if (surface_ == nullptr || other.surface_ == nullptr)
        return;
    SDL_Rect dst{x, y, w, h};
    // This sets the blend mode on the source surface, where it stays after the call, even though
    // the canvas is passed as const.
    SDL_SetSurfaceBlendMode(other.surface_, SDL_BLENDMODE_BLEND);
    SDL_BlitScaled(other.surface_, nullptr, surface_, &dst);
}

bool Canvas::SavePng(const std::string& path) const {
    if (surface_ == nullptr)
        return false;
    // Colours are kept to 32 levels per channel: invisible at card sizes, and it roughly halves
    // the PNG size of the smooth arena lighting.
    {
        // Rounds each colour channel to a multiple of 8 and caps it at 255: 100 becomes 104, and
        // 252 becomes 256 and then 255. Alpha keeps its full precision. The canvas's own pixels
        // are changed, although the method is const; saving again gives the same values.
        const std::uint32_t q = 8;
        for (int y = 0; y < height_; ++y) {
            std::uint32_t* row = Row(y);
            for (int x = 0; x < width_; ++x) {
                std::uint32_t p = row[x];
                std::uint32_t out = p & 0xFF000000u;
                for (int s = 0; s < 24; s += 8) {
                    std::uint32_t v = (p >> s) & 255;
                    v = std::min<std::uint32_t>(255, (v + q / 2) / q * q);
                    out |= v << s;
                }
                row[x] = out;
            }
        }
    }
    return IMG_SavePNG(surface_, path.c_str()) == 0;
}

Field Field::Sample(const Sdf& shape, int x0, int y0, int x1, int y1) {
    Field f;
    f.x0 = x0;
    f.y0 = y0;
    // A reversed box gives an empty grid, for which At reports far outside everywhere.
    f.w = std::max(0, x1 - x0);
    f.h = std::max(0, y1 - y0);
    f.d.resize(static_cast<std::size_t>(f.w) * static_cast<std::size_t>(f.h));
    for (int ty = 0; ty < f.h; ty += kTile) {
        for (int tx = 0; tx < f.w; tx += kTile) {
            // Tiles far from the shape keep a value that is still far outside for every pass.
            float centre = shape(x0 + tx + kTile / 2.0f, y0 + ty + kTile / 2.0f);
            // A far tile stores one value for all its pixels: a centre distance of 100 is kept as
            // 93.3, which does not exceed the distance at its pixels. Stored values stay above 64,
            // so a glow with a longer reach would show the tiles as steps.
            bool far = centre > 64.0f + kTileReach;
            for (int y = ty; y < std::min(ty + kTile, f.h); ++y) {
                for (int x = tx; x < std::min(tx + kTile, f.w); ++x) {
                    f.d[static_cast<std::size_t>(y) * static_cast<std::size_t>(f.w) +
                        static_cast<std::size_t>(x)] =
                        far ? centre - kTileReach : shape(x0 + x + 0.5f, y0 + y + 0.5f);
                }
            }
        }
    }
    return f;
}

// The returned shape points to this field, which must outlive it and stay in place. Rounding down
// instead of casting keeps -0.3 in column -1; a cast would move it to column 0.
Sdf Field::AsSdf() const {
    return [this](float x, float y) {
        return At(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
    };
}

Sdf Canvas::Circle(Vec c, float r) {
    return [=](float x, float y) { return Len(x - c.x, y - c.y) - r; };
}

// An estimate that does not exceed the true distance, so tile skipping stays correct. With radii
// 40 and 20, a point 60 along the long axis gives 0.5 * 20 = 10, though the edge is 20 away. Both
// radii must be above zero.
Sdf Canvas::Ellipse(Vec c, float rx, float ry) {
    return [=](float x, float y) {
        float nx = (x - c.x) / rx, ny = (y - c.y) / ry;
        float k = std::sqrt(nx * nx + ny * ny);
        return (k - 1.0f) * std::min(rx, ry);
    };
}

// Finds the nearest point on the segment, as a fraction h from a to b, and subtracts the radius.
// Equal end points leave h at 0, which makes a circle.
Sdf Canvas::Capsule(Vec a, Vec b, float r) {
    return [=](float x, float y) {
        float pax = x - a.x, pay = y - a.y, bax = b.x - a.x, bay = b.y - a.y;
        float len = bax * bax + bay * bay;
        float h = len > 0 ? std::clamp((pax * bax + pay * bay) / len, 0.0f, 1.0f) : 0.0f;
        return Len(pax - bax * h, pay - bay * h) - r;
    };
}

// Measures to a box shrunk by the radius, then grows it back, which rounds the corners. For 100 by
// 60 with radius 10 the half sizes are 40 and 20: the middle of the right edge gives 10 - 10 = 0,
// the centre -20 - 10 = -30. The radius should not exceed half the shorter side.
Sdf Canvas::RoundRect(float x0, float y0, float x1, float y1, float radius) {
    return [=](float x, float y) {
        float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        float hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
        float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
        float outside = Len(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

// Takes the smallest squared distance to an edge, and the sign from how many edges a ray to the
// right crosses: an odd count is inside. The last point joins the first, and either winding works.
// With no points the result is far outside.
Sdf Canvas::Polygon(std::vector<Vec> pts) {
    return [pts = std::move(pts)](float x, float y) {
        float d2 = 1e18f;
        bool inside = false;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            Vec a = pts[j], b = pts[i];
            float ex = b.x - a.x, ey = b.y - a.y, wx = x - a.x, wy = y - a.y;
            float len = ex * ex + ey * ey;
            // A repeated point makes an edge of length zero, which is then measured as a single
            // point.
            float h = len > 0 ? std::clamp((wx * ex + wy * ey) / len, 0.0f, 1.0f) : 0.0f;
            float qx = wx - ex * h, qy = wy - ey * h;
            d2 = std::min(d2, qx * qx + qy * qy);
            // The uneven comparison counts a corner shared by two edges correctly and rejects
            // horizontal edges, so the division is never by zero.
            if (((a.y > y) != (b.y > y)) && (x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x))
                inside = !inside;
        }
        float d = std::sqrt(d2);
        return inside ? -d : d;
    };
}

// The nearest shape wins. An empty list stays at 1e9, so nothing is drawn.
Sdf Canvas::Union(std::vector<Sdf> shapes) {
    return [shapes = std::move(shapes)](float x, float y) {
        float d = 1e9f;
        for (const Sdf& s : shapes)
            d = std::min(d, s(x, y));
        return d;
    };
}

// Negating b turns it inside out, so what remains is inside a and outside b; the order of the
// arguments matters.
Sdf Canvas::Subtract(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

// Moves the shape by (dx, dy) by shifting the queried point back the opposite way.
Sdf Canvas::Offset(Sdf a, float dx, float dy) {
    return [=](float x, float y) { return a(x - dx, y - dy); };
}

}  // namespace datatools
