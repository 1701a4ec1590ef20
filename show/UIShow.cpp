/*
 * Plays a show segment by segment: a panel slides in, the events of a SegmentPlayback are animated
 * on a card table, the panel slides out, and after the last segment the results open. Update sets
 * up each segment and watches the panel's state, while the routine PlaySegmentAnimations draws the
 * events and asks the panel to close. The two meet in setupSerial and playedSerial, which tell the
 * routine that a new set-up is waiting, and in the animator states Shown and OffscreenUp.
 * ProcessSegment must have made the playback before cards can be laid out.
 */
#include "show/UIShow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Animate.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/cards/BaseCard.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/show/Show.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/boot/DataPictures.h"
#include "show/UIResult.h"
#include "show/UIResultDisplay.h"

namespace shell {

namespace {

using engine::Color;
using engine::FontFace;
using engine::HAlign;
using engine::Text;
using engine::VAlign;
using engine::WaitForSeconds;
using engine::WaitUntil;
using model::playback::DisplayText;
using model::playback::Event;
using T = model::Segment::SegmentType;
using K = Event::Kind;

// Spots are given in these table units. Half the width, 540, is where the right half begins, and
// it is taken off the x of each card that sits there.
constexpr float kTableWidth = 1080;
constexpr float kTableHeight = 1060;
constexpr float kPanelTravel = 1920;
constexpr float kSlide = 0.3f;
constexpr Color kYellow{1.0f, 0.922f, 0.016f, 1.0f};
constexpr Color kPulse{1.0f, 0.35f, 0.3f, 1.0f};
constexpr int kViolentClips = 4;

struct Spot {
    float x = 0, y = 0, w = 0, h = 0;
};

// Where position p sits on the table (centre and size) for the segment type; w 0 for a position the
// type does not use.
Spot PlaceOf(T type, int p) {
    const auto at = [&](std::initializer_list<std::pair<int, Spot>> places) {
        for (const auto& [pos, place] : places) {
            if (pos == p)
                return place;
        }
        return Spot{};
    };
    switch (type) {
        case T::MATCH:
            // In the match lists position 12 is where VS stands, and ProcessSegment centres the
            // label on it. In the mic spot, skit and battle royal lists 12 is an ordinary card
            // place.
            return at({{2, {270, 520, 340, 476}}, {8, {810, 520, 340, 476}}, {12, {540, 520, 150, 150}}});
        case T::MATCH3:
            return at({{2, {200, 380, 290, 406}}, {8, {880, 380, 290, 406}}, {14, {540, 760, 290, 406}},
                       {12, {540, 380, 130, 130}}});
        case T::TAG_MATCH:
            return at({{0, {135, 520, 230, 322}}, {4, {380, 520, 230, 322}}, {6, {700, 520, 230, 322}},
                       {10, {945, 520, 230, 322}}, {12, {540, 520, 90, 90}}});
        case T::TAG2_MATCH:
            return at({{0, {135, 520, 230, 322}}, {4, {380, 520, 230, 322}}, {6, {810, 520, 300, 420}},
                       {12, {560, 520, 90, 90}}});
        case T::TAG3_MATCH:
            return at({{0, {135, 330, 220, 308}}, {4, {380, 330, 220, 308}}, {2, {258, 720, 220, 308}},
                       {6, {700, 330, 220, 308}}, {10, {945, 330, 220, 308}}, {8, {822, 720, 220, 308}},
                       {12, {540, 520, 90, 90}}});
        case T::MIC_SPOT:
            return at({{0, {120, 760, 196, 274}}, {4, {330, 760, 196, 274}}, {12, {540, 760, 196, 274}},
                       {6, {750, 760, 196, 274}}, {10, {960, 760, 196, 274}}});
        case T::SKIT:
            return at({{0, {95, 760, 170, 238}}, {4, {273, 760, 170, 238}}, {12, {451, 760, 170, 238}},
                       {14, {629, 760, 170, 238}}, {6, {807, 760, 170, 238}}, {10, {985, 760, 170, 238}}});
        case T::BATTLE_ROYAL_10:
        case T::BATTLE_ROYAL_20:
            return at({{0, {190, 190, 220, 308}}, {12, {540, 190, 220, 308}}, {6, {890, 190, 220, 308}},
                       {2, {190, 530, 220, 308}}, {14, {540, 530, 220, 308}}, {8, {890, 530, 220, 308}},
                       {4, {190, 870, 220, 308}}, {16, {540, 870, 220, 308}}, {10, {890, 870, 220, 308}}});
    }
    return Spot{};
}

// The card position a winner mark sits over.
int MarkPosition(T type, int mark) {
    if (type == T::BATTLE_ROYAL_10 || type == T::BATTLE_ROYAL_20)
        return model::playback::StepPositions(type)[static_cast<size_t>(mark)];
    // Marks 7 and 8 have no card and give -1, which AnimateEvent passes over. MATCH and MATCH3 use
    // other places for two marks: mark 1 gives 2 instead of 4, and mark 4 gives 8 instead of 10.
    static const int positions[9] = {0, 4, 2, 6, 10, 8, 14, -1, -1};
    if (type == T::MATCH || type == T::MATCH3) {
        if (mark == 1)
            return 2;
        if (mark == 4)
            return 8;
    }
    return positions[mark];
}

// Positions 0 to 5 sway with the left half, 6 to 11 with the right; the rest stay on the table.
int HalfOf(int position) {
    return position < 6 ? 0 : position < 12 ? 1 : 2;
}

Color OutlineColour(model::playback::Outline o) {
    switch (o) {
        case model::playback::Outline::Blue:
            return Color::Rgb(0x3D7BFF);
        case model::playback::Outline::Red:
            return Color{1, 0, 0, 1};
        case model::playback::Outline::Black:
            return Color::black;
        case model::playback::Outline::Yellow:
            break;
    }
    return kYellow;
}

const char* CrowdClip(model::playback::Crowd c, bool fast) {
    switch (c) {
        case model::playback::Crowd::Good:
            return fast ? "effects/fastGood" : "effects/good";
        case model::playback::Crowd::Bad:
            return fast ? "effects/fastBad" : "effects/bad";
        case model::playback::Crowd::Mixed:
            break;
    }
    return fast ? "effects/fastMixed" : "effects/mixed";
}

}  // namespace

// The screen's title stays hidden: each segment shows its own above the table.
UIShow::UIShow(GameContext& context) : UIScreen(context, ScreenType::Show, "TONIGHT", ScreenType::ShowSetup) {}

void UIShow::BuildContent() {
    body->SetActive(false);
    titleLabel->SetActive(false);

    segmentPanel = Add<engine::Widget>("SegmentPanel");
    segmentPanel->Stretch(0, Style::hudHeight, 0, 0);

    // The panel slides in from below and out at the top; the closing slide is shorter than the
    // step routine's 0.5 s pause.
    segmentAnim = segmentPanel->Add<engine::Animator>("SegmentAnim");
    const auto y = [this](float v) { segmentPanel->anchoredPosition.y = v; };
    segmentAnim->AddState({"OffscreenDown", 1, true, [y] { y(kPanelTravel); }, {}, {}});
    // The slide in starts fast and slows down: at t = 0.5, e is 1 - 0.5 * 0.5 = 0.75, which leaves
    // the panel 1920 * 0.25 = 480 short of its place. The cap on t keeps a late frame from
    // overshooting.
    segmentAnim->AddState({"SlideIn", kSlide, false, {}, {}, [y](float t) {
                               const float e = 1 - (1 - std::min(t, 1.f)) * (1 - std::min(t, 1.f));
                               y(kPanelTravel * (1 - e));
                           }});
    segmentAnim->AddState({"Shown", 1, true, [y] { y(0); }, {}, {}});
    segmentAnim->AddState({"SlideOut", kSlide, false, {}, {}, [y](float t) { y(-kPanelTravel * std::min(t, 1.f)); }});
    segmentAnim->AddState({"OffscreenUp", 1, true, [y] { y(-kPanelTravel); }, {}, {}});
    using C = engine::Animator::Condition;
    segmentAnim->AddTransition({"OffscreenDown", "SlideIn", {{"Open", C::Kind::IfTrue, 0}, {"Closing", C::Kind::IfFalse, 0}}});
    // Lets a segment skipped before its panel has moved go straight to OffscreenUp, the state
    // Update waits for before it turns to the next segment.
    segmentAnim->AddTransition({"OffscreenDown", "OffscreenUp", {{"Closing", C::Kind::IfTrue, 0}}});
    segmentAnim->AddTransition({"SlideIn", "SlideOut", {{"Closing", C::Kind::IfTrue, 0}}});
    segmentAnim->AddTransition({"SlideIn", "Shown", {}, true, 1});
    segmentAnim->AddTransition({"Shown", "SlideOut", {{"Closing", C::Kind::IfTrue, 0}}});
    segmentAnim->AddTransition({"SlideOut", "OffscreenUp", {}, true, 1});

    segmentTitle = Style::Label(segmentPanel, "SegmentTitle", FontFace::SansBold, Style::headingSize, Style::text);
    segmentTitle->Place({0.5f, 0}, {0, 36}, {1000, 80});
    segmentTitle->hAlign = HAlign::Center;
    segmentTitle->vAlign = VAlign::Middle;
    segmentTitle->wrap = false;
    segmentTitle->shrinkToFit = true;
    segmentTitle->minFontSize = Style::secondarySize;

    table = segmentPanel->Add<engine::Widget>("Table");
    table->Place({0.5f, 0}, {0, 130}, {kTableWidth, kTableHeight});
    spotlight = table->Add<engine::Panel>("Spotlight", [](engine::Panel& p) {
        p.Place({0.5f, 0.5f}, {0, -60}, {900, 900});
        p.radius = 450;
        p.color = Color{1, 0.95f, 0.75f, 0.14f};
        p.shadow = false;
    });
    floor = table->Add<engine::Panel>("Floor", [](engine::Panel& p) {
        p.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1});
        p.sizeDelta = {-48, kTableHeight / 2};
        p.color = Color::Rgb(0x2A3566);
        p.radius = 36;
    });
    rope = table->Add<engine::Panel>("Rope", [](engine::Panel& p) {
        p.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1});
        p.sizeDelta = {-96, 150};
        p.color = Color{0.85f, 0.15f, 0.2f, 0.35f};
        p.radius = 12;
        p.shadow = false;
    });
    segmentCardImage = table->Add<engine::Image>("SegmentCard");
    segmentCardImage->Place({0.5f, 0}, {0, 40}, {300, 420});
    segmentCardImage->preserveAspect = true;

    leftSide = table->Add<engine::Widget>("LeftSide");
    leftSide->Place({0, 0}, {0, 0}, {kTableWidth / 2, kTableHeight});
    rightSide = table->Add<engine::Widget>("RightSide");
    rightSide->Place({0, 0}, {kTableWidth / 2, 0}, {kTableWidth / 2, kTableHeight});

    for (int p = 0; p < model::playback::kPositions; ++p) {
        // The parent decides whether a card moves when Update shifts the halves, and it sets the
        // origin from which ShowCards measures the card's x.
        engine::Widget* parent = HalfOf(p) == 0 ? leftSide : HalfOf(p) == 1 ? rightSide : table;
        CardView& v = cards[static_cast<size_t>(p)];
        v.root = parent->Add<engine::Widget>("Card" + std::to_string(p));
        v.root->Pivot({0.5f, 0.5f});
        v.highlight = v.root->Add<engine::Panel>("Highlight");
        v.highlight->Stretch(-10, -10, -10, -10);
        v.highlight->color = Color::clear;
        v.highlight->shadow = false;
        v.highlight->radius = 20;
        auto* back = v.root->Add<engine::Panel>("Back");
        back->Stretch();
        back->color = Style::secondaryButton;
        back->radius = 16;
        v.image = v.root->Add<engine::Image>("Art");
        v.image->Stretch(4, 4, 4, 4);
        v.image->preserveAspect = true;
        v.initial = Style::Label(v.root, "Name", FontFace::CondensedBold, Style::secondarySize, Style::text);
        v.initial->Stretch(8, 8, 8, 8);
        v.initial->hAlign = HAlign::Center;
        v.initial->vAlign = VAlign::Bottom;
        v.bar = v.root->Add<engine::Panel>("Bar");
        v.bar->Anchors({0, 1}, {1, 1}).Pivot({0.5f, 0});
        v.bar->anchoredPosition = {0, 10};
        v.bar->sizeDelta = {0, 30};
        v.bar->color = Color::Rgb(0x0E1220);
        v.bar->radius = 15;
        v.bar->shadow = false;
        v.bar->edge = 0;
        v.barFill = v.bar->Add<engine::Panel>("Fill");
        // The fill grows from the left: RefreshBar changes only its width, and the inset of 3 set
        // here matches the 6 it takes off the card's width.
        v.barFill->Anchors({0, 0}, {0, 1}).Pivot({0, 0.5f});
        v.barFill->sizeDelta = {0, -6};
        v.barFill->anchoredPosition = {3, 0};
        v.barFill->color = Style::cash;
        v.barFill->radius = 12;
        v.barFill->shadow = false;
        v.barFill->edge = 0;
        v.value = Style::Label(v.bar, "Value", FontFace::CondensedBold, 26, Style::text);
        v.value->Stretch();
        v.value->hAlign = HAlign::Center;
        v.value->vAlign = VAlign::Middle;
        v.value->wrap = false;
        v.root->SetActive(false);
    }
    versusIcon = Style::Label(table, "Versus", FontFace::SansBold, 72, Style::gold, "VS");
    versusIcon->hAlign = HAlign::Center;
    versusIcon->vAlign = VAlign::Middle;
    versusIcon->wrap = false;
    for (int m = 0; m < model::playback::kWinnerMarks; ++m) {
        Text* mark = Style::Label(table, "Winner" + std::to_string(m), FontFace::SansBold, Style::secondarySize,
                                  Color::Rgb(0x0E1220), "WINNER");
        mark->hAlign = HAlign::Center;
        mark->vAlign = VAlign::Middle;
        mark->wrap = false;
        auto* badge = mark->Add<engine::Panel>("Badge");
        badge->Stretch(-12, -6, -12, -6);
        badge->color = Style::gold;
        badge->radius = 24;
        badge->shadow = false;
        mark->SetActive(false);
        winnerImages[static_cast<size_t>(m)] = mark;
    }

    cardValues = Style::Label(segmentPanel, "CardValues", FontFace::SansBold, 64, Style::text);
    cardValues->Place({0.5f, 0}, {80, 1210}, {760, 250});
    cardValues->hAlign = HAlign::Center;
    cardValues->vAlign = VAlign::Middle;
    cardValues->lineSpacing = 0.9f;
    resultTag = Style::Label(segmentPanel, "ResultTag", FontFace::Condensed, Style::secondarySize, Style::muted);
    resultTag->Place({0, 0}, {36, 1210}, {220, 250});
    resultTag->vAlign = VAlign::Middle;
    resultOutput = segmentPanel->Add<engine::Panel>("ResultOutput", [](engine::Panel& p) {
        p.Place({0.5f, 0}, {0, 1470}, {520, 110});
        p.color = Style::panel;
    });
    ratingsImage = resultOutput->Add<StarBar>("Stars");
    ratingsImage->Place({0.5f, 0.5f}, {0, 0}, {250, 64});
    ratingsImage->scale = {1.3f, 1.3f};

    skip = Style::SecondaryButton(this, "Skip", "SKIP");
    skip->Place({1, 1}, {-3 * Style::unit, -3 * Style::unit}, {300, Style::buttonHeight});
    skip->AddListener([this] { ChangeSegment(); });
}

bool UIShow::SegmentOpen() const {
    return segmentAnim && segmentAnim->IsInState("Shown");
}

bool UIShow::SegmentDone() const {
    return segmentAnim && segmentAnim->IsInState("OffscreenUp");
}

// Puts the counters and pointers back so that a show watched before begins again at segment 0.
// Setting playedSerial to setupSerial marks earlier set-ups as played, so the routine waits until
// Update has run ProcessSegment anew. Routines from the last visit are stopped before the new one
// starts, or two would draw events at once.
void UIShow::OnShown() {
    context.sound.PlayBattle();
    leftSide->sizeDelta.x = 320 * aspect;
    rightSide->sizeDelta.x = 320 * aspect;
    segmentNum = 0;
    eventsDone = 0;
    valuesSet = false;
    showingSegment = false;
    playback.reset();
    segment.reset();
    playedSerial = setupSerial;
    ResetSegment();
    engine::Routines::StopAll(this);
    // Without a show there is nothing to play: the skip button leaves for the results.
    if (!show || show->segments.empty())
        return;
    engine::Routines::Start(this, PlaySegmentAnimations(false));
}

// Clears the last segment's display and parks the panel below the screen. The table stays
// transparent until Update finds the panel Shown, because the cards are laid out only then.
void UIShow::ResetSegment() {
    table->alpha = 0;
    spotlight->SetActive(false);
    leftSide->anchoredPosition = {0, 0};
    rightSide->anchoredPosition = {kTableWidth / 2, 0};
    versusIcon->rotation = 0;
    for (auto& v : cards) {
        // A scale tween still running would overwrite the scale set next, so it is killed first.
        engine::Tweens::KillTarget(v.root);
        v.root->scale = {1, 1};
        v.root->SetActive(false);
        v.highlight->color = Color::clear;
    }
    for (Text* mark : winnerImages)
        mark->SetActive(false);
    cardValues->SetText("");
    resultTag->SetText("");
    resultOutput->SetActive(false);
    // Both flags have to be off before the jump to OffscreenDown; a Closing left on would send the
    // panel straight to OffscreenUp, and the segment would count as done unseen.
    segmentAnim->SetBool("Open", false);
    segmentAnim->SetBool("Closing", false);
    segmentAnim->Play("OffscreenDown");
}

// Drives the segments frame by frame. One frame does the set-up, the following ones only watch the
// panel, and OffscreenUp leads to the next set-up a frame later or, after the last segment, to the
// results.
void UIShow::Update(float dt) {
    UIScreen::Update(dt);
    if (!show || show->segments.empty())
        return;
    if (SegmentOpen() || SegmentDone())
        table->alpha = 1;
    // showingSegment stays true after the last segment, so segmentNum, by then equal to the number
    // of segments, is not used as an index; OnShown resets both.
    if (!showingSegment) {
        ProcessSegment(show->segments[static_cast<size_t>(segmentNum)]);
        ShowSegment();
        showingSegment = true;
    } else if (SegmentDone()) {
        ++segmentNum;
        if (static_cast<size_t>(segmentNum) < show->segments.size()) {
            ResetSegment();
            showingSegment = false;
        } else {
            ChangeScreen();
            return;
        }
    }
    if (Sways() && playback) {
        const float target = playback->pushValue * aspect;
        const float x = leftSide->anchoredPosition.x;
        // Each frame covers a share of the remaining way: at 60 frames per second the step is 15 /
        // 60 = 0.25, so a target of 100 is approached as 25, 43.75 and so on. The cap of 1 makes a
        // frame longer than 1/15 s land on the target instead of beyond it.
        const float step = std::min(1.0f, dt * 15);
        const float moved = x + (target - x) * step;
        leftSide->anchoredPosition.x = moved;
        rightSide->anchoredPosition.x = kTableWidth / 2 + moved;
    }
}

// Update moves the halves only for segments that pass this test; for the others they stay where
// ProcessSegment put them.
bool UIShow::Sways() const {
    if (!segment)
        return false;
    const T t = segment->segmentType;
    return t != T::MIC_SPOT && t != T::SKIT && t != T::BATTLE_ROYAL_10 && t != T::BATTLE_ROYAL_20 &&
           !segment->isEliminationMatch;
}

// Looks for a battle picture first and falls back on the card picture of the same name. With
// neither, the image is hidden and the name over the plain back stands for the card. A null card
// or an id of 0 changes nothing, so the position keeps what it had.
void UIShow::SetArt(int position, const std::shared_ptr<model::BaseCard>& card) {
    CardView& v = cards[static_cast<size_t>(position)];
    if (!card || card->id == 0)
        return;
    auto sprite = DataPictures::Get("battle/" + card->FrontAnimationName());
    if (!sprite)
        sprite = DataPictures::Get("cards/" + card->FrontAnimationName());
    v.image->sprite = sprite;
    v.image->SetActive(sprite != nullptr);
    v.initial->SetText(card->name);
    v.hasArt = true;
}

// Sets one segment up: pictures, stage, VS, title and a new playback for the routine. A null
// segment leaves no playback, and the drawing methods do nothing without one.
void UIShow::ProcessSegment(const std::shared_ptr<model::Segment>& data) {
    segment = data;
    if (!segment) {
        playback.reset();
        return;
    }
    // Emptied first because SetArt leaves a position alone when its card is missing.
    for (auto& v : cards) {
        v.hasArt = false;
        v.image->sprite.reset();
        v.initial->SetText("");
    }
    playback = std::make_unique<model::playback::SegmentPlayback>(*segment, kViolentClips, aspect);
    // The changed number is what lets PlaySegmentAnimations past its wait, so it has to move with
    // every set-up, even if the same segment comes twice.
    ++setupSerial;
    const T type = segment->segmentType;
    const auto& positions = model::playback::StepPositions(type);
    const size_t count = type == T::BATTLE_ROYAL_10 || type == T::BATTLE_ROYAL_20
                             ? static_cast<size_t>(model::playback::kShownEntrants)
                             : positions.size();
    for (size_t i = 0; i < count; ++i) {
        const int slot = model::playback::CardSlot(type, static_cast<int>(i));
        if (slot >= 0 && static_cast<size_t>(slot) < segment->cards.size())
            SetArt(positions[i], segment->cards[static_cast<size_t>(slot)]);
    }
    const bool talk = type == T::MIC_SPOT || type == T::SKIT;
    versusIcon->SetActive(!talk && type != T::BATTLE_ROYAL_10 && type != T::BATTLE_ROYAL_20);
    const Spot vs = PlaceOf(type, 12);
    // Place measures from the top left corner here, so half of the 200 by 120 label is taken off
    // the centre: for MATCH, 540 and 520 become 440 and 460.
    versusIcon->Place({0, 0}, {vs.x - 100, vs.y - 60}, {200, 120});
    spotlight->SetActive(type == T::SKIT && !segment->cards.empty() && segment->cards[0] &&
                         segment->cards[0]->id == 289);
    // Ring: the floor and ropes for matches; the mic-spot or skit card over an empty stage otherwise.
    segmentCardImage->SetActive(talk);
    floor->SetActive(!talk);
    rope->SetActive(!talk);
    if (talk && !segment->cards.empty() && segment->cards[0]) {
        segmentCardImage->sprite = DataPictures::Get("cards/" + segment->cards[0]->FrontAnimationName());
        segmentCardImage->color = segmentCardImage->sprite ? Color::white : Style::panel;
    }
    const bool singles = type == T::MATCH || type == T::MATCH3;
    floor->sizeDelta.y = singles ? kTableHeight / 3.75f : kTableHeight / 2;
    rope->sizeDelta.y = aspect > 1 ? (singles ? 200.0f : 150.0f) : rope->sizeDelta.y;
    for (auto& v : cards) {
        // A skip stops the routines but not the tweens, so a flash from ColorCardImage may still
        // be running; it is killed before the picture is set back to white.
        engine::Tweens::KillTarget(v.image);
        v.image->color = Color::white;
    }
    leftSide->anchoredPosition = {0, 0};
    rightSide->anchoredPosition = {kTableWidth / 2, 0};
    valuesSet = true;
    std::string title = segment->segmentTitle;
    if (title.empty() && !segment->cards.empty() && segment->cards[0])
        title = segment->cards[0]->name;
    segmentTitle->SetText(title);
}

void UIShow::ShowSegment() {
    segmentAnim->SetBool("Open", true);
}

// Only sets a flag. The routine calls this after the last event and ChangeSegment on a skip;
// Update moves on once the panel has reached OffscreenUp.
void UIShow::CloseSegment() {
    segmentAnim->SetBool("Closing", true);
}

// LayOut comes first, since the visibility and values read below are the playback's. Cards get
// their size before RefreshBar runs, because the length of a bar is taken from the width of its
// card.
void UIShow::ShowCards() {
    if (!playback)
        return;
    playback->LayOut();
    const T type = segment->segmentType;
    for (int p = 0; p < model::playback::kPositions; ++p) {
        const Spot place = PlaceOf(type, p);
        CardView& v = cards[static_cast<size_t>(p)];
        if (place.w <= 0)
            continue;
        const float originX = HalfOf(p) == 1 ? kTableWidth / 2 : 0;
        // A card in the right half is measured from 540: position 8 of a MATCH, at x 810, lands at
        // 270 within rightSide. The pivot is set again after Place so that this point is the
        // card's centre and not its corner.
        v.root->Place({0, 0}, {place.x - originX, place.y}, {place.w, place.h});
        v.root->Pivot({0.5f, 0.5f});
        v.initial->fontSize = std::clamp(place.w / 7, 20.0f, Style::secondarySize);
    }
    ApplyVisibility();
    for (size_t i = 0; i < playback->currentValues.size(); ++i)
        RefreshBar(static_cast<int>(i));
}

void UIShow::ApplyVisibility() {
    if (!playback)
        return;
    for (int p = 0; p < model::playback::kPositions; ++p)
        cards[static_cast<size_t>(p)].root->SetActive(playback->visible[static_cast<size_t>(p)]);
}

// index counts the segment's step positions; StepPositions turns it into the table position whose
// bar is drawn.
void UIShow::RefreshBar(int index) {
    if (!playback || !segment)
        return;
    const auto& positions = model::playback::StepPositions(segment->segmentType);
    if (index < 0 || static_cast<size_t>(index) >= positions.size())
        return;
    CardView& v = cards[static_cast<size_t>(positions[static_cast<size_t>(index)])];
    const int value = playback->currentValues[static_cast<size_t>(index)];
    // The fill is full at 40 and stays full above it, while the label shows the real number. On a
    // card 340 wide, a value of 30 gives 0.75 * 334 = 250.5. A negative value leaves the fill at
    // width 0.
    const float width = v.root->sizeDelta.x - 6;
    v.barFill->sizeDelta.x = std::clamp(static_cast<float>(value) / 40.0f, 0.0f, 1.0f) * width;
    v.value->SetText(std::to_string(value));
}

void UIShow::UpdateDisplay(const std::string& text, DisplayText kind) {
    cardValues->SetText(text);
    // The pulse: a quick swell for a move, slower ones for crowd texts and the finisher.
    const float size = kind == DisplayText::Pulse ? 1.12f : kind == DisplayText::Slow ? 1.06f : 1.2f;
    const float time = kind == DisplayText::Pulse ? 0.12f : 0.25f;
    // The running pulse is killed before the new scale is set, otherwise two tweens would pull at
    // the text together.
    engine::Tweens::KillTarget(cardValues);
    cardValues->scale = {size, size};
    engine::Animate::Scale(cardValues, {1, 1}, time);
    // Texts of tweeners read in the two alignment colours.
    cardValues->SetGradient(text.find("MIXED") != std::string::npos, Color::Rgb(0x3D7BFF), Color::Rgb(0xE0403A));
    if (playback)
        resultTag->SetText("Rating\n<size=72><b>" + std::to_string(playback->GetCurrentCombinedRating()) + "</b></size>");
}

// Flashes to kPulse and back, 0.25 s each way. Starting from white keeps a flash that interrupts
// another from beginning at a half-way tint. A position outside the table, such as -1, flashes
// nothing.
void UIShow::ColorCardImage(int position) {
    if (position < 0 || position >= model::playback::kPositions)
        return;
    engine::Image* image = cards[static_cast<size_t>(position)].image;
    engine::Tweens::KillTarget(image);
    image->color = Color::white;
    engine::Animate::ColorTo(image, kPulse, 0.25f)->OnComplete([image] { engine::Animate::ColorTo(image, Color::white, 0.25f); });
}

// Leaves the outline and the 1.1 scale on; HighlightDisplay or the Bonus event has to take them
// off again.
void UIShow::Highlight(int position, Color outline) {
    if (position < 0 || position >= model::playback::kPositions)
        return;
    CardView& v = cards[static_cast<size_t>(position)];
    v.highlight->color = outline;
    engine::Tweens::KillTarget(v.root);
    engine::Animate::Scale(v.root, {1.1f, 1.1f}, 0.25f);
}

float UIShow::Sound(const std::string& clip) {
    return context.sound.PlaySound(clip);
}

// Takes 0.75 s in all: 0.25 s to swell, then 0.5 s, the first half of which the card spends
// shrinking back. A position outside the table draws nothing but takes the same time, so the pace
// of the steps holds.
engine::Routine UIShow::HighlightDisplay(int position) {
    Highlight(position, kYellow);
    co_await WaitForSeconds(0.25f);
    if (position >= 0 && position < model::playback::kPositions) {
        CardView& v = cards[static_cast<size_t>(position)];
        v.highlight->color = Color::clear;
        engine::Animate::Scale(v.root, {1, 1}, 0.25f);
    }
    co_await WaitForSeconds(0.5f);
}

// The outer loop has no end of its own; StopAll ends it, called from ChangeSegment, ChangeScreen
// or OnShown. With isSkip the routine does not open the panel itself, since the one in view is
// being closed and Update opens the next.
engine::Routine UIShow::PlaySegmentAnimations(bool isSkip) {
    if (!isSkip) {
        while (!playback)
            co_await WaitForSeconds(0.025f);
        ShowSegment();
    }
    for (;;) {
        // Each segment the frame driver sets up is played once: wait for the next one's set-up and its
        // open panel, however long the previous one took to close.
        co_await WaitUntil([this] { return playback && setupSerial != playedSerial && SegmentOpen(); });
        playedSerial = setupSerial;
        // The plain pointer stays good through the event loop: Update replaces the playback only
        // after the panel has reached OffscreenUp, and the panel is told to close only after this
        // loop or after ChangeSegment has stopped this routine.
        model::playback::SegmentPlayback* play = playback.get();
        for (Text* mark : winnerImages)
            mark->SetActive(false);
        ShowCards();
        resultOutput->SetActive(false);
        co_await WaitUntil([this] { return valuesSet; });
        for (;;) {
            // The event is kept outside the routine's frame: strings held in a routine's own frame do
            // not survive the compiler's move of the returned object.
            currentEvent = play->Next();
            ++eventsDone;
            if (currentEvent.kind == K::Done)
                break;
            // AnimateEvent works on a reference to currentEvent, so the next event may be fetched
            // only when this wait has ended.
            co_await AnimateEvent(currentEvent);
        }
        CloseSegment();
        co_await WaitForSeconds(closeWait);
    }
}

// Turns one event into sounds, text and movement and returns when the next may begin. wait is the
// pause the model gives for the event. Blink and Bonus take the time they have already spent off
// it, while Intro, Step and Speak time themselves by clips or by HighlightDisplay.
engine::Routine UIShow::AnimateEvent(const Event& ev) {
    const float wait = model::playback::WaitAfter(ev);
    switch (ev.kind) {
        // A clip holds the show for the time its sound call returns; without one the sound of
        // cards[0] is started and the next event follows at once.
        case K::Intro: {
            context.sound.TweenVolume(ev.volume);
            if (!ev.clip.empty()) {
                co_await WaitForSeconds(Sound("effects/" + ev.clip));
            } else if (segment && !segment->cards.empty() && segment->cards[0]) {
                Sound("cards/" + segment->cards[0]->SoundName());
            }
            break;
        }
        case K::Step:
            UpdateDisplay(ev.text, ev.display);
            ColorCardImage(ev.flash);
            if (ev.violent >= 0)
                Sound("effects/violent_" + std::to_string(ev.violent));
            RefreshBar(ev.index);
            co_await HighlightDisplay(ev.position);
            break;
        case K::Blink: {
            CardView& v = cards[static_cast<size_t>(ev.position)];
            // Three fades of 0.15 s fill the 0.45 s waited next. The tween is then killed and
            // alpha put back to 1 before the card is hidden, so a later card on this position does
            // not appear faded.
            engine::Animate::Fade(v.root, 0.2f, 0.15f)->SetLoops(3, engine::LoopType::Yoyo);
            co_await WaitForSeconds(0.45f);
            engine::Tweens::KillTarget(v.root);
            v.root->alpha = 1;
            v.root->SetActive(false);
            co_await WaitForSeconds(wait - 0.45f);
            break;
        }
        case K::Replace:
            // The new card is read two places on from the event's index, so index 0 takes
            // cards[2]; beyond the end of the list the old picture stays.
            if (segment && static_cast<size_t>(ev.index + 2) < segment->cards.size())
                SetArt(ev.position, segment->cards[static_cast<size_t>(ev.index + 2)]);
            ApplyVisibility();
            RefreshBar(ev.index);
            break;
        case K::EndElimination:
            for (size_t i = 0; i < playback->currentValues.size(); ++i)
                RefreshBar(static_cast<int>(i));
            break;
        // Nothing to draw here: Update reads pushValue every frame and moves the halves by itself.
        case K::Push:
            break;
        // The highlight is started beside this routine and not awaited, so it runs while the clip
        // plays. The slow form highlights twice, once for the wrestler's own sound and once for
        // the crowd's answer; the fast form goes straight to the crowd. A missing wrestler card
        // gives a wait of 0.
        case K::Speak: {
            engine::Routines::Start(this, HighlightDisplay(ev.position));
            if (!ev.fast) {
                const auto w = model::playback::GetWrestlerCard(*segment, ev.index);
                co_await WaitForSeconds(w ? Sound("cards/" + w->SoundName()) : 0.0f);
                engine::Routines::Start(this, HighlightDisplay(ev.position));
            }
            UpdateDisplay(ev.text, ev.display);
            co_await WaitForSeconds(Sound(CrowdClip(ev.crowd, ev.fast)));
            break;
        }
        case K::Finish:
            if (ev.hasWinners) {
                // A card sent to the centre aims at 540 in the left half and at 540 - 540 = 0 in
                // the right half, which is the same table point when the halves are not shifted.
                // Other cards move by s.x from where they stand. Only x changes, and CrowdReaction
                // relies on that.
                for (const auto& s : ev.slides) {
                    engine::Widget* root = cards[static_cast<size_t>(s.position)].root;
                    engine::Vec2 to = root->anchoredPosition;
                    if (s.toCentre) {
                        // To the middle of the screen, whichever half the card sits in.
                        const float originX = HalfOf(s.position) == 1 ? kTableWidth / 2 : 0;
                        to.x = kTableWidth / 2 - originX - (HalfOf(s.position) == 2 ? 0 : 0);
                    } else {
                        to.x += s.x;
                    }
                    engine::Animate::Move(root, to, 0.5f);
                }
                Sound(ev.draw ? "effects/lose" : "effects/finisher");
                UpdateDisplay(ev.text, ev.display);
            }
            co_await WaitForSeconds(wait);
            break;
        // The outlines come off after 0.35 s, just after the 0.25 s swell has ended, and the rest
        // of wait follows. Every card is reset, so nothing has to remember which ones were
        // highlighted.
        case K::Bonus:
            for (const auto& h : ev.highlights)
                Highlight(h.position, OutlineColour(h.outline));
            for (size_t i = 0; i < playback->currentValues.size(); ++i)
                RefreshBar(static_cast<int>(i));
            UpdateDisplay(ev.text, ev.display);
            Sound("effects/step");
            co_await WaitForSeconds(0.35f);
            for (auto& v : cards) {
                v.highlight->color = Color::clear;
                engine::Animate::Scale(v.root, {1, 1}, 0.2f);
            }
            co_await WaitForSeconds(wait - 0.35f);
            break;
        case K::FailPenalty:
            Sound("effects/step");
            UpdateDisplay(ev.text, ev.display);
            co_await WaitForSeconds(wait);
            break;
        case K::CrowdReaction:
            Sound(CrowdClip(ev.crowd, false));
            for (int mark : ev.marks) {
                const int position = MarkPosition(segment->segmentType, mark);
                if (position < 0 || !playback->visible[static_cast<size_t>(position)])
                    continue;
                const Spot p = PlaceOf(segment->segmentType, position);
                Text* m = winnerImages[static_cast<size_t>(mark)];
                // x is taken from where the card is now, as Finish may have slid it and its half
                // may have swayed; y still follows from the spot. For a MATCH that is 520 - 238 -
                // 40 = 242, so the 56 high badge reaches 16 over the card's top edge at 282.
                const float x = cards[static_cast<size_t>(position)].root->CanvasCenter().x -
                                table->CanvasBounds().x;
                m->Place({0, 0}, {x - 110, p.y - p.h / 2 - 40}, {220, 56});
                m->SetActive(true);
            }
            co_await WaitForSeconds(wait);
            break;
        case K::Stars:
            Sound("effects/transit");
            // The stars are filled before their panel appears, so the last segment's rating is not
            // seen first.
            ratingsImage->SetFill(ev.stars);
            resultOutput->SetActive(true);
            co_await WaitForSeconds(wait);
            break;
        case K::Done:
            break;
    }
}

// The running routine is stopped before the panel closes, because Update replaces the playback it
// points to once the slide is over. The fresh routine waits for the next set-up, and advancing
// segmentNum is left to Update.
void UIShow::ChangeSegment() {
    if (!show || show->segments.empty()) {
        ChangeScreen();
        return;
    }
    engine::Routines::StopAll(this);
    engine::Routines::Start(this, PlaySegmentAnimations(true));
    CloseSegment();
}

void UIShow::ChangeScreen() {
    UIController* ui = Screens();
    if (!ui)
        return;
    // A call that comes while the results are already in front does nothing, so they are not
    // opened and filled a second time.
    Panel* results = ui->GetScreen(ScreenType::ShowResults);
    if (results && results->ActiveSelf() && ui->Current() == results)
        return;
    engine::Routines::StopAll(this);
    // A show is paid out once: showing the playback of a paid show again only shows its results.
    const bool fresh = show && paidOut.lock() != show;
    // Recorded only after fresh has been worked out; the other way round every show would look
    // already paid.
    if (show)
        paidOut = show;
    ui->Open(ScreenType::ShowResults, 1);
    if (auto* screen = ui->GetScreenAs<UIResult>(ScreenType::ShowResults))
        screen->SetResultsData(fresh);
    context.sound.PlayMusic();
}

}  // namespace shell
