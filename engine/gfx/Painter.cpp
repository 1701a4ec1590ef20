/*
 * Turns fills, sprites and clips in canvas units into pixel calls, either made on the renderer at
 * once or appended to a list being recorded. DrawQuad and RoundedRect end in the Emit functions,
 * and ApplyClip maintains the cut that Stamp copies into recorded calls. Damage compares two lists
 * and returns the areas where their pictures may differ. Replay makes a list's calls again, for
 * the whole target or for such areas, through a Painter without a list, so the same Emit functions
 * then reach the renderer.
 */
#include "engine/gfx/Painter.h"

#include "engine/gfx/ScaledCopies.h"
#include "engine/gfx/Sprites.h"
#include "engine/gfx/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

Painter::Painter(SDL_Renderer* r, Affine canvasToPixels, Rect pixelViewport, PaintList* recordTo, bool whole)
    : renderer(r), toPixels(canvasToPixels), viewport(pixelViewport), record(recordTo), wholePixels(whole) {}

// Saves the cut in force now, since a recorded call is made later, when this painter's clip stack
// no longer applies.
void Painter::Stamp(PaintOp& op) const {
    op.clipped = cut;
    if (cut) {
        op.clipX = cutX;
        op.clipY = cutY;
        op.clipW = cutW;
        op.clipH = cutH;
    }
}

void Painter::EmitFill(Rect dst, unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    if (record) {
        PaintOp& op = record->ops.emplace_back();
        op.kind = PaintOp::Kind::Fill;
        op.r = r;
        op.g = g;
        op.b = b;
        op.a = a;
        op.dst = dst;
        Stamp(op);
        return;
    }
    // An opaque fill replaces the pixels, so it needs no blending.
    SDL_SetRenderDrawBlendMode(renderer, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    const SDL_FRect f{dst.x, dst.y, dst.w, dst.h};
    SDL_RenderFillRectF(renderer, &f);
}

void Painter::EmitCopy(SDL_Texture* texture, int sx, int sy, int sw, int sh, Rect dst, const unsigned char rgba[4],
                       int flip) {
    if (record) {
        PaintOp& op = record->ops.emplace_back();
        op.kind = PaintOp::Kind::Copy;
        op.texture = texture;
        op.serial = Texture::Serial(texture);
        op.r = rgba[0];
        op.g = rgba[1];
        op.b = rgba[2];
        op.a = rgba[3];
        op.srcX = sx;
        op.srcY = sy;
        op.srcW = sw;
        op.srcH = sh;
        op.dst = dst;
        if (wholePixels) {
            // A still picture and one moved by less than a pixel then list the same call.
            op.dst.x = std::floor(dst.x);
            op.dst.y = std::floor(dst.y);
        }
        op.flip = flip;
        Stamp(op);
        return;
    }
    const SDL_Rect src{sx, sy, sw, sh};
    const SDL_FRect f{dst.x, dst.y, dst.w, dst.h};
    SDL_SetTextureColorMod(texture, rgba[0], rgba[1], rgba[2]);
    SDL_SetTextureAlphaMod(texture, rgba[3]);
    if (flip) {
        SDL_RenderCopyExF(renderer, texture, &src, &f, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    } else {
        SDL_RenderCopyF(renderer, texture, &src, &f);
    }
    // The mods are state of the texture itself; they are put back so its next user starts
    // untinted.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

void Painter::EmitGeometry(SDL_Texture* texture, const std::array<PaintOp::Vertex, 4>& v) {
    if (record) {
        PaintOp& op = record->ops.emplace_back();
        op.kind = PaintOp::Kind::Geometry;
        op.texture = texture;
        op.serial = Texture::Serial(texture);
        op.vertices = v;
        Stamp(op);
        return;
    }
    SDL_Vertex verts[4];
    for (int i = 0; i < 4; ++i)
        verts[i] = {{v[i].x, v[i].y}, {v[i].r, v[i].g, v[i].b, v[i].a}, {v[i].u, v[i].v}};
    // The corners come as top left, top right, bottom left, bottom right; the two triangles share
    // the diagonal from 1 to 2.
    static const int indices[6] = {0, 1, 2, 1, 3, 2};
    SDL_RenderGeometry(renderer, texture, verts, 4, indices, 6);
}

namespace {
SDL_Color ToSdl(Color c) {
    // Adding 0.5 before the cut rounds to nearest: 0.5 gives 128. Values outside 0 to 1 are
    // clamped first.
    auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}
}  // namespace

// The gradient is measured across `whole` but read at the corners of `part`, so slices of one
// sprite continue a single gradient. With `whole` from 0 to 100, a part starting at 25 begins at t
// = 0.25. An extent of zero or less uses the `from` color.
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
    // Just an exact zero is skipped: a negative width or height is a mirrored quad and is still
    // drawn.
    if (r.w == 0 || r.h == 0 || clippedAway)
        return;
    Affine m = toPixels * world;
    // With b and c at 0 there is no rotation or skew, so the quad stays a rectangle in pixels.
    if (m.b == 0 && m.c == 0 && colors[0] == colors[1] && colors[0] == colors[2] && colors[0] == colors[3]) {
        // Upright and evenly tinted: the renderer's rectangle calls are much cheaper than triangles.
        SDL_Color c = ToSdl(colors[0]);
        if (c.a == 0)
            return;
        Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
        // A mirrored transform swaps the corners; min and fabs keep the rectangle positive, and
        // the flip is worked out below from the order of a and b.
        SDL_FRect dst{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
        if (texture) {
            // A copy at its own size lands on whole pixels: sharp, and the cheapest blit.
            int tw = 0, th = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
            // A 64 pixel source landing at 64.3 differs by less than half a pixel and is drawn at
            // exactly 64.
            if (std::fabs(dst.w - uv.w * tw) < 0.5f && std::fabs(dst.h - uv.h * th) < 0.5f) {
                dst = {std::round(dst.x), std::round(dst.y), std::round(uv.w * tw), std::round(uv.h * th)};
            }
        }
        if (!texture) {
            EmitFill({dst.x, dst.y, dst.w, dst.h}, c.r, c.g, c.b, c.a);
        } else {
            int tw = 0, th = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
            // Turns the texture fractions back into texels: 0.25 of a 128 pixel texture is 32.
            const int sx = static_cast<int>(std::lround(uv.x * tw)), sy = static_cast<int>(std::lround(uv.y * th));
            const int sw = static_cast<int>(std::lround(uv.w * tw)), sh = static_cast<int>(std::lround(uv.h * th));
            // A source that rounds to no texels draws nothing and is not counted as a quad.
            if (sw <= 0 || sh <= 0)
                return;
            const unsigned char rgba[4] = {c.r, c.g, c.b, c.a};
            int flip = (b.x < a.x ? SDL_FLIP_HORIZONTAL : 0) | (b.y < a.y ? SDL_FLIP_VERTICAL : 0);
            EmitCopy(texture, sx, sy, sw, sh, {dst.x, dst.y, dst.w, dst.h}, rgba, flip);
        }
        ++quads;
        return;
    }
    Vec2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                 m.Apply({r.x + r.w, r.y + r.h})};
    // Same corner order as p, which the triangle indices in EmitGeometry rely on.
    float u[4] = {uv.x, uv.x + uv.w, uv.x, uv.x + uv.w};
    float v[4] = {uv.y, uv.y, uv.y + uv.h, uv.y + uv.h};
    std::array<PaintOp::Vertex, 4> verts;
    bool visible = false;
    for (int i = 0; i < 4; ++i) {
        const SDL_Color c = ToSdl(colors[i]);
        verts[i] = {p[i].x, p[i].y, u[i], v[i], c.r, c.g, c.b, c.a};
        // One visible corner is enough, as a gradient may fade in from full transparency.
        visible = visible || c.a > 0;
    }
    if (!visible)
        return;
    EmitGeometry(texture, verts);
    ++quads;
}

void Painter::FillRect(const Affine& world, Rect local, Color color, const Gradient* gradient) {
    DrawQuad(nullptr, {0, 0, 1, 1}, world, local, Corners(color, gradient, local, local));
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& world, Rect r, Color color, bool sliced,
                         float borderScale, Look look, float dissolve, const Gradient* gradient) {
    // The look and dissolve amount select the texture; without one the sprite is not drawn.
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
    // The border rectangle is used as four widths: x is left, y top, w right and h bottom.
    Rect b = sprite.Borders();
    // Destination borders shrink together when the rectangle is smaller than both borders.
    float l = b.x * borderScale, t = b.y * borderScale, rt = b.w * borderScale, bt = b.h * borderScale;
    // Borders of 20 and 20 in a width of 30 give a factor of 0.75, so each becomes 15 and the
    // middle column vanishes.
    float fx = (l + rt) > std::fabs(r.w) && (l + rt) > 0 ? std::fabs(r.w) / (l + rt) : 1;
    float fy = (t + bt) > std::fabs(r.h) && (t + bt) > 0 ? std::fabs(r.h) / (t + bt) : 1;
    l *= fx;
    rt *= fx;
    t *= fy;
    bt *= fy;
    float dx[4] = {r.x, r.x + l, r.x + r.w - rt, r.x + r.w};
    float dy[4] = {r.y, r.y + t, r.y + r.h - bt, r.y + r.h};
    // The source cuts keep the full border widths, so a shrunken border shows its whole image,
    // scaled down.
    float sx[4] = {reg.x, reg.x + b.x, reg.x + reg.w - b.w, reg.x + reg.w};
    float sy[4] = {reg.y, reg.y + b.y, reg.y + reg.h - b.h, reg.y + reg.h};
    // Upright slices meet on whole pixels, so no seam shows between them at any scale.
    Affine m = toPixels * world;
    if (m.b == 0 && m.c == 0 && m.a != 0 && m.d != 0) {
        // Rounds the edge in pixels and maps it back, so DrawQuad's transform lands on that pixel.
        // With a = 2 and tx = 0.5, x = 3 lies at 6.5, rounds to 7 and becomes 3.25.
        for (float& x : dx)
            x = (std::round(m.a * x + m.tx) - m.tx) / m.a;
        for (float& y : dy)
            y = (std::round(m.d * y + m.ty) - m.ty) / m.d;
    }
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            Rect d{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
            // Slices without size are left out, such as the middle when the borders fill the
            // rectangle.
            if (d.w <= 0 || d.h <= 0)
                continue;
            Rect uv{sx[i] / tw, sy[j] / th, (sx[i + 1] - sx[i]) / tw, (sy[j + 1] - sy[j]) / th};
            // Passing r as the whole makes the gradient span the nine slices instead of restarting
            // in each.
            DrawQuad(tex, uv, world, d, Corners(color, gradient, r, d));
        }
    }
}

// Each entry on the stack is already intersected with the one below, so the top alone is the clip
// in force. A clip from 80 to 130 inside one from 0 to 100 is stored as 80 to 100. Pair each call
// with PopClip.
void Painter::PushClip(const Affine& world, Rect r) {
    Affine m = toPixels * world;
    Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
    Rect px{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    if (!clips.empty()) {
        const Rect& c = clips.back();
        float x0 = std::max(px.x, c.x), y0 = std::max(px.y, c.y);
        float x1 = std::min(px.x + px.w, c.x + c.w), y1 = std::min(px.y + px.h, c.y + c.h);
        // Clips that do not overlap give a size of 0, never a negative one, which ApplyClip then
        // treats as nothing visible.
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

// Brings the flags and the renderer in line with the top of the stack. While recording, the
// renderer is left alone and the cut is kept for Stamp. An empty clip sets clippedAway, which
// makes DrawQuad and RoundedRect return early.
void Painter::ApplyClip() {
    clippedAway = false;
    cut = false;
    if (clips.empty()) {
        if (!record)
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
    cut = true;
    cutX = r.x;
    cutY = r.y;
    cutW = r.w;
    cutH = r.h;
    if (!record)
        SDL_RenderSetClipRect(renderer, &r);
}

namespace {

SDL_Rect ToRect(const PixelRect& r) {
    return {r.x, r.y, r.w, r.h};
}

PixelRect FromRect(const SDL_Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

// Whether two rectangles share pixels; the shared part in `out`.
bool Meet(const PixelRect& a, const PixelRect& b, PixelRect* out) {
    const SDL_Rect ra = ToRect(a), rb = ToRect(b);
    SDL_Rect r{};
    if (!SDL_IntersectRect(&ra, &rb, &r))
        return false;
    if (out)
        *out = FromRect(r);
    return true;
}

bool Inside(const PixelRect& inner, const PixelRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The part of a call's reach inside its cut.
bool CutReach(const PaintOp& op, PixelRect* out) {
    // False means the call cannot touch a pixel; `out` should then not be used.
    const PixelRect reach = Painter::Reach(op);
    if (!op.clipped) {
        *out = reach;
        return reach.w > 0 && reach.h > 0;
    }
    return Meet(reach, {op.clipX, op.clipY, op.clipW, op.clipH}, out);
}

// Pixels an opaque fill certainly covers (a pixel less on each side than its rectangle), cut.
bool Covers(const PaintOp& op, PixelRect* out) {
    if (op.kind != PaintOp::Kind::Fill || op.a != 255)
        return false;
    // A fill from 10.4 to 30.4 counts as covering 12 to 29. Claiming too much here would make
    // Damage drop pixels that do need repainting.
    const int x0 = static_cast<int>(std::ceil(op.dst.x)) + 1, y0 = static_cast<int>(std::ceil(op.dst.y)) + 1;
    const int x1 = static_cast<int>(std::floor(op.dst.x + op.dst.w)) - 1;
    const int y1 = static_cast<int>(std::floor(op.dst.y + op.dst.h)) - 1;
    // Nothing certain is left of a thin fill: one from 0 to 2 shrinks to 1 and 1.
    if (x1 <= x0 || y1 <= y0)
        return false;
    const PixelRect inner{x0, y0, x1 - x0, y1 - y0};
    if (!op.clipped) {
        *out = inner;
        return true;
    }
    return Meet(inner, {op.clipX, op.clipY, op.clipW, op.clipH}, out);
}

// `r` less `hole`, as up to four rectangles appended to `out`.
void Subtract(const PixelRect& r, const PixelRect& hole, std::vector<PixelRect>& out) {
    PixelRect h;
    if (!Meet(r, hole, &h)) {
        out.push_back(r);
        return;
    }
    // The top and bottom strips take the full width and the side strips just the hole's height, so
    // the parts never overlap. A 10 by 10 square less a centered 4 by 4 hole gives two 10 by 3 and
    // two 3 by 4 parts, 84 pixels in all.
    if (h.y > r.y)
        out.push_back({r.x, r.y, r.w, h.y - r.y});
    if (h.y + h.h < r.y + r.h)
        out.push_back({r.x, h.y + h.h, r.w, r.y + r.h - (h.y + h.h)});
    if (h.x > r.x)
        out.push_back({r.x, h.y, h.x - r.x, h.h});
    if (h.x + h.w < r.x + r.w)
        out.push_back({h.x + h.w, h.y, r.x + r.w - (h.x + h.w), h.h});
}

PixelRect Bounds(const std::vector<PixelRect>& rects) {
    // Needs at least one rectangle, since it starts from the first.
    SDL_Rect all = ToRect(rects.front());
    for (const PixelRect& r : rects) {
        const SDL_Rect one = ToRect(r);
        SDL_UnionRect(&all, &one, &all);
    }
    return FromRect(all);
}

// More areas than this are drawn as their bounds.
constexpr size_t kMaxAreas = 48;

// The pixel size a copy lands at (the renderer drops the fractions of a target rectangle).
int Whole(float v) {
    return static_cast<int>(v);
}

bool Scaled(const PaintOp& op) {
    // Compares with the truncated target size: a 64 pixel source drawn 64.8 wide does not count as
    // scaled.
    return op.kind == PaintOp::Kind::Copy && (op.srcW != Whole(op.dst.w) || op.srcH != Whole(op.dst.h));
}

// The scaled copy each scaled, unflipped copy is drawn from (nullptr for the others).
std::vector<SDL_Texture*> Substitutes(SDL_Renderer* renderer, const PaintList& list, ScaledCopies* copies) {
    // Indexed like the list's calls, so MakeCalls can look up the substitute by position.
    std::vector<SDL_Texture*> out(list.ops.size(), nullptr);
    if (!copies)
        return out;
    for (size_t i = 0; i < list.ops.size(); ++i) {
        const PaintOp& op = list.ops[i];
        if (!Scaled(op) || op.flip || op.dst.w <= 0 || op.dst.h <= 0)
            continue;
        out[i] = copies->Get(renderer, op.texture, op.serial, op.srcX, op.srcY, op.srcW, op.srcH, Whole(op.dst.w),
                             Whole(op.dst.h));
    }
    return out;
}

void MakeCalls(Painter& p, SDL_Renderer* renderer, const PaintList& list, const std::vector<SDL_Texture*>& subs,
               const PixelRect* area) {
    // cutOn and cutRect mirror the renderer's clip so that it is set just on a change. The caller
    // must already have set the matching clip: none without an area, the area itself with one.
    bool cutOn = area != nullptr;
    SDL_Rect cutRect = area ? ToRect(*area) : SDL_Rect{};
    for (size_t i = 0; i < list.ops.size(); ++i) {
        const PaintOp& op = list.ops[i];
        bool wantOn = op.clipped;
        PixelRect want{op.clipX, op.clipY, op.clipW, op.clipH};
        if (area) {
            PixelRect reach;
            // Calls that cannot touch the area are skipped; the others keep their order, which
            // blending depends on.
            if (!CutReach(op, &reach) || !Meet(reach, *area, nullptr))
                continue;
            // The call's own cut is narrowed to the area, so drawing never spills into pixels that
            // were not cleared.
            if (op.clipped && !Meet(want, *area, &want))
                continue;
            if (!op.clipped)
                want = *area;
            wantOn = true;
        }
        const SDL_Rect w = ToRect(want);
        if (wantOn != cutOn || (wantOn && !SDL_RectEquals(&w, &cutRect))) {
            cutOn = wantOn;
            cutRect = w;
            SDL_RenderSetClipRect(renderer, cutOn ? &cutRect : nullptr);
        }
        if (subs[i]) {
            // The substitute already has the target size, so it is copied in full from its corner,
            // one to one. The target takes the truncated size too, or the copy would be scaled
            // again.
            PaintOp whole = op;
            whole.texture = subs[i];
            whole.srcX = whole.srcY = 0;
            whole.srcW = Whole(op.dst.w);
            whole.srcH = Whole(op.dst.h);
            whole.dst.w = static_cast<float>(whole.srcW);
            whole.dst.h = static_cast<float>(whole.srcH);
            p.Call(whole);
        } else {
            p.Call(op);
        }
    }
}

}  // namespace

PixelRect Painter::Reach(const PaintOp& op) {
    float x0, y0, x1, y1;
    if (op.kind == PaintOp::Kind::Geometry) {
        x0 = x1 = op.vertices[0].x;
        y0 = y1 = op.vertices[0].y;
        for (const PaintOp::Vertex& v : op.vertices) {
            x0 = std::min(x0, v.x);
            x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y);
            y1 = std::max(y1, v.y);
        }
    } else {
        // Taking min and max also handles a target with a negative size.
        x0 = std::min(op.dst.x, op.dst.x + op.dst.w);
        x1 = std::max(op.dst.x, op.dst.x + op.dst.w);
        y0 = std::min(op.dst.y, op.dst.y + op.dst.h);
        y1 = std::max(op.dst.y, op.dst.y + op.dst.h);
    }
    // A pixel of margin on every side: the renderer rounds edges its own way.
    const int ix0 = static_cast<int>(std::floor(x0)) - 1, iy0 = static_cast<int>(std::floor(y0)) - 1;
    // Edges at 10.2 and 20.5 give 9 to 22, a width of 13.
    const int ix1 = static_cast<int>(std::ceil(x1)) + 1, iy1 = static_cast<int>(std::ceil(y1)) + 1;
    return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

// Works in three steps: collect the reach of the calls that differ, merge them into one area when
// there are too many, then cut away what unchanged opaque fills hide. The result is empty when no
// call differs or when every difference is hidden.
std::vector<PixelRect> Painter::Damage(const PaintList& before, const PaintList& now) {
    const size_t n0 = before.ops.size(), n1 = now.ops.size();
    // The calls that differ: call by call when both lists are as long, else the run between the
    // calls both begin with and those both end with. Outside their reach both lists make the same
    // calls in the same order.
    struct Piece {
        // Fills at this index or later lie on top of the piece; earlier ones lie under it and hide
        // nothing.
        size_t above;  // the first call of `now` drawn over it
        PixelRect area;
    };
    std::vector<Piece> pieces;
    // Lists of unequal length: the calls from here on are those both end with.
    size_t suffix = n1;
    // Takes null for a call that exists in just one of the lists. The old reach counts as well as
    // the new, because the place a call has left must be repainted.
    auto add = [&](const PaintOp* was, const PaintOp* is, size_t index) {
        PixelRect a{}, b{};
        const bool hasA = was && CutReach(*was, &a), hasB = is && CutReach(*is, &b);
        if (hasA && hasB && Meet(a, b, nullptr)) {
            // One moved or changed in place: their bounds.
            pieces.push_back({index, Bounds({a, b})});
            return;
        }
        // Old and new places that do not meet stay separate areas, so the space between them is
        // not repainted.
        if (hasA)
            pieces.push_back({index, a});
        if (hasB)
            pieces.push_back({index, b});
    };
    if (n0 == n1) {
        for (size_t i = 0; i < n1; ++i) {
            // i + 1, because the changed call itself cannot serve as an unchanged cover.
            if (!(before.ops[i] == now.ops[i]))
                add(&before.ops[i], &now.ops[i], i + 1);
        }
    } else {
        size_t a = 0;
        while (a < n0 && a < n1 && before.ops[a] == now.ops[a])
            ++a;
        size_t b = 0;
        // Limited to what the common start left over, so no call counts in both. For A B C before
        // and A X B C now, a is 1 and b is 2, leaving just X as different.
        while (b < n0 - a && b < n1 - a && before.ops[n0 - 1 - b] == now.ops[n1 - 1 - b])
            ++b;
        // Differing calls of both lists lie under the shared ending, which starts at n1 - b.
        for (size_t i = a; i < n0 - b; ++i)
            add(&before.ops[i], nullptr, n1 - b);
        for (size_t i = a; i < n1 - b; ++i)
            add(nullptr, &now.ops[i], n1 - b);
        suffix = n1 - b;
    }
    if (pieces.empty())
        return {};
    if (pieces.size() > kMaxAreas) {
        std::vector<PixelRect> all;
        size_t last = 0;
        for (const Piece& p : pieces) {
            all.push_back(p.area);
            // The merged area takes the highest index, so a fill hides part of it only if drawn
            // after all the differing calls.
            last = std::max(last, p.above);
        }
        pieces = {{last, Bounds(all)}};
    }
    // An unchanged opaque fill drawn after a call that differs hides what that call drew under it.
    for (size_t k = 0; k < n1 && !pieces.empty(); ++k) {
        PixelRect hole;
        // With unequal lengths just the shared ending qualifies: the shared start is drawn before
        // every difference and can hide none.
        const bool unchanged = n0 == n1 ? before.ops[k] == now.ops[k] : k >= suffix;
        if (!unchanged || !Covers(now.ops[k], &hole))
            continue;
        std::vector<Piece> rest;
        for (const Piece& p : pieces) {
            if (k < p.above) {
                rest.push_back(p);
                continue;
            }
            std::vector<PixelRect> parts;
            // A piece fully under the fill leaves no parts and so disappears.
            Subtract(p.area, hole, parts);
            for (const PixelRect& r : parts)
                rest.push_back({p.above, r});
        }
        // Each hole can split a piece into four. Past the limit the pieces from before this fill
        // are kept, which repaints more but misses nothing.
        if (rest.size() > kMaxAreas)
            break;
        pieces = std::move(rest);
    }
    std::vector<PixelRect> areas;
    for (const Piece& p : pieces)
        areas.push_back(p.area);
    return areas;
}

void Painter::Replay(SDL_Renderer* renderer, const PaintList& list, ScaledCopies* copies) {
    // Scaled copies are made first: making one resets the renderer's cut.
    const std::vector<SDL_Texture*> subs = Substitutes(renderer, list, copies);
    // MakeCalls without an area assumes that no clip is set.
    SDL_RenderSetClipRect(renderer, nullptr);
    const SDL_Color bg = ToSdl(list.background);
    SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer);
    // Given no list to record to, so Call draws straight to the renderer.
    Painter p(renderer, {}, {});
    MakeCalls(p, renderer, list, subs, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
}

bool Painter::Replay(SDL_Renderer* renderer, const PaintList& list, const std::vector<PixelRect>& areas,
                     ScaledCopies& copies) {
    // Made before any area's clip is set, as making a scaled copy resets the clip.
    const std::vector<SDL_Texture*> subs = Substitutes(renderer, list, &copies);
    for (size_t i = 0; i < list.ops.size(); ++i) {
        // What remains are scaled copies without a substitute, for example flipped ones. Each must
        // lie wholly inside or wholly outside every area.
        if (subs[i] || !Scaled(list.ops[i]))
            continue;
        PixelRect reach;
        if (!CutReach(list.ops[i], &reach))
            continue;
        for (const PixelRect& area : areas) {
            // Returns before anything is drawn to the areas, so on false the caller can still
            // replay the whole list.
            if (Meet(reach, area, nullptr) && !Inside(reach, area))
                return false;
        }
    }
    const SDL_Color bg = ToSdl(list.background);
    Painter p(renderer, {}, {});
    for (const PixelRect& area : areas) {
        if (area.w <= 0 || area.h <= 0)
            continue;
        const SDL_Rect r = ToRect(area);
        SDL_RenderSetClipRect(renderer, &r);
        // Without blending, the background replaces what the last frame left in the area.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, 255);
        SDL_RenderFillRect(renderer, &r);
        // Walks the full list again for each area, so the cost grows with the number of areas.
        MakeCalls(p, renderer, list, subs, &area);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    return true;
}

// Makes the call without its recorded cut; MakeCalls sets the clip beforehand.
void Painter::Call(const PaintOp& op) {
    switch (op.kind) {
        case PaintOp::Kind::Fill:
            EmitFill(op.dst, op.r, op.g, op.b, op.a);
            break;
        case PaintOp::Kind::Copy: {
            const unsigned char rgba[4] = {op.r, op.g, op.b, op.a};
            EmitCopy(op.texture, op.srcX, op.srcY, op.srcW, op.srcH, op.dst, rgba, op.flip);
            break;
        }
        case PaintOp::Kind::Geometry:
            EmitGeometry(op.texture, op.vertices);
            break;
    }
}

void Painter::RoundedRect(const Affine& world, Rect r, float radius, Color color) {
    if (clippedAway || r.w <= 0 || r.h <= 0 || color.a <= 0)
        return;
    Affine m = toPixels * world;
    // Rotated, skewed or mirrored: whole pixel corners do not apply, so a nine-slice shape is
    // drawn through the transform.
    if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) {
        auto shape = Sprites::RoundedRect(std::max(1, static_cast<int>(std::lround(radius))));
        // The shape exists in whole radii, and the border scale makes up the difference: radius
        // 2.5 uses the shape of 3 scaled by about 0.83.
        DrawSprite(*shape, world, r, color, true, radius / std::max(1.f, std::round(radius)));
        return;
    }
    // Whole pixels: corners are copied one to one from a shape made at this pixel radius, the rest is filled.
    Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
    // Rounds the edges rather than the size, so two rectangles that share an edge also share it in
    // pixels, without gap or overlap.
    int x0 = static_cast<int>(std::lround(a.x)), y0 = static_cast<int>(std::lround(a.y));
    int x1 = static_cast<int>(std::lround(b.x)), y1 = static_cast<int>(std::lround(b.y));
    int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0)
        return;
    // At most half the shorter side, so corners never overlap: a 40 by 10 rectangle with radius 8
    // gets 5.
    int rp = std::clamp(static_cast<int>(std::lround(radius * m.a)), 0, std::min(w, h) / 2);
    SDL_Color c = ToSdl(color);
    auto px = [](int x, int y, int bw, int bh) {
        return Rect{float(x), float(y), float(bw), float(bh)};
    };
    if (rp <= 0) {
        EmitFill(px(x0, y0, w, h), c.r, c.g, c.b, c.a);
        ++quads;
        return;
    }
    // The full-width middle band and the two bands between the corners do not overlap, so a
    // translucent color is blended once per pixel. A 40 by 20 rectangle with radius 5 gives 40 by
    // 10 and twice 30 by 5.
    const SDL_Rect bands[3] = {
        {x0, y0 + rp, w, h - 2 * rp}, {x0 + rp, y0, w - 2 * rp, rp}, {x0 + rp, y1 - rp, w - 2 * rp, rp}};
    for (const SDL_Rect& band : bands) {
        if (band.w > 0 && band.h > 0)
            EmitFill(px(band.x, band.y, band.w, band.h), c.r, c.g, c.b, c.a);
    }
    auto shape = Sprites::RoundedRect(rp);
    SDL_Texture* tex = shape->GetTexture()->Get(renderer);
    if (!tex)
        return;
    // The shape is square, so its width locates the corners on both axes.
    int size = shape->GetTexture()->Width();
    const unsigned char rgba[4] = {c.r, c.g, c.b, c.a};
    const SDL_Rect src[4] = {
        {0, 0, rp, rp}, {size - rp, 0, rp, rp}, {0, size - rp, rp, rp}, {size - rp, size - rp, rp, rp}};
    const SDL_Rect dst[4] = {
        {x0, y0, rp, rp}, {x1 - rp, y0, rp, rp}, {x0, y1 - rp, rp, rp}, {x1 - rp, y1 - rp, rp, rp}};
    // Source and target corners have the same size, rp by rp, so the copies are not scaled and
    // their edges stay sharp.
    for (int i = 0; i < 4; ++i)
        EmitCopy(tex, src[i].x, src[i].y, src[i].w, src[i].h, px(dst[i].x, dst[i].y, dst[i].w, dst[i].h), rgba, 0);
    quads += 7;
}

}  // namespace engine
