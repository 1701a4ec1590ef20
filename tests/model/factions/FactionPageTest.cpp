#include <gtest/gtest.h>

#include "model/factions/FactionPage.h"
#include "model/records/HistoryFixture.h"
#include "model/sim/BookedShow.h"

namespace model::recordtest {
namespace {

using namespace model::factions;

TEST(FactionSteps, ArrowsWrapAndAnUnknownIndexStepsFromTheFirst) {
    struct Case {
        int index;
        bool forward;
        size_t count;
        int expected;
    };
    for (const Case& c : {Case{0, true, 3, 1}, Case{2, true, 3, 0}, Case{0, false, 3, 2}, Case{1, false, 3, 0},
                          Case{7, true, 3, 1}, Case{-4, false, 3, 2}, Case{0, true, 1, 0}, Case{0, false, 0, 0}}) {
        EXPECT_EQ(Step(c.index, c.forward, c.count), c.expected) << c.index << " " << c.forward << " " << c.count;
    }
    EXPECT_TRUE(InRange(0, 3));
    EXPECT_FALSE(InRange(3, 3));
    EXPECT_FALSE(InRange(-1, 3));
}

class FactionPageTest : public HistoryFixture {
  protected:
    void SetUp() override {
        HistoryFixture::SetUp();
        booked = std::make_unique<DataLoader>();
        booked::BuildCatalogue(*booked);
        // A second card of wrestler 1's person, in the same faction.
        auto gimmick = std::static_pointer_cast<WrestlerBaseCard>(booked->wrestlers.Get(1)->Clone());
        gimmick->id = 40;
        gimmick->stringID = "40";
        booked->wrestlers.Add(40, gimmick);
    }
    std::unique_ptr<DataLoader> booked;
};

TEST_F(FactionPageTest, MembersLogosAndFeudLine) {
    // Faction lists: id % 6 == 1 -> "1", == 4 -> "1,3".
    player->AddCard(booked->wrestlers.Get(4));
    player->AddCard(booked->wrestlers.Get(40));
    const Page one = BuildPage(*booked, *player, 0);
    ASSERT_TRUE(one.valid);
    EXPECT_EQ(one.name, "One");
    EXPECT_EQ(one.feud, "FEUD: Two");
    std::vector<int32_t> members;
    std::vector<bool> owned;
    for (const Member& m : one.members) {
        members.push_back(m.card->id);
        owned.push_back(m.owned);
    }
    EXPECT_EQ(members, (std::vector<int32_t>{1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 40}));
    EXPECT_EQ(owned, (std::vector<bool>{false, true, false, false, false, false, false, false, false, false, true}));
    // One logo per person in the first places; owning another card of the person (40) does not light
    // the logo of card 1.
    EXPECT_EQ(one.logos, (std::vector<int32_t>{1, 4, 7, 10, 13, 16}));
    EXPECT_EQ(one.logoOwned, (std::vector<bool>{false, true, false, false, false, false}));

    // Wrestler 4 is in both factions it names; faction Three feuds with nobody.
    const Page three = BuildPage(*booked, *player, 2);
    EXPECT_EQ(three.feud, "");
    ASSERT_GE(three.members.size(), 2u);
    EXPECT_EQ(three.members[0].card->id, 3);
    EXPECT_EQ(three.members[1].card->id, 4);
    EXPECT_TRUE(three.members[1].owned);
    EXPECT_EQ(three.logos[2], 9);
}

TEST_F(FactionPageTest, AnUnknownFactionShowsNothing) {
    for (int index : {-1, 3, 1000}) {
        const Page p = BuildPage(*booked, *player, index);
        EXPECT_FALSE(p.valid) << index;
        EXPECT_EQ(p.name, "");
        EXPECT_TRUE(p.members.empty());
        EXPECT_EQ(p.logos, std::vector<int32_t>(kLogoPlaces, 0));
    }
    // A feud naming no listed faction gives no line.
    booked->factions[2].feud = 9;
    EXPECT_EQ(BuildPage(*booked, *player, 2).feud, "");
}

}  // namespace
}  // namespace model::recordtest
