/*
 * Runs the booking of a week's show, from an empty card to the start of playback. OnShown compares
 * the week's showID with the session's and calls Clear only for a different show, so coming back
 * from a segment screen keeps the booking. After that, each change to the show ends in UpdateShow,
 * which rebuilds the tiles, or UpdateVenue, which refreshes the venue and its warning. Bonus
 * slots, added segments and autofill each ask first and pay on acceptance; the first two share the
 * price field between question and payment. StartShow checks readiness once more, generates the
 * results and opens the show screen.
 */
#include "booking/UIShowSetup.h"

#include <algorithm>

#include "booking/BookingView.h"
#include "booking/UIMerchTable.h"
#include "booking/UIShowPreview.h"
#include "cards/UICards.h"
#include "engine/audio/Audio.h"
#include "engine/gfx/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "model/booking/Autofill.h"
#include "model/booking/BonusSegments.h"
#include "model/booking/ShowBooking.h"
#include "model/cards/CardKinds.h"
#include "model/core/Random.h"
#include "model/player/PlayerController.h"
#include "model/progress/AchievementProgress.h"
#include "model/show/Calendar.h"
#include "model/show/Show.h"
#include "model/sim/ShowResults.h"
#include "model/store/KeyValueStore.h"
#include "model/storylines/Storylines.h"
#include "shell/GameContext.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/UIPopUp.h"
#include "shell/UITutorial.h"
#include "shell/widgets/Dialog.h"
#include "show/UIShow.h"

namespace shell {

using engine::FontFace;
namespace rules = model::booking;

namespace {

constexpr float kBonusTop = Style::hudHeight + 176;
constexpr float kBonusHeight = 200;
constexpr float kVenueHeight = 150;
// Leaves room under the list for the bottom row of buttons, its margin and a gap of 24.
constexpr float kListBottom = 1920 - 36 - Style::buttonHeight - 24;

// Shown by UpdateShow when the segment screen reports a repeated segment. The two venue texts
// below are chosen in UpdateVenue by the show's isP4V.
const char* const kDuplicateSegment =
    "The fans are unhappy!\n\nThey just saw this segment on the last show!\n\nYou will get a low rating if "
    "you "
    "don't change the lineup for this show!";
const char* const kDuplicateP4VVenue =
    "The fans are unhappy!\n\nP4V Shows have been held at the same Venue for back-to-back months!\n\nYour "
    "ticket "
    "sales will be cut in half if you don't hold this show at a different venue!";
const char* const kDuplicateVenue =
    "The fans are unhappy!\n\nShows have been held at the same Venue for back-to-back weeks!\n\nYour ticket "
    "sales "
    "will be cut in half if you don't hold this show at a different venue!";

}  // namespace

VenueSelector::VenueSelector(UIShowSetup& setup_) : setup(setup_) {
    // type is inherited, so it is set here and not in the initialiser list.
    type = model::CardType::VENUE;
}

// Writes the pick into the show before calling UpdateVenue, which reads venueCard back from it. A
// null card leaves the show's venue as it was.
void VenueSelector::SelectCard(std::shared_ptr<model::BaseCard> card) {
    selectedCard = card;
    if (auto show = setup.CurrentShow(); show && card)
        show->venueCard = card->id;
    setup.UpdateVenue();
}

UIShowSetup::UIShowSetup(GameContext& context_)
    : UIScreen(context_, ScreenType::ShowSetup, "SHOW SETUP", ScreenType::MainCalendar),
      showVenueSelector(*this),
      audio(std::make_shared<engine::AudioSource>()) {
    // The array is indexed by week and then federation, but the clip name has them the other way
    // round: week 2 of federation 1 is "shows/weekly_1_2".
    for (int w = 0; w < 3; ++w)
        for (int f = 0; f < 4; ++f)
            audioClips[w][f] = "shows/weekly_" + std::to_string(f) + "_" + std::to_string(w);
    // Looked up when called, so the hook never outlives the screen it reaches.
    context.playBookedShow = [&game = context] {
        if (auto* setup = game.ui ? game.ui->GetScreenAs<UIShowSetup>(ScreenType::ShowSetup) : nullptr)
            setup->PlayShow();
    };
}

// Builds the fixed widgets once. Segment and plus tiles are not made here, as they depend on the
// show; UpdateShow adds them.
void UIShowSetup::BuildContent() {
    body->SetActive(false);
    titleLabel->Place({0, 0}, {180, Style::hudHeight + 16}, {864, 96});
    titleLabel->Align(engine::HAlign::Left, engine::VAlign::Middle);
    weekCaption =
        Style::Label(this, "WeekCaption", FontFace::CondensedBold, Style::secondarySize, Style::muted);
    weekCaption->Place({0, 0}, {180, Style::hudHeight + 108}, {864, 48});
    weekCaption->Align(engine::HAlign::Left, engine::VAlign::Middle);
    auto* logo = Add<engine::Widget>("ShowLogo", [](engine::Widget& w) {
        w.Place({0, 0}, {36, Style::hudHeight + 16}, {132, 132});
    });
    // Three images fill the same square, one over another, so a logo can be made of up to three
    // layers. SetShowLogo fills them.
    const auto layer = [&](const char* name) {
        return logo->Add<engine::Image>(name, [](engine::Image& im) {
            im.Stretch();
            im.preserveAspect = true;
            im.raycastTarget = false;
            // Hidden until a week gives it a picture: without one it would stand as a white square.
            im.SetActive(false);
        });
    };
    showTypeImage = layer("A");
    showTypeImageB = layer("B");
    showTypeImageC = layer("C");

    // The bonus slot panel: two halves of two buttons.
    bonusesLeft = Add<engine::Widget>("BonusesLeft", [](engine::Widget& w) {
        w.Place({0, 0}, {24, kBonusTop}, {504, kBonusHeight});
    });
    bonusesRight = Add<engine::Widget>("BonusesRight", [](engine::Widget& w) {
        w.Place({1, 0}, {-24, kBonusTop}, {504, kBonusHeight});
    });
    for (int i = 0; i < 4; ++i) {
        engine::Widget* half = i < 2 ? bonusesLeft : bonusesRight;
        bonus[static_cast<size_t>(i)] =
            half->Add<engine::Button>("Bonus" + std::to_string(i), [&](engine::Button& b) {
                // Two buttons of 240 with a gap of 24 fill a half: the second starts at 264 and
                // ends at 504.
                b.Place({0, 0}, {static_cast<float>(i % 2) * 264, 0}, {240, kBonusHeight});
                b.sprite = engine::Sprites::RoundedRect(24);
                b.type = engine::Image::Type::Sliced;
                b.color = Style::secondaryButton;
            });
        auto* label = Style::Label(bonus[static_cast<size_t>(i)], "Label", FontFace::CondensedBold,
                                   Style::captionSize, Style::text);
        label->wrap = false;
        label->Stretch(12, 12, 12, 12);
        label->shrinkToFit = true;
        label->minFontSize = 20;
        // Bonus slot ids count from 1 in the purchase methods, while the button array and the
        // stored flags count from 0.
        bonus[static_cast<size_t>(i)]->AddListener([this, i] { TryToButSegment(i + 1); });
    }

    // The venue.
    showVenueButton = Style::SecondaryButton(this, "VenueButton", "+ CHOOSE A VENUE");
    showVenueButton->AddListener([this] {
        if (auto* cards = Screens() ? Screens()->GetScreenAs<UICards>(ScreenType::CardView) : nullptr)
            cards->OpenCardSelect(&showVenueSelector);
    });
    venueChosen = Add<engine::Button>("Venue", [](engine::Button& b) {
        b.sprite = engine::Sprites::RoundedRect(24);
        b.type = engine::Image::Type::Sliced;
        b.color = Style::panel;
    });
    venueChosen->AddListener([this] { showVenueButton->Click(); });
    showVenueImage = venueChosen->Add<engine::Image>("Picture", [](engine::Image& im) {
        im.Place({0, 0.5f}, {24, 0}, {96, 134});
        im.preserveAspect = true;
        im.raycastTarget = false;
    });
    Style::Label(venueChosen, "Caption", FontFace::CondensedBold, Style::captionSize, Style::muted, "VENUE")
        ->Place({0, 0}, {144, 20}, {600, 40});
    dynamic_cast<engine::Text*>(venueChosen->FindPath("Caption"))
        ->Align(engine::HAlign::Left, engine::VAlign::Middle);
    venueName = Style::Label(venueChosen, "Name", FontFace::SansBold, Style::bodySize, Style::text);
    venueName->Place({0, 0}, {144, 62}, {800, 64});
    venueName->Align(engine::HAlign::Left, engine::VAlign::Middle);
    venueName->shrinkToFit = true;

    segmentArea = Add<engine::ScrollView>("Segments", [](engine::ScrollView& s) { s.clipChildren = true; });
    segmentContainer = segmentArea->content;
    // The content stretches to the list's width; a width here would be added to it.
    segmentContainer->sizeDelta = {0, 0};

    merchTableButton = Add<engine::Button>("MerchTable", [](engine::Button& b) {
        b.sizeDelta = {UISegment::kWidth, 140};
        b.sprite = engine::Sprites::RoundedRect(24);
        b.type = engine::Image::Type::Sliced;
        b.color = Style::secondaryButton;
    });
    merchTableButton->AddListener([this] {
        if (Screens())
            Screens()->Open(ScreenType::MerchTable, 0.15f);
    });
    merchLabel = Style::Label(merchTableButton, "Label", FontFace::SansBold, Style::bodySize, Style::text,
                              "MERCHANDISE TABLE");
    merchLabel->Place({0, 0.5f}, {36, 0}, {640, 80});
    merchLabel->Align(engine::HAlign::Left, engine::VAlign::Middle);
    merchSpots =
        Style::Label(merchTableButton, "Spots", FontFace::CondensedBold, Style::bodySize, Style::text);
    merchSpots->Place({1, 0.5f}, {-36, 0}, {280, 80});
    merchSpots->Align(engine::HAlign::Right, engine::VAlign::Middle);
    // Moved from the screen into the list, so it scrolls with the tiles. It is not in the segments
    // map, which is why rebuilding the tiles leaves it alive.
    segmentContainer->AddChild(merchTableButton->Detach());

    // The bottom row: BACK, AUTOFILL, CLEAR and START SHOW side by side, none over another.
    back->Place({0, 1}, {36, -36}, {200, Style::buttonHeight});
    clearButton = Style::SecondaryButton(this, "Clear", "CLEAR");
    clearButton->Place({0, 1}, {516, -36}, {200, Style::buttonHeight});
    clearButton->AddListener([this] { Clear(); });
    showButton = Style::PrimaryButton(this, "Show", "START SHOW", Style::cash);
    showButton->Place({1, 1}, {-36, -36}, {300, Style::buttonHeight});
    showButton->AddListener([this] { StartShow(); });
    autofillButton = Style::SecondaryButton(this, "Autofill", "AUTOFILL");
    // Fits between BACK, which ends at 36 + 200 = 236, and CLEAR, which starts at 516: 256 + 240 =
    // 496.
    autofillButton->Place({0, 1}, {256, -36}, {240, Style::buttonHeight});
    autofillButton->AddListener([this] { TryToAutofill(); });
    autofillConfirm = BookingLook::Confirm(*this, "AutofillConfirm", "AUTOFILL", true, 680);
    autofillConfirm.accept->AddListener([this] { Autofill(); });
    autofillNotEnough = BookingLook::Confirm(*this, "AutofillNotEnough", "OKAY", false, 680);
    autofillNotEnough.label->SetText("You don't have enough cash to autofill this show.");

    notEnoughCash = BookingLook::Confirm(*this, "NotEnoughCash", "OKAY", false, 680);
    notEnoughCash.label->SetText("You don't have enough cash for this bonus segment slot.");
    addnotEnoughCash = BookingLook::Confirm(*this, "AddNotEnoughCash", "OKAY", false, 680);
    addnotEnoughCash.label->SetText("You don't have enough cash for this segment.");
    segementConfirm = BookingLook::Confirm(*this, "SegmentConfirm", "BUY", true, 680);
    confirmLabel = segementConfirm.label;
    // The rebuild follows even when the purchase is refused for lack of cash; in that case it
    // redraws the same state. After a purchase it marks the button sold and adds the new plus
    // tile.
    segementConfirm.accept->AddListener([this] {
        BuySegment();
        UpdateShow(false);
    });
    addsegmentConfirm = BookingLook::Confirm(*this, "AddSegmentConfirm", "ADD", true, 680);
    addconfirmLabel = addsegmentConfirm.label;
    // Gets no listener here. Its action depends on the segment type asked for, so TryToAddSegment
    // attaches it each time.
    addsegmentButton = addsegmentConfirm.accept;
    Layout(true);
}

// Places the venue and gives the list the height that is left. With bonuses the list starts at
// hudHeight + 176 + 224 + 174 = hudHeight + 574; without them the venue takes their place and the
// list starts at hudHeight + 350.
void UIShowSetup::Layout(bool hasBonuses) {
    const float venueTop = hasBonuses ? kBonusTop + kBonusHeight + 24 : kBonusTop;
    showVenueButton->Place({0.5f, 0}, {0, venueTop + 15}, {UISegment::kWidth, Style::buttonHeight});
    venueChosen->Place({0.5f, 0}, {0, venueTop}, {UISegment::kWidth, kVenueHeight});
    const float listTop = venueTop + kVenueHeight + 24;
    segmentArea->Place({0.5f, 0}, {0, listTop}, {UISegment::kWidth, kListBottom - listTop});
}

// Looked up afresh at each call and not cached, so it follows the session's week. Null when no
// week is chosen, which callers must test.
std::shared_ptr<model::Show> UIShowSetup::CurrentShow() const {
    const auto& week = context.session.week;
    if (!week)
        return nullptr;
    return rules::WeekShow(context.player.MyShows, *week);
}

// Resets what a previous visit left behind, then writes the week's headings. The order matters at
// the end: the show's title is read only after Clear has had the chance to load another show.
void UIShowSetup::OnShown() {
    context.session.currentType = model::Segment::SegmentType::SKIT;
    showButton->interactable = CheckShowReady();
    // The merchandise table opens only for a player who owns at least one MERCH card, and not
    // during the tutorial.
    merchTableButton->interactable =
        !context.player.GetCardType(model::CardType::MERCH).empty() && !context.session.isTutorial;
    for (ConfirmDialog* d : {&notEnoughCash, &addnotEnoughCash, &segementConfirm, &addsegmentConfirm, &autofillConfirm,
                      &autofillNotEnough})
        d->root->Hide();
    // Cancels a show name still waiting to be spoken by ShowName.
    StopAllRoutines();

    const auto& week = context.session.week;
    if (!week)
        return;
    // Stands in as the title until the end of this method, where the show's own title replaces it
    // if it has one.
    titleLabel->SetText(context.player.MonthString());
    weekCaption->SetText(
        (week->number == 3 ? std::string("PAY-PER-VIEW") : "WEEK " + std::to_string(week->number + 1)) +
        "  ·  " + context.player.MonthString() + "  ·  " + context.player.YearString());
    Layout(week->number != 3);
    // The session remembers which show was last set up. Only a different one is cleared and gets
    // its sponsors shuffled; for the same one the bookings made so far must survive.
    if (context.session.showID != week->showID) {
        segmentArea->SetVerticalNormalizedPosition(0);
        Clear();
        context.session.showID = week->showID;
        context.player.ShuffleSponsors();
        segmentArea->SetVerticalNormalizedPosition(0);
    }
    if (auto show = CurrentShow(); show && !show->displayTitle.empty())
        titleLabel->SetText(show->displayTitle);
}

// Copies another logo's layers. A null layer leaves the matching one here untouched, and a layer
// is shown only if its source is active and has a sprite.
void UIShowSetup::SetShowLogo(const engine::Image* a, const engine::Image* b, const engine::Image* c) {
    engine::Image* mine[3] = {showTypeImage, showTypeImageB, showTypeImageC};
    const engine::Image* theirs[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        if (!theirs[i])
            continue;
        mine[i]->sprite = theirs[i]->sprite;
        mine[i]->color = theirs[i]->color;
        mine[i]->SetActive(theirs[i]->ActiveSelf() && theirs[i]->sprite != nullptr);
    }
}

// The rules take the storyline test as a callback; here it is asked by a single id, without the
// slot that the booking context adds.
bool UIShowSetup::CheckShowReady() {
    return rules::IsShowReady(CurrentShow().get(),
                              [&](int id) { return model::Storylines::IsProgramOccupied(context, id); });
}

// Starts the week's show over: loads it, empties the merchandise table, drops the tiles and
// redraws. OnShown uses it for a new show and the CLEAR button for the current one.
void UIShowSetup::Clear() {
    const auto& week = context.session.week;
    if (!week)
        return;
    auto show = rules::LoadWeekShow(context, *week);
    if (auto* table = Screens() ? Screens()->GetScreenAs<UIMerchTable>(ScreenType::MerchTable) : nullptr)
        table->Clear();
    // The tiles are keyed by segment index, which means nothing for the newly loaded show, so all
    // of them go, including in the tutorial, where UpdateShow would keep them.
    for (auto& [key, tile] : segments)
        tile->Destroy();
    segments.clear();
    UpdateShow(false);
    UpdateVenue();
    if (show)
        model::Storylines::SetProgramSegments(*show, context);
    // UpdateVenue has already set this, but before the storyline segments were put in, so it is
    // worked out again.
    showButton->interactable = CheckShowReady();
}

// Brings bonus buttons, tiles, merchandise count and autofill caption in line with the show. In
// the segments map, keys 0 to n - 1 are segments and n to n + 3 are plus tiles for open bonus
// slots. Outside the tutorial segment tiles are replaced, not updated, so a pointer to one does
// not last beyond this call.
void UIShowSetup::UpdateShow(bool DuplicateSegment) {
    auto show = CurrentShow();
    const auto& week = context.session.week;
    if (!show || !week)
        return;
    model::KeyValueStore* store = context.store;
    const bool tutorial = context.session.isTutorial;
    for (int i = 0; i < 4; ++i) {
        // Without a store no slot counts as sold.
        const bool sold = store && rules::IsBonusSlotBought(*store, i, week->number);
        engine::Button* b = bonus[static_cast<size_t>(i)];
        b->interactable = !tutorial && !sold;
        // A sold slot's picture is off: the button keeps only its caption.
        b->color = sold ? engine::Color::clear : Style::secondaryButton;
        // A sold button is disabled too, but its caption must stay at full strength; otherwise
        // disabling dims it.
        b->disabledAlpha = sold ? 1.f : 0.4f;
        if (auto* label = dynamic_cast<engine::Text*>(b->FindPath("Label")))
            label->SetText(rules::BonusSlotLabel(i, sold));
    }
    clearButton->interactable = !tutorial;

    const int n = static_cast<int>(show->segments.size());
    // Removes the old plus tiles. If the show has grown from 6 segments to 7, this covers keys 7
    // to 10, and the plus tile left at key 6 is replaced in the segment loop below.
    for (int i = 0; i < 4; ++i) {
        if (auto it = segments.find(n + i); it != segments.end()) {
            it->second->Destroy();
            segments.erase(it);
        }
    }
    const bool weekly = week->number != 3;
    bonusesLeft->SetActive(weekly);
    bonusesRight->SetActive(weekly);
    std::vector<engine::Widget*> order;
    if (store) {
        // Added to the order first, so open bonus slots stand at the top of the list.
        for (int slot : rules::OpenBonusSlots(*store, *show, week->number)) {
            auto tile = MakePlusTile(context);
            tile->name = "Plus" + std::to_string(slot);
            segmentContainer->AddChild(tile);
            segments[n + slot] = tile;
            order.push_back(tile.get());
        }
    }
    for (int i = 0; i < n; ++i) {
        const auto& seg = show->segments[static_cast<size_t>(i)];
        // A null segment gets no tile, but the numbering keeps its place, so segmentID still
        // indexes show->segments.
        if (!seg)
            continue;
        auto it = segments.find(i);
        // The tutorial keeps the tiles it has, so a tile it is working with stays the same object.
        if (it != segments.end() && tutorial) {
            order.push_back(it->second.get());
            continue;
        }
        if (it != segments.end()) {
            it->second->Destroy();
            segments.erase(it);
        }
        auto tile = MakeSegmentTile(context, static_cast<int>(seg->segmentType));
        tile->name = "Segment" + std::to_string(i);
        segmentContainer->AddChild(tile);
        segments[i] = tile;
        tile->segmentID = i;
        tile->ShowSegment(nullptr);
        order.push_back(tile.get());
    }
    if (DuplicateSegment)
        BookingLook::Notice(context, kDuplicateSegment);
    if (auto* table = Screens() ? Screens()->GetScreenAs<UIMerchTable>(ScreenType::MerchTable) : nullptr) {
        // Must run before merchCount is read, and CheckMerchSpot below depends on that count.
        table->SetData();
        merchCount = table->table.merchCount;
    }
    if (autofillButton) {
        autofillButton->interactable = !tutorial;
        if (auto* label = dynamic_cast<engine::Text*>(autofillButton->FindPath("Label")))
            label->SetText(show->autofill ? "SHUFFLE" : "AUTOFILL");
    }
    CheckMerchSpot();
    // New tiles were added after the button, so it is moved behind them to stay last among the
    // children as well as in the layout.
    merchTableButton->SetAsLastSibling();
    order.push_back(merchTableButton);
    StackTiles(segmentContainer, order);
}

// Refreshes all that depends on the venue: the repeat flag kept on the show, the venues on offer,
// the picture and name, and whether the show can start. The repeat warning appears each time this
// runs with the flag set, so also after Clear and Autofill.
void UIShowSetup::UpdateVenue() {
    auto show = CurrentShow();
    if (!show)
        return;
    show->Duplicate = DuplicateVenue();
    // Emptied first because the playable venues are appended; without this each call would list
    // them again.
    showVenueSelector.cards.clear();
    for (const auto& venue : rules::PlayableVenues(context.player, *show))
        showVenueSelector.cards.push_back(venue);
    // A venueCard of 0 means none chosen. An id the player has no card for ends the same way, with
    // the choose button shown again.
    const auto owned = show->venueCard != 0 ? context.player.GetCard(show->venueCard) : nullptr;
    if (owned) {
        showVenueImage->sprite = BookingLook::Picture("cards/" + std::to_string(owned->id));
        showVenueImage->color = showVenueImage->sprite ? engine::Color::white : Style::outline;
        venueName->SetText(owned->name);
    }
    venueChosen->SetActive(owned != nullptr);
    showVenueButton->SetActive(owned == nullptr);
    if (show->Duplicate)
        BookingLook::Notice(context, show->isP4V ? kDuplicateP4VVenue : kDuplicateVenue);
    showButton->interactable = CheckShowReady();
}

// With no week chosen there is nothing to repeat, so the answer is false.
bool UIShowSetup::DuplicateVenue() const {
    const auto& week = context.session.week;
    return week && rules::IsDuplicateVenue(context.player.MyShows, *week, context.session.isTutorial);
}

bool UIShowSetup::CheckCardPlayable(const model::VenueBaseCard& venue) const {
    auto show = CurrentShow();
    return show && rules::IsVenuePlayable(*show, venue);
}

// Uses the count that the last UpdateShow took from the merchandise table. With 5 spots the text
// reads "2 of 5". The line is coloured as complete when all spots are taken, or when at least one
// is and the rules already call the show's merchandise ready.
void UIShowSetup::CheckMerchSpot() {
    const int spots = context.store ? rules::MerchSpots(*context.store) : 5;
    merchSpots->SetText(std::to_string(merchCount) + " of " + std::to_string(spots));
    const bool full = merchCount == spots || (merchCount >= 1 && CheckMerchShowReady());
    const engine::Color colour = full ? engine::Color::Rgb(0x9C6B3C) : Style::text;
    merchLabel->color = colour;
    merchSpots->color = colour;
}

bool UIShowSetup::CheckMerchShowReady() const {
    if (!context.session.week)
        return false;
    return rules::IsMerchShowReady(CurrentShow().get());
}

// First half of a bonus slot purchase: turns down an id outside 1 to 4 or too small a roster,
// otherwise notes the price and asks. The dialog's BUY button leads to BuySegment.
void UIShowSetup::TryToButSegment(int id) {
    const auto& week = context.session.week;
    if (!week || id < 1 || id > 4)
        return;
    if (static_cast<int>(context.player.GetWrestlers().size()) < rules::BonusSlotWrestlersNeeded(id)) {
        BookingLook::Notice(context, rules::BonusSlotRefusal(id));
        return;
    }
    price = rules::BonusSlotPrice(id);
    confirmLabel->SetText(rules::BonusSlotQuestion(price, week->number));
    segementConfirm.root->SetActive(true);
    segementConfirm.root->SetAsLastSibling();
}

// Second half of the purchase. It receives no slot id and works the slot out from the price that
// TryToButSegment noted.
void UIShowSetup::BuySegment() {
    const auto& week = context.session.week;
    if (!week || !context.store || price < rules::BonusSlotPrice(1))
        return;
    if (context.player.Cash() < price) {
        notEnoughCash.root->SetActive(true);
        notEnoughCash.root->SetAsLastSibling();
        return;
    }
    // A price of 300000 gives 3 - 1, so slot 2 counted from 0. This holds only while slot prices
    // rise in steps of 100000. The flag is kept per slot and week number, and UpdateShow reads it
    // back to show the slot as sold.
    context.store->SetBool(rules::BonusSlotKey(price / 100000 - 1, week->number), true);
    context.player.SetCash(context.player.Cash() - price);
    model::AchievementProgress(context.player).CheckBasedAchievement(model::AchievementType::StackedCard);
}

void UIShowSetup::TryToAddSegment(const std::string& type) {
    auto show = CurrentShow();
    // The button serves all segment types and each listener carries its own, so the old ones must
    // go, or accepting would also add a type asked for earlier.
    addsegmentButton->RemoveAllListeners();
    addsegmentButton->AddListener([root = addsegmentConfirm.root] { root->SetActive(false); });
    addsegmentButton->AddListener([this, type] { BuyAddSegment(type); });
    if (!show)
        return;
    const auto verdict = rules::CheckAddSegment(type, *show, context.player.GetWrestlers(), context.player.UseNow());
    switch (verdict.kind) {
        case rules::AddVerdict::Kind::Free:
            return;
        case rules::AddVerdict::Kind::Refused:
            BookingLook::Notice(context, verdict.message);
            return;
        // price is the field the bonus slot purchase uses too. It is written just before the
        // dialog opens, so BuyAddSegment charges the amount in the question.
        case rules::AddVerdict::Kind::Confirm:
            price = verdict.price;
            addconfirmLabel->SetText(verdict.message);
            addsegmentConfirm.root->SetActive(true);
            addsegmentConfirm.root->SetAsLastSibling();
            return;
    }
}

// True means a match for that title is already booked and the player has been told, so the caller
// should not add another.
bool UIShowSetup::CheckTitleMatch(int title) {
    auto show = CurrentShow();
    if (!show || !rules::HasTitleMatch(*show, static_cast<model::Segment::TitleMatchType>(title)))
        return false;
    BookingLook::Notice(context, rules::kTitleExists);
    return true;
}

// Closes the question, then either takes the price and adds the segment, or reports too little
// cash and leaves both cash and show unchanged.
void UIShowSetup::BuyAddSegment(const std::string& type) {
    addsegmentConfirm.root->SetActive(false);
    if (context.player.Cash() < price) {
        addnotEnoughCash.root->SetActive(true);
        addnotEnoughCash.root->SetAsLastSibling();
        return;
    }
    context.player.SetCash(context.player.Cash() - price);
    AddSegment(type);
}

void UIShowSetup::AddSegment(const std::string& type) {
    auto show = CurrentShow();
    // Null for a type the rules make no segment for; then the show is neither changed nor saved.
    auto seg = rules::MakeAddedSegment(type);
    if (!show || !seg)
        return;
    // The show exists only if a week is set, so the -1 is a fallback that the test above already
    // rules out.
    show->AddSegment(seg, context.session.week ? context.session.week->number : -1, context.store);
    UpdateShow(false);
    context.player.SaveMyShows();
    if (Screens())
        Screens()->Open(ScreenType::ShowSetup, 0.15f);
}

// The cost follows from the number of cards owned, the years counted under
// "AutofillYearsCompleted", which is 0 without a store, and the discount flag.
int UIShowSetup::GetAutofillCost() const {
    const int years = context.store ? context.store->GetInt("AutofillYearsCompleted", 0) : 0;
    return rules::GetAutofillCost(static_cast<int>(context.player.OwnedCards().size()), years, isAutofillDiscount);
}

void UIShowSetup::TryToAutofill() {
    auto show = CurrentShow();
    if (!show)
        return;
    // A show already autofilled is filled again at once, without a question.
    if (show->autofill) {
        Autofill();
        return;
    }
    autofillConfirm.label->SetText(rules::AutofillQuestion(GetAutofillCost()));
    autofillConfirm.root->SetActive(true);
    autofillConfirm.root->SetAsLastSibling();
}

// Gathers the same surroundings as the segment screen's MakeContext and lets the rules fill the
// whole show. This method takes no cash itself; it passes the price on, and a false result brings
// up the message about too little cash and skips the redraw.
void UIShowSetup::Autofill() {
    auto show = CurrentShow();
    const auto& week = context.session.week;
    if (!show || !week)
        return;
    std::shared_ptr<const model::Show> previous;
    // showID 0 has no show before it, so previous stays null.
    if (week->showID >= 1 && static_cast<size_t>(week->showID - 1) < context.player.MyShows.size())
        previous = context.player.MyShows[static_cast<size_t>(week->showID - 1)];
    auto* table = Screens() ? Screens()->GetScreenAs<UIMerchTable>(ScreenType::MerchTable) : nullptr;
    const model::GameContext* game = &context;
    const rules::BookingContext booking(
        context, show, previous,
        [game](int segment, int slot) { return model::Storylines::IsProgramOccupied(*game, segment, slot); },
        table ? &table->table : nullptr);
    rules::AutofillOptions options;
    options.price = GetAutofillCost();
    options.merchSpots = context.store ? rules::MerchSpots(*context.store) : 5;
    // The rules get the storyline step as a callback, to be run on the show they are filling.
    options.setProgramSegments = [game](model::Show& s) { model::Storylines::SetProgramSegments(s, *game); };
    if (!rules::Autofill(booking, model::Random::Source(), options)) {
        autofillNotEnough.root->SetActive(true);
        autofillNotEnough.root->SetAsLastSibling();
        return;
    }
    // UpdateShow comes first because it rereads the merchandise count that CheckMerchSpot
    // displays.
    UpdateShow(false);
    UpdateVenue();
    CheckMerchSpot();
    showButton->interactable = CheckShowReady();
}

// Plays the week's intro and then the show's name. With audio switched off neither is started. The
// context's playBookedShow hook leads here.
void UIShowSetup::PlayShow() {
    if (context.store && !context.store->GetBool("Audio", true))
        return;
    // Drops a name still pending from an earlier call, so that it does not sound over this intro.
    StopAllRoutines();
    const auto& week = context.session.week;
    int number = week ? week->number : 0;
    if (number < 0 || number > 3)
        number = 0;
    // Stays 0 if there is no intro clip, and the name then follows without a wait.
    float length = 0;
    if (auto clip = engine::Audio::Clip(intro[number])) {
        audio->clip = clip;
        audio->Play();
        length = clip->Length();
    }
    StartRoutine(ShowName(length));
}

// A coroutine: it waits out the intro's length and then resumes. StopAllRoutines ends it before
// the name is spoken.
engine::Routine UIShowSetup::ShowName(float delay) {
    co_await engine::WaitForSeconds(delay);
    PlayName();
}

// Speaks the programme's name for the pay-per-view, found by month and showTypeID, or one of the
// weekly clips, found by week and federation. It takes over the audio source the intro used, which
// is why ShowName waits first.
void UIShowSetup::PlayName() {
    const auto& week = context.session.week;
    if (!week)
        return;
    std::string name;
    if (week->number == 3) {
        const auto& months = context.catalogue.tables.showNames.months;
        const int m = context.player.Month();
        if (m >= 0 && static_cast<size_t>(m) < months.size() && week->showTypeID >= 0 &&
            static_cast<size_t>(week->showTypeID) < months[static_cast<size_t>(m)].size())
            name = "shows/" + months[static_cast<size_t>(m)][static_cast<size_t>(week->showTypeID)].sound;
    } else if (week->number >= 0 && week->number < 3) {
        // The weekly clips exist for federations 0 to 3, so the number is checked before it
        // indexes the array.
        const int fed = context.player.Federation();
        if (fed >= 0 && fed < 4)
            name = audioClips[week->number][fed];
    }
    if (auto clip = engine::Audio::Clip(name)) {
        audio->clip = clip;
        audio->Play();
    }
}

// Checks readiness again, whatever the button shows. The show screen is handed the same show
// object that the results are then generated for, and both steps come before it opens.
void UIShowSetup::StartShow() {
    auto show = CurrentShow();
    if (!show || !CheckShowReady())
        return;
    if (auto* playback = Screens() ? Screens()->GetScreenAs<UIShow>(ScreenType::Show) : nullptr)
        playback->show = show;
    model::ShowResults::GenerateShowResults(*show, context);
    if (Screens())
        Screens()->Open(ScreenType::Show, 0.15f);
}

}  // namespace shell
