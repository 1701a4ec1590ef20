#pragma once
// A text label with rich text, alignment, wrapping, shrink-to-fit, preferred sizes and link hit-testing.

#include <functional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// Vertical placement of the text block.
enum class VAlign { Top, Middle, Bottom };

// Draws a (rich) text inside its rectangle.
class Text : public Graphic {
  public:
    explicit Text(std::string name = "");

    void SetText(const std::string& value);
    const std::string& GetText() const { return text; }
    // The text without its tags.
    std::string PlainText() const;

    FontFace face = FontFace::Sans;
    float fontSize = 44;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = true;
    bool rich = true;
    // Shrinks the size (down to minFontSize) until the text fits its rectangle.
    bool shrinkToFit = false;
    float minFontSize = 12;
    float lineSpacing = 1;

    Text& Style(FontFace f, float size, Color c) {
        face = f;
        fontSize = size;
        color = c;
        return *this;
    }
    Text& Align(HAlign h, VAlign v) {
        hAlign = h;
        vAlign = v;
        return *this;
    }

    // Height the text needs at its full size in the current width.
    float PreferredHeight();
    // Width the text needs on unwrapped lines.
    float PreferredWidth();
    // The size used after shrink-to-fit.
    float AppliedFontSize();
    // The current layout (laid out again only when something changed).
    const TextLayout& CurrentLayout();
    // The link id under a canvas point, or "".
    std::string LinkAt(Vec2 canvasPoint);
    // Called with the link id when a link is clicked.
    std::function<void(const std::string&)> onLinkClicked;

    bool HandlesPress() const override { return static_cast<bool>(onLinkClicked); }
    // A text with a link handler catches the pointer even when raycastTarget is off.
    bool IsRaycastTarget() const override { return raycastTarget || static_cast<bool>(onLinkClicked); }
    void OnClick(const PointerEvent& e) override;

  protected:
    void Draw(Painter& painter, const Affine& world, float alpha) override;

  private:
    TextLayout Lay(float size, float width, bool wrapLines) const;
    Vec2 BlockOrigin(const TextLayout& l) const;
    std::string text;
    // Cache of the last layout and what it was made from.
    TextLayout layout;
    std::string layoutKey;
    float appliedSize = 0;
};

}  // namespace engine
