/*
 * Builds the widgets the screens share, lets each screen add its own, and carries out the moves
 * between screens. Build is separate from the constructor because it calls virtual methods that
 * the derived screen overrides. Buttons made by AddAction and AddLink pass through AddPrimary,
 * which registers them for ApplyScheme.
 */
#include "shell/UIScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/widgets/SchemeWidgets.h"

namespace shell {

using engine::FontFace;

UIScreen::UIScreen(GameContext& context_, ScreenType type, std::string title_, ScreenType backTo_)
    : Panel(type), context(context_), title(std::move(title_)), backTo(backTo_) {}

void UIScreen::Build() {
    if (built)
        return;
    built = true;
    Stretch();
    // An overlay leaves titleLabel, body, back and column null, so it must not use AddAction or
    // AddLink, which place their buttons in column.
    if (IsOverlay()) {
        BuildContent();
        return;
    }
    titleLabel = Style::Label(this, "Title", FontFace::SansBold, Style::titleSize, Style::text, title);
    // From the top, the title spans 174 to 270, the body 270 to 570, and the link column starts at
    // 606.
    titleLabel->Place({0.5f, 0}, {0, Style::hudHeight + 2 * Style::unit}, {1032, 96});
    titleLabel->shrinkToFit = true;
    titleLabel->minFontSize = Style::headingSize;
    titleLabel->wrap = false;

    body = Style::Label(this, "Body", FontFace::Sans, Style::bodySize, Style::text);
    body->Place({0.5f, 0}, {0, Style::hudHeight + 10 * Style::unit}, {936, 300});

    column = Add<engine::Widget>("Links", [](engine::Widget& w) {
        w.Place({0.5f, 0}, {0, Style::hudHeight + 38 * Style::unit}, {600, 1000});
    });

    back = Style::SecondaryButton(this, "Back", "BACK");
    back->Place({0, 1}, {3 * Style::unit, -3 * Style::unit}, {300, Style::buttonHeight});
    back->AddListener([this] { OnBack(); });
    back->SetActive(HasBack());
    BuildContent();
}

engine::Button* UIScreen::AddAction(const std::string& name, const std::string& caption,
                                    std::function<void()> fn) {
    engine::Button* b = Style::PrimaryButton(column, name, caption, Style::achieved);
    // Buttons stack 144 apart: 0, 144, 288. The count includes buttons registered directly through
    // AddPrimary, so registering one of those first leaves a gap in the column.
    float y = static_cast<float>(primary.size()) * (Style::buttonHeight + 2 * Style::unit);
    b->Place({0.5f, 0}, {0, y}, {600, Style::buttonHeight});
    b->AddListener(std::move(fn));
    AddPrimary(b);
    return b;
}

engine::Button* UIScreen::AddLink(const std::string& name, const std::string& caption, ScreenType target) {
    engine::Button* b = AddAction(name, caption, [this, target] {
        // The manager is looked up on each press, so links can be built before it exists.
        if (UIController* ui = Screens())
            ui->Open(target, 0.15f);
    });
    links.emplace_back(b, target);
    return b;
}

void UIScreen::AddPrimary(engine::Button* b) {
    primary.push_back(b);
    UIScheme* scheme = UIScheme::On(*b, context);
    scheme->label = dynamic_cast<engine::Text*>(b->FindPath("Label"));
    scheme->Apply();
    schemes.push_back(scheme);
}

void UIScreen::ApplyScheme() {
    for (UIScheme* scheme : schemes)
        scheme->Apply();
}

void UIScreen::OnBack() {
    if (UIController* ui = Screens())
        ui->Open(backTo, 0.15f);
}

void UIScreen::OpenPrevious() {
    UIController* ui = Screens();
    if (!ui)
        return;
    Panel* previous = ui->Previous();
    // previous can be this very screen after it was reopened over itself; backTo is used then,
    // too.
    ui->Open(previous && previous != this ? previous->screenType : backTo, 0.15f);
}

bool UIScreen::CloseOverCurrent() {
    UIController* ui = Screens();
    Panel* current = ui ? ui->Current() : nullptr;
    // Only applies while the current screen is hidden beneath this one. The manager's current and
    // previous stay unchanged.
    if (!current || current == this || current->IsShown())
        return false;
    Close();
    current->Open();
    return true;
}

void UIScreen::OnEnable() {
    // This can run before Build, so an OnShown that touches widgets should check IsBuilt, as
    // UIPopUp does.
    OnShown();
}

}  // namespace shell
