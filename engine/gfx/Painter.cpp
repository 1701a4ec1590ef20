#include "engine/gfx/Painter.h"

#include "engine/gfx/Sprites.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

Painter::Painter(SDL_Renderer* r, Affine canvasToPixels, Rect pixelViewport)
    : renderer(r), toPixels(canvasToPixels), viewport(pixelViewport) {}

namespace {
SDL_Color ToSdl(Color c) {
    auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}
}  // namespace

std::array<Color, 4> Painter::Corners(Color color, const Gradient* g, Rect whole, Rect part) {
    if (!g || !g->enabled)
        return {color, color, color, color};
    auto at = [&](float x, float y) {
        float t = g->horizontal ? (whole.w > 0 ? (x - whole.x) / whole.w : 0)
                                : (whole.h > 0 ? (y - whole.y) / whole.h : 0);
        return color * Color::Lerp(g->from, g->to, std::clamp(t, 0.f, 1.f));
    };
    return {at(part.x, part.y), at(part.x + part.w, part.y), at(part.x, part.y + part.h),
            at(part.x + part.w, part.y + part.h)};
}

void Painter::DrawQuad(SDL_Texture* texture, Rect uv, const Affine& world, Rect r,
                       const std::array<Color, 4>& colors) {
    if (r.w == 0 || r.h == 0 || clippedAway)
        return;
    Affine m = toPixels * world;
    if (m.b == 0 && m.c == 0 && colors[0] == colors[1] && colors[0] == colors[2] && colors[0] == colors[3]) {
        // Upright and evenly tinted: the renderer's rectangle calls are much cheaper than triangles.
        SDL_Color c = ToSdl(colors[0]);
        if (c.a == 0)
            return;
        Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
        SDL_FRect dst{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
        if (texture) {
            // A copy at its own size lands on whole pixels: sharp, and the cheapest blit.
            int tw = 0, th = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
            if (std::fabs(dst.w - uv.w * tw) < 0.5f && std::fabs(dst.h - uv.h * th) < 0.5f) {
                dst = {std::round(dst.x), std::round(dst.y), std::round(uv.w * tw), std::round(uv.h * th)};
            }
        }
        if (!texture) {
            SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(renderer, &dst);
        } else {
            int tw = 0, th = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
            SDL_Rect src{static_cast<int>(std::lround(uv.x * tw)), static_cast<int>(std::lround(uv.y * th)),
                         static_cast<int>(std::lround(uv.w * tw)), static_cast<int>(std::lround(uv.h * th))};
            if (src.w <= 0 || src.h <= 0)
                return;
            SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture, c.a);
            int flip = (b.x < a.x ? SDL_FLIP_HORIZONTAL : 0) | (b.y < a.y ? SDL_FLIP_VERTICAL : 0);
            if (flip) {
                SDL_RenderCopyExF(renderer, texture, &src, &dst, 0, nullptr,
                                  static_cast<SDL_RendererFlip>(flip));
            } else {
                SDL_RenderCopyF(renderer, texture, &src, &dst);
            }
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
        }
        ++quads;
        return;
    }
    Vec2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                 m.Apply({r.x + r.w, r.y + r.h})};
    float u[4] = {uv.x, uv.x + uv.w, uv.x, uv.x + uv.w};
    float v[4] = {uv.y, uv.y, uv.y + uv.h, uv.y + uv.h};
    SDL_Vertex verts[4];
    bool visible = false;
    for (int i = 0; i < 4; ++i) {
        verts[i].position = {p[i].x, p[i].y};
        verts[i].color = ToSdl(colors[i]);
        verts[i].tex_coord = {u[i], v[i]};
        visible = visible || verts[i].color.a > 0;
    }
    if (!visible)
        return;
    static const int indices[6] = {0, 1, 2, 1, 3, 2};
    SDL_RenderGeometry(renderer, texture, verts, 4, indices, 6);
    ++quads;
}

void Painter::FillRect(const Affine& world, Rect local, Color color, const Gradient* gradient) {
    DrawQuad(nullptr, {0, 0, 1, 1}, world, local, Corners(color, gradient, local, local));
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& world, Rect r, Color color, bool sliced,
                         float borderScale, Look look, float dissolve, const Gradient* gradient) {
    SDL_Texture* tex = sprite.GetTexture() ? sprite.GetTexture()->Get(renderer, look, dissolve) : nullptr;
    if (!tex)
        return;
    float tw = static_cast<float>(sprite.GetTexture()->Width());
    float th = static_cast<float>(sprite.GetTexture()->Height());
    Rect reg = sprite.Region();
    if (!sliced || !sprite.HasBorders()) {
        DrawQuad(tex, {reg.x / tw, reg.y / th, reg.w / tw, reg.h / th}, world, r,
                 Corners(color, gradient, r, r));
        return;
    }
    Rect b = sprite.Borders();
    // Destination borders shrink together when the rectangle is smaller than both borders.
    float l = b.x * borderScale, t = b.y * borderScale, rt = b.w * borderScale, bt = b.h * borderScale;
    float fx = (l + rt) > std::fabs(r.w) && (l + rt) > 0 ? std::fabs(r.w) / (l + rt) : 1;
    float fy = (t + bt) > std::fabs(r.h) && (t + bt) > 0 ? std::fabs(r.h) / (t + bt) : 1;
    l *= fx;
    rt *= fx;
    t *= fy;
    bt *= fy;
    float dx[4] = {r.x, r.x + l, r.x + r.w - rt, r.x + r.w};
    float dy[4] = {r.y, r.y + t, r.y + r.h - bt, r.y + r.h};
    float sx[4] = {reg.x, reg.x + b.x, reg.x + reg.w - b.w, reg.x + reg.w};
    float sy[4] = {reg.y, reg.y + b.y, reg.y + reg.h - b.h, reg.y + reg.h};
    // Upright slices meet on whole pixels, so no seam shows between them at any scale.
    Affine m = toPixels * world;
    if (m.b == 0 && m.c == 0 && m.a != 0 && m.d != 0) {
        for (float& x : dx)
            x = (std::round(m.a * x + m.tx) - m.tx) / m.a;
        for (float& y : dy)
            y = (std::round(m.d * y + m.ty) - m.ty) / m.d;
    }
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            Rect d{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
            if (d.w <= 0 || d.h <= 0)
                continue;
            Rect uv{sx[i] / tw, sy[j] / th, (sx[i + 1] - sx[i]) / tw, (sy[j + 1] - sy[j]) / th};
            DrawQuad(tex, uv, world, d, Corners(color, gradient, r, d));
        }
    }
}

void Painter::PushClip(const Affine& world, Rect r) {
    Affine m = toPixels * world;
    Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
    Rect px{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    if (!clips.empty()) {
        const Rect& c = clips.back();
        float x0 = std::max(px.x, c.x), y0 = std::max(px.y, c.y);
        float x1 = std::min(px.x + px.w, c.x + c.w), y1 = std::min(px.y + px.h, c.y + c.h);
        px = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    clips.push_back(px);
    ApplyClip();
}

void Painter::PopClip() {
    if (!clips.empty())
        clips.pop_back();
    ApplyClip();
}

void Painter::ApplyClip() {
    clippedAway = false;
    if (clips.empty()) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const Rect& c = clips.back();
    SDL_Rect r{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
               static_cast<int>(std::ceil(c.w)), static_cast<int>(std::ceil(c.h))};
    if (r.w <= 0 || r.h <= 0) {
        clippedAway = true;  // SDL reads an empty cut as none
        return;
    }
    SDL_RenderSetClipRect(renderer, &r);
}

void Painter::RoundedRect(const Affine& world, Rect r, float radius, Color color) {
    if (clippedAway || r.w <= 0 || r.h <= 0 || color.a <= 0)
        return;
    Affine m = toPixels * world;
    if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) {
        auto shape = Sprites::RoundedRect(std::max(1, static_cast<int>(std::lround(radius))));
        DrawSprite(*shape, world, r, color, true, radius / std::max(1.f, std::round(radius)));
        return;
    }
    // Whole pixels: corners are copied one to one from a shape made at this pixel radius, the rest is filled.
    Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
    int x0 = static_cast<int>(std::lround(a.x)), y0 = static_cast<int>(std::lround(a.y));
    int x1 = static_cast<int>(std::lround(b.x)), y1 = static_cast<int>(std::lround(b.y));
    int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0)
        return;
    int rp = std::clamp(static_cast<int>(std::lround(radius * m.a)), 0, std::min(w, h) / 2);
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    if (rp <= 0) {
        SDL_Rect all{x0, y0, w, h};
        SDL_RenderFillRect(renderer, &all);
        ++quads;
        return;
    }
    SDL_Rect bands[3] = {
        {x0, y0 + rp, w, h - 2 * rp}, {x0 + rp, y0, w - 2 * rp, rp}, {x0 + rp, y1 - rp, w - 2 * rp, rp}};
    for (const SDL_Rect& band : bands) {
        if (band.w > 0 && band.h > 0)
            SDL_RenderFillRect(renderer, &band);
    }
    auto shape = Sprites::RoundedRect(rp);
    SDL_Texture* tex = shape->GetTexture()->Get(renderer);
    if (!tex)
        return;
    int size = shape->GetTexture()->Width();
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    const SDL_Rect src[4] = {
        {0, 0, rp, rp}, {size - rp, 0, rp, rp}, {0, size - rp, rp, rp}, {size - rp, size - rp, rp, rp}};
    const SDL_Rect dst[4] = {
        {x0, y0, rp, rp}, {x1 - rp, y0, rp, rp}, {x0, y1 - rp, rp, rp}, {x1 - rp, y1 - rp, rp, rp}};
    for (int i = 0; i < 4; ++i)
        SDL_RenderCopy(renderer, tex, &src[i], &dst[i]);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    quads += 7;
}

}  // namespace engine
