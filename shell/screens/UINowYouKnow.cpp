/*
 * Shows catalogue tips one at a time and lets the player page through them. OnShown picks a
 * starting tip, Forward and Backward ask the model for the neighbouring index, and all three
 * finish in Display, which writes the tip and page labels. currentNYK is the shared state, so a
 * later visit resumes at the tip last shown.
 */
#include "shell/screens/UINowYouKnow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/core/Random.h"
#include "model/menu/Prompts.h"
#include "shell/GameContext.h"
#include "shell/Style.h"
#include "shell/UITutorial.h"

namespace shell {

UINowYouKnow::UINowYouKnow(GameContext& context_)
    : UIScreen(context_, ScreenType::NowYouKnow, "NOW YOU KNOW", ScreenType::Main) {}

void UINowYouKnow::BuildContent() {
    body->SetActive(false);
    engine::Panel* card = Add<engine::Panel>("Card", [](engine::Panel& p) {
        p.Place({0.5f, 0}, {0, 320}, {984, 960});
        p.color = Style::panel;
    });
    Style::Label(card, "Heading", engine::FontFace::SansBold, Style::secondarySize, Style::gold, "DID YOU KNOW?")
        ->Place({0.5f, 0}, {0, 48}, {888, 60});
    text = Style::Label(card, "Text", engine::FontFace::Sans, Style::bodySize, Style::text);
    text->Stretch(48, 140, 48, 48);
    text->shrinkToFit = true;
    text->minFontSize = Style::secondarySize;
    page = Style::Label(this, "Page", engine::FontFace::CondensedBold, Style::bodySize, Style::muted);
    page->Place({0.5f, 0}, {0, 1320}, {300, 120});
    backward = Style::SecondaryButton(this, "Backward", "PREVIOUS");
    backward->Place({0, 0}, {48, 1320}, {330, Style::buttonHeight});
    backward->AddListener([this] { Backward(); });
    forward = Style::SecondaryButton(this, "Forward", "NEXT");
    forward->Place({1, 0}, {-48, 1320}, {330, Style::buttonHeight});
    forward->AddListener([this] { Forward(); });
}

void UINowYouKnow::OnShown() {
    const int count = static_cast<int>(context.catalogue.nyks.size());
    // An index of -1 means no tip has been chosen yet; later showings skip the draw and keep the
    // player's place.
    if (currentNYK < 0 && count > 0)
        currentNYK = context.session.isTutorial ? 0 : model::Random::Range(0, count);
    Display();
}

void UINowYouKnow::Display() {
    const auto& tips = context.catalogue.nyks;
    const int count = static_cast<int>(tips.size());
    // Returns before the clamp, which would get an upper bound of -1, below its lower bound of 0;
    // std::clamp does not allow that.
    if (count == 0) {
        text->SetText("");
        page->SetText("");
        return;
    }
    // Keeps the index inside the list before it is used: with 12 tips, 12 becomes 11 and -1
    // becomes 0.
    currentNYK = std::clamp(currentNYK, 0, count - 1);
    text->SetText(tips[static_cast<size_t>(currentNYK)]);
    page->SetText(model::menu::TipPage(currentNYK, count));
}

void UINowYouKnow::Forward() {
    currentNYK = model::menu::NextTip(currentNYK, static_cast<int>(context.catalogue.nyks.size()));
    Display();
}

void UINowYouKnow::Backward() {
    currentNYK = model::menu::PreviousTip(currentNYK, static_cast<int>(context.catalogue.nyks.size()));
    Display();
}

}  // namespace shell
