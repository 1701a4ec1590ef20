/*
 * Builds the federation page once and refreshes its values at every showing. BuildContent creates
 * the widgets and binds the pointers that OnShown uses without checking, so it has to run first.
 * OnShown reads the player, the catalogue and the store, which lets choices made on other screens
 * appear on return. The scroll speed also travels the other way: moving the slider calls
 * SaveScrollSpeed, which writes it to the store.
 */
#include "shell/screens/UIFed.h"

#include <cmath>
#include <cstdio>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/store/KeyValueStore.h"
#include "shell/GameContext.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/UITutorial.h"
#include "shell/boot/DataPictures.h"
#include "shell/widgets/SchemeWidgets.h"
#include "shell/widgets/StarRating.h"

namespace shell {

UIFed::UIFed(GameContext& context_) : UIScreen(context_, ScreenType::Fed, "FEDERATION", ScreenType::MainCalendar) {}

void UIFed::BuildContent() {
    // The standard body text isn't used here; the card and labels below take its place.
    body->SetActive(false);
    engine::Panel* card = Add<engine::Panel>("Card", [](engine::Panel& p) {
        p.Place({0.5f, 0}, {0, 300}, {1008, 560});
        p.color = Style::panel;
    });
    fedImage = card->Add<UIFedImage>("FedImage", [](UIFedImage& f) { f.Place({0, 0}, {36, 36}, {360, 360}); });
    fedName = Style::Label(card, "FedName", engine::FontFace::SansBold, Style::bodySize, Style::text);
    fedName->Place({0, 0}, {36, 408}, {360, 120});
    fedName->shrinkToFit = true;
    fedName->minFontSize = Style::captionSize;
    Style::Label(card, "ComCaption", engine::FontFace::Sans, Style::captionSize, Style::muted, "COMMISSIONER")
        ->Place({1, 0}, {-36, 36}, {540, 40});
    comImage = card->Add<engine::Image>("ComImage", [](engine::Image& img) {
        img.Place({1, 0}, {-216, 84}, {180, 252});
        img.preserveAspect = true;
        img.raycastTarget = false;
    });
    comName = Style::Label(card, "ComName", engine::FontFace::CondensedBold, Style::secondarySize, Style::text);
    comName->Place({1, 0}, {-36, 344}, {540, 56});
    comName->shrinkToFit = true;
    comName->minFontSize = Style::captionSize;
    Style::Label(card, "RatingCaption", engine::FontFace::Sans, Style::captionSize, Style::muted, "AVERAGE SHOW")
        ->Place({1, 0}, {-36, 410}, {540, 40});
    rating = card->Add<StarRating>("Rating", 72.f);
    rating->Place({1, 0}, {-96, 452}, {360, 72});
    // Overlaps the stars' area on purpose: OnShown activates either this label or the rating,
    // never both.
    dudRating = Style::Label(card, "DudRating", engine::FontFace::Sans, Style::secondarySize, Style::muted,
                             "No rated shows yet");
    dudRating->Place({1, 0}, {-36, 462}, {540, 60});

    // The scroll speed of the card lists.
    Style::Label(this, "ScrollCaption", engine::FontFace::SansBold, Style::secondarySize, Style::text,
                 "SCROLL SPEED")
        ->Place({0, 0}, {36, 870}, {500, 60});
    scrollValue = Style::Label(this, "ScrollValue", engine::FontFace::CondensedBold, Style::secondarySize, Style::gold);
    scrollValue->Place({1, 0}, {-36, 870}, {200, 60});
    // The range 1 to 5 contains kDefaultScrollSpeed, so the default can be shown on the slider as
    // it is.
    scrollSlider = Add<engine::Slider>("ScrollSlider", [](engine::Slider& s) {
        s.Place({0.5f, 0}, {0, 940}, {1008, 96});
        s.minValue = 1;
        s.maxValue = 5;
    });
    scrollSlider->onValueChanged = [this](float v) { SaveScrollSpeed(v); };

    // The federation's pages, two to a row.
    struct Link {
        const char* name;
        const char* caption;
        ScreenType target;
    };
    // The order of the entries sets their place in the grid, left to right and then down. Adding
    // one needs no layout change, as the loop derives the position from the index.
    const Link pages[] = {
        {"Schemes", "COLOURS", ScreenType::SchemeSelect}, {"News", "SUPPORT", ScreenType::News},
        {"Cheat", "REDEEM A CODE", ScreenType::Cheat},     {"Redeem", "INBOX", ScreenType::Inbox},
        {"CheckList", "CHECKLIST", ScreenType::CheckList}, {"Factions", "FACTIONS", ScreenType::Factions},
        {"Loans", "LOANS", ScreenType::Roster},            {"Awards", "AWARDS", ScreenType::Awards},
    };
    for (size_t i = 0; i < std::size(pages); ++i) {
        const Link& l = pages[i];
        engine::Button* b = Style::SecondaryButton(this, l.name, l.caption);
        // Even indexes go left and odd ones right; 558 is 36 + 486 + 36, which leaves a 36 gap
        // between the columns.
        const float x = i % 2 == 0 ? 36 : 558;
        // The integer division happens before the cast, so both buttons of a pair get the same
        // row: indexes 4 and 5 both give row 2, two button heights and two gaps below 1080.
        const float y = 1080 + static_cast<float>(i / 2) * (Style::buttonHeight + 24);
        b->Place({0, 0}, {x, y}, {486, Style::buttonHeight});
        // Copied into a local so that the listener captures the value; the pages array is gone by
        // the time a button is pressed.
        const ScreenType target = l.target;
        b->AddListener([this, target] {
            if (UIController* ui = Screens())
                ui->Open(target);
        });
        // Also entered in the inherited links list, next to the target it opens.
        links.emplace_back(b, target);
        // Keeps the three buttons that OnShown must switch by tutorial state. They are matched by
        // target, so reordering the table is harmless, but removing one of these entries would
        // leave its pointer null.
        if (l.target == ScreenType::News)
            news = b;
        else if (l.target == ScreenType::Cheat)
            cheat = b;
        else if (l.target == ScreenType::Inbox)
            redeem = b;
    }
}

void UIFed::OnShown() {
    // Worked out anew at each showing, so the three buttons work again once the tutorial is over.
    const bool tutorial = context.session.isTutorial;
    news->interactable = !tutorial;
    cheat->interactable = !tutorial;
    redeem->interactable = !tutorial;
    const int fed = context.player.Federation();
    const auto& feds = context.catalogue.federations;
    if (const UIController* ui = Screens())
        fedImage->Init(context.catalogue, *ui, fed, context.player.ColorScheme());
    // An index outside the list, such as -1 for no federation, gives an empty name.
    fedName->SetText(fed >= 0 && static_cast<size_t>(fed) < feds.size() ? feds[static_cast<size_t>(fed)].NameString
                                                                       : "");
    const int com = context.player.Commissioner();
    const auto& coms = context.catalogue.commisioners;
    // Both the picture and the name are reset when there is no valid commissioner, so nothing from
    // an earlier showing remains.
    if (com >= 0 && static_cast<size_t>(com) < coms.size()) {
        comImage->sprite = DataPictures::Get("pictures/" + coms[static_cast<size_t>(com)].sprite);
        comName->SetText(coms[static_cast<size_t>(com)].NameString);
    } else {
        comImage->sprite = nullptr;
        comName->SetText("");
    }
    // Covers a missing commissioner as well as a picture that wasn't found.
    comImage->SetActive(comImage->sprite != nullptr);
    const float fill = context.player.AverageStarRating();
    rating->SetFill(fill);
    // An average of exactly 0 stands for no rated shows and brings up the text; any other value
    // shows the stars.
    rating->SetActive(fill != 0);
    dudRating->SetActive(fill == 0);
    // Falls back to the default of 2 when there is no store or no saved value.
    const float speed =
        context.store ? context.store->GetFloat(kScrollSpeed, kDefaultScrollSpeed) : kDefaultScrollSpeed;
    scrollSlider->SetValue(speed, false);
    char text[16];
    // One decimal place, so the default reads "2.0"; snprintf cuts longer output to the buffer and
    // still terminates it.
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(speed));
    scrollValue->SetText(text);
}

// Stores the value unrounded while the label rounds it: 2.26 is saved as such and reads "2.3".
// Without a store the label still follows the slider, but nothing is kept.
void UIFed::SaveScrollSpeed(float value) {
    if (context.store)
        context.store->SetFloat(kScrollSpeed, value);
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    scrollValue->SetText(text);
}

}  // namespace shell
