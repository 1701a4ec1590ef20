/*
 * Builds one card from a frame, a picture, a logo and a caption, of which only the frame starts
 * out visible. ShowPicture fills the card with a sprite, while ShowLogo paints the frame in a
 * scheme colour and sets up the logo and an optional caption on it.
 */
#include "shell/widgets/ChoiceCard.h"

#include "engine/ui/Text.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/boot/DataPictures.h"
#include "shell/widgets/SchemeWidgets.h"

namespace shell {

ChoiceCard::ChoiceCard() {
    sizeDelta = {kWidth, kHeight};
    frame = Add<engine::Panel>("Frame", [](engine::Panel& p) {
        p.Stretch();
        p.color = Style::panel;
        p.raycastTarget = false;
    });
    picture = Add<engine::Image>("Picture", [](engine::Image& img) {
        img.Stretch(8, 8, 8, 8);
        img.preserveAspect = true;
        img.raycastTarget = false;
        img.SetActive(false);
    });
    logo = Add<UIFedImage>("Logo", [](UIFedImage& l) {
        l.Place({0.5f, 0}, {0, 60}, {340, 340});
        l.SetActive(false);
    });
    caption = Style::Label(this, "Caption", engine::FontFace::CondensedBold, Style::bodySize, Style::text);
    caption->Place({0.5f, 1}, {0, -36}, {kWidth - 48, 150});
    caption->shrinkToFit = true;
    caption->minFontSize = Style::captionSize;
    caption->SetActive(false);
}

void ChoiceCard::ShowPicture(const std::string& spriteName) {
    picture->sprite = DataPictures::Get(spriteName);
    // When Get returns null the picture is hidden and the plain frame stands in for it.
    picture->SetActive(picture->sprite != nullptr);
    // The card art carries its own frame and name.
    frame->SetActive(picture->sprite == nullptr);
}

void ChoiceCard::ShowLogo(const model::DataLoader& loader, const UIController& colours, int fed, int scheme,
                          const std::string& name) {
    frame->SetActive(true);
    frame->color = colours.SchemeColour(scheme, 2);
    frame->color.a = 1;
    logo->SetActive(true);
    logo->Init(loader, colours, fed, scheme);
    // Without a name the logo takes the middle of the card.
    caption->SetActive(!name.empty());
    caption->SetText(name);
    // Without a name this gives (616 - 340) / 2 = 138; with one, the constructor's 60 is put back
    // in case an earlier call had centred the logo.
    logo->anchoredPosition.y = name.empty() ? (kHeight - logo->sizeDelta.y) / 2 : 60;
    // Chosen to suit the frame's colour, so it has to follow the lines that set it.
    caption->color = Style::TextOn(frame->color);
}

}  // namespace shell
