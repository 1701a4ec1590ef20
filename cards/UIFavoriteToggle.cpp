/*
 * Builds a caption and four buttons that pick one of the options 0 to 3, and keeps the pick in the
 * key-value store under model::kFavoriteSortOption. A press goes through Press, which locks and
 * dims the chosen button, frees the other three and writes the option. OnEnable replays the stored
 * option through Press, then locks all four buttons during the tutorial.
 */
#include "cards/UIFavoriteToggle.h"

#include "cards/CardsAccess.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/collection/CardListFilter.h"
#include "model/session/Session.h"
#include "model/store/KeyValueStore.h"
#include "shell/Style.h"

namespace shell {

using engine::Button;
using engine::Color;

namespace {

// The button's pill takes the colour; its icon dims with it.
void Tint(Button* b, bool disabled, Color disable) {
    // The casts double as null checks: ALL and 1 + 2 get no Icon child, so only their fill
    // changes.
    if (auto* fill = dynamic_cast<engine::Graphic*>(b->FindPath("Fill")))
        fill->color = disabled ? disable : Style::secondaryButton;
    if (auto* icon = dynamic_cast<engine::Graphic*>(b->FindPath("Icon")))
        icon->color = disabled ? disable : Color::white;
}

}  // namespace

UIFavoriteToggle::UIFavoriteToggle(GameContext* context_) : context(context_) {
    Style::Label(this, "Caption", engine::FontFace::Sans, Style::captionSize, Style::muted, "SELECTIONS SHOW")
        ->Place({0, 0.5f}, {36, 0}, {240, 60});
    auto make = [this](const std::string& name, const std::string& caption, const std::string& icon,
                       float x) {
        Button* b = Style::SecondaryButton(this, name, caption);
        b->Place({0, 0.5f}, {x, 0}, {180, Style::buttonHeight});
        if (!icon.empty()) {
            if (auto* label = dynamic_cast<engine::Text*>(b->FindPath("Label")))
                label->SetText("");
            b->Add<engine::Image>("Icon", [&](engine::Image& i) {
                i.Place({0.5f, 0.5f}, {0, 0}, {84, 84});
                i.preserveAspect = true;
                i.raycastTarget = false;
            });
        }
        return b;
    };
    // Each button is 180 wide and starts 192 after the one before, which leaves a gap of 12: 288 +
    // 180 + 12 = 480.
    buttonALL = make("ButtonALL", "ALL", "", 288);
    buttonF1 = make("ButtonF1", "", "icons/favorite", 480);
    buttonF2 = make("ButtonF2", "", "icons/favorite2", 672);
    buttonFF = make("ButtonFF", "1 + 2", "", 864);
    buttonALL->AddListener([this] { PressALL(); });
    buttonF1->AddListener([this] { PressF1(); });
    buttonF2->AddListener([this] { PressF2(); });
    buttonFF->AddListener([this] { PressFF(); });
}

void UIFavoriteToggle::Press(int option) {
    auto buttons = Buttons();
    for (int i = 0; i < 4; ++i) {
        Button* b = buttons[static_cast<size_t>(i)];
        bool chosen = i == option;
        // With option 2, F2 is locked and dimmed while ALL, F1 and FF stay open.
        b->interactable = !chosen;
        Tint(b, chosen, disable);
    }
    if (model::KeyValueStore* store = cards::Store(context))
        store->SetInt(model::kFavoriteSortOption, option);
}

// Leaves the stored option alone. Press re-enables three buttons, so this has to come after it.
void UIFavoriteToggle::DisableAll() {
    for (Button* b : Buttons()) {
        b->interactable = false;
        Tint(b, true, disable);
    }
}

void UIFavoriteToggle::OnEnable() {
    // The icons come with the data bundle, after the screens are made.
    for (auto [b, icon] : {std::pair{buttonF1, "icons/favorite"}, std::pair{buttonF2, "icons/favorite2"}}) {
        if (auto* image = dynamic_cast<engine::Image*>(b->FindPath("Icon")))
            image->sprite = cards::Picture(icon);
    }
    model::KeyValueStore* store = cards::Store(context);
    // Without a store, or with nothing saved yet, option 1 is chosen, and Press then saves that 1
    // if there is a store. A value outside 0 to 3 presses nothing and leaves the buttons as they
    // were.
    int option = store ? store->GetInt(model::kFavoriteSortOption, 1) : 1;
    if (option >= 0 && option <= 3)
        Press(option);
    if (cards::Session(context) && cards::Session(context)->isTutorial)
        DisableAll();
}

}  // namespace shell
