#include "shell/Style.h"

#include "engine/gfx/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace shell {

using engine::Button;
using engine::Color;
using engine::Text;

namespace {

// A pill: the rounded rectangle sliced at radii of half the button height.
void MakePill(engine::Image& img) {
    img.sprite = engine::Sprites::RoundedRect(60);
    img.type = engine::Image::Type::Sliced;
}

}  // namespace

Button* Style::PrimaryButton(engine::Widget* parent, const std::string& name, const std::string& caption,
                             Color fill) {
    return parent->Add<Button>(name, [&](Button& b) {
        MakePill(b);
        b.color = fill;
        b.sizeDelta = {480, buttonHeight};
        Text* t = Label(&b, "Label", engine::FontFace::SansBold, buttonSize, TextOn(fill), caption);
        t->Stretch(24, 0, 24, 0);
        t->raycastTarget = false;
    });
}

Button* Style::SecondaryButton(engine::Widget* parent, const std::string& name, const std::string& caption) {
    return parent->Add<Button>(name, [&](Button& b) {
        MakePill(b);
        b.color = outline;
        b.sizeDelta = {480, buttonHeight};
        b.Add<engine::Image>("Fill", [](engine::Image& in) {
            MakePill(in);
            in.color = secondaryButton;
            in.Stretch(3, 3, 3, 3);
            in.raycastTarget = false;
        });
        Text* t = Label(&b, "Label", engine::FontFace::SansBold, buttonSize, text, caption);
        t->Stretch(24, 0, 24, 0);
        t->raycastTarget = false;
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
