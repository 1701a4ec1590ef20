/*
 * Tests how storyline links, which carry a card from a segment or a title holder into a slot of a
 * show, are queried and applied during booking. A test sets the links, picks the week with Book
 * and builds the list of shows with Month; the Storylines calls read these through the shared game
 * state. Queries answer for one segment of the booked week, while SetProgramSegments writes cards
 * and their programCards flags into the show it is given.
 */
#include <string>

#include "model/records/HistoryFixture.h"
#include "model/show/Calendar.h"
#include "model/sim/ProgramLinks.h"
#include "model/storylines/Storylines.h"

namespace model::recordtest {
namespace {

using Link = Program::Month;

// Both triples are week, segment and slot. Weeks and segments count from 1, while Book, segment
// ids and query arguments count from 0, so {1, 3, 0} starts at week 1, segment id 2. A source of
// {0, 0, 0} means the holder of the given title.
Link MakeLink(std::array<float, 3> from, std::array<float, 3> where, Title title = Title::TAG,
              const std::string& description = "") {
    Link link;
    link.from = from;
    link.where = where;
    link.whereTitle = title;
    link.description = description;
    return link;
}

// A pending segment of the show being set up, its slots made.
std::shared_ptr<Segment> Pending(int32_t id, Type type, bool title = false, Title titleType = Title::WORLD) {
    auto s = std::make_shared<Segment>();
    s->id = id;
    s->segmentType = type;
    s->isTitleMatch = title;
    s->titleMatchType = titleType;
    s->isPendingSetup = true;
    // The tests index cards and programCards directly, so the slots have to exist before a segment
    // is handed out.
    s->ProcessCardIDs(nullptr);
    return s;
}

class StorylineTest : public HistoryFixture {
  protected:
    void SetUp() override {
        HistoryFixture::SetUp();
        // Programme 1 of month 5 holds the links under test; every other month is empty.
        catalogue.tables.storylines.programs.resize(2);
        for (auto& programme : catalogue.tables.storylines.programs)
            programme.program.resize(12);
        player->SetMonth(5);
        for (int32_t id : {11, 12, 13, 14, 46, 130})
            Own(id);
    }

    // Replaces the whole list. Programme 1 and month 5 have to agree with Book's default showType
    // and the SetMonth call in SetUp, or the queries find nothing.
    void Links(std::vector<Link> links) {
        catalogue.tables.storylines.programs[1].program[5].segments = std::move(links);
    }

    // Booking week number (0 to 3) of programme 1.
    void Book(int32_t number, int32_t showType = 1) {
        // Number 3 is what a link calls week 4. Show types such as -1 or 7 lie outside the two
        // programmes and serve the tests of missing ones.
        auto week = std::make_shared<Week>();
        week->number = number;
        week->showID = GlobalWeekNumber(0, 5, number);
        week->showTypeID = showType;
        session.week = week;
    }

    // Earlier shows of the month, then the show being set up last.
    std::shared_ptr<Show> Month(std::vector<std::shared_ptr<Show>> earlier, std::shared_ptr<Show> current) {
        // Order matters: a link's source show is found by counting back from the end of the list.
        // Week 1 is three back from week 4, so empty shows have to fill the weeks between.
        for (auto& show : earlier)
            Add(show);
        Add(current);
        return current;
    }

    static std::shared_ptr<Segment> WithId(std::shared_ptr<Segment> s, int32_t id) {
        s->id = id;
        return s;
    }
};

TEST_F(StorylineTest, QueriesReadTheLinksOfTheWeekBeingBooked) {
    Links({MakeLink({1, 3, 0}, {4, 2, 4}, Title::WORLD, "Winner gets a title shot"),
           MakeLink({2, 1, 1}, {2, 3, 5}, Title::TAG, "Same night"), MakeLink({2, 1, 2}, {4, 2, 6}),
           MakeLink({0, 0, 0}, {4, 2, 1}, Title::LADIES)});
    Book(3);
    // Three of the four links end in week 4, segment 2, which is index 1 here. They come back in
    // list order, the champion link last.
    ASSERT_EQ(Storylines::GetProgram(*game, 1).size(), 3u);
    EXPECT_EQ(Storylines::GetProgram(*game, 1)[0].description, "Winner gets a title shot");
    EXPECT_EQ(Storylines::GetProgram(*game, 1)[2].whereTitle, Title::LADIES);
    EXPECT_TRUE(Storylines::GetProgram(*game, 2).empty());
    EXPECT_FALSE(Storylines::IsProgramOccupied(*game, 1));  // from earlier weeks only
    EXPECT_FALSE(Storylines::IsProgramContender(*game, 2));

    Book(1);
    // In week 2 the second and third links start at segment 1, which makes index 0 a contender.
    // The second also ends that week at segment 3, slot 5, so index 2 is occupied, but not for
    // slot 4.
    EXPECT_TRUE(Storylines::IsProgramContender(*game, 0));
    EXPECT_EQ(Storylines::ProgramDescription(*game, 0), "Same night");
    EXPECT_TRUE(Storylines::IsProgramOccupied(*game, 2));
    EXPECT_TRUE(Storylines::IsProgramOccupied(*game, 2, 5));
    EXPECT_FALSE(Storylines::IsProgramOccupied(*game, 2, 4));
    EXPECT_FALSE(Storylines::IsProgramOccupied(*game, 0));
    EXPECT_EQ(Storylines::ProgramDescription(*game, 1), "");

    Book(0);
    EXPECT_TRUE(Storylines::IsProgramContender(*game, 2));
    EXPECT_EQ(Storylines::ProgramDescription(*game, 2), "Winner gets a title shot");
}

TEST_F(StorylineTest, NoWeekNoPlayerOrNoProgrammeAnswersNothing) {
    Links({MakeLink({1, 1, 0}, {1, 2, 4}, Title::WORLD, "x")});
    auto check = [&](const char* what) {
        EXPECT_TRUE(Storylines::GetProgram(*game, 1).empty()) << what;
        EXPECT_FALSE(Storylines::IsProgramContender(*game, 0)) << what;
        EXPECT_FALSE(Storylines::IsProgramOccupied(*game, 1)) << what;
        EXPECT_FALSE(Storylines::IsProgramOccupied(*game, 1, 4)) << what;
        EXPECT_EQ(Storylines::ProgramDescription(*game, 0), "") << what;
    };
    check("no week");
    Book(0, -1);
    check("no programme chosen");
    Book(0, 7);
    check("unknown programme");
    Book(0);
    player->SetMonth(12);
    check("month outside the year");
    player->SetMonth(5);
    EXPECT_FALSE(Storylines::GetProgram(*game, 1).empty());
    session.week = nullptr;
    auto show = Month({}, MakeShow({Pending(1, Type::MATCH)}, false));
    Storylines::SetProgramSegments(*show, *game);
    EXPECT_EQ(show->segments[0]->cards[4], nullptr);
}

TEST_F(StorylineTest, TutorialAnswersFalseAndSeatsNothing) {
    Links({MakeLink({1, 1, 0}, {1, 2, 4}, Title::WORLD, "x"), MakeLink({0, 0, 0}, {1, 2, 3}, Title::LADIES)});
    Book(0);
    session.isTutorial = true;
    EXPECT_EQ(Storylines::GetProgram(*game, 1).size(), 2u);  // answers in the tutorial as well
    // Outside the tutorial the first link would make index 0 a contender and index 1 occupied at
    // slot 4.
    EXPECT_FALSE(Storylines::IsProgramContender(*game, 0));
    EXPECT_FALSE(Storylines::IsProgramOccupied(*game, 1));
    EXPECT_FALSE(Storylines::IsProgramOccupied(*game, 1, 4));
    EXPECT_EQ(Storylines::ProgramDescription(*game, 0), "");
    auto show = Month({}, MakeShow({Pending(1, Type::MATCH)}, false));
    Storylines::SetProgramSegments(*show, *game);
    EXPECT_EQ(show->segments[0]->cards[3], nullptr);
    EXPECT_FALSE(show->segments[0]->programCards[3]);
}

TEST_F(StorylineTest, WinnerOfWeekOneMeetsTheChampionInWeekFour) {
    Links({MakeLink({1, 3, 0}, {4, 2, 4}, Title::WORLD)});
    Book(3);
    // The wanted segment has id 2 but stands second in the list, behind one won by 13, so a lookup
    // by position would miss it.
    auto weekOne = MakeShow(
        {WithId(Played(Type::MATCH, {12}, {13}, {13}), 0), WithId(Played(Type::MATCH, {11}, {14}, {11}), 2)});
    auto current = Month({weekOne, MakeShow({}), MakeShow({})},
                         MakeShow({Pending(0, Type::MATCH), Pending(1, Type::MATCH, true)}, false));
    Storylines::SetProgramSegments(*current, *game);
    const auto& target = *current->segments[1];
    EXPECT_EQ(target.cards[4], player->GetCard(11));
    EXPECT_TRUE(target.programCards[4]);
    EXPECT_EQ(current->segments[0]->cards[4], nullptr);
    // Applying it again writes the same.
    Storylines::SetProgramSegments(*current, *game);
    EXPECT_EQ(target.cards[4], player->GetCard(11));
    EXPECT_TRUE(target.programCards[4]);
}

TEST_F(StorylineTest, ChampionLinkEmptiesTheSlotWhenTheTitleHasNoHolder) {
    Links({MakeLink({0, 0, 0}, {2, 1, 3}, Title::LADIES)});
    Book(1);
    auto current = Month({MakeShow({})}, MakeShow({Pending(0, Type::MATCH)}, false));
    auto& s = *current->segments[0];
    player->ladiesChampion = player->GetWrestlerCard(130);
    Storylines::SetProgramSegments(*current, *game);
    EXPECT_EQ(s.cards[3], player->GetCard(130));
    EXPECT_TRUE(s.programCards[3]);
    // With the title vacant the second call has to undo the first and clear both the card and its
    // flag, or the slot would keep a former champion.
    player->ladiesChampion = nullptr;
    Storylines::SetProgramSegments(*current, *game);
    EXPECT_EQ(s.cards[3], nullptr);
    EXPECT_FALSE(s.programCards[3]);
}

TEST_F(StorylineTest, TagAndMicSpotSources) {
    Links({MakeLink({1, 1, 0}, {3, 1, 2}),                  // tag winners into a tag match at 2 and 3
           MakeLink({2, 1, 0}, {3, 2, 6}, Title::TAG),      // mic spot into the tag title match
           MakeLink({2, 1, 1}, {3, 3, 5}),                  // mic spot card 1 into a singles slot
           MakeLink({2, 1, 2}, {3, 4, 4}, Title::WORLD)});  // mic spot into a singles title match
    // In week 3 the tag match lies two shows back and the mic spot one. A tag target takes two
    // cards from one link, in the named slot and the next: winners 13 and 14 go to 2 and 3,
    // talkers 12 and 11 to 6 and 7.
    Book(2);
    auto tag = WithId(Played(Type::TAG_MATCH, {11, 12}, {13, 14}, {13, 14}), 0);
    auto mic = WithId(Talk(Type::MIC_SPOT, {12, 11}, 20.0f), 0);
    auto current = Month({MakeShow({tag}), MakeShow({mic})},
                         MakeShow({Pending(0, Type::TAG_MATCH), Pending(1, Type::TAG_MATCH, true, Title::TAG),
                                   Pending(2, Type::MATCH), Pending(3, Type::MATCH, true)},
                                  false));
    Storylines::SetProgramSegments(*current, *game);
    const auto& s = current->segments;
    EXPECT_EQ(s[0]->cards[2], player->GetCard(13));
    EXPECT_EQ(s[0]->cards[3], player->GetCard(14));
    EXPECT_EQ(s[1]->cards[6], player->GetCard(12));
    EXPECT_EQ(s[1]->cards[7], player->GetCard(11));
    // Both singles links expect the first talker, 12, though one names source slot 1 and the other
    // slot 2.
    EXPECT_EQ(s[2]->cards[5], player->GetCard(12));
    EXPECT_EQ(s[3]->cards[4], player->GetCard(12));
    EXPECT_TRUE(s[3]->programCards[4]);
}

TEST_F(StorylineTest, SameShowLinksAreLeftToTheSimulation) {
    Links({MakeLink({2, 1, 0}, {2, 2, 4})});
    Book(1);
    auto current = Month({MakeShow({})}, MakeShow({Pending(0, Type::MATCH), Pending(1, Type::MATCH)}, false));
    // A card placed beforehand reveals either kind of interference, overwriting or clearing.
    current->segments[1]->cards[4] = player->GetCard(14);
    Storylines::SetProgramSegments(*current, *game);
    EXPECT_EQ(current->segments[1]->cards[4], player->GetCard(14));
    EXPECT_FALSE(current->segments[1]->programCards[4]);
    EXPECT_TRUE(Storylines::IsProgramOccupied(*game, 1));
    EXPECT_TRUE(Storylines::IsProgramOccupied(*game, 1, 4));

    // The simulation reads the same links through its query.
    const sim::ProgramLinks storyline(*game);
    ASSERT_EQ(storyline.SameShowLinksTo(1).size(), 1u);
    EXPECT_TRUE(storyline.IsProgramOccupied(1));
}

TEST_F(StorylineTest, LinksToMissingShowsSegmentsOrCardsChangeNothing) {
    Links({MakeLink({1, 1, 0}, {4, 1, 4}),     // three shows back: the list is too short
           MakeLink({3, 9, 0}, {4, 1, 5}),     // no such segment
           MakeLink({3, 1, 7}, {4, 1, 6}),     // past the source's card ids
           MakeLink({3, 1, 1}, {4, 1, 40})});  // past the target's slots
    Book(3);
    // Only two shows exist, so week 3 is the played one and week 1 would lie before the start of
    // the list.
    auto current = Month({MakeShow({WithId(Played(Type::MATCH, {11}, {12}, {11}), 0)})},
                         MakeShow({Pending(0, Type::MATCH)}, false));
    auto& s = *current->segments[0];
    // Card 14 fills the slots in range. A link whose source cannot be found leaves them alone,
    // unlike a vacant title, which empties its slot.
    s.cards[4] = s.cards[5] = s.cards[6] = player->GetCard(14);
    Storylines::SetProgramSegments(*current, *game);
    for (size_t slot : {4u, 5u, 6u}) {
        EXPECT_EQ(s.cards[slot], player->GetCard(14)) << slot;
        EXPECT_FALSE(s.programCards[slot]) << slot;
    }
}

}  // namespace
}  // namespace model::recordtest
