/*
 * Turns a segment into a card of wrestler slots with a title, stars and text. AddResultDisplay
 * picks the subclass for the segment's type, sets the card's inputs and calls UpdateResultData,
 * which has the model build the contents and passes them to Build. Build asks the subclass only
 * for its grid through Layout and does all the placing itself, so the kinds differ in numbers
 * alone. The height is worked out last, from the rows and the text, so callers can stack a card
 * only after it has been filled.
 */
#include "show/UIResultDisplay.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/cards/BaseCard.h"
#include "model/catalogue/DataLoader.h"
#include "model/show/Show.h"
#include "shell/Style.h"
#include "shell/boot/DataPictures.h"

namespace shell {

namespace {

using engine::Color;
using engine::FontFace;
using engine::HAlign;
using engine::Text;
using engine::VAlign;
using model::results::ResultCard;
using model::results::Tint;
using Display = model::ResultCardTable::Display;

constexpr float kWidth = 1008;
constexpr Color kYellow{1.0f, 0.922f, 0.016f, 1.0f};

// White shares the final return with any value outside the enumeration.
Color ColourOf(Tint t) {
    switch (t) {
        case Tint::Yellow:
            return kYellow;
        case Tint::Red:
            return Color{1, 0, 0, 1};
        case Tint::White:
            break;
    }
    return Color::white;
}

Text* Caption(engine::Widget* parent, const std::string& name, float size, Color colour, FontFace face) {
    Text* t = Style::Label(parent, name, face, size, colour);
    t->hAlign = HAlign::Center;
    t->vAlign = VAlign::Middle;
    t->wrap = false;
    t->shrinkToFit = true;
    t->minFontSize = 18;
    return t;
}

}  // namespace

// Two identical rows of stars lie on top of each other, muted below and gold above. The gold row
// sits in a clipping widget, and narrowing that widget is what shows a partial rating.
StarBar::StarBar(std::string name) : Widget(std::move(name)) {
    sizeDelta = {300, 56};
    Text* empty = Add<Text>("Empty");
    empty->Stretch();
    empty->Style(FontFace::Sans, 52, Style::muted.WithAlpha(0.45f)).Align(HAlign::Left, VAlign::Middle);
    empty->wrap = false;
    empty->SetText("\u2605\u2605\u2605\u2605\u2605");
    filled = Add<engine::Widget>("Filled");
    filled->Anchors({0, 0}, {0, 1}).Pivot({0, 0.5f});
    filled->clipChildren = true;
    Text* gold = filled->Add<Text>("Gold");
    gold->Anchors({0, 0}, {0, 1}).Pivot({0, 0.5f});
    // The width is fixed rather than stretched, so the gold stars stay aligned with the muted ones
    // however narrow the clipping parent becomes.
    gold->sizeDelta = {300, 0};
    gold->Style(FontFace::Sans, 52, Style::gold).Align(HAlign::Left, VAlign::Middle);
    gold->wrap = false;
    gold->SetText("\u2605\u2605\u2605\u2605\u2605");
    dud = Add<Text>("Dud");
    dud->Stretch();
    dud->Style(FontFace::CondensedBold, 40, Style::loss).Align(HAlign::Center, VAlign::Middle);
    dud->SetText("DUD");
    // Must come after both filled and dud are created, because SetFill writes to them.
    SetFill(0);
}

void StarBar::SetFill(float f) {
    fill = std::clamp(f, 0.0f, 1.0f);
    // The five glyphs take about 5 x 0.92 of the size; the gold ones are cut to the fill.
    const float starsWidth = 5 * 52 * 0.92f;
    // The full width is 239.2, so a fill of 0.5 shows 119.6 of it, which is two and a half stars.
    filled->sizeDelta = {starsWidth * fill, 0};
    // Only a fill of exactly 0 after clamping brings up the mark, so a negative value does and
    // 0.01 does not.
    dud->SetActive(fill == 0);
}

UIResultDisplay::UIResultDisplay(std::string name) : Widget(std::move(name)) {}

UIResultDisplay::Grid UIResultDisplay::Layout(const ResultCard& c) const {
    Grid g;
    g.columns = c.thirdColumn ? 3 : 2;
    g.slotWidth = 300;
    g.slotHeight = 400;
    return g;
}

// Six slots of 150 and the gap of 48 come to 948, exactly the room between the left margin of 36
// and the right one of 24.
UIResultDisplay::Grid UITagMatchResultDisplay::Layout(const ResultCard&) const {
    Grid g;
    g.columns = 6;
    g.slotWidth = 150;
    g.slotHeight = 290;
    g.twoTeams = true;
    return g;
}

UIResultDisplay::Grid UIMicSpotResultDisplay::Layout(const ResultCard&) const {
    Grid g;
    g.columns = 5;
    g.slotWidth = 168;
    g.slotHeight = 270;
    return g;
}

UIResultDisplay::Grid UISkitResultDisplay::Layout(const ResultCard&) const {
    Grid g;
    g.columns = 6;
    g.slotWidth = 142;
    g.slotHeight = 290;
    return g;
}

UIResultDisplay::Grid UIBattleRoyalResultDisplay::Layout(const ResultCard&) const {
    Grid g;
    g.columns = 5;
    g.slotWidth = 186;
    g.slotHeight = 250;
    return g;
}

void UIResultDisplay::UpdateResultData() {
    if (!segment || catalogue == nullptr)
        return;
    // BuildCard needs a reference, so an empty show, made once and shared by all cards, stands in
    // when the card has none.
    static const model::Show noShow;
    card = model::results::BuildCard(show ? *show : noShow, *segment, *catalogue, isFromBattle);
    Build(card);
}

void UIResultDisplay::Build(const ResultCard& c) {
    for (const auto& child : Children())
        child->Destroy();
    // The views point at the children just destroyed, so they go with them before new ones are
    // added.
    slots.clear();
    const Grid g = Layout(c);
    const bool talk = c.kind == Display::MicSpot || c.kind == Display::Skit;

    auto* ground = Add<engine::Panel>("Ground");
    ground->Stretch();
    ground->color = Style::panel;

    segmentTitle = Style::Label(this, "Title", FontFace::SansBold, Style::bodySize, Style::text, c.title);
    // The 300 taken off the width keeps the title clear of the star bar, which is 290 wide at the
    // right edge.
    segmentTitle->Place({0, 0}, {36, 24}, {kWidth - 72 - 300, 60});
    segmentTitle->wrap = false;
    segmentTitle->shrinkToFit = true;
    segmentTitle->minFontSize = Style::captionSize;
    segmentTitle->vAlign = VAlign::Middle;

    segmentRating = Add<StarBar>("Stars");
    segmentRating->Place({1, 0}, {-24, 26}, {290, 56});
    segmentRating->SetFill(c.stars);

    float left = 36;
    const float top = 108;
    if (talk && c.iconShown) {
        segmentIcon = Add<engine::Panel>("Icon", [&](engine::Panel& frame) {
            frame.Place({0, 0}, {24, top}, {150, 150});
            frame.color = c.iconFrame == Tint::Yellow ? kYellow : Color::white;
            auto* pic = frame.Add<engine::Image>("Picture");
            pic->Stretch(6, 6, 6, 6);
            pic->sprite = DataPictures::Get("cards/" + std::to_string(c.icon) + "_head");
            pic->color = pic->sprite ? Color::white : Style::secondaryButton;
            pic->preserveAspect = true;
        });
        // Moves the slots to 186, past the icon's right edge at 174.
        left = 24 + 150 + 12;
    }

    // The column count is used as a divisor below, so it may not be zero.
    const int columns = std::max(1, g.columns);
    const auto shownCount = static_cast<int>(c.slots.size());
    int rows = 0;
    const float gap = g.twoTeams ? 48.0f : 0.0f;
    const float rowWidth = static_cast<float>(columns) * g.slotWidth + gap;
    // Centres the row in the space left. Two columns of 300 leave 948 - 600 = 348, so the row
    // starts at 36 + 174 = 210. A row wider than the space starts at left instead of sliding under
    // the icon.
    const float startX = left + std::max(0.0f, (kWidth - left - 24 - rowWidth) / 2);
    if (g.twoTeams) {
        auto* vs = Caption(this, "Versus", Style::headingSize, Style::gold, FontFace::SansBold);
        vs->SetText("VS");
        vs->Place({0, 0}, {startX + 3 * g.slotWidth, top + 40}, {gap, 120});
    }
    for (int i = 0; i < shownCount; ++i) {
        const auto& slot = c.slots[static_cast<size_t>(i)];
        SlotView view;
        const int col = i % columns;
        const int row = i / columns;
        // Hidden slots keep their places but add no row of their own below the shown ones.
        if (slot.shown)
            rows = std::max(rows, row + 1);
        // Slots from the fourth column on are pushed past the VS mark. On a tag card starting at
        // 36, slot 3 sits at 36 + 450 + 48 = 534.
        const float x = startX + static_cast<float>(col) * g.slotWidth + (g.twoTeams && col >= 3 ? gap : 0.0f);
        const float y = top + static_cast<float>(row) * g.slotHeight;
        view.root = Add<engine::Widget>("Slot" + std::to_string(i + 1));
        view.root->Place({0, 0}, {x, y}, {g.slotWidth, g.slotHeight});
        view.root->SetActive(slot.shown);
        const float pic = g.slotWidth - 24;
        view.border = view.root->Add<engine::Panel>("Border");
        view.border->Place({0.5f, 0}, {0, 0}, {pic, pic});
        view.border->color = ColourOf(slot.border);
        view.border->shadow = false;
        view.headshot = view.border->Add<engine::Image>("Headshot");
        view.headshot->Stretch(6, 6, 6, 6);
        view.headshot->sprite = DataPictures::Get("cards/" + std::to_string(slot.headshot) + "_head");
        view.headshot->color = view.headshot->sprite ? Color::white : Style::secondaryButton;
        view.initial = Caption(view.border, "Initial", pic * 0.4f, Style::muted, FontFace::SansBold);
        view.initial->Stretch(6, 6, 6, 6);
        // With no picture the card's initial takes its place, or a question mark when the card is
        // unknown or has no name.
        if (!view.headshot->sprite) {
            const auto card = catalogue ? catalogue->GetCard(slot.headshot) : nullptr;
            view.initial->SetText(card && !card->name.empty() ? card->name.substr(0, 1) : "?");
        }
        // Narrow slots get smaller text: a width of 142 caps it at about 27.3.
        const float labelSize = std::min(Style::secondarySize, g.slotWidth / 5.2f);
        view.winner = Caption(view.root, "Winner", labelSize, ColourOf(slot.winnerTint), FontFace::CondensedBold);
        view.winner->Place({0.5f, 0}, {0, pic + 6}, {g.slotWidth, labelSize + 8});
        view.winner->SetText(slot.winner);
        view.skill = Caption(view.root, "Skill", labelSize * 0.85f, ColourOf(slot.skillTint), FontFace::Condensed);
        // The three lines stack without overlap. The winner line ends at pic + labelSize + 14,
        // where this one starts, and this one ends where the injury line starts.
        view.skill->Place({0.5f, 0}, {0, pic + labelSize + 14}, {g.slotWidth, labelSize});
        view.skill->SetText(slot.skill);
        view.injured = Caption(view.root, "Injured", labelSize * 0.85f, Style::loss, FontFace::Condensed);
        view.injured->Place({0.5f, 0}, {0, pic + 2 * labelSize + 14}, {g.slotWidth, labelSize});
        view.injured->SetText(slot.injured);
        slots.push_back(view);
    }
    // At least one row is reserved even if no slot is shown. A singles card with one row puts its
    // text at 108 + 400 + 12 = 520.
    float textTop = top + static_cast<float>(std::max(rows, 1)) * g.slotHeight + 12;
    if (talk && c.iconShown)
        textTop = std::max(textTop, top + 150 + 24);
    segmentText = Style::Label(this, "Text", FontFace::Sans, Style::secondarySize, Style::text, c.text);
    segmentText->Place({0, 0}, {36, textTop}, {kWidth - 72, 100});
    const float textHeight = c.text.empty() ? 0.0f : segmentText->PreferredHeight();
    // The height of 100 was provisional. An empty text keeps a widget 1 high but adds nothing to
    // the card.
    segmentText->sizeDelta.y = std::max(textHeight, 1.0f);
    // This is what Height returns. Text 80 high starting at 520 gives a card of 636.
    sizeDelta = {kWidth, textTop + textHeight + 36};
}

// The segment must not be null, since its type is read at once. The catalogue is kept as a bare
// pointer, so it has to outlive the card.
UIResultDisplay* AddResultDisplay(engine::Widget* parent, const std::shared_ptr<const model::Show>& show,
                                  const std::shared_ptr<const model::Segment>& segment,
                                  const model::DataLoader& catalogue, bool isFromBattle) {
    // Stays null unless a case matches, and it is used right after the switch, so a new display
    // kind needs its own case here.
    UIResultDisplay* card = nullptr;
    switch (model::results::DisplayFor(segment->segmentType, catalogue)) {
        case Display::Singles:
            card = parent->Add<UIMatchResultDisplay>("MatchResult");
            break;
        case Display::Tag:
            card = parent->Add<UITagMatchResultDisplay>("TagMatchResult");
            break;
        case Display::MicSpot:
            card = parent->Add<UIMicSpotResultDisplay>("MicSpotResult");
            break;
        case Display::Skit:
            card = parent->Add<UISkitResultDisplay>("SkitResult");
            break;
        case Display::BattleRoyal:
            card = parent->Add<UIBattleRoyalResultDisplay>("BattleRoyalResult");
            break;
    }
    card->show = show;
    card->segment = segment;
    card->catalogue = &catalogue;
    card->isFromBattle = isFromBattle;
    // Comes after the four fields above, because it reads them and does nothing without a segment
    // and a catalogue.
    card->UpdateResultData();
    return card;
}

}  // namespace shell
