#include "shell/Style.h"

#include <algorithm>

#include "engine/gfx/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace shell {

using engine::Button;
using engine::Color;
using engine::Text;

namespace {

constexpr int kPillRadius = 60;

// Keeps its parent image's corners at half the parent's height, whatever size it is given.
class PillShape : public engine::Widget {
  protected:
    void Layout() override {
        if (auto* img = dynamic_cast<engine::Image*>(Parent())) {
            float half = img->RectSize().y / 2;
            // A little under half the height, so that the middle slices never shrink to nothing.
            float radius = half - 2;
            img->borderScale = radius < kPillRadius ? std::max(radius, 0.f) / kPillRadius : 1.f;
        }
    }
};

// A pill: the rounded rectangle sliced at radii of half the button height.
void MakePill(engine::Image& img) {
    img.sprite = engine::Sprites::RoundedRect(kPillRadius);
    img.type = engine::Image::Type::Sliced;
    img.Add<PillShape>("Shape", [](PillShape& s) { s.sizeDelta = {0, 0}; });
}

// A button's caption stays on one line, shrunk to fit the pill instead of broken inside a word.
void FitCaption(Text& t) {
    t.Stretch(24, 0, 24, 0);
    t.raycastTarget = false;
    t.wrap = false;
    t.shrinkToFit = true;
    t.minFontSize = Style::captionSize;
}

}  // namespace

Button* Style::PrimaryButton(engine::Widget* parent, const std::string& name, const std::string& caption,
                             Color fill) {
    return parent->Add<Button>(name, [&](Button& b) {
        MakePill(b);
        b.color = fill;
        b.sizeDelta = {480, buttonHeight};
        Text* t = Label(&b, "Label", engine::FontFace::SansBold, buttonSize, TextOn(fill), caption);
        FitCaption(*t);
    });
}

Button* Style::SecondaryButton(engine::Widget* parent, const std::string& name, const std::string& caption) {
    return parent->Add<Button>(name, [&](Button& b) {
        // The button itself only catches the pointer; the dark pill with its lighter edge is drawn inside.
        b.color = Color::clear;
        b.sizeDelta = {480, buttonHeight};
        b.Add<engine::Panel>("Fill", [](engine::Panel& p) {
            p.Stretch();
            p.radius = kPillRadius;
            p.shadow = false;
            p.edge = 3;
            p.edgeLight = 0.3f;
            p.color = secondaryButton;
            p.raycastTarget = false;
        });
        Text* t = Label(&b, "Label", engine::FontFace::SansBold, buttonSize, text, caption);
        FitCaption(*t);
    });
}

Text* Style::Label(engine::Widget* parent, const std::string& name, engine::FontFace face, float size,
                   Color colour, const std::string& value) {
    return parent->Add<Text>(name, [&](Text& t) {
        t.Style(face, size, colour).Align(engine::HAlign::Center, engine::VAlign::Middle);
        t.raycastTarget = false;
        t.SetText(value);
    });
}

Color Style::TextOn(Color fill) {
    float luminance = 0.2126f * fill.r + 0.7152f * fill.g + 0.0722f * fill.b;
    return luminance > 0.5f ? Color::Rgb(0x10131F) : text;
}

}  // namespace shell
