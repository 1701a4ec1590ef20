/*
 * Turns a label's string into styled runs, lays them out for the rectangle and paints one textured
 * quad per piece. Drawing, link lookup and the applied size all go through CurrentLayout, which
 * keeps the last layout until one of its inputs changes, so they agree on where each piece lies.
 * BlockOrigin then places that block in the rectangle, for painting and hit-testing alike. The
 * preferred sizes bypass the cache and lay the text out afresh at the full font size.
 */
#include "engine/ui/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

namespace engine {

Text::Text(std::string name_) : Graphic(std::move(name_)) {
    raycastTarget = false;
}

void Text::SetText(const std::string& value) {
    text = value;
}

std::string Text::PlainText() const {
    return rich ? RichText::Strip(text) : text;
}

TextLayout Text::Lay(float size, float width, bool wrapLines) const {
    // A size below the set one is a shrink to fit: sizes in units shrink alike.
    const float unitScale = fontSize > 0 && size < fontSize ? size / fontSize : 1.f;
    return TextLayout::Build(RichText::Parse(text, size, rich, unitScale), face, width, wrapLines, lineSpacing,
                             hAlign);
}

const TextLayout& Text::CurrentLayout() {
    Vec2 s = RectSize();
    // The key must hold every input that Lay and the shrink search read, or a change would leave
    // the old layout standing. Colour and vAlign are absent because they are applied later, in
    // Draw and BlockOrigin.
    std::string key = text + '\x01' + std::to_string(int(face)) + ',' + std::to_string(fontSize) + ',' +
                      std::to_string(s.x) + ',' + std::to_string(s.y) + ',' + std::to_string(wrap) +
                      std::to_string(rich) + std::to_string(shrinkToFit) + ',' + std::to_string(minFontSize) +
                      ',' + std::to_string(lineSpacing) + std::to_string(int(hAlign));
    if (key == layoutKey)
        return layout;
    layoutKey = std::move(key);
    appliedSize = fontSize;
    layout = Lay(fontSize, s.x, wrap);
    // Half a unit of slack absorbs rounding. Wrapped text is judged by height alone, since Build
    // has already broken its lines to the width.
    auto fits = [&](const TextLayout& l) {
        return l.height <= s.y + 0.5f && (wrap || l.width <= s.x + 0.5f);
    };
    if (shrinkToFit && !fits(layout)) {
        // Largest whole size that fits, by halving the range.
        int lo = static_cast<int>(std::ceil(std::min(minFontSize, fontSize)));
        // The full size has just failed, so the search starts below it. With sizes 12 to 44 the
        // range is 12 to 43 and the first try is 27; if that fits, the range becomes 28 to 43.
        int hi = static_cast<int>(std::floor(fontSize)) - 1;
        // The smallest size is the fallback: it is kept even when it overflows too.
        TextLayout best = Lay(float(lo), s.x, wrap);
        int bestSize = lo;
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            TextLayout l = Lay(float(mid), s.x, wrap);
            if (fits(l)) {
                best = std::move(l);
                bestSize = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        layout = std::move(best);
        appliedSize = float(bestSize);
    }
    return layout;
}

float Text::PreferredHeight() {
    // A rectangle of zero width turns wrapping off in Build, so the height is then that of the
    // unwrapped lines.
    return Lay(fontSize, RectSize().x, wrap).height;
}

float Text::PreferredWidth() {
    return Lay(fontSize, 0, false).width;
}

float Text::AppliedFontSize() {
    // Brings the layout up to date first, because appliedSize is only set while laying out.
    CurrentLayout();
    return appliedSize;
}

Vec2 Text::BlockOrigin(const TextLayout& l) const {
    Rect r = LocalRect();
    float y = r.y;
    // A block 40 high in a rectangle 100 high starts 30 down for Middle and 60 down for Bottom. A
    // block taller than the rectangle sticks out equally at both ends for Middle.
    if (vAlign == VAlign::Middle)
        y = r.y + (r.h - l.height) / 2;
    if (vAlign == VAlign::Bottom)
        y = r.y + r.h - l.height;
    float x = r.x;
    if (!wrap) {
        // Unwrapped lines were placed in a box as wide as the longest one.
        if (hAlign == HAlign::Center)
            x = r.x + (r.w - l.width) / 2;
        if (hAlign == HAlign::Right)
            x = r.x + r.w - l.width;
    }
    return {x, y};
}

std::string Text::LinkAt(Vec2 canvasPoint) {
    const TextLayout& l = CurrentLayout();
    Vec2 p = CanvasToLocal(canvasPoint);
    Vec2 o = BlockOrigin(l);
    for (const auto& line : l.lines) {
        // Both edges count as inside, so a point on the border of two lines is tried on the upper
        // one first.
        if (p.y < o.y + line.y || p.y > o.y + line.y + line.height)
            continue;
        for (const auto& piece : line.pieces) {
            if (!piece.link.empty() && p.x >= o.x + piece.x && p.x <= o.x + piece.x + piece.width)
                return piece.link;
        }
    }
    return "";
}

void Text::OnClick(const PointerEvent& e) {
    std::string id = LinkAt(e.position);
    if (!id.empty() && onLinkClicked)
        onLinkClicked(id);
}

void Text::Draw(Painter& painter, const Affine& world, float alpha) {
    if (text.empty())
        return;
    const TextLayout& l = CurrentLayout();
    Vec2 o = BlockOrigin(l);
    Rect block{o.x, o.y, wrap ? RectSize().x : l.width, l.height};
    Color base = DrawColor(alpha);
    // Glyphs are rendered at the pixel size they cover on screen, so they stay sharp and copy one to one.
    float px = painter.Scale() * world.ScaleY();
    // A scale within one percent of 1 reuses the fonts of the layout. A scale of zero or less goes
    // the same way, which keeps the division for k off zero.
    bool native = std::fabs(px - 1) < 0.01f || px <= 0;
    for (const auto& line : l.lines) {
        for (const auto& piece : line.pieces) {
            int w = 0, h = 0;
            TTF_Font* font = native ? piece.font
                                    : Fonts::Get(face, piece.bold, piece.italic,
                                                 static_cast<int>(std::lround(piece.size * px)));
            SDL_Texture* tex = Fonts::Render(painter.Renderer(), font, piece.text, &w, &h);
            if (!tex)
                continue;
            // Brings pixel sizes back to layout units: at px 1.5 a piece of size 44 is rendered at
            // 66, and a texture 300 pixels wide covers 200 units.
            float k = native ? 1 : 1 / px;
            float ascent = native ? piece.ascent : Fonts::Ascent(font) * k;
            // Subtracting the piece's own ascent from the shared baseline lets pieces of different
            // sizes stand on one line.
            Rect dest{o.x + piece.x, o.y + line.y + line.baseline - ascent, w * k, h * k};
            Color c = base;
            if (piece.colored) {
                // A tag's colour replaces the base colour, so the grey look and the label's
                // opacity have to be applied to it again here.
                c = piece.color;
                if (look == Look::Grey) {
                    float g = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
                    c = {g, g, g, c.a};
                }
                c.a *= alpha * color.a;
            }
            painter.DrawQuad(tex, {0, 0, 1, 1}, world, dest, Painter::Corners(c, &gradient, block, dest));
        }
    }
}

}  // namespace engine
