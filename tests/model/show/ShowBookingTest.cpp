// Making a week's show from its template, adding bought segments, filling card slots and finding a
// week's show, against the real player state, store and catalogue holder.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ShowTestStore.h"
#include "model/cards/CardKinds.h"
#include "model/catalogue/DataLoader.h"
#include "model/game/GameContext.h"
#include "model/player/PlayerController.h"
#include "model/session/Session.h"
#include "model/show/Calendar.h"
#include "model/show/Show.h"
#include "model/show/ShowTemplates.h"

using namespace model;
using SegmentType = Segment::SegmentType;

namespace {

// The build must define RINGSIDE_SOURCE_DIR as a string. ShowTemplatesTest.cpp reads the same
// table, so an edit for one suite can break the other.
const std::string kFixture = std::string(RINGSIDE_SOURCE_DIR) + "/tests/fixtures/tables/show_templates.json";

// The id and the other fields keep their defaults, so whatever id a segment has after AddSegment
// was given to it there.
std::shared_ptr<Segment> MakeSegment(SegmentType type, std::vector<int32_t> cardIDs, bool fixed = false) {
    auto seg = std::make_shared<Segment>();
    seg->segmentType = type;
    seg->cardIDs = std::move(cardIDs);
    seg->isFixed = fixed;
    return seg;
}

// Ids run from 0 to count - 1 in list order, so a test can tell from them where an insertion
// pushed the old segments.
std::shared_ptr<Show> ShowOf(int count) {
    auto show = std::make_shared<Show>();
    for (int i = 0; i < count; ++i) {
        auto seg = MakeSegment(SegmentType::MATCH, {});
        seg->id = i;
        show->segments.push_back(seg);
    }
    return show;
}

// The class and the card type are given separately, so the caller must pass a matching pair. The
// string id is the decimal text of the number: 57 gives "57".
template <class Card>
std::shared_ptr<Card> MakeCard(int32_t id, CardType type) {
    auto card = std::make_shared<Card>();
    card->id = id;
    card->stringID = std::to_string(id);
    card->cardType = type;
    return card;
}

// Holds the parts a booking reads: the flag store, the session with its week, the player and the
// loaded templates. GoogleTest builds a new fixture object for each test, so months, cards and
// flags set in one test don't reach the next. No week is booked until SetWeek is called.
class ShowBooking : public ::testing::Test {
  protected:
    // The order matters: the store is installed before the player and the context are made, and
    // the player must exist before the context because the context is built from *player. The
    // templates are loaded last, yet the GenerateShow tests get them through BookingNow, so the
    // context has to look at this loader and not at a copy taken earlier.
    void SetUp() override {
        store.Install();
        player = std::make_unique<PlayerController>();
        game = std::make_unique<GameContext>(store.Store(), nullptr, session, loader, *player);
        loader.showTemplates = ShowTemplates::LoadFile(kFixture);
    }

    // The context was built on the store, so it goes before the store is taken out.
    void TearDown() override {
        game.reset();
        store.Uninstall();
    }

    // The week number of the week being booked, -1 for none.
    int BookedWeek() const { return session.week ? session.week->number : -1; }
    // The player's card of an id.
    std::function<std::shared_ptr<BaseCard>(int32_t)> Owned() const {
        // The lambda holds this fixture's pointer and looks the player up at call time, so cards
        // added after Owned() was called are found too. It must not be kept beyond the test.
        return [this](int32_t id) { return player->GetCard(id); };
    }

    // Puts a new week in the session, which BookedWeek then reads. Numbers count from 0, so 3 is
    // the pay-per-view week.
    void SetWeek(int number) {
        auto week = std::make_shared<Week>();
        week->number = number;
        week->showID = number;
        session.week = week;
    }

    // Members are destroyed in reverse order of declaration. The context, declared last, therefore
    // goes before the loader, player, session and store it was built from, even where TearDown has
    // not reset it. Keep it last.
    ShowTestStore store;
    Session session;
    std::unique_ptr<PlayerController> player;
    DataLoader loader;
    std::unique_ptr<GameContext> game;
};

}  // namespace

// Uses January's pay-per-view of programme 0, because in week 3 the title comes from the template
// and not from the federation's list.
TEST_F(ShowBooking, CloneCopiesTemplateSettingsIntoAFreshPendingShow) {
    player->SetFederation(0);
    auto tmpl = loader.showTemplates.Find(0, 0, 3);
    auto show = tmpl->Clone(3, player->Federation());
    ASSERT_NE(show, tmpl);
    EXPECT_EQ(show->displayTitle, "January Grand Prix");
    EXPECT_TRUE(show->isP4V);
    EXPECT_EQ(show->currentWeek, 3);
    EXPECT_TRUE(show->showResults);
    EXPECT_FALSE(show->showFinished);
    EXPECT_EQ(show->id, 0);
    ASSERT_EQ(show->segments.size(), tmpl->segments.size());
    for (size_t i = 0; i < show->segments.size(); ++i) {
        const Segment& from = *tmpl->segments[i];
        const Segment& to = *show->segments[i];
        // Compares the pointers: the clone must own new Segment objects, otherwise booking a show
        // would write into the shared template.
        EXPECT_NE(show->segments[i], tmpl->segments[i]);
        EXPECT_EQ(to.id, from.id);
        EXPECT_EQ(to.segmentType, from.segmentType);
        EXPECT_EQ(to.segmentFilter, from.segmentFilter);
        EXPECT_EQ(to.isTournamentMatch, from.isTournamentMatch);
        EXPECT_EQ(to.segmentTournament, from.segmentTournament);
        EXPECT_EQ(to.isTitleMatch, from.isTitleMatch);
        EXPECT_EQ(to.titleMatchType, from.titleMatchType);
        EXPECT_EQ(to.isEliminationMatch, from.isEliminationMatch);
        EXPECT_EQ(to.isFixed, from.isFixed);
        EXPECT_EQ(to.availableCardIDs, from.availableCardIDs);
        EXPECT_TRUE(to.isPendingSetup);
        // The flag is false in the template and true in the copy, so Clone sets it and does not
        // merely copy it.
        EXPECT_FALSE(from.isPendingSetup);
    }
    // Editing the clone leaves the template as it was.
    show->segments[0]->cardIDs[0] = 34;
    // The template's list is empty, so the element written just above exists only because Clone
    // gave the copy its plain match card, 226.
    EXPECT_TRUE(tmpl->segments[0]->cardIDs.empty());
}

// Clone swaps the id list for {226} when the segment is a match of some kind, is not fixed and has
// at most one id. So {57} becomes {226}, while {189, 34} stays. Fixed matches, mic spots and skits
// keep their list, even an empty one.
TEST_F(ShowBooking, CloneSetsThePlainMatchCardWhereATemplateHasAtMostOneCardId) {
    struct Case {
        const char* name;
        std::shared_ptr<Segment> seg;
        std::vector<int32_t> expected;
    };
    // The length of the list decides, not its content: {0} has one entry, an empty slot, and is
    // replaced like {57}.
    const std::vector<Case> cases = {
        {"singles, no ids", MakeSegment(SegmentType::MATCH, {}), {226}},
        {"singles, one id", MakeSegment(SegmentType::MATCH, {57}), {226}},
        {"singles, one empty slot", MakeSegment(SegmentType::MATCH, {0}), {226}},
        {"singles, two ids", MakeSegment(SegmentType::MATCH, {189, 34}), {189, 34}},
        {"fixed singles, no ids", MakeSegment(SegmentType::MATCH, {}, true), {}},
        {"fixed singles, one id", MakeSegment(SegmentType::MATCH, {189}, true), {189}},
        {"battle royal, no ids", MakeSegment(SegmentType::BATTLE_ROYAL_20, {}), {226}},
        {"tag, one id", MakeSegment(SegmentType::TAG2_MATCH, {5}), {226}},
        {"mic spot, no ids", MakeSegment(SegmentType::MIC_SPOT, {}), {}},
        {"mic spot, one id", MakeSegment(SegmentType::MIC_SPOT, {57}), {57}},
        {"mic spot, three ids", MakeSegment(SegmentType::MIC_SPOT, {57, 0, 312}), {57, 0, 312}},
        {"skit, one id", MakeSegment(SegmentType::SKIT, {292}), {292}},
    };
    Show tmpl;
    for (const auto& c : cases)
        tmpl.segments.push_back(c.seg);
    // No federation is set, which affects the title alone, and that is not checked here. Clone
    // keeps the segment order, so index i of the show belongs to case i.
    auto show = tmpl.Clone(0, player->Federation());
    ASSERT_EQ(show->segments.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(show->segments[i]->cardIDs, cases[i].expected) << cases[i].name;
    }
}

// The title is looked up by federation (0 to 3) and week (0 to 2). Outside either range the
// template's own title is the answer.
TEST_F(ShowBooking, DisplayTitleFollowsTheFederationExceptOnThePayPerView) {
    // Rows are federation numbers and columns are week numbers, so names[1][2] is the title of
    // federation 1 in week 2. Changing the order of either breaks the lookup below.
    const char* names[4][3] = {
        {"Showtime", "Thursday Night Spotlight", "Sports Entertainment Live"},
        {"Wrestle Party", "Proving Grounds", "Weekend Domination"},
        {"Moshpit Monday", "Slamdance", "Rock and Wrestle"},
        {"BattleBrawl", "Friday Fight Season", "Wrestling Classic"},
    };
    Show tmpl;
    tmpl.displayTitle = "Template Title";
    for (int fed = 0; fed < 4; ++fed) {
        player->SetFederation(fed);
        for (int week = 0; week < 3; ++week) {
            EXPECT_EQ(tmpl.Clone(week, player->Federation())->displayTitle, names[fed][week])
                << fed << "/" << week;
        }
        EXPECT_EQ(tmpl.Clone(3, player->Federation())->displayTitle, "Template Title");
    }
    // Values on both sides of the valid range: -1 is just below it and 4 just above, where an
    // unchecked index would read outside the table.
    for (int fed : {-1, 4, 99}) {
        player->SetFederation(fed);
        EXPECT_EQ(tmpl.GetDisplayTitle(1, player->Federation()), "Template Title") << fed;
    }
    // The loop above leaves federation 99 set, so week 0 falls back to the template title as well.
    EXPECT_EQ(tmpl.GetDisplayTitle(0, player->Federation()), "Template Title");
}

TEST_F(ShowBooking, CloneKeepsAddedSegmentsAndFlagsButDropsBookingAndResults) {
    // A played show cleared for a new booking, as the show setup does.
    auto played = ShowOf(3);
    // No week is set, so BookedWeek() is -1 and this call marks no bonus flag. The flags are
    // written by hand a few lines below.
    played->AddSegment(MakeSegment(SegmentType::MIC_SPOT, {}), BookedWeek(), store.Store());
    played->displayTitle = "Old";
    played->autofill = true;
    played->autofillmerch = true;
    // Kept together with the bought segment: if the flags were dropped while the segment stayed,
    // AddSegment could count the same purchase a second time.
    played->bonusesAdded = {false, true, false, true};
    played->venueCard = 271;
    played->showFinished = true;
    played->showRating = 30.5f;
    played->showEarnings = 12345;
    played->merchEarnings = 40;
    played->Duplicate = true;
    played->id = 17;
    played->showAttendance.cashEarnedGross = 900;
    // Index 1 is the first of the three original segments, since the bought mic spot went in at
    // the front.
    Segment& first = *played->segments[1];
    first.segmentTitle = "A Wins";
    first.segmentRating = 22;
    first.winnerIDs = {34};
    first.team1IDs = {34};
    first.segmentFinished = true;
    first.DisQualify = 2;

    auto show = played->Clone(1, player->Federation());
    EXPECT_TRUE(show->autofill);
    EXPECT_TRUE(show->autofillmerch);
    EXPECT_EQ(show->bonusesAdded, std::vector<bool>({false, true, false, true}));
    EXPECT_EQ(show->venueCard, 0);
    EXPECT_FALSE(show->showFinished);
    EXPECT_EQ(show->showRating, 0.0f);
    EXPECT_EQ(show->showEarnings, 0);
    EXPECT_EQ(show->merchEarnings, 0);
    EXPECT_FALSE(show->Duplicate);
    EXPECT_EQ(show->id, 0);
    EXPECT_EQ(show->showAttendance, Attendance{});
    ASSERT_EQ(show->segments.size(), 4u);
    // The bought segment keeps its special id and its place through Clone, so it can still be told
    // from the template's own segments.
    EXPECT_EQ(show->segments[0]->id, Segment::kBoughtSegmentId);
    EXPECT_EQ(show->segments[0]->segmentType, SegmentType::MIC_SPOT);
    const Segment& copied = *show->segments[1];
    EXPECT_TRUE(copied.segmentTitle.empty());
    EXPECT_EQ(copied.segmentRating, 0.0f);
    EXPECT_TRUE(copied.winnerIDs.empty());
    EXPECT_TRUE(copied.team1IDs.empty());
    EXPECT_FALSE(copied.segmentFinished);
    EXPECT_EQ(copied.DisQualify, 0);
    EXPECT_TRUE(copied.isPendingSetup);
}

// Traced through the list, with numbers for the old segments: the plain match gives [extra, 0..4],
// the title match gives [extra, 0..4, title] and the skit gives [skit, extra, 0..4, title]. A
// title match therefore stays at the end of the show whatever is added in front later.
TEST_F(ShowBooking, AddSegmentPutsTitleMatchesLastAndOthersFirst) {
    SetWeek(0);
    auto show = ShowOf(5);
    // Three ids would survive Clone, which replaces lists of at most one. AddSegment drops them
    // regardless of length, and clears the allowed ids too.
    auto extra = MakeSegment(SegmentType::MATCH, {34, 35, 36});
    extra->availableCardIDs = {34};
    show->AddSegment(extra, BookedWeek(), store.Store());
    ASSERT_EQ(show->segments.size(), 6u);
    // AddSegment stores the object it is given and changes it in place, so the caller's pointer
    // shows the new id and card list.
    EXPECT_EQ(show->segments[0], extra);
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(show->segments[i]->id, i - 1);
    EXPECT_EQ(extra->id, 666);
    EXPECT_EQ(extra->cardIDs, std::vector<int32_t>({226}));
    EXPECT_TRUE(extra->availableCardIDs.empty());
    EXPECT_TRUE(extra->isPendingSetup);

    auto title = MakeSegment(SegmentType::MATCH3, {});
    title->isTitleMatch = true;
    title->titleMatchType = Segment::TitleMatchType::WORLD;
    show->AddSegment(title, BookedWeek(), store.Store());
    ASSERT_EQ(show->segments.size(), 7u);
    EXPECT_EQ(show->segments.back(), title);
    EXPECT_EQ(title->id, 666);
    EXPECT_EQ(title->cardIDs, std::vector<int32_t>({226}));

    auto skit = MakeSegment(SegmentType::SKIT, {292});
    show->AddSegment(skit, BookedWeek(), store.Store());
    EXPECT_EQ(show->segments.front(), skit);
    // A skit's ids are cleared as well, but it gets no match card in their place.
    EXPECT_TRUE(skit->cardIDs.empty());
}

// A flag name is "AddSegment", the slot index from 0 to 3, then the week number plus one. In week
// 1, slot 2 is thus "AddSegment22", while "AddSegment31" is slot 3 of week 0 and "AddSegment03" is
// slot 0 of week 2.
TEST_F(ShowBooking, AddSegmentMarksTheFirstBoughtSlotOfThisWeekNotYetUsed) {
    SetWeek(1);                     // flags of the second weekly show end in "2"
    store.SetFlag("AddSegment02");  // bought, but already used on this show
    store.SetFlag("AddSegment12");
    store.SetFlag("AddSegment22");
    store.SetFlag("AddSegment31");  // bought for another week
    store.SetFlag("AddSegment03");
    auto show = ShowOf(5);
    // Slot 0 counts as used, so the search has to go past it although its flag is set in the
    // store. The next two calls take slots 1 and 2.
    show->bonusesAdded = {true, false, false, false};

    show->AddSegment(MakeSegment(SegmentType::MATCH, {}), BookedWeek(), store.Store());
    EXPECT_EQ(show->bonusesAdded, std::vector<bool>({true, true, false, false}));
    show->AddSegment(MakeSegment(SegmentType::MIC_SPOT, {}), BookedWeek(), store.Store());
    EXPECT_EQ(show->bonusesAdded, std::vector<bool>({true, true, true, false}));
    // No bought slot left: the segment is added, no flag changes.
    show->AddSegment(MakeSegment(SegmentType::MATCH, {}), BookedWeek(), store.Store());
    EXPECT_EQ(show->bonusesAdded, std::vector<bool>({true, true, true, false}));
    // Five segments at the start and three added: running out of bought slots does not stop the
    // insertion.
    EXPECT_EQ(show->segments.size(), 8u);
}

TEST_F(ShowBooking, AddSegmentWithoutABookedWeekOrWithShortFlagsMarksSafely) {
    // This flag belongs to slot 0 of week 0. With no booked week the number is -1, which must not
    // be matched to it.
    store.SetFlag("AddSegment01");
    auto show = ShowOf(2);
    show->AddSegment(MakeSegment(SegmentType::MATCH, {}), BookedWeek(), store.Store());
    EXPECT_EQ(show->bonusesAdded, std::vector<bool>(4, false));

    SetWeek(0);
    show->bonusesAdded = {};  // as a damaged save may hold
    show->AddSegment(MakeSegment(SegmentType::MATCH, {}), BookedWeek(), store.Store());
    // The empty list is brought up to four entries before slot 0 is marked. Writing to the slot
    // without that would go past the end of the vector.
    EXPECT_EQ(show->bonusesAdded, std::vector<bool>({true, false, false, false}));
    show->AddSegment(nullptr, BookedWeek(), store.Store());
    // Two at the start plus two added; the null segment is ignored and leaves no empty entry
    // behind.
    EXPECT_EQ(show->segments.size(), 4u);
}

// The id at index i fills slot i, so ids are positional. An id of 0 or one the player does not own
// leaves its slot null, and the later ids do not move up.
TEST_F(ShowBooking, ProcessCardIdsFillsOwnedCardsIntoTheirSlots) {
    auto mic = MakeCard<MicSpotBaseCard>(57, CardType::MIC_SPOT);
    auto wrestler = MakeCard<WrestlerBaseCard>(312, CardType::WRESTLER);
    player->AddCard(mic);
    player->AddCard(wrestler);

    Segment seg;
    seg.segmentType = SegmentType::MIC_SPOT;
    seg.cardIDs = {57, 0, 312, 999};  // 999 is not owned
    seg.ProcessCardIDs(Owned());
    ASSERT_EQ(seg.cards.size(), 7u);
    ASSERT_EQ(seg.programCards.size(), 7u);
    // Compared with the player's card and not with the local pointer, so the check holds whether
    // AddCard keeps the object or a copy.
    EXPECT_EQ(seg.cards[0], player->GetCard(57));
    EXPECT_EQ(seg.cards[1], nullptr);
    EXPECT_EQ(seg.cards[2], player->GetCard(312));
    for (size_t i = 3; i < 7; ++i)
        EXPECT_EQ(seg.cards[i], nullptr) << i;
    for (bool flag : seg.programCards)
        EXPECT_FALSE(flag);

    // Repeating keeps what is in the slots and fills what became possible.
    auto booked = MakeCard<WrestlerBaseCard>(40, CardType::WRESTLER);
    // Card 40 differs from the id 57 written for this slot, which shows that a filled slot wins
    // over the id list.
    seg.cards[0] = booked;
    seg.programCards[0] = true;
    // Id 999 was in the list all along but not owned. Now that it is, the second call fills slot
    // 3.
    player->AddCard(MakeCard<WrestlerBaseCard>(999, CardType::WRESTLER));
    seg.ProcessCardIDs(Owned());
    EXPECT_EQ(seg.cards.size(), 7u);
    EXPECT_EQ(seg.cards[0], booked);
    EXPECT_TRUE(seg.programCards[0]);
    EXPECT_EQ(seg.cards[3], player->GetCard(999));
}

// The slot count depends on the segment type alone: a battle royal for 10 gets the same 22 slots
// as one for 20.
TEST_F(ShowBooking, ProcessCardIdsMakesTheSlotsOfEachTypeAndIgnoresIdsPastThem) {
    const std::pair<SegmentType, size_t> slots[] = {
        {SegmentType::MATCH, 8},
        {SegmentType::TAG_MATCH, 10},
        {SegmentType::MIC_SPOT, 7},
        {SegmentType::SKIT, 8},
        {SegmentType::MATCH3, 8},
        {SegmentType::TAG3_MATCH, 10},
        {SegmentType::BATTLE_ROYAL_10, 22},
        {SegmentType::BATTLE_ROYAL_20, 22},
        {SegmentType::TAG2_MATCH, 10},
    };
    player->AddCard(MakeCard<WrestlerBaseCard>(34, CardType::WRESTLER));
    for (const auto& [type, count] : slots) {
        Segment seg;
        seg.segmentType = type;
        seg.cardIDs = std::vector<int32_t>(30, 34);  // longer than any slot list
        seg.ProcessCardIDs(Owned());
        EXPECT_EQ(seg.cards.size(), count);
        EXPECT_EQ(seg.programCards.size(), count);
        // The last slot holds the card, so filling runs up to the final slot. The ids left over, 8
        // of 30 for a battle royal, are ignored.
        EXPECT_EQ(seg.cards.back(), player->GetCard(34));
    }
    // Without a player nothing is owned.
    Segment seg;
    seg.cardIDs = {34};
    // The null pointer becomes an empty std::function. Calling that would throw
    // std::bad_function_call, so it has to be tested before use; the slots are still made, eight
    // for a default segment.
    seg.ProcessCardIDs(nullptr);
    EXPECT_EQ(seg.cards.size(), 8u);
    EXPECT_EQ(seg.cards[0], nullptr);
}

// The three keys are the player's month, the week's showTypeID as the programme and the week's
// number. Months count from 0, so 5 is June.
TEST_F(ShowBooking, GenerateShowClonesTheTemplateOfTheMonthProgrammeAndWeek) {
    player->SetFederation(1);
    player->SetMonth(5);
    Week week;
    week.number = 3;
    week.showTypeID = 1;
    auto show = week.GenerateShow(game->BookingNow());
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->displayTitle, "June Title Night");
    EXPECT_TRUE(show->isP4V);
    EXPECT_EQ(show->currentWeek, 3);
    EXPECT_NE(show, loader.showTemplates.Find(5, 1, 3));
    // GenerateShow hands the clone back without storing it; putting it in the player's list is
    // left to the caller.
    EXPECT_TRUE(player->MyShows.empty());

    week.number = 1;
    show = week.GenerateShow(game->BookingNow());
    ASSERT_NE(show, nullptr);
    // Week 1 is not a pay-per-view, so federation 1 supplies the title.
    EXPECT_EQ(show->displayTitle, "Proving Grounds");
    EXPECT_FALSE(show->isP4V);

    // The fixture has programmes 0 and 1, so 2 is the first number past the end.
    week.showTypeID = 2;  // no such programme
    EXPECT_EQ(week.GenerateShow(game->BookingNow()), nullptr);
    week.showTypeID = -1;
    EXPECT_EQ(week.GenerateShow(game->BookingNow()), nullptr);
}

// The player's list is asked first, by showID. A showID inside the list gives that entry, even a
// null one; past the end a new clone is made, provided the week has a programme and templates
// exist.
TEST_F(ShowBooking, GetShowAnswersTheStoredShowAFreshCloneOrNothing) {
    player->SetMonth(2);
    Week week;
    week.number = 2;
    week.showID = 2;
    week.showTypeID = -1;
    EXPECT_EQ(week.GetShow(game->BookingNow()), nullptr);

    week.showTypeID = 0;
    auto first = week.GetShow(game->BookingNow());
    auto second = week.GetShow(game->BookingNow());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Two calls give two objects because neither was stored, so edits to one are not seen in the
    // other.
    EXPECT_NE(first, second);
    // No federation is set in this test, so the template's own title stands although week 2 is an
    // ordinary week.
    EXPECT_EQ(first->displayTitle, "March Weekly 3");
    EXPECT_TRUE(player->MyShows.empty());

    auto stored = std::make_shared<Show>();
    player->MyShows = {nullptr, nullptr, stored};
    EXPECT_EQ(week.GetShow(game->BookingNow()), stored);
    // A null entry is an answer in itself and is not replaced by a clone.
    week.showID = 1;  // an empty entry of the list
    EXPECT_EQ(week.GetShow(game->BookingNow()), nullptr);
    week.showID = 3;  // past the end: a fresh clone again
    EXPECT_NE(week.GetShow(game->BookingNow()), nullptr);

    // Without templates there is nothing to clone.
    Booking noTemplates = game->BookingNow();
    // Changes this local booking alone. The showID is still 3, past the end of the list, so the
    // stored shows cannot answer in place of the templates.
    noTemplates.templates = nullptr;
    EXPECT_EQ(week.GetShow(noTemplates), nullptr);
}
