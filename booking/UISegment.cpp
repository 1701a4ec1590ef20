/*
 * Draws one show segment as a tile and leads a press on it to the right setup screen. A maker
 * function constructs the tile and calls Build, which lays out the shared widgets and then lets
 * the kind add its own through BuildKind. The owner sets segmentID and calls ShowSegment, which
 * finds the segment, settles its pending state and has the kind redraw through UpdateSegmentData.
 * A press goes through EditSegmentSetup and OpenSegmentSetup to OpenSetup, which hands the tile
 * itself to the setup screen, and SetSegmentData takes the chosen cards and redraws. The segment
 * is shared with its show, so changes made here are changes to the show.
 */
#include "booking/UISegment.h"

#include "booking/BookingView.h"
#include "booking/UISegmentSetup.h"
#include "engine/gfx/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/cards/BaseCard.h"
#include "model/cards/CardKinds.h"
#include "model/catalogue/DataLoader.h"
#include "model/session/Session.h"
#include "model/player/PlayerController.h"
#include "model/show/Calendar.h"
#include "model/show/Show.h"
#include "model/storylines/Storylines.h"
#include "shell/GameContext.h"
#include "shell/Style.h"
#include "shell/UIController.h"

namespace shell {

using engine::FontFace;
using engine::HAlign;
using engine::VAlign;
using model::CardFilter;
using model::Segment;
using Type = Segment::SegmentType;
using Title = Segment::TitleMatchType;
using Round = Segment::Tournament;

namespace {

constexpr engine::Color kTileColour = engine::Color::Rgb(0x262F52);
constexpr engine::Color kTitleColour = engine::Color::Rgb(0x4A3D14);
constexpr engine::Color kMixedColour = engine::Color::Rgb(0x3B2F63);
constexpr engine::Color kEliminationColour = engine::Color::Rgb(0x5C2433);
constexpr engine::Color kEmptyHead = engine::Color::Rgb(0x3A4470);

// Long text shrinks on a single line, down to six below the caption size; a caller that wants
// wrapping turns it on afterwards, as MakeHeads does.
engine::Text* Label(engine::Widget* parent, const std::string& name, FontFace face, float size,
                    engine::Color c, HAlign align) {
    engine::Text* t = Style::Label(parent, name, face, size, c);
    t->Align(align, VAlign::Middle);
    t->wrap = false;
    t->shrinkToFit = true;
    t->minFontSize = Style::captionSize - 6;
    return t;
}

// Tests for the slot list itself, not for booked cards: a list holding only null cards still
// counts as having slots.
bool NoSlots(const Segment& s) {
    return s.cards.empty();
}

// Gives the short name for the line under the title. Titles not listed, the tag title among them,
// return null, and the caller then keeps the text it already has.
const char* SingleTitleName(Title t) {
    switch (t) {
        case Title::CONTINENTAL:
            return "TV";
        case Title::WORLD:
            return "World";
        case Title::CRUISERWEIGHT:
            return "Cruiserweight";
        case Title::LADIES:
            return "Ladies";
        default:
            return nullptr;
    }
}

}  // namespace

UISegment::UISegment(GameContext& context_) : context(context_) {
    sizeDelta = {kWidth, kHeight};
}

// Kept apart from the constructor because BuildKind is virtual, and a call from the base
// constructor would not reach the derived kind. Call it once per tile, since every widget is added
// anew.
void UISegment::Build() {
    setupButton = Add<engine::Button>("Setup", [](engine::Button& b) {
        b.Stretch();
        b.sprite = engine::Sprites::RoundedRect(24);
        b.type = engine::Image::Type::Sliced;
        b.color = kTileColour;
    });
    // segmentID is read at the time of the press, not when the tile is built, so the owner may set
    // it after Build. Any negative value takes the add-segment path.
    setupButton->AddListener([this] {
        if (segmentID < 0)
            EditSegment();
        else
            EditSegmentSetup();
    });
    face = Add<engine::Panel>("Edge", [](engine::Panel& p) {
        p.Stretch();
        p.color = engine::Color::clear;
        p.shadow = false;
        p.edge = 3;
        p.edgeLight = 0.35f;
        // The edge covers the whole tile, so it must not take the presses meant for the setup
        // button.
        p.raycastTarget = false;
    });
    title = Label(this, "Title", FontFace::SansBold, Style::bodySize, Style::text, HAlign::Left);
    title->Place({0, 0}, {24, 16}, {620, 60});
    subtitle = Label(this, "Name", FontFace::Sans, Style::secondarySize, Style::muted, HAlign::Left);
    subtitle->Place({0, 0}, {24, 76}, {620, 44});
    corner = Label(this, "Type", FontFace::CondensedBold, Style::secondarySize, Style::gold, HAlign::Right);
    corner->Place({1, 0}, {-24, 16}, {320, 52});

    // The pending badge and the booked button occupy the same place at the tile's right.
    // ShowSegment turns on one and turns off the other; until then the pending one shows.
    pendingState = Add<engine::Widget>("Pending", [](engine::Widget& w) {
        w.Place({1, 0}, {-24, 72}, {300, 52});
    });
    pendingState->Add<engine::Panel>("Badge", [](engine::Panel& p) {
        p.Stretch();
        p.radius = 26;
        p.shadow = false;
        p.color = engine::Color::Rgb(0x1B2240);
        p.edge = 3;
        p.edgeLight = 0.5f;
        p.raycastTarget = false;
    });
    pendingLabel =
        Label(pendingState, "Label", FontFace::SansBold, Style::captionSize, Style::gold, HAlign::Center);
    pendingLabel->Stretch(12, 0, 12, 0);
    pendingLabel->SetText("SET UP");

    activeState = Add<engine::Widget>("Active", [](engine::Widget& w) {
        w.Place({1, 0}, {-24, 72}, {300, 52});
    });
    activeButton = activeState->Add<engine::Button>("Edit", [](engine::Button& b) {
        b.Stretch();
        b.sprite = engine::Sprites::RoundedRect(26);
        b.type = engine::Image::Type::Sliced;
        b.color = engine::Color::Rgb(0x0F5C32);
    });
    activeButton->AddListener([this] { EditSegmentSetup(); });
    Label(activeButton, "Label", FontFace::SansBold, Style::captionSize, Style::text, HAlign::Center)
        ->SetText("BOOKED");
    activeState->SetActive(false);
    // Runs last because the kinds point their own label names at the widgets created above.
    BuildKind();
}

// Not a pure test: a positive answer also marks the segment as part of the storyline. The method
// can be const because it changes the segment behind the pointer, not the tile. A disabled setup
// button makes the answer false, so callers ask before their tournament branch disables it.
bool UISegment::IsContender() const {
    if (!currentSegment || !setupButton || !setupButton->interactable)
        return false;
    const model::DataLoader* loader = &context.catalogue;
    if (!loader || !model::Storylines::IsProgramContender(context, currentSegment->id))
        return false;
    currentSegment->segmentProgram = true;
    return true;
}

// Splits the width into equal columns and centres a head in each, appending to both vectors so
// that index i is the same person in each. For six heads over 960 from 24, a column is 160 wide,
// the first centre is 104 and its 84-wide head starts at 62.
void UISegment::MakeHeads(int count, float left, float width, std::vector<engine::Image*>& heads,
                          std::vector<engine::Text*>& names) {
    const float column = width / static_cast<float>(count);
    // Heads shrink only when a column is narrower than 96, which keeps a gap of 12 between
    // neighbours.
    const float size = std::min(84.f, column - 12);
    for (int i = 0; i < count; ++i) {
        const float x = left + column * (static_cast<float>(i) + 0.5f);
        auto* head = Add<engine::Image>("Head" + std::to_string(i + 1), [&](engine::Image& im) {
            im.Place({0, 0}, {x - size / 2, 126}, {size, size});
            im.color = kEmptyHead;
            im.preserveAspect = true;
            im.raycastTarget = false;
        });
        engine::Text* name = Label(this, "Name" + std::to_string(i + 1), FontFace::CondensedBold,
                                   Style::captionSize, Style::text, HAlign::Center);
        // Two lines under the head, so a long name in a narrow column wraps rather than runs into the next.
        name->wrap = true;
        name->Align(HAlign::Center, VAlign::Top);
        // With a head of 84 the name starts at 214 and is 58 high, ending at 272, just inside the
        // 280 of the tile.
        name->Place({0, 0}, {x - column / 2 + 4, 126 + size + 4}, {column - 8, kHeight - 126 - size - 12});
        name->SetText("—");
        heads.push_back(head);
        names.push_back(name);
    }
}

// An empty slot without hideWhenEmpty leaves the widgets as they are, so a slot not yet filled
// keeps the dash and plain head from MakeHeads. A card turns both widgets on again, which undoes
// an earlier hiding.
void UISegment::ShowCard(const std::shared_ptr<model::BaseCard>& card, engine::Text* name,
                         engine::Image* head, bool hideWhenEmpty) const {
    if (!card) {
        if (hideWhenEmpty) {
            name->SetActive(false);
            head->SetActive(false);
        }
        return;
    }
    name->SetActive(true);
    head->SetActive(true);
    name->SetText(card->name);
    const model::DataLoader* loader = &context.catalogue;
    // The catalogue entry's id is preferred for the picture, with the card's own id as the
    // fallback. If no headshot is found, the head keeps its present look.
    const auto catalogue = loader ? loader->GetCard(card->id) : nullptr;
    if (auto sprite = BookingLook::HeadshotOf(catalogue ? catalogue->id : card->id)) {
        head->sprite = sprite;
        head->color = engine::Color::white;
    }
}

// Null covers three cases alike: no segment, an index past the list, and a slot with no card in
// it.
std::shared_ptr<model::BaseCard> UISegment::Slot(size_t index) const {
    if (!currentSegment || index >= currentSegment->cards.size())
        return nullptr;
    return currentSegment->cards[index];
}

bool UISegment::HasSlots() const {
    return currentSegment && !NoSlots(*currentSegment);
}

// With a preview show the segment comes from that template; otherwise it comes from the player's
// show for the current week. Both routes check the index, and the old binding is dropped first, so
// a failed lookup leaves currentSegment null and the widgets undrawn.
void UISegment::ShowSegment(const model::Show* preview) {
    currentSegment.reset();
    if (preview) {
        if (segmentID >= 0 && static_cast<size_t>(segmentID) < preview->segments.size())
            currentSegment = preview->segments[static_cast<size_t>(segmentID)];
        // A preview starts out as unbooked. This writes to the template's own segment, which the
        // tile shares even though the show is passed as const.
        if (currentSegment)
            currentSegment->isPendingSetup = true;
    } else {
        const auto& week = context.session.week;
        model::PlayerController* player = (&context.player);
        if (week && player && week->showID >= 0 &&
            static_cast<size_t>(week->showID) < player->MyShows.size()) {
            const auto& show = player->MyShows[static_cast<size_t>(week->showID)];
            if (show && segmentID >= 0 && static_cast<size_t>(segmentID) < show->segments.size())
                currentSegment = show->segments[static_cast<size_t>(segmentID)];
        }
    }
    if (!currentSegment)
        return;
    // A fixed segment needs no booking, so it leaves the pending state here, before the flag is
    // read below to choose the badge. Its card ids are still processed, because that step depends
    // on the state at entry.
    if (currentSegment->isPendingSetup) {
        if (currentSegment->isFixed)
            currentSegment->isPendingSetup = false;
        currentSegment->ProcessCardIDs([this](int32_t id) { return context.player.GetCard(id); });
    }
    UpdateSegmentData();
    const bool pending = currentSegment->isPendingSetup;
    activeState->SetActive(!pending);
    pendingState->SetActive(pending);
    activeButton->interactable = !currentSegment->isFixed;
    if (currentSegment->isFixed) {
        // The label is found by the name Build gave it, so the two must stay the same.
        if (auto* label = dynamic_cast<engine::Text*>(activeButton->FindPath("Label")))
            label->SetText("FIXED");
    }
}

// Replaces the whole slot list, so the positions in cards must follow the slot numbers the kind
// reads. Only the kind's drawing is refreshed; the pending and booked badges are switched in
// ShowSegment.
void UISegment::SetSegmentData(std::vector<std::shared_ptr<model::BaseCard>> cards) {
    if (!currentSegment)
        return;
    currentSegment->cards = std::move(cards);
    currentSegment->isPendingSetup = false;
    UpdateSegmentData();
}

// Both the tile's button and the booked button come through here, so this one check stops a fixed
// segment from being edited by either route.
void UISegment::EditSegmentSetup() {
    if (!currentSegment || currentSegment->isFixed)
        return;
    OpenSegmentSetup();
}

// Needs the tile to be owned by a shared_ptr, as the maker functions arrange, because
// shared_from_this throws otherwise.
void UISegment::OpenSetup(ScreenType screen) {
    UIController* ui = context.ui;
    if (!ui)
        return;
    // The setup is bound to this tile before it shows.
    if (auto* setupScreen = ui->GetScreenAs<UISegmentSetup>(screen))
        setupScreen->SetData(std::static_pointer_cast<UISegment>(shared_from_this()));
    ui->Open(screen, 0.15f);
}

void UISegment::EditSegment() {
    if (UIController* ui = context.ui)
        ui->Open(ScreenType::AddSegment, 0.15f);
}

// ---- Match ----

void UIMatchSegment::BuildKind() {
    // These are second names for the base tile's labels, not new widgets: writing matchName
    // changes subtitle, and setupButtonText is the text of the pending badge.
    titleSegmentNormalColor = kTitleColour;
    matchTitle = title;
    matchName = subtitle;
    matchType = corner;
    setupButtonText = pendingLabel;
    matchTitle->SetText("Match");
    matchType->SetText("1 vs 1");
    MakeHeads(3, 24, kWidth - 48, wrestlerHeadshots, wrestlerNames);
    team3 = {wrestlerHeadshots[2], wrestlerNames[2]};
}

void UIMatchSegment::OpenSegmentSetup() {
    OpenSetup(ScreenType::MatchSetup);
}

// Later steps overwrite earlier ones on the line under the title: the roster filter first, then
// the contender mark, then the title's name. A world title match open to all wrestlers therefore
// ends up reading "World", not "Mixed".
void UIMatchSegment::UpdateSegmentData() {
    if (!currentSegment)
        return;
    const Segment& s = *currentSegment;
    for (auto* w : team3)
        w->SetActive(s.segmentType == Type::MATCH3);
    switch (s.segmentFilter) {
        case CardFilter::WRESTLERS_ALL:
            matchName->SetText("Mixed");
            break;
        case CardFilter::WRESTLERS_LADIES:
            matchName->SetText("Ladies Wrestlers Only");
            break;
        case CardFilter::WRESTLERS_CRUISERWEIGHT:
            matchName->SetText("Cruiserweight Wrestlers Only");
            break;
        case CardFilter::WRESTLERS_MIDCARDER:
            matchName->SetText("Midcard Wrestlers Only");
            break;
        case CardFilter::WRESTLERS_OPENER:
            matchName->SetText("Opener Wrestlers Only");
            break;
        default:
            break;
    }
    if (IsContender())
        matchName->SetText("P4V Contender Match");
    if (s.isTitleMatch) {
        setupButtonText->SetText("+Title Match!");
        setupButton->color = titleSegmentNormalColor;
        if (const char* name = SingleTitleName(s.titleMatchType))
            matchName->SetText(name);
    }
    // Without slots the big title, the corner text and the heads keep what BuildKind gave them.
    if (NoSlots(s))
        return;
    if (s.isTitleMatch) {
        switch (s.titleMatchType) {
            case Title::CONTINENTAL:
                matchTitle->SetText("TV Title Match");
                break;
            case Title::WORLD:
                matchTitle->SetText("World Title Match");
                break;
            case Title::CRUISERWEIGHT:
                matchTitle->SetText("Cruiser Title Match");
                break;
            case Title::LADIES:
                matchTitle->SetText("Ladies Title Match");
                break;
            default:
                break;
        }
    } else {
        matchTitle->SetText("Match");
    }
    // The semifinals and the final disable the tile's button, while other rounds read "Round One"
    // and leave it as it is.
    if (s.isTournamentMatch) {
        switch (s.segmentTournament) {
            case Round::AB:
            case Round::CD:
                matchType->SetText("Semifinal Match");
                setupButton->interactable = false;
                break;
            case Round::FINAL:
                matchType->SetText("Tournament Finals");
                setupButton->interactable = false;
                break;
            default:
                matchType->SetText("Round One");
                break;
        }
    } else {
        matchType->SetText(s.segmentType == Type::MATCH3 ? "1 vs 1 vs 1" : "1 vs 1");
    }
    // Heads 0, 1 and 2 show slots 2, 4 and 6. Empty slots are not hidden by ShowCard here, so in a
    // singles match an empty slot 6 leaves the third head hidden, as team3 set it above.
    const size_t slots[] = {2, 4, 6};
    for (size_t i = 0; i < 3; ++i)
        ShowCard(Slot(slots[i]), wrestlerNames[i], wrestlerHeadshots[i], false);
}

// ---- Tag ----

void UITagMatchSegment::BuildKind() {
    titleSegmentNormalColor = kTitleColour;
    mixedSegmentNormalColor = kMixedColour;
    eliminationSegmentNormalColor = kEliminationColour;
    matchTitle = title;
    matchName = subtitle;
    matchType = corner;
    setupButtonText = pendingLabel;
    matchTitle->SetText("Tag Match");
    matchType->SetText("2 vs 2");
    // Six heads make two teams of three: 0 to 2 for the first team and 3 to 5 for the second.
    MakeHeads(6, 24, kWidth - 48, wrestlerHeadshots, wrestlerNames);
}

void UITagMatchSegment::OpenSegmentSetup() {
    OpenSetup(ScreenType::TagMatchSetup);
}

// The button's colour goes to the last rule that applies: mixed, then elimination, then tag title.
// The line under the title follows a similar order, with handicap and contender in between, so a
// tag title match always reads "Tag".
void UITagMatchSegment::UpdateSegmentData() {
    if (!currentSegment)
        return;
    const Segment& s = *currentSegment;
    if (s.segmentFilter == CardFilter::WRESTLERS_ALL) {
        matchName->SetText("Mixed");
        setupButton->color = mixedSegmentNormalColor;
    }
    if (s.segmentType == Type::TAG2_MATCH)
        matchName->SetText("Handicap");
    if (s.isEliminationMatch) {
        matchName->SetText("Elimination");
        setupButton->color = eliminationSegmentNormalColor;
    }
    if (IsContender())
        matchName->SetText("P4V Contender Match");
    if (s.isTournamentMatch) {
        // Indexed by the enum's number, so the order here must follow Segment::Tournament. The
        // range check below keeps a number outside the seven names from reading past the table,
        // and the corner text then stays unchanged.
        static const char* rounds[] = {"Match A",  "Match B",  "Match C",    "Match D",
                                       "Match AB", "Match CD", "Match Final"};
        const int round = static_cast<int>(s.segmentTournament);
        if (round >= 0 && round < 7)
            matchType->SetText(rounds[round]);
        if (s.segmentTournament == Round::AB || s.segmentTournament == Round::CD ||
            s.segmentTournament == Round::FINAL)
            setupButton->interactable = false;
    } else {
        matchType->SetText(s.segmentType == Type::TAG3_MATCH   ? "3 vs 3"
                           : s.segmentType == Type::TAG2_MATCH ? "2 vs 1"
                                                               : "2 vs 2");
    }
    const bool tagTitle = s.isTitleMatch && s.titleMatchType == Title::TAG;
    if (tagTitle) {
        setupButton->color = titleSegmentNormalColor;
        matchName->SetText("Tag");
        setupButtonText->SetText("+Title Match!");
    }
    if (NoSlots(s))
        return;
    // A title match for something other than the tag title matches neither branch and keeps the
    // present title.
    if (!s.isTitleMatch)
        matchTitle->SetText(s.segmentType == Type::TAG2_MATCH ? "Handicap" : "Tag Match");
    else if (tagTitle)
        matchTitle->SetText("Tag Title Match");
    // Slot 5 is skipped between the teams, so head 3 shows slot 6 and head 4 shows slot 7. The
    // third members, heads 2 and 5, are hidden when empty, which leaves two heads a side in a 2 vs
    // 2.
    const size_t slots[] = {2, 3, 4, 6, 7, 8};
    for (size_t i = 0; i < 6; ++i) {
        const auto card = Slot(slots[i]);
        if (i == 4) {
            // The second wrestler of the second team shows only when booked (a handicap side has one).
            wrestlerNames[i]->SetActive(card != nullptr);
            wrestlerHeadshots[i]->SetActive(card != nullptr);
        }
        ShowCard(card, wrestlerNames[i], wrestlerHeadshots[i], i == 2 || i == 5);
    }
}

// ---- Mic spot and skit ----

UITalkSegment::UITalkSegment(GameContext& context_, std::string kind_, int wrestlers_, ScreenType setup_)
    : UISegment(context_), kind(std::move(kind_)), wrestlers(wrestlers_), setup(setup_) {}

// The kind's name fills both the title and the corner; the title is later replaced by the booked
// card's name.
void UITalkSegment::BuildKind() {
    cardName = title;
    conteder = subtitle;
    title->SetText(kind);
    corner->SetText(kind);
    MakeHeads(wrestlers, 24, kWidth - 48, wrestlerHeadshots, wrestlerNames);
}

void UITalkSegment::OpenSegmentSetup() {
    OpenSetup(setup);
}

void UITalkSegment::UpdateSegmentData() {
    if (!currentSegment)
        return;
    if (IsContender())
        conteder->SetText("P4V Contender " + kind);
    if (NoSlots(*currentSegment))
        return;
    // Slot 0 holds the mic spot or skit card and the wrestlers start at slot 1, hence k + 1 below.
    // With five wrestlers the heads read slots 1 to 5, and each empty one is hidden.
    if (auto card = Slot(0))
        cardName->SetText(card->name);
    for (size_t k = 0; k < static_cast<size_t>(wrestlers); ++k)
        ShowCard(Slot(k + 1), wrestlerNames[k], wrestlerHeadshots[k], true);
}

UIMicSpotSegment::UIMicSpotSegment(GameContext& context_)
    : UITalkSegment(context_, "Mic Spot", 5, ScreenType::MicSpotSetup) {}

void UIMicSpotSegment::BuildKind() {
    // The base step must come first, because it sets cardName; copying it earlier would store
    // null.
    UITalkSegment::BuildKind();
    micSpotName = cardName;
}

UISkitSegment::UISkitSegment(GameContext& context_)
    : UITalkSegment(context_, "Skit", 6, ScreenType::SkitSetup) {}

void UISkitSegment::BuildKind() {
    UITalkSegment::BuildKind();
    skitName = cardName;
}

// ---- Battle royal ----

void UIBattleRoyalSegment::BuildKind() {
    // Here matchTitle is the smaller line under the title, which carries the count of booked
    // wrestlers.
    matchTitle = subtitle;
    title->SetText("Battle Royal");
    corner->SetText("Over the top rope");
}

void UIBattleRoyalSegment::OpenSegmentSetup() {
    OpenSetup(ScreenType::BattleRoyalSetup);
}

// Counts only wrestler cards, so null slots and other kinds of card do not add to the number. Nine
// wrestlers in a battle royal of ten read "9 of 10". The contender text, when it applies, replaces
// the count.
void UIBattleRoyalSegment::UpdateSegmentData() {
    if (!currentSegment)
        return;
    int n = 0;
    for (const auto& card : currentSegment->cards) {
        if (card && card->cardType == model::CardType::WRESTLER)
            ++n;
    }
    if (currentSegment->segmentType == Type::BATTLE_ROYAL_20)
        matchTitle->SetText(std::to_string(n) + " of 20");
    else if (currentSegment->segmentType == Type::BATTLE_ROYAL_10)
        matchTitle->SetText(std::to_string(n) + " of 10");
    if (IsContender())
        matchTitle->SetText("P4V Contender Battle Royal");
}

// ---- Making tiles ----

std::shared_ptr<UISegment> MakeSegmentTile(GameContext& context, int segmentType) {
    std::shared_ptr<UISegment> tile;
    // There is no default case: a number that matches no listed type leaves tile null, and the
    // plain tile made below stands in, so the caller never receives null. The plain tile draws no
    // segment details.
    switch (static_cast<Type>(segmentType)) {
        case Type::MATCH:
        case Type::MATCH3:
            tile = std::make_shared<UIMatchSegment>(context);
            break;
        case Type::TAG_MATCH:
        case Type::TAG3_MATCH:
        case Type::TAG2_MATCH:
            tile = std::make_shared<UITagMatchSegment>(context);
            break;
        case Type::MIC_SPOT:
            tile = std::make_shared<UIMicSpotSegment>(context);
            break;
        case Type::SKIT:
            tile = std::make_shared<UISkitSegment>(context);
            break;
        case Type::BATTLE_ROYAL_10:
        case Type::BATTLE_ROYAL_20:
            tile = std::make_shared<UIBattleRoyalSegment>(context);
            break;
    }
    if (!tile)
        tile = std::make_shared<UISegment>(context);
    // The tile still has segmentID -1 after this, so the owner must set the index before
    // ShowSegment; until then a press opens the add-segment screen.
    tile->Build();
    return tile;
}

// A plain tile made shorter, with its shared labels moved to the centre. It has no segment, so
// ShowSegment is not needed and both state badges are turned off by hand.
std::shared_ptr<UISegment> MakePlusTile(GameContext& context) {
    auto tile = std::make_shared<UISegment>(context);
    tile->Build();
    // The negative index is what sends a press to EditSegment instead of a segment's setup.
    tile->segmentID = -1;
    tile->sizeDelta = {UISegment::kWidth, 160};
    tile->pendingState->SetActive(false);
    tile->activeState->SetActive(false);
    tile->title->SetText("+  ADD A BONUS SEGMENT");
    tile->title->Align(HAlign::Center, VAlign::Middle);
    tile->title->color = Style::gold;
    tile->title->Place({0.5f, 0.5f}, {0, -18}, {900, 64});
    tile->subtitle->SetText("A bought slot of this week");
    tile->subtitle->Align(HAlign::Center, VAlign::Middle);
    tile->subtitle->Place({0.5f, 0.5f}, {0, 34}, {900, 44});
    return tile;
}

}  // namespace shell
