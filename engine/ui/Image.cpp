#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/gfx/Sprites.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.f, 1.f);
}

void Image::SetNativeSize() {
    if (sprite)
        sizeDelta = {sprite->Width(), sprite->Height()};
}

void Image::Draw(Painter& painter, const Affine& world, float alpha) {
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
        painter.DrawQuad(tex->Get(painter.Renderer(), look, dissolveAmount),
                         {src.x / tw, src.y / th, src.w / tw, src.h / th}, world, part,
                         Painter::Corners(c, &gradient, r, part));
        return;
    }
    painter.DrawSprite(*sprite, world, r, c, type == Type::Sliced, borderScale, look, dissolveAmount,
                       &gradient);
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
        Rect sr{r.x - 12, r.y - 4, r.w + 24, r.h + 24};
        painter.DrawSprite(*s, world, sr, Color(0, 0, 0, 0.45f * c.a), true);
    }
    Rect inner = edge > 0 ? Rect{r.x + edge, r.y + edge, r.w - 2 * edge, r.h - 2 * edge} : r;
    float innerRadius = std::max(0.f, radius - (edge > 0 ? edge : 0));
    if (edge > 0) {
        Color light = Color::Lerp(c, Color(1, 1, 1, c.a), edgeLight);
        painter.RoundedRect(world, r, float(radius), light);
    }
    if (gradient.enabled) {
        auto shape = Sprites::RoundedRect(std::max(1, radius));
        painter.DrawSprite(*shape, world, inner, c, true, innerRadius / std::max(1, radius), Look::Normal, 0,
                           &gradient);
    } else {
        painter.RoundedRect(world, inner, innerRadius, c);
    }
}

}  // namespace engine
