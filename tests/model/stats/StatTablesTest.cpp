/*
 * Checks the tables of the statistics screens: week numbers turned into dates, the title,
 * tournament and battle royal histories, the yearly awards and the win-loss lists. The tests run
 * at two scales. Small histories of a few shows pin exact rows and tie orders, while a generated
 * career of twenty years is compared with what PlayerRecords and WrestlerRecords return for the
 * same shows. Weeks count from 0 in years of 48, and years count from 0 wherever a table is asked
 * for one. The career is built once for its suite and shared, so a test there must leave the
 * player and catalogue as it found them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "fixtures/TwentyYearCareer.h"
#include "model/records/HistoryFixture.h"
#include "model/records/PlayerRecords.h"
#include "model/records/WrestlerRecords.h"
#include "model/stats/StatTables.h"

namespace model::recordtest {
namespace {

using namespace model::stats;

// A week number splits into year, month and week with 48 weeks to a year and 4 to a month. Week 95
// is 95 / 48 = 1, so the second year; the remainder 47 gives month 47 / 4 = 11 and week 47 % 4 + 1
// = 4. The cases sit on both sides of a month's end and of several year ends.
TEST(StatDates, WeekNumbersAcrossYearEnds) {
    struct Case {
        int32_t week;
        // Year, month and week in that order; the month counts from 0 and the week from 1.
        std::array<int32_t, 3> date;
        const char* wonOn;
        const char* wonOnIn1980;
    };
    for (const Case& c : {
             Case{0, {1, 0, 1}, "Week 1, Jan, Year 1", "Week 1, Jan 1980"},
             Case{3, {1, 0, 4}, "Week 4, Jan, Year 1", "Week 4, Jan 1980"},
             Case{4, {1, 1, 1}, "Week 1, Feb, Year 1", "Week 1, Feb 1980"},
             Case{46, {1, 11, 3}, "Week 3, Dec, Year 1", "Week 3, Dec 1980"},
             Case{47, {1, 11, 4}, "Week 4, Dec, Year 1", "Week 4, Dec 1980"},
             Case{48, {2, 0, 1}, "Week 1, Jan, Year 2", "Week 1, Jan 1981"},
             Case{95, {2, 11, 4}, "Week 4, Dec, Year 2", "Week 4, Dec 1981"},
             Case{96, {3, 0, 1}, "Week 1, Jan, Year 3", "Week 1, Jan 1982"},
             Case{959, {20, 11, 4}, "Week 4, Dec, Year 20", "Week 4, Dec 1999"},
             Case{-5, {1, 0, 1}, "Week 1, Jan, Year 1", "Week 1, Jan 1980"},
         }) {
        // The second argument is the number given to the first year, so 1 yields game years. The
        // case of week -5 expects the date of week 0: negative weeks are clamped, not carried back
        // into an earlier year.
        EXPECT_EQ(WeekToDate(c.week, 1), c.date) << c.week;
        EXPECT_EQ(WonOn(c.week), c.wonOn) << c.week;
        EXPECT_EQ(WonOnIn(c.week, 1980), c.wonOnIn1980) << c.week;
    }
    // With a calendar year as the base the same split gives real years: 50 / 48 = 1 makes 1985,
    // and the remainder 2 is month 0, week 3.
    EXPECT_EQ(WeekToDate(50, 1984), (std::array<int32_t, 3>{1985, 0, 3}));
}

// The years on offer run from the start year to 1999, so their number depends on the start: 20
// from 1980, 10 from 1990 and a single one from 1999, where both arrows stay on 0. An index below
// the range, such as -3 going back, lands on the last year.
TEST(StatDates, YearArrowsWrapAtBothEnds) {
    struct Case {
        int32_t start, year;
        bool forward;
        int32_t expected;
    };
    for (const Case& c : {Case{1980, 0, false, 19}, Case{1980, 19, true, 0}, Case{1980, 0, true, 1},
                          Case{1980, 19, false, 18}, Case{1990, 9, true, 0}, Case{1990, 0, false, 9},
                          Case{1999, 0, true, 0}, Case{1999, 0, false, 0}, Case{1980, -3, false, 19}}) {
        EXPECT_EQ(StepYear(c.year, c.forward, c.start), c.expected)
            << c.start << " " << c.year << " " << c.forward;
    }
    EXPECT_EQ(YearLabel(0), "Year 1");
    EXPECT_EQ(YearLabel(19), "Year 20");
}

class StatTablesTest : public HistoryFixture {};

TEST_F(StatTablesTest, TitlesThatNeverChangedHandsShowTheirFirstHolders) {
    // The start year matters only to the single-wrestler tables below; the full tables keep saying
    // "Year 1".
    player->SetStartYear(1980);
    // The tag winners are given as 27, 8 although the side is booked as 8, 27. The pair must still
    // count as the same champions, so this is a defence and the row keeps the order "W8 & W27".
    Add(MakeShow({TitleMatch(Title::WORLD, {2}, {11}, {2}), TitleMatch(Title::TAG, {8, 27}, {12, 13}, {27, 8})}));
    Add(MakeShow({TitleMatch(Title::WORLD, {2}, {12}, {2})}));
    // Keys match in any case, and the table reports the upper-case form.
    auto world = BuildTitleTable(*player, catalogue, "world");
    EXPECT_EQ(world.key, "WORLD");
    EXPECT_EQ(world.defenceHeading, "Defenses");
    ASSERT_EQ(world.rows.size(), 1u);
    EXPECT_EQ(world.rows[0].name, "W2");
    EXPECT_EQ(world.rows[0].wonOn, "Week 1, Jan, Year 1");
    EXPECT_EQ(world.rows[0].defenses, "2");
    auto tag = BuildTitleTable(*player, catalogue, "Tag");
    ASSERT_EQ(tag.rows.size(), 1u);
    EXPECT_EQ(tag.rows[0].name, "W8 & W27");
    EXPECT_EQ(tag.rows[0].defenses, "1");
    // The single-wrestler screen dates in calendar years and keeps the card's own entries.
    auto single = BuildTitleTable(*player, catalogue, "WORLD", 2);
    ASSERT_EQ(single.rows.size(), 1u);
    EXPECT_EQ(single.rows[0].wonOn, "Week 1, Jan 1980");
    // 27 is the second name of the pair, so the filter has to look at both partners.
    auto partner = BuildTitleTable(*player, catalogue, "TAG", 27);
    EXPECT_EQ(partner.rows.size(), 1u);
    // Card 11 challenged and lost, so no row is left, yet hasEntries stays true: it tells whether
    // the title has a history at all, before the filter by card.
    auto other = BuildTitleTable(*player, catalogue, "WORLD", 11);
    EXPECT_TRUE(other.rows.empty());
    // placeholder
    EXPECT_TRUE(other.hasEntries);
    // Tournaments and battle royals without winners, and a key outside the table.
    for (const char* key : {"TTI", "TOQ", "MM", "CUP", "BR"}) {
        // These keys are known but have nothing to list yet, and their tables carry no defence
        // heading because a tournament or battle royal win is not defended.
        auto t = BuildTitleTable(*player, catalogue, key);
        EXPECT_FALSE(t.hasEntries) << key;
        EXPECT_EQ(t.defenceHeading, "") << key;
    }
    auto unknown = BuildTitleTable(*player, catalogue, "HARDCORE");
    EXPECT_EQ(unknown.key, "");
    EXPECT_FALSE(unknown.hasEntries);
    EXPECT_TRUE(unknown.rows.empty());
}

TEST_F(StatTablesTest, AwardsOfAYearOrNA) {
    player->Awards[0] = {11, 12, 13, 14, 15, 130};
    player->Awards[2] = {};
    // 999999 is in no catalogue entry, so it reads "N/A" like the places after it. Year 1 is not
    // set here at all, and year 2 is set to an empty list.
    player->Awards[3] = {11, 999999};
    const std::array<std::string, 6> first = {"W11", "W12", "W13", "W14", "W15", "W130"};
    EXPECT_EQ(AwardNames(*player, catalogue, 0), first);
    const std::array<std::string, 6> none = {"N/A", "N/A", "N/A", "N/A", "N/A", "N/A"};
    EXPECT_EQ(AwardNames(*player, catalogue, 1), none);
    EXPECT_EQ(AwardNames(*player, catalogue, 2), none);
    EXPECT_EQ(AwardNames(*player, catalogue, 3), (std::array<std::string, 6>{"W11", "N/A", "N/A", "N/A", "N/A", "N/A"}));
}

TEST_F(StatTablesTest, WinLossOrders) {
    // This order is the collection order that ties fall back on, so it is deliberately neither by
    // id nor by name.
    for (int32_t id : {14, 11, 13, 12})
        Own(id);
    catalogue.wrestlers.Get(14)->name = "Ace";
    // Renamed in the catalogue and on the player's card alike, so the name order puts 14 first
    // whichever of the two the table reads.
    player->GetWrestlerCard(14)->name = "Ace";
    Add(MakeShow({Played(Type::MATCH, {11}, {12}, {11}), Played(Type::MATCH, {13}, {14}, {13})}));
    Add(MakeShow({Played(Type::MATCH, {12}, {14}, {12})}));
    const auto ids = [&](WinLossOrder order, int32_t year = 0) {
        std::vector<int32_t> out;
        for (const auto& r : WinLossTable(*player, year, order))
            out.push_back(r.card->id);
        return out;
    };
    EXPECT_EQ(ids(WinLossOrder::Name), (std::vector<int32_t>{14, 11, 12, 13}));
    // Ties keep collection order: 11, 13 and 12 have one win each.
    EXPECT_EQ(ids(WinLossOrder::Wins), (std::vector<int32_t>{11, 13, 12, 14}));
    // Card 14 lost twice and 12 once; 11 and 13 have no loss and keep their collection order.
    EXPECT_EQ(ids(WinLossOrder::Losses), (std::vector<int32_t>{14, 12, 11, 13}));
    // No show falls in year 1, so all four tie at 0 and the plain collection order comes out.
    EXPECT_EQ(ids(WinLossOrder::Wins, 1), (std::vector<int32_t>{14, 11, 13, 12}));
}

// ---- Over a generated career of twenty years ----

class CareerStats : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite, since playing 960 shows for each test would be
    // wasteful. The context is made last because it is given the store, session, catalogue and
    // player.
    static void SetUpTestSuite() {
        session = new Session();
        store = SqliteStore::Open(":memory:").release();
        catalogue = new DataLoader();
        fixtures::CareerCatalogue(*catalogue);
        player = new PlayerController();
        game = new GameContext(store, nullptr, *session, *catalogue, *player);
        player->Start();
        player->SetStartYear(1980);
        fixtures::PlayCareer(*game, fixtures::kTwentyYears);
    }
    // The reverse of the order of creation, so the context goes before the objects it was given.
    // The store is deleted by hand because release() took it from its unique_ptr.
    static void TearDownTestSuite() {
        delete game;
        delete player;
        delete catalogue;
        delete store;
        delete session;
    }

    static std::string Name(int32_t id) { return catalogue->GetCard(id)->name; }
    // The date written out from its parts, not through the code under test.
    static std::string Date(int32_t w) {
        static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        // Week 95 gives 95 % 4 + 1 = 4, months[47 / 4] = "Dec" and 95 / 48 + 1 = 2.
        return "Week " + std::to_string(w % 4 + 1) + ", " + months[(w % 48) / 4] + ", Year " +
               std::to_string(w / 48 + 1);
    }

    static inline Session* session = nullptr;
    static inline SqliteStore* store = nullptr;
    static inline DataLoader* catalogue = nullptr;
    static inline PlayerController* player = nullptr;
    static inline GameContext* game = nullptr;
};

TEST_F(CareerStats, EveryTableListsItsQueryNewestFirst) {
    // Twenty years of 48 weekly shows.
    ASSERT_EQ(player->MyShows.size(), 960u);
    struct Expected {
        std::string name, wonOn, defenses;
    };
    const auto singles = [&](const std::vector<Championship>& entries, bool defenses) {
        std::vector<Expected> out;
        // The records list the oldest entry first and the tables the newest, hence the walk from
        // the back.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            out.push_back({Name(it->cardNumber), Date(it->weekNumber), defenses ? std::to_string(it->defenses) : ""});
        return out;
    };
    const auto pairs = [&](const std::vector<TagChampionship>& entries, bool defenses) {
        std::vector<Expected> out;
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            out.push_back({Name(it->cardA) + " & " + Name(it->cardB), Date(it->weekNumber),
                           defenses ? std::to_string(it->defenses) : ""});
        return out;
    };
    const std::vector<std::pair<std::string, std::vector<Expected>>> tables = {
        {"WORLD", singles(PlayerRecords(player->MyShows).GetChampionships(2, Title::WORLD), true)},
        {"TV", singles(PlayerRecords(player->MyShows).GetChampionships(46, Title::CONTINENTAL), true)},
        {"CW", singles(PlayerRecords(player->MyShows).GetChampionships(49, Title::CRUISERWEIGHT), true)},
        {"LADIES", singles(PlayerRecords(player->MyShows).GetChampionships(130, Title::LADIES), true)},
        {"TAG", pairs(PlayerRecords(player->MyShows).GetTagChampionships(), true)},
        {"TTI", pairs(PlayerRecords(player->MyShows).GetTTI(), false)},
        {"TOQ", singles(PlayerRecords(player->MyShows).GetTournament(CardFilter::WRESTLERS_LADIES), false)},
        {"MM", singles(PlayerRecords(player->MyShows).GetTournament(CardFilter::ALL), false)},
        {"CUP", singles(PlayerRecords(player->MyShows).GetTournament(CardFilter::WRESTLERS_CRUISERWEIGHT), false)},
        {"BR", singles(PlayerRecords(player->MyShows).GetBattleRoyal(), false)},
    };
    for (const auto& [key, expected] : tables) {
        const TitleTable t = BuildTitleTable(*player, *catalogue, key);
        // Twenty years make long histories: several reigns, a winner of most monthly finals.
        EXPECT_GE(expected.size(), 20u) << key;
        // Stops the test on a mismatch, because the loop below uses one index for both lists.
        ASSERT_EQ(t.rows.size(), expected.size()) << key;
        EXPECT_TRUE(t.hasEntries);
        for (size_t i = 0; i < std::min<size_t>(3, t.rows.size()); ++i) {
            EXPECT_EQ(t.rows[i].name, expected[i].name) << key << " row " << i;
            EXPECT_EQ(t.rows[i].wonOn, expected[i].wonOn) << key << " row " << i;
            EXPECT_EQ(t.rows[i].defenses, expected[i].defenses) << key << " row " << i;
        }
        // Newest first, and the oldest reign of a title starts in week 0.
        EXPECT_TRUE(std::is_sorted(t.rows.rbegin(), t.rows.rend(),
                                   [](const TitleRow& a, const TitleRow& b) { return a.weekNumber < b.weekNumber; }))
            << key;
        EXPECT_EQ(t.rows.back().wonOn, expected.back().wonOn) << key;
    }
    // The singles tournaments take turns month by month: each of the three had its share of finals.
    const auto toq = BuildTitleTable(*player, *catalogue, "TOQ");
    for (const TitleRow& r : toq.rows) {
        // Finals fall in the fourth week of a month, and this tournament takes every third month.
        // Week 7 fits: 7 % 4 = 3 and 7 / 4 = 1, which is February. As 12 divides by 3, the months
        // are the same each year.
        EXPECT_EQ(r.weekNumber % 4, 3);
        EXPECT_EQ((r.weekNumber / 4) % 3, 1);
    }
}

TEST_F(CareerStats, TheWinLossYearFilterMatchesTheRecords) {
    for (int32_t year : {0, 1, 7, 19}) {
        const auto rows = WinLossTable(*player, year, WinLossOrder::Name);
        ASSERT_EQ(rows.size(), player->GetWrestlers().size());
        int32_t wins = 0;
        for (const auto& r : rows) {
            EXPECT_EQ(r.wins, WrestlerRecords::GetWinLossData(*r.card, *player, year, true))
                << year << " " << r.card->name;
            EXPECT_EQ(r.losses, WrestlerRecords::GetWinLossData(*r.card, *player, year, false))
                << year << " " << r.card->name;
            wins += r.wins;
        }
        // More than one win per week of the year on average, so the comparison above cannot pass
        // on empty rows.
        EXPECT_GT(wins, 48) << year;
        EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(),
                                   [](const WinLossRow& a, const WinLossRow& b) { return a.card->name < b.card->name; }));
        const auto byWins = WinLossTable(*player, year, WinLossOrder::Wins);
        EXPECT_TRUE(std::is_sorted(byWins.begin(), byWins.end(),
                                   [](const WinLossRow& a, const WinLossRow& b) { return a.wins > b.wins; }));
    }
    // A year apart: the first year's table is not the second's.
    std::vector<int32_t> first, second;
    for (const auto& r : WinLossTable(*player, 0, WinLossOrder::Name))
        first.push_back(r.wins);
    for (const auto& r : WinLossTable(*player, 1, WinLossOrder::Name))
        second.push_back(r.wins);
    EXPECT_NE(first, second);
    // A year not played: every row at 0.
    for (const auto& r : WinLossTable(*player, 20, WinLossOrder::Name))
        EXPECT_EQ(r.wins + r.losses, 0);
}

TEST_F(CareerStats, TheSingleWrestlerTablesKeepOneCard) {
    const TitleTable all = BuildTitleTable(*player, *catalogue, "WORLD");
    std::set<int32_t> holders;
    for (const TitleRow& r : all.rows)
        holders.insert(r.cardA);
    ASSERT_GE(holders.size(), 3u);
    for (int32_t id : holders) {
        const TitleTable one = BuildTitleTable(*player, *catalogue, "WORLD", id);
        // The expected number of rows comes from the unfiltered table, so the filter may neither
        // drop nor add a reign.
        const auto count = std::count_if(all.rows.begin(), all.rows.end(), [&](const TitleRow& r) { return r.cardA == id; });
        ASSERT_EQ(static_cast<long>(one.rows.size()), count) << id;
        EXPECT_EQ(one.rows.front().wonOn, WonOnIn(one.rows.front().weekNumber, 1980));
    }
    // A woman never won the world title; 2 holds it from week 0 only, as its first holder.
    EXPECT_TRUE(BuildTitleTable(*player, *catalogue, "WORLD", 4).rows.empty());
    const TitleTable first = BuildTitleTable(*player, *catalogue, "WORLD", 2);
    ASSERT_EQ(first.rows.size(), 1u);
    EXPECT_EQ(first.rows[0].wonOn, "Week 1, Jan 1980");
    // Tag tables match either partner.
    const TitleTable tag = BuildTitleTable(*player, *catalogue, "TTI");
    // The newest row of the whole table includes this partner, so it must also be the newest row
    // of the partner's own table.
    const int32_t second = tag.rows.front().cardB;
    const TitleTable partner = BuildTitleTable(*player, *catalogue, "TTI", second);
    ASSERT_FALSE(partner.rows.empty());
    EXPECT_EQ(partner.rows.front().weekNumber, tag.rows.front().weekNumber);
}

}  // namespace
}  // namespace model::recordtest
