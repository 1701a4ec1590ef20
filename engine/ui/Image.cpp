/*
 * Draws images as flat colours, sprites, partly filled or wrapped pictures, and panels built from
 * generated shapes. Image::Draw paints the body first and lays the optional sheen over it;
 * DrawBody picks the way to paint from the sprite, the type and the picture offset. Panel replaces
 * Draw altogether, so it stacks shadow, edge and body itself and doesn't go through DrawBody or
 * DrawSheen.
 */
#include "engine/ui/Image.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/gfx/Sprites.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    // The field is public and can be set without this method, so DrawBody clamps it again.
    fillAmount = std::clamp(amount, 0.f, 1.f);
}

void Image::SetNativeSize() {
    if (sprite)
        sizeDelta = {sprite->Width(), sprite->Height()};
}

void Image::Draw(Painter& painter, const Affine& world, float alpha) {
    DrawBody(painter, world, alpha);
    // DrawBody paints nothing at zero alpha, so the same test keeps the band of light from showing
    // alone.
    if (sheen != Sheen::None && DrawColor(alpha).a > 0)
        DrawSheen(painter, world, LocalRect(), alpha);
}

void Image::DrawBody(Painter& painter, const Affine& world, float alpha) {
    Rect r = LocalRect();
    Color c = DrawColor(alpha);
    if (c.a <= 0)
        return;
    if (!sprite) {
        if (type == Type::Filled) {
            float f = std::clamp(fillAmount, 0.f, 1.f);
            Rect part = r;
            if (fillMethod == FillMethod::Horizontal) {
                part.w = r.w * f;
                if (fillFromEnd)
                    part.x = r.x + r.w - part.w;
            } else {
                part.h = r.h * f;
                if (fillFromEnd)
                    part.y = r.y + r.h - part.h;
            }
            painter.DrawQuad(nullptr, {0, 0, 1, 1}, world, part, Painter::Corners(c, &gradient, r, part));
            return;
        }
        painter.FillRect(world, r, c, &gradient);
        return;
    }
    if (preserveAspect && sprite->Height() > 0 && r.h > 0) {
        float aspect = sprite->Width() / sprite->Height();
        // A rectangle wider than the sprite keeps its height and is narrowed, a taller one keeps
        // its width; either way the picture is centred. A 200 by 100 sprite in a 400 by 100
        // rectangle is drawn 200 wide, starting 100 further right.
        if (r.w / r.h > aspect) {
            float w = r.h * aspect;
            r.x += (r.w - w) / 2;
            r.w = w;
        } else {
            float h = r.w / aspect;
            r.y += (r.h - h) / 2;
            r.h = h;
        }
    }
    if (type == Type::Filled) {
        float f = std::clamp(fillAmount, 0.f, 1.f);
        if (f <= 0)
            return;
        auto tex = sprite->GetTexture();
        float tw = float(tex->Width()), th = float(tex->Height());
        Rect reg = sprite->Region();
        // Target and source are cut by the same share, so the picture is uncovered rather than
        // squeezed. At 0.25 from the end, a 200 wide rectangle paints its last 50 units with the
        // last quarter of the region.
        Rect part = r, src = reg;
        if (fillMethod == FillMethod::Horizontal) {
            part.w = r.w * f;
            src.w = reg.w * f;
            if (fillFromEnd) {
                part.x = r.x + r.w - part.w;
                src.x = reg.x + reg.w - src.w;
            }
        } else {
            part.h = r.h * f;
            src.h = reg.h * f;
            if (fillFromEnd) {
                part.y = r.y + r.h - part.h;
                src.y = reg.y + reg.h - src.h;
            }
        }
        // The region is in texture pixels, while the quad takes fractions of the whole texture,
        // hence the divisions.
        painter.DrawQuad(tex->Get(painter.Renderer(), look, dissolveAmount),
                         {src.x / tw, src.y / th, src.w / tw, src.h / th}, world, part,
                         Painter::Corners(c, &gradient, r, part));
        return;
    }
    // Only simple sprites wrap; sliced ones ignore uvOffset.
    if (type == Type::Simple && !(uvOffset == Vec2{0, 0})) {
        DrawWrapped(painter, world, r, c);
    } else {
        painter.DrawSprite(*sprite, world, r, c, type == Type::Sliced, borderScale, look, dissolveAmount,
                           &gradient);
    }
}

void Image::DrawWrapped(Painter& painter, const Affine& world, Rect r, Color c) {
    auto tex = sprite->GetTexture();
    SDL_Texture* t = tex->Get(painter.Renderer(), look, dissolveAmount);
    if (!t)
        return;
    float tw = float(tex->Width()), th = float(tex->Height());
    Rect reg = sprite->Region();
    // Subtracting the floor keeps the result in 0 to 1 for negative offsets too: -0.25 becomes
    // 0.75.
    auto frac = [](float v) { return v - std::floor(v); };
    float u0 = frac(uvOffset.x), v0 = frac(uvOffset.y);
    // Up to two pieces per axis: from the offset to the picture's end, then from its start.
    struct Span {
        float from, to;  // picture fractions
        float at;        // share of the rectangle where the piece starts
    };
    // With u0 = 0.25, the first piece shows the picture from 0.25 to 1 over the left three
    // quarters, and the second shows 0 to 0.25 from 0.75 onwards. An axis without an offset has an
    // empty second piece, which the loop skips.
    Span us[2] = {{u0, 1, 0}, {0, u0, 1 - u0}};
    Span vs[2] = {{v0, 1, 0}, {0, v0, 1 - v0}};
    for (const Span& sv : vs) {
        for (const Span& su : us) {
            if (su.to <= su.from || sv.to <= sv.from)
                continue;
            Rect part{r.x + su.at * r.w, r.y + sv.at * r.h, (su.to - su.from) * r.w, (sv.to - sv.from) * r.h};
            Rect uv{(reg.x + su.from * reg.w) / tw, (reg.y + sv.from * reg.h) / th,
                    (su.to - su.from) * reg.w / tw, (sv.to - sv.from) * reg.h / th};
            painter.DrawQuad(t, uv, world, part, Painter::Corners(c, &gradient, r, part));
        }
    }
}

void Image::DrawSheen(Painter& painter, const Affine& world, Rect r, float alpha) {
    float t = 0.5f;
    if (sheen == Sheen::Moving) {
        // The band moves with the clock, so each draw has to ask for another frame to keep it
        // going.
        Time::RequestFrame();
        // Once across every 2.5 seconds of real time, entering and leaving beyond the edges.
        float cycle = static_cast<float>(std::fmod(Time::RealtimeSinceStartup(), 2.5) / 2.5);
        t = -0.4f + 1.8f * cycle;
    }
    float band = r.w * 0.3f;
    float cx = r.x + t * r.w;
    // Slanted: x grows with y, so the band leans like light on a card.
    Affine slant{1, 0, -0.35f, 1, 0.35f * (r.y + r.h / 2), 0};
    Affine m = world * slant;
    Color edge(1, 1, 1, 0), mid(1, 1, 1, 0.45f * alpha);
    painter.PushClip(world, r);
    // Two quads meet at the band's middle, each fading from there to clear at its outer side; the
    // clip cuts off what sticks out of the rectangle.
    painter.DrawQuad(nullptr, {0, 0, 1, 1}, m, {cx - band / 2, r.y, band / 2, r.h}, {edge, mid, edge, mid});
    painter.DrawQuad(nullptr, {0, 0, 1, 1}, m, {cx, r.y, band / 2, r.h}, {mid, edge, mid, edge});
    painter.PopClip();
}

Panel::Panel(std::string name_) : Image(std::move(name_)) {
    type = Type::Sliced;
}

void Panel::Draw(Painter& painter, const Affine& world, float alpha) {
    Rect r = LocalRect();
    Color c = DrawColor(alpha);
    if (c.a <= 0)
        return;
    if (shadow) {
        auto s = Sprites::SoftShadow(radius);
        // The shadow reaches 12 units out at each side, 4 above and 20 below, so it seems to fall
        // downwards.
        Rect sr{r.x - 12, r.y - 4, r.w + 24, r.h + 24};
        painter.DrawSprite(*s, world, sr, Color(0, 0, 0, 0.45f * c.a), true);
    }
    Rect inner = edge > 0 ? Rect{r.x + edge, r.y + edge, r.w - 2 * edge, r.h - 2 * edge} : r;
    // Taking the edge width off the radius keeps the two curves parallel: radius 24 with an edge
    // of 2 gives 22.
    float innerRadius = std::max(0.f, radius - (edge > 0 ? edge : 0));
    if (edge > 0) {
        Color light = Color::Lerp(c, Color(1, 1, 1, c.a), edgeLight);
        // The edge is a full-size shape under the body, and only its rim stays uncovered.
        painter.RoundedRect(world, r, float(radius), light);
    }
    if (gradient.enabled) {
        auto shape = Sprites::RoundedRect(std::max(1, radius));
        // The shape is made for the outer radius, so its borders are scaled to fit the inner one,
        // about 0.92 for 22 out of 24. The lower bound of 1 keeps a zero radius from dividing by
        // zero.
        painter.DrawSprite(*shape, world, inner, c, true, innerRadius / std::max(1, radius), Look::Normal, 0,
                           &gradient);
    } else {
        painter.RoundedRect(world, inner, innerRadius, c);
    }
}

}  // namespace engine
