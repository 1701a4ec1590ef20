/*
 * Holds small widgets that mostly work alone: a roster row, link handling, a card turn, timed and
 * aligned effects, slider feedback, a scrolling material, a faction row and a swipe hint. Most are
 * driven from outside through OnEnable, which resets or applies state, and Update, which advances
 * it. Pointers to other widgets are set by their owners, and many are checked before use because
 * they may be missing.
 */
#include "shell/widgets/SmallWidgets.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Input.h"
#include "engine/core/Time.h"
#include "engine/gfx/Sprites.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "model/cards/BaseCard.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/menu/Prompts.h"
#include "model/player/PlayerController.h"
#include "model/store/KeyValueStore.h"
#include "shell/GameContext.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/UITutorial.h"
#include "shell/boot/DataPictures.h"

namespace shell {

namespace {

engine::Text* RowLabel(engine::Widget* row, const char* name, float x, float width, engine::HAlign align) {
    engine::Text* t = Style::Label(row, name, engine::FontFace::Sans, Style::secondarySize, engine::Color::white);
    // Anchor and pivot share the row's left middle, so x is the label's left edge and the text is
    // centred vertically.
    t->anchorMin = t->anchorMax = t->pivot = {0, 0.5f};
    t->anchoredPosition = {x, 0};
    t->sizeDelta = {width, 60};
    t->hAlign = align;
    t->wrap = false;
    t->shrinkToFit = true;
    t->minFontSize = Style::captionSize;
    return t;
}

}  // namespace

// ---- UIRLine ----

UIRLine::UIRLine() {
    anchorMin = {0, 0};
    anchorMax = {1, 0};
    pivot = {0.5f, 0};
    sizeDelta = {0, 72};
    // The columns span 12 to 108, 132 to 692 and 708 to 996, so long names shrink instead of
    // running into the type.
    number = RowLabel(this, "Number", 12, 96, engine::HAlign::Right);
    cardname = RowLabel(this, "Name", 132, 560, engine::HAlign::Left);
    cardname->face = engine::FontFace::CondensedBold;
    type = RowLabel(this, "Type", 708, 288, engine::HAlign::Left);
    // White from the start, so that the first ColorWhite finds nothing to change.
}

void UIRLine::Fill(int index, const model::WrestlerBaseCard& c, const model::PlayerController& player) {
    // Owned wrestlers show in white, the others in dgray. The index counts from zero, so row 0 is
    // numbered 1.
    if (player.IsOwned(c.id))
        ColorWhite();
    else
        ColorBlack();
    number->SetText(std::to_string(index + 1));
    cardname->SetText(c.name);
    type->SetText(model::menu::RosterStatus(c));
}

void UIRLine::Recolour(engine::Color c) {
    // The number's colour stands for all three labels, which holds only while they are recoloured
    // together. Colouring one label elsewhere would make this skip a needed change.
    if (number->color == c)
        return;
    for (engine::Text* t : {number, cardname, type})
        t->color = c;
}

void UIRLine::ColorWhite() {
    Recolour(engine::Color::white);
}
void UIRLine::ColorBlack() {
    Recolour(dgray);
}
void UIRLine::ColorGray() {
    Recolour(gray);
}

// ---- UILink ----

void UILink::Attach(engine::Text& label) {
    // The id of the clicked link is itself the URL to open.
    label.onLinkClicked = [](const std::string& id) { Open(id); };
}

bool UILink::Open(const std::string& id) {
    if (!engine::Platform::IsOpenableURL(id))
        return false;
    return engine::Platform::OpenURL(id);
}

// ---- Placeholder ----

void Placeholder::TurnTo(float degrees, bool showBack) {
    if (!cardImage)
        return;
    // Starts from the present tilt, so a turn begun in the middle of another goes on without a
    // jump.
    from = cardImage->tiltY;
    to = degrees;
    elapsed = 0;
    turning = true;
    showing = showBack;
    switched = false;
}

void Placeholder::Reset() {
    // Stops the turn first; otherwise the next Update would overwrite the zero tilt.
    turning = false;
    if (cardImage)
        cardImage->tiltY = 0;
    if (back)
        back->SetActive(false);
}

void Placeholder::Update(float dt) {
    if (!turning || !cardImage)
        return;
    elapsed += dt;
    // Capped at 1, so a late frame lands exactly on the target instead of overshooting it.
    const float t = std::min(1.f, elapsed / kDuration);
    cardImage->tiltY = from + (to - from) * t;
    // The back appears (or goes) once the turn is 35 % done.
    if (!switched && t >= 0.35f) {
        // Makes the switch happen once per turn. From 0 to 180 degrees it falls at 63 degrees or
        // the first frame after, and a frame that jumps straight to the end still makes it.
        switched = true;
        if (back)
            back->SetActive(showing);
    }
    if (t >= 1)
        turning = false;
}

// ---- Disabler ----

void Disabler::OnEnable() {
    // Refilled on each enabling, so the effect can be shown again after it has switched itself
    // off.
    left = kLife;
    // The root of the tree this effect lives in.
    engine::Widget* root = this;
    while (root->Parent())
        root = root->Parent();
    // If no widget of this name is found, the effect keeps the position it had.
    if (engine::Widget* versus = root->FindDescendant("Versus")) {
        if (Parent()) {
            const engine::Vec2 at = Parent()->CanvasToLocal(versus->CanvasCenter());
            // In a parent 1000 wide with the anchor at 0.5, a local x of 700 becomes 700 - 500 =
            // 200.
            const engine::Vec2 size = Parent()->RectSize();
            // Local point of the parent's rectangle into an anchored position from the anchor.
            anchoredPosition = {at.x - size.x * anchorMin.x, at.y - size.y * anchorMin.y};
        }
    }
}

void Disabler::Update(float dt) {
    left -= dt;
    if (left <= 0)
        SetActive(false);
}

// ---- PariclesBack ----

void PariclesBack::Update(float) {
    if (!pivot || !logo || !logo->Parent())
        return;
    // Recomputed each frame, so the logo follows the pivot even when the two have different
    // parents.
    const engine::Vec2 at = logo->Parent()->CanvasToLocal(pivot->CanvasCenter());
    const engine::Vec2 size = logo->Parent()->RectSize();
    logo->anchoredPosition = {at.x - size.x * logo->anchorMin.x, at.y - size.y * logo->anchorMin.y};
}

void PariclesBack::OnValueChanged(const engine::Slider& slider) {
    const int v = static_cast<int>(slider.Value());
    // The value was cut to a whole number, so 2.9 picks entry 2. A value outside the list leaves
    // the colours as they were.
    if (v >= 0 && static_cast<size_t>(v) < colors.size()) {
        if (description)
            description->color = colors[static_cast<size_t>(v)];
        if (turn)
            turn->color = colors[static_cast<size_t>(v)];
    }
    if (turn)
        turn->SetText("<color>Change FAN STATUS to:</color> Tweener");
}

void PariclesBack::OnStatusChanged(const engine::Slider& slider) {
    const int v = static_cast<int>(slider.Value());
    // The value indexes the list directly, so statuses must be in the slider's order.
    if (status && v >= 0 && static_cast<size_t>(v) < statuses.size())
        status->SetText("Change STATUS to: " + statuses[static_cast<size_t>(v)]);
}

// ---- AddSegment ----

void AddSegment::OnEnable() {
    // Enabling runs before disabling, so a widget in both lists ends up inactive.
    for (engine::Widget* w : enable) {
        if (w && !w->ActiveSelf())
            w->SetActive(true);
    }
    for (engine::Widget* w : disable) {
        if (w && w->ActiveSelf())
            w->SetActive(false);
    }
}

// ---- Offset ----

void Offset::Update(float) {
    // Computed from the clock rather than added up per frame, so frame rate does not affect the
    // speed: at 5 seconds the offset is -0.5.
    if (material)
        material->uvOffset = {0, static_cast<float>(-0.1 * engine::Time::Now())};
}

// ---- FactionMember ----

FactionMember::FactionMember(GameContext& context_) : context(context_) {
    anchorMin = {0, 0};
    anchorMax = {1, 0};
    pivot = {0.5f, 0};
    sizeDelta = {0, Style::buttonHeight};
    wrestler = Style::SecondaryButton(this, "Wrestler", "");
    wrestler->Stretch(0, 6, 0, 6);
    wrestler->AddListener([this] { OpenCard(); });
    // Null if the button has no Text at that path.
    label = dynamic_cast<engine::Text*>(wrestler->FindPath("Label"));
}

void FactionMember::OpenCard() {
    if (context.session.isTutorial || !context.ui)
        return;
    Panel* factions = context.ui->GetScreen(ScreenType::Factions);
    Panel* cards = context.ui->GetScreen(ScreenType::CardView);
    // Both panels are looked up before either changes, so a missing one does not leave the faction
    // screen closed with nothing in its place.
    if (!factions || !cards)
        return;
    factions->Close(0.15f);
    cards->Open(0.15f);
    // Runs after the card screen has been told to open, and passes the id this row holds at the
    // time of the press.
    if (switchToSelected)
        switchToSelected(id);
}

// ---- ScrollTutorial ----

ScrollTutorial::ScrollTutorial(GameContext& context_) : context(context_) {
    // The hint: a pill with arrows that swings the way the list moves.
    sprite = Add<engine::Image>("Hand", [](engine::Image& img) {
        img.Place({0.5f, 0.5f}, {0, 0}, {360, 96});
        img.sprite = engine::Sprites::RoundedRect(48);
        img.type = engine::Image::Type::Sliced;
        img.color = engine::Color(0.05f, 0.07f, 0.13f, 0.85f);
        img.raycastTarget = false;
        img.SetActive(false);
    });
    Style::Label(sprite, "Label", engine::FontFace::SansBold, Style::secondarySize, Style::text,
                 "\u25C0  SWIPE  \u25B6")
        ->Stretch();
}

bool ScrollTutorial::Applies() const {
    const Panel* current = context.ui ? context.ui->Current() : nullptr;
    // Without a store the tutorial counts as unfinished, so the hint applies. Once it is finished,
    // the hint remains only for the shop.
    const bool complete = context.store && context.store->GetBool(model::player_keys::kIsTutorialComplete, false);
    return !complete || (current && current->screenType == ScreenType::Shop);
}

void ScrollTutorial::OnEnable() {
    sprite->SetActive(false);
    // Each enabling forgets earlier taps and goes back to the 3 second wait.
    delay = 3;
    timer = engine::Time::RealtimeSinceStartup() + 3;
    swing = 0;
}

void ScrollTutorial::Tap() {
    // Only a tap that dismisses a visible hint lengthens the wait: 3 seconds become 6, then 9. A
    // tap while it is hidden just restarts the current wait.
    if (sprite->ActiveSelf())
        delay += 3;
    sprite->SetActive(false);
    timer = engine::Time::RealtimeSinceStartup() + delay;
}

void ScrollTutorial::Update(float dt) {
    if (!Applies()) {
        // Switches off the whole widget, not just the hint, so it has to be enabled again to come
        // back.
        SetActive(false);
        return;
    }
    // Handled before the timer check, so a tap in the frame the wait runs out postpones the hint.
    if (engine::Input::PointerDown())
        Tap();
    if (!sprite->ActiveSelf() && engine::Time::RealtimeSinceStartup() >= timer)
        sprite->SetActive(true);
    if (sprite->ActiveSelf()) {
        // Back and forth across the list with sine easing, two seconds each way.
        swing += dt;
        // Phase runs from 0 to 2 and t folds it back: at swing 1 and 3, t is 0.5 and x is 0; at
        // swing 2, t is 1 and x is -240.
        const float phase = std::fmod(swing, 4.f) / 2.f;
        const float t = phase <= 1 ? phase : 2 - phase;
        const float eased = 0.5f - 0.5f * std::cos(t * 3.14159265f);
        sprite->anchoredPosition.x = 240 - 480 * eased;
    }
}

}  // namespace shell
