/*
 * Lays out a modal panel: a full-screen dimmer, a box, a picture slot, a message and a bottom row
 * of buttons. The constructor leaves it hidden with the slot at zero height. Callers then add
 * buttons and a picture height as needed, and each of these calls re-lays the parts it affects.
 */
#include "shell/widgets/Dialog.h"

#include "engine/gfx/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/Style.h"

namespace shell {

Dialog::Dialog(float height_) : height(height_) {
    Stretch();
    // The dimmed screen catches the pointer so nothing behind the dialog is pressed.
    Add<engine::Image>("Dim", [](engine::Image& img) {
        img.Stretch();
        img.sprite = engine::Sprites::White();
        img.color = engine::Color(0.02f, 0.03f, 0.08f, 0.72f);
    });
    box = Add<engine::Panel>("Box", [&](engine::Panel& p) {
        p.Place({0.5f, 0.5f}, {0, 0}, {936, height});
        p.color = Style::panel;
    });
    pictureSlot = box->Add<engine::Widget>("Picture", [](engine::Widget& w) {
        w.Place({0.5f, 0}, {0, 48}, {840, 0});
    });
    message = Style::Label(box, "Message", engine::FontFace::Sans, Style::bodySize, Style::text);
    message->Stretch(48, 48, 48, 48 + Style::buttonHeight + 24);
    message->shrinkToFit = true;
    message->minFontSize = Style::captionSize;
    SetActive(false);
}

void Dialog::SetPictureHeight(float h) {
    pictureHeight = h;
    pictureSlot->sizeDelta.y = h;
    // With h = 200 the message starts at 48 + 200 + 24 = 272; with 0 it returns to 48. The bottom
    // margin keeps the button row free either way.
    message->Stretch(48, 48 + (h > 0 ? h + 24 : 0), 48, 48 + Style::buttonHeight + 24);
}

engine::Button* Dialog::AddButton(const std::string& name, const std::string& caption, bool primary,
                                  engine::Color fill, std::function<void()> onPress) {
    engine::Button* b = primary ? Style::PrimaryButton(box, name, caption, fill)
                                : Style::SecondaryButton(box, name, caption);
    b->AddListener(std::move(onPress));
    // Joins the list before the layout, which divides by the list's size.
    buttons.push_back(b);
    LayoutButtons();
    return b;
}

void Dialog::LayoutButtons() {
    const float gap = 24;
    const float width = 840;
    const float n = static_cast<float>(buttons.size());
    // Two buttons get (840 - 24) / 2 = 408 each, at x 48 and 480, so the row ends at 888, 48 short
    // of the box's 936.
    const float w = (width - gap * (n - 1)) / n;
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->Place({0, 1}, {48 + static_cast<float>(i) * (w + gap), -48}, {w, Style::buttonHeight});
        buttons[i]->pivot = {0, 1};
    }
}

}  // namespace shell
