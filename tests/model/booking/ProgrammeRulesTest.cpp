// The roster requirement of the programme choice, month by month.

#include <gtest/gtest.h>

#include "BookingFixture.h"
#include "model/booking/ProgrammeRules.h"

using namespace model;
using namespace model::booking;
using booking_test::Wrestler;

namespace {

// Makes a tag team card without members. The class string is what tells a couple from a tag team
// in the monthly counts.
std::shared_ptr<FlavorBaseCard> Team(int32_t id, const std::string& cardClass) {
    auto f = std::make_shared<FlavorBaseCard>();
    f->id = id;
    f->cardType = CardType::TAG_TEAM;
    f->cardClass = cardClass;
    return f;
}

// 12 men (3 hardcore, 2 light), 9 women (1 hardcore), one man injured and one lent out (they count),
// 5 tag teams and 3 couples.
std::vector<std::shared_ptr<BaseCard>> Collection() {
    std::vector<std::shared_ptr<BaseCard>> cards;
    for (int i = 0; i < 12; ++i) {
        auto w = Wrestler(i + 1, true);
        w->hardcore = i < 3;
        // Two men at 205 and the rest at 206 give month 6 its count of 2. The women weigh 300, so
        // none of them can enter that count by weight.
        w->characterWeight = i < 2 ? 205 : 206;
        w->injured = i == 5;
        cards.push_back(w);
    }
    for (int i = 0; i < 9; ++i) {
        auto w = Wrestler(100 + i, false);
        w->hardcore = i == 0;
        w->characterWeight = 300;
        cards.push_back(w);
    }
    for (int i = 0; i < 5; ++i)
        cards.push_back(Team(700 + i, "TagTeam"));
    for (int i = 0; i < 3; ++i)
        cards.push_back(Team(800 + i, "Couples"));
    return cards;
}

}  // namespace

// Checks each month's count against one collection. Month 8 gets 17 from 21 wrestlers less the 4
// hardcore ones, and month 4 gets 5 because the 3 couples are not counted as tag teams.
TEST(ProgrammeRequirement, CountsPerMonth) {
    const auto owned = Collection();
    struct Case {
        int month;
        int count;
        int needed;
        const char* suffix;
    };
    const Case cases[] = {
        {0, 12, 20, "/20 Men Wrestlers Required"},
        {1, 3, 4, "/4 Couples Required"},
        {2, 21, 25, "/25 Wrestlers Required"},
        {3, 21, 30, "/30 Wrestlers Required"},
        {4, 5, 8, "/8 Tag Teams Required"},
        {5, 9, 11, "/11 Ladies Wrestlers Required"},
        {6, 2, 8, "/8 Cruiserweights Wrestlers Required"},
        {7, 21, 30, "/30 Wrestlers Required"},
        {8, 17, 16, "/16 Non-Hardcore Wrestlers Required"},
        {9, 4, 16, "/16 Hardcore Wrestlers Required"},
        {10, 21, 30, "/30 Wrestlers Required"},
        {11, 9, 8, "/8 Ladies Wrestlers Required"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        const auto r = MonthRequirement(c.month, owned);
        EXPECT_EQ(r.count, c.count);
        EXPECT_EQ(r.needed, c.needed);
        EXPECT_EQ(r.suffix, c.suffix);
        // Reaching the number exactly is enough. Of these rows, only months 8 (17 of 16) and 11 (9
        // of 8) are met.
        EXPECT_EQ(r.Met(), c.count >= c.needed);
    }
}

TEST(ProgrammeRequirement, JanuaryOpensAtTwentyMen) {
    std::vector<std::shared_ptr<BaseCard>> owned;
    for (int i = 0; i < 19; ++i)
        owned.push_back(Wrestler(i + 1, true));
    // Brings the total to 20 wrestlers while the men stay at 19, so a count that ignored gender
    // would open the month too early.
    owned.push_back(Wrestler(99, false));
    auto r = MonthRequirement(0, owned);
    EXPECT_FALSE(r.Met());
    // Line() puts the count in front of the suffix, which already begins with the slash.
    EXPECT_EQ(r.Line(), "19/20 Men Wrestlers Required");
    owned.push_back(Wrestler(20, true));
    r = MonthRequirement(0, owned);
    EXPECT_TRUE(r.Met());
    EXPECT_EQ(r.Line(), "20/20 Men Wrestlers Required");
}
