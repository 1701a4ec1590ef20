/*
 * Draws the booking form for one segment and passes each choice on to a rules object, setup, that
 * decides what is allowed. SetData binds a tile and creates or keeps that object; every later
 * change goes to the rules first, then through AfterChange to UpdateDisplay, which redraws the
 * rows from the rules' state. Cards make a round trip: OpenSlot fills the slot's SlotSelector and
 * hands it to the card screen, and the pick comes back through SelectCard. BookSegment commits,
 * lets go of the tile and returns to the show setup screen. The tile is held weakly, so Display()
 * can become null between calls.
 */
#include "booking/UISegmentSetup.h"

#include <algorithm>
#include <numeric>

#include "booking/BookingView.h"
#include "booking/UIMerchTable.h"
#include "booking/UISegment.h"
#include "booking/UIShowPreview.h"
#include "booking/UIShowSetup.h"
#include "cards/UICards.h"
#include "engine/audio/Audio.h"
#include "engine/gfx/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "model/booking/ShowBooking.h"
#include "model/cards/CardKinds.h"
#include "model/player/PlayerController.h"
#include "model/show/Calendar.h"
#include "model/show/Show.h"
#include "model/store/KeyValueStore.h"
#include "model/storylines/Storylines.h"
#include "shell/GameContext.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/UIPopUp.h"
#include "shell/UITutorial.h"

namespace shell {

using engine::FontFace;
using T = model::Segment::SegmentType;

namespace {

// StackTiles spaces rows by their height, so this value alone sets how far apart the slots sit.
constexpr float kRowHeight = 150;
constexpr float kListTop = Style::hudHeight + 200;
// Measured down from the top of a 1920-high layout: what remains above the bottom margin, the book
// button and a further 110. The storyline panel in BuildContent repeats the same sum as its offset
// from the bottom, so the two change together.
constexpr float kListBottom = 1920 - 36 - Style::buttonHeight - 110;

const char* const kTeamFeudUnlock = "Your booking made history!\n\nYou unlocked a new Tag Team and a new Feud!";
const char* const kFeudUnlock = "The rivalry is official!\n\nYou unlocked a new Feud!";
const char* const kTeamUnlock = "They work well together!\n\nYou unlocked a new Tag Team!";

}  // namespace

SlotSelector::SlotSelector(UISegmentSetup& owner_, int index) : owner(owner_) {
    // optionIndex is inherited, so it cannot go in the initialiser list. It is the slot number
    // that SelectCard passes back to the owner.
    optionIndex = index;
}

void SlotSelector::SelectCard(std::shared_ptr<model::BaseCard> card) {
    // Copied, not moved, because card is still needed for UpdateOption below. It is kept even when
    // the owner is hidden and the slot itself stays unchanged.
    selectedCard = card;
    // Only a setup screen that is shown takes the pick.
    if (!owner.ActiveInHierarchy())
        return;
    owner.UpdateOption(optionIndex, std::move(card));
}

UISegmentSetup::UISegmentSetup(GameContext& context_, ScreenType type, std::string title)
    : UIScreen(context_, type, std::move(title), ScreenType::ShowSetup),
      audio(std::make_shared<engine::AudioSource>()) {
    // One selector per possible slot is made up front. OpenSlot gives the card screen a raw
    // pointer to one of them, and holding each by unique_ptr keeps that address fixed.
    for (int i = 0; i < kMaxSlots; ++i)
        selectors.push_back(std::make_unique<SlotSelector>(*this, i));
}

// Builds every widget once, with a row for each of the kMaxSlots slots. Nothing is created later:
// UpdateDisplay only shows, fills and moves these rows, so a row's index is its slot number for
// good.
void UISegmentSetup::BuildContent() {
    body->SetActive(false);
    belt = Add<engine::Image>("Belt", [](engine::Image& im) {
        im.Place({1, 0}, {-36, Style::hudHeight + 10}, {260, 110});
        im.preserveAspect = true;
        im.raycastTarget = false;
    });
    belt->SetActive(false);
    feudBonus = Style::Label(this, "FeudBonus", FontFace::SansBold, Style::bodySize, Style::gold);
    feudBonus->Place({0.5f, 0}, {0, Style::hudHeight + 120}, {1008, 64});
    feudBonus->shrinkToFit = true;
    scroll = Add<engine::ScrollView>("Slots", [](engine::ScrollView& s) { s.clipChildren = true; });
    scroll->Place({0.5f, 0}, {0, kListTop}, {1008, kListBottom - kListTop});
    // StackTiles later keeps this x value and replaces only the height.
    scroll->content->sizeDelta = {0, 0};
    optionalLabel = Style::Label(scroll->content, "OptionalLabel", FontFace::CondensedBold, Style::secondarySize,
                                 Style::muted, "Optional:");
    // The label sits in the list as a tile of its own, so it needs a height here for StackTiles to
    // reserve.
    optionalLabel->sizeDelta = {1008, 60};
    optionalLabel->Align(engine::HAlign::Left, engine::VAlign::Middle);
    optionalLabel->SetActive(false);
    for (int i = 0; i < kMaxSlots; ++i) {
        Row row;
        row.root = scroll->content->Add<engine::Panel>("Slot" + std::to_string(i), [](engine::Panel& p) {
            p.sizeDelta = {1008, kRowHeight};
            p.radius = 24;
            p.color = Style::panel;
        });
        row.caption = Style::Label(row.root, "Caption", FontFace::CondensedBold, Style::captionSize, Style::muted);
        row.caption->Place({0, 0}, {24, 8}, {600, 40});
        row.caption->Align(engine::HAlign::Left, engine::VAlign::Middle);
        // An invisible button over the left 700 of the row's 1008. It stops short of CLEAR, which
        // spans 764 to 984, so the two do not compete for a tap.
        row.logo = row.root->Add<engine::Button>("Logo", [](engine::Button& b) {
            b.Place({0, 0}, {0, 0}, {700, kRowHeight});
            b.color = engine::Color::clear;
        });
        row.head = row.logo->Add<engine::Image>("Head", [](engine::Image& im) {
            im.Place({0, 0}, {24, 50}, {88, 88});
            im.preserveAspect = true;
            // Lies on top of the logo button, so it must not take the tap itself.
            im.raycastTarget = false;
        });
        row.name = Style::Label(row.logo, "Name", FontFace::SansBold, Style::bodySize, Style::text);
        row.name->Place({0, 0}, {130, 56}, {540, 76});
        row.name->Align(engine::HAlign::Left, engine::VAlign::Middle);
        row.name->shrinkToFit = true;
        row.name->minFontSize = Style::captionSize;
        // Shares its right edge with CLEAR. UpdateDisplay shows at most one of the two: this one
        // for an empty slot, CLEAR for a filled slot that is not locked.
        row.pick = Style::SecondaryButton(row.root, "Pick", "+ CHOOSE");
        row.pick->Place({1, 0.5f}, {-24, 10}, {360, Style::buttonHeight});
        row.clear = Style::SecondaryButton(row.root, "Clear", "CLEAR");
        row.clear->Place({1, 0.5f}, {-24, 10}, {220, Style::buttonHeight});
        // i is captured by value, which ties the listener to this row's slot after the loop has
        // ended. The logo gets the same action, so a filled slot can be changed without clearing
        // it first.
        row.pick->AddListener([this, i] { OpenSlot(i); });
        row.logo->AddListener([this, i] { OpenSlot(i); });
        row.clear->AddListener([this, i] { ClearCard(i); });
        row.root->SetActive(false);
        // Pushed in slot order; UpdateDisplay relies on rows[slot] being that slot's row.
        rows.push_back(row);
    }
    program = Add<engine::Panel>("Program", [](engine::Panel& p) {
        p.Place({0.5f, 1}, {0, -36 - Style::buttonHeight - 110}, {1008, 0});
        p.color = Style::panel;
    });
    programDescription = Style::Label(program, "Description", FontFace::Sans, Style::secondarySize, Style::text);
    programDescription->Stretch(24, 12, 24, 12);
    program->SetActive(false);
    bookItButton = Style::PrimaryButton(this, "BookIt", "BOOK IT", Style::cash);
    bookItButton->Place({1, 1}, {-36, -36}, {420, Style::buttonHeight});
    bookItButton->AddListener([this] { BookSegment(); });
}

// Binds the current tile again through SetData, which keeps the rules object if the segment is the
// same but feeds it the segment afresh and redraws. With no live tile there is nothing to draw and
// the rows are left alone.
void UISegmentSetup::OnShown() {
    if (!setup || !setup->segment || !Display()) {
        scroll->SetVerticalNormalizedPosition(0);
        return;
    }
    SetData(Display());
}

// Collects what the rules look at: the week's show, the show before it, the test for storyline
// slots and the merchandise table. Without a week both shows are null, and without a merchandise
// screen so is the table.
model::booking::BookingContext UISegmentSetup::MakeContext() {
    std::shared_ptr<model::Show> show;
    std::shared_ptr<const model::Show> previous;
    if (const auto& week = context.session.week) {
        show = model::booking::WeekShow(context.player.MyShows, *week);
        // showID indexes MyShows. For the first show, 0 - 1 gives -1, so the sign is tested before
        // the cast to size_t would turn it into a huge number.
        const int prev = week->showID - 1;
        if (prev >= 0 && static_cast<size_t>(prev) < context.player.MyShows.size())
            previous = context.player.MyShows[static_cast<size_t>(prev)];
    }
    model::booking::MerchTable* merch = nullptr;
    if (Screens()) {
        if (auto* table = Screens()->GetScreenAs<UIMerchTable>(ScreenType::MerchTable))
            merch = &table->table;
    }
    // The callback below captures this pointer and not the screen, so it needs only the context to
    // outlive it.
    const model::GameContext* game = &context;
    return model::booking::BookingContext(
        context, show, previous,
        [game](int segment, int slot) { return model::Storylines::IsProgramOccupied(*game, segment, slot); },
        merch);
}

// Binds a tile: picks or makes the rules object, sets its announce flag, feeds it the segment and
// redraws. A null tile or one without a segment leaves the earlier binding in place.
void UISegmentSetup::SetData(const std::shared_ptr<UISegment>& display) {
    if (!display || !display->currentSegment)
        return;
    segmentDisplay = display;
    auto segment = display->currentSegment;
    // Segments are compared by identity. Opening the same one again keeps its rules object, while
    // another segment gets a new one made for its type.
    if (!setup || setup->segment != segment) {
        auto fresh = model::booking::MakeSegmentSetup(segment->segmentType, MakeContext());
        // Capturing this is sound because the screen owns setup, so the hook cannot outlive it.
        fresh->onUnlocks = [this](const model::booking::Unlocks& unlocks) {
            UIPopUp* popUp = BookingLook::PopUp(context);
            if (!popUp)
                return;
            // A feud together with a team gets the joint message and a feud alone its own.
            // Everything else falls through to the team message.
            popUp->SetMessage(unlocks.feud && unlocks.tagTeam ? kTeamFeudUnlock
                              : unlocks.feud                  ? kFeudUnlock
                                                              : kTeamUnlock);
            popUp->giftCards = unlocks.ids;
            popUp->Show();
        };
        setup = std::move(fresh);
    }
    const UIController* ui = Screens();
    // True only when neither the current nor the previous screen is the show setup. Arriving
    // straight from there gives false; coming back from the card screen gives true. It is set
    // before setup->SetData so that the flag is up to date during that call.
    setup->announce = ui && !(ui->Current() && ui->Current()->screenType == ScreenType::ShowSetup) &&
                      !(ui->Previous() && ui->Previous()->screenType == ScreenType::ShowSetup);
    // The session carries the bound segment's filter and type, so they follow each new binding.
    context.session.currentFilter = segment->segmentFilter;
    context.session.currentType = segment->segmentType;
    setup->SetData(segment, display->segmentID);
    UpdateDisplay();
    // Sounds queued while binding are dropped unplayed. Only a pick or a clear, through
    // AfterChange, plays them.
    setup->bonusSounds.clear();
}

void UISegmentSetup::UpdateOption(int index, std::shared_ptr<model::BaseCard> card) {
    if (!setup || !setup->segment)
        return;
    const UIController* ui = Screens();
    // Here the current screen is not tested, unlike in SetData; only having come from the show
    // setup, or having no controller, turns the flag off.
    setup->announce = ui && !(ui->Previous() && ui->Previous()->screenType == ScreenType::ShowSetup);
    setup->UpdateOption(index, std::move(card));
    AfterChange();
}

// Empties the slot through the rules and leaves the announce flag as the last binding or pick set
// it.
void UISegmentSetup::ClearCard(int index) {
    if (!setup || !setup->segment)
        return;
    setup->ClearCard(index);
    AfterChange();
}

// Runs after each change to a slot. The rules queue sounds by number; they are started here and
// the queue is emptied, or the next change would play them again.
void UISegmentSetup::AfterChange() {
    for (int sound : setup->bonusSounds)
        PlayBonus(sound);
    setup->bonusSounds.clear();
    UpdateDisplay();
}

// The "Audio" setting counts as on when it is absent or there is no store. An id of 3 looks for
// "effects/bonus_3", and an id without a clip stays silent.
void UISegmentSetup::PlayBonus(int id) {
    if (context.store && !context.store->GetBool("Audio", true))
        return;
    if (auto clip = engine::Audio::Clip("effects/bonus_" + std::to_string(id))) {
        audio->clip = clip;
        audio->Play();
    }
}

// Brings the slot's selector up to date from the rules, then lends it to the card screen. The
// bound is SlotCount and not kMaxSlots, because specs and candidates are indexed by slots the
// segment really has.
void UISegmentSetup::OpenSlot(int index) {
    if (!setup || index < 0 || index >= setup->SlotCount())
        return;
    SlotSelector& selector = *selectors[static_cast<size_t>(index)];
    const auto& spec = setup->specs[static_cast<size_t>(index)];
    selector.type = spec.type;
    selector.hideTypes = spec.hideTypes;
    // Refilled at each opening, since choices in other slots may have changed what the rules offer
    // here.
    selector.cards = setup->candidates[static_cast<size_t>(index)];
    selector.selectedCard = setup->Slot(index);
    if (auto* cards = Screens() ? Screens()->GetScreenAs<UICards>(ScreenType::CardView) : nullptr)
        cards->OpenCardSelect(&selector);
}

std::string UISegmentSetup::SlotCaption(int slot) const {
    if (!setup || !setup->segment)
        return "";
    const T type = setup->segment->segmentType;
    // specs is indexed unchecked, so slot must lie below SlotCount. UpdateDisplay's order holds
    // exactly those numbers.
    const int team = setup->specs[static_cast<size_t>(slot)].team;
    const auto kind = setup->specs[static_cast<size_t>(slot)].type;
    switch (type) {
        case T::MATCH:
        case T::MATCH3:
            if (slot == 0)
                return "MATCH";
            if (slot == 1)
                return "FEUD (OPTIONAL)";
            // Must come before the general captions, or the champion's slot would read as an
            // ordinary wrestler.
            if (slot == 2 && setup->segment->isTitleMatch)
                return "CHAMPION";
            return kind == model::CardType::WRESTLER ? "WRESTLER " + std::to_string(team)
                                                     : "MANAGER / FLAVOUR " + std::to_string(team);
        case T::TAG_MATCH:
        case T::TAG3_MATCH:
        case T::TAG2_MATCH:
            if (slot == 0)
                return "MATCH";
            if (slot == 1)
                return "FEUD (OPTIONAL)";
            // Numbers wrestlers within their team. Team 1 counts from slot 2, so slot 3 gives 3 -
            // 1 = 2; any other team counts from slot 6, so slot 7 gives 7 - 5 = 2.
            if (kind == model::CardType::WRESTLER)
                return "TEAM " + std::to_string(team) + " · WRESTLER " + std::to_string(team == 1 ? slot - 1 : slot - 5);
            return "TEAM " + std::to_string(team) + " · FLAVOUR";
        case T::MIC_SPOT:
            return slot == 0 ? "MIC SPOT" : slot == 6 ? "FLAVOUR" : "WRESTLER " + std::to_string(slot);
        case T::SKIT:
            return slot == 0 ? "SKIT" : slot == 7 ? "FLAVOUR" : "WRESTLER " + std::to_string(slot);
        case T::BATTLE_ROYAL_10:
        case T::BATTLE_ROYAL_20:
            // Entrants start at slot 2: slot 2 is ENTRANT 1, and slot 21, the last that kMaxSlots
            // allows, is ENTRANT 20.
            return slot == 0 ? "MATCH" : slot == 1 ? "FLAVOUR" : "ENTRANT " + std::to_string(slot - 1);
    }
    return "";
}

// Redraws the whole screen from the rules' state: hides all rows, shows and fills those in use,
// stacks them, then refreshes the book button, bonus, belt and storyline panel. Nothing is carried
// over from the last drawing, so it can be called after any change.
void UISegmentSetup::UpdateDisplay() {
    if (!setup || !setup->segment)
        return;
    const auto& seg = *setup->segment;
    const T type = seg.segmentType;
    const int n = setup->SlotCount();
    const bool tutorial = context.session.isTutorial;
    // Slot order on screen: slot order, except the reversed wrestlers of an attack skit.
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // Null for segments other than skits, which switches off the skit branches further down.
    const auto* skit = dynamic_cast<const model::booking::SkitSegmentSetup*>(setup.get());
    if (skit && skit->IsAttack()) {
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            // Slot 0 sorts first, slots 1 to 6 by their position, and the rest last through 99. If
            // the positions of slots 1 to 6 ran from 6 down to 1, the order would be 0, 6, 5, 4,
            // 3, 2, 1, 7.
            const auto pos = [&](int s) { return s >= 1 && s <= 6 ? skit->positions[static_cast<size_t>(s)] : s == 0 ? 0 : 99; };
            return pos(a) < pos(b);
        });
    }
    std::vector<engine::Widget*> stack;
    for (int i = 0; i < kMaxSlots; ++i)
        rows[static_cast<size_t>(i)].root->SetActive(false);
    optionalLabel->SetActive(false);
    for (int slot : order) {
        Row& row = rows[static_cast<size_t>(slot)];
        // A slot beyond the end of visible counts as shown. The pressable test below defaults the
        // other way: a slot beyond its end cannot be pressed.
        const bool visible = static_cast<size_t>(slot) >= setup->visible.size() || setup->visible[static_cast<size_t>(slot)];
        // A MATCH uses slots 0 to 5. A ten-man battle royal uses 0 to 11: the match, the flavour
        // and ten entrants.
        const bool unused = (type == T::MATCH && slot >= 6) || (type == T::BATTLE_ROYAL_10 && slot >= 12);
        if (!visible || unused)
            continue;
        // The label is pushed before the row, so it stands above it. In a plain skit it goes over
        // slot 7; in an attack skit, over the wrestler at optionalPosition. There is one label
        // widget, and IsAttack keeps the two cases apart.
        if (skit && slot == 7 && !skit->IsAttack()) {
            optionalLabel->SetText(skit->optionalLabel);
            optionalLabel->SetActive(true);
            stack.push_back(optionalLabel);
        }
        if (skit && skit->IsAttack() && skit->positions[static_cast<size_t>(slot)] == skit->optionalPosition) {
            optionalLabel->SetText(skit->optionalLabel);
            optionalLabel->SetActive(true);
            stack.push_back(optionalLabel);
        }
        row.root->SetActive(true);
        row.caption->SetText(SlotCaption(slot));
        const auto card = setup->Slot(slot);
        // The rules can change slots other than the one just picked, so each selector is matched
        // to its slot on every redraw.
        selectors[static_cast<size_t>(slot)]->selectedCard = card;
        const bool pressable = static_cast<size_t>(slot) < setup->pressable.size() && setup->pressable[static_cast<size_t>(slot)];
        row.pick->interactable = pressable;
        if (card) {
            row.pick->SetActive(false);
            row.logo->SetActive(true);
            row.clear->SetActive(true);
            row.name->SetText(card->name);
            row.name->color = card->cardType == model::CardType::SPONSOR ? Style::cash : Style::text;
            row.head->sprite = BookingLook::HeadshotOf(card->id);
            // Without a headshot the image is tinted as a plain block instead of showing white.
            row.head->color = row.head->sprite ? engine::Color::white : Style::outline;
            const bool program = static_cast<size_t>(slot) < seg.programCards.size() && seg.programCards[static_cast<size_t>(slot)];
            // In a title match the champion sits in slot 2, and for TAG_MATCH and TAG3_MATCH in
            // slot 3 as well.
            const bool champion = seg.isTitleMatch &&
                                  (slot == 2 || (slot == 3 && (type == T::TAG_MATCH || type == T::TAG3_MATCH)));
            // A locked card can be neither reopened nor cleared: all cards in the tutorial, those
            // set by a storyline, and champions. An empty slot is not affected and can still be
            // filled if pressable.
            const bool locked = tutorial || program || champion;
            row.logo->interactable = !locked && pressable;
            row.clear->SetActive(!locked);
        } else {
            row.pick->SetActive(true);
            row.logo->SetActive(false);
            row.clear->SetActive(false);
        }
        stack.push_back(row.root);
    }
    // Only the collected widgets are placed, so hidden rows leave no gap.
    StackTiles(scroll->content, stack);

    setup->ready = setup->CheckReady();
    bookItButton->interactable = setup->ready;
    feudBonus->SetText(setup->feudBonus);
    feudBonus->SetActive(setup->feudBonusShown);
    // -1 means no belt. Picture 0 is the tag belt and singles belts are shifted by one, so a match
    // with belt 0 shows picture 1.
    int beltIndex = -1;
    if (auto* match = dynamic_cast<model::booking::MatchSegmentSetup*>(setup.get()))
        beltIndex = match->belt >= 0 ? match->belt + 1 : -1;
    else if (auto* tag = dynamic_cast<model::booking::TagMatchSegmentSetup*>(setup.get()))
        beltIndex = tag->belt ? 0 : -1;
    belt->SetActive(beltIndex >= 0);
    if (beltIndex >= 0)
        belt->sprite = BookingLook::BeltPicture(beltIndex);
    const UIController* ui = Screens();
    const bool fromSetup = ui && ui->Previous() && ui->Previous()->screenType == ScreenType::ShowSetup;
    const std::string description =
        seg.segmentProgram ? model::Storylines::ProgramDescription(context, seg.id) : "";
    // Needs a storyline segment with a description, and the show setup as the previous screen.
    // After a visit to the card screen the panel therefore stays off.
    program->SetActive(seg.segmentProgram && fromSetup && !description.empty());
    programDescription->SetText(description);
}

bool UISegmentSetup::DuplicateSegment() const {
    return setup && setup->segment && setup->DuplicateSegment();
}

// Asks the rules again if the segment is ready instead of relying on the button's state. After
// booking it refreshes the tile, drops it, and opens the show setup, passing on whether the
// segment repeats an earlier one so that UpdateShow can warn.
void UISegmentSetup::BookSegment() {
    auto display = Display();
    if (!setup || !setup->segment || !display || !setup->CheckReady())
        return;
    const bool duplicate = setup->BookSegment();
    display->SetSegmentData(setup->segment->cards);
    // Unbinds the tile; until SetData binds another, OnShown finds nothing to draw.
    segmentDisplay.reset();
    if (!Screens())
        return;
    Screens()->Open(ScreenType::ShowSetup, 0.15f);
    if (auto* showSetup = Screens()->GetScreenAs<UIShowSetup>(ScreenType::ShowSetup))
        showSetup->UpdateShow(duplicate);
}

// The five screens differ only in screen type and title. Rows, captions and rules follow the bound
// segment's type, not the class.
UIMatchSegmentSetup::UIMatchSegmentSetup(GameContext& c) : UISegmentSetup(c, ScreenType::MatchSetup, "MATCH") {}
UITagMatchSegmentSetup::UITagMatchSegmentSetup(GameContext& c)
    : UISegmentSetup(c, ScreenType::TagMatchSetup, "TAG MATCH") {}
UIMicSpotSegmentSetup::UIMicSpotSegmentSetup(GameContext& c)
    : UISegmentSetup(c, ScreenType::MicSpotSetup, "MIC SPOT") {}
UISkitSegmentSetup::UISkitSegmentSetup(GameContext& c) : UISegmentSetup(c, ScreenType::SkitSetup, "SKIT") {}
UIBattleRoyalSegmentSetup::UIBattleRoyalSegmentSetup(GameContext& c)
    : UISegmentSetup(c, ScreenType::BattleRoyalSetup, "BATTLE ROYAL") {}

}  // namespace shell
