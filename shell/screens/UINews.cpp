/*
 * Builds a scrolling settings page and keeps its labels in step with the platform. BuildContent
 * stacks the sections at fixed heights inside the scroll content, and OnShown refreshes what can
 * change between visits: the support key and the highlighted quality button. The quality buttons
 * write to the platform and then call ShowQuality, which reads the level back instead of
 * remembering it. Update runs the timer that hides the copy notice.
 */
#include "shell/screens/UINews.h"

#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "shell/GameContext.h"
#include "shell/GameController.h"
#include "shell/SoundController.h"
#include "shell/Style.h"
#include "shell/widgets/RedeemBox.h"

namespace shell {

UINews::UINews(GameContext& context_) : UIScreen(context_, ScreenType::News, "SUPPORT & SETTINGS", ScreenType::Fed) {}

void UINews::BuildContent() {
    body->SetActive(false);
    scroll = Add<engine::ScrollView>("Scroll", [](engine::ScrollView& s) {
        s.Stretch(0, Style::hudHeight + 10 * Style::unit, 0, Style::buttonHeight + 6 * Style::unit);
    });
    engine::Widget* c = scroll->content;
    // Shared by the section headings, so they differ in name, text and height alone; y is measured
    // down from the top of the scroll content.
    auto heading = [&](const char* name, const char* text, float y) {
        Style::Label(c, name, engine::FontFace::SansBold, Style::secondarySize, Style::muted, text)
            ->Place({0.5f, 0}, {0, y}, {1008, 56});
    };
    heading("SupportHeading", "YOUR SUPPORT KEY", 0);
    engine::Panel* keyBox = c->Add<engine::Panel>("KeyBox", [](engine::Panel& p) {
        p.Place({0.5f, 0}, {0, 64}, {1008, 120});
        p.color = Style::secondaryButton;
        p.shadow = false;
    });
    supportKey = Style::Label(keyBox, "SupportKey", engine::FontFace::Mono, Style::captionSize, Style::text);
    supportKey->Stretch(24, 0, 24, 0);
    supportKey->shrinkToFit = true;
    supportKey->minFontSize = 20;
    copy = Style::SecondaryButton(c, "Copy", "COPY KEY");
    copy->Place({0, 0}, {36, 208}, {486, Style::buttonHeight});
    copy->AddListener([this] { CopyToClipboard(); });
    copied = Style::Label(c, "Copied", engine::FontFace::SansBold, Style::secondarySize, Style::cash, "Copied!");
    copied->Place({0, 0}, {558, 208}, {486, Style::buttonHeight});
    copied->SetActive(false);

    heading("RedeemHeading", "REDEEM A KEY", 372);
    redeemConfirm = c->Add<RedeemBox>("Redeem", context, model::menu::RedeemScreen::News);
    redeemConfirm->Place({0.5f, 0}, {0, 436}, {1008, 2 * Style::buttonHeight + 24});

    heading("QualityHeading", "GRAPHICS", 756);
    defaultQuality = Style::SecondaryButton(c, "DefaultQuality", "FULL QUALITY");
    defaultQuality->Place({0, 0}, {36, 820}, {486, Style::buttonHeight});
    defaultQuality->AddListener([this] { SetDefaultQuality(); });
    halfQuality = Style::SecondaryButton(c, "HalfQuality", "HALF QUALITY");
    halfQuality->Place({0, 0}, {558, 820}, {486, Style::buttonHeight});
    halfQuality->AddListener([this] { SetHalfQuality(); });

    soundSettings = context.sound.BuildSettings(c);
    soundSettings->anchoredPosition = {0, 1000};
    // The content ends where the sound settings end, so the scroll range follows their height:
    // settings 600 high give 1000 + 600 = 1600.
    c->sizeDelta.y = 1000 + soundSettings->sizeDelta.y;
}

void UINews::OnShown() {
    supportKey->SetText(context.game ? context.game->SupportKey() : "");
    copied->SetActive(false);
    ShowQuality();
}

// Copies the text on the label, which is empty when there was no game at the last showing.
// Pressing again while the notice is up restarts its two seconds.
void UINews::CopyToClipboard() {
    engine::Platform::SetClipboard(supportKey->GetText());
    copied->SetActive(true);
    copiedFor = 2;
}

// Skips the platform call when the level is already 2, but refreshes the colours either way.
void UINews::SetDefaultQuality() {
    if (engine::Platform::QualityLevel() != 2)
        engine::Platform::SetQualityLevel(2);
    ShowQuality();
}

void UINews::SetHalfQuality() {
    if (engine::Platform::QualityLevel() != 1)
        engine::Platform::SetQualityLevel(1);
    ShowQuality();
}

void UINews::ShowQuality() {
    // The level in use is marked in gold.
    const int level = engine::Platform::QualityLevel();
    // Pairs each button with its level, 2 for full and 1 for half. At another level neither label
    // is gold.
    for (auto [button, at] : {std::pair{defaultQuality, 2}, std::pair{halfQuality, 1}}) {
        if (auto* label = dynamic_cast<engine::Text*>(button->FindPath("Label")))
            label->color = level == at ? Style::gold : Style::text;
    }
}

void UINews::Update(float dt) {
    UIScreen::Update(dt);
    // Once the timer reaches zero or below, it stays idle until the next copy.
    if (copiedFor > 0) {
        copiedFor -= dt;
        if (copiedFor <= 0)
            copied->SetActive(false);
    }
}

}  // namespace shell
