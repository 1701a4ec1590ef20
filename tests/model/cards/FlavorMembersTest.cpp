/*
 * Tests how a flavour card's comma-separated member lists are matched against the wrestlers on two
 * sides. The IsMet methods want whole lists present, while the IsContain methods are satisfied by
 * one shared entry. A CardC other than "0" makes the card a trio and moves the decision from CardA
 * and CardB to CardC.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/cards/CardType.h"
#include "model/cards/FlavorBaseCard.h"
#include "model/cards/TagTeamCard.h"

namespace model {
namespace {

using Names = std::vector<std::string>;

// The tests' tag-team card.
std::shared_ptr<FlavorBaseCard> Card(const std::string& a, const std::string& b, const std::string& c = "0") {
    return cardtest::TagTeamCard(a, b, c);
}

// Lists A and B may stand together on one side or face each other, and extra wrestlers do no harm.
// "12" against "12" fails because "34" is on neither side.
TEST(FlavorMembers, MetOnOneSideOrAcrossBothInEitherOrientation) {
    const auto team = Card("12", "34");
    struct Case {
        Names team1, team2;
        bool met;
    };
    for (const Case& c : {Case{{"12", "34"}, {"12", "34"}, true}, Case{{"12"}, {"34"}, true},
                          Case{{"34"}, {"12"}, true}, Case{{"12"}, {"12"}, false}, Case{{}, {"34"}, false},
                          Case{{"12", "5"}, {"6", "34"}, true}, Case{{"1"}, {"34"}, false}}) {
        EXPECT_EQ(team->IsMetRequirements(c.team1, c.team2), c.met)
            << c.team1.size() << "/" << c.team2.size();
    }
    // Entries are whole texts: no trimming.
    EXPECT_FALSE(Card(" 12", "34")->IsMetRequirements({"12"}, {"34"}));
    // A side shorter than A fails at once, even when the other orientation would hold.
    const auto feud = Card("11,12", "13");
    EXPECT_FALSE(feud->IsMetRequirements({"13"}, {"11", "12"}));
    EXPECT_TRUE(feud->IsMetRequirements({"11", "12"}, {"13"}));
    // The extra "9" makes the first side as long as A, so the reversed orientation is reached and
    // holds.
    EXPECT_TRUE(feud->IsMetRequirements({"13", "9"}, {"11", "12"}));
}

TEST(FlavorMembers, ContainmentWithAndWithoutATrio) {
    const auto pair = Card("11", "12");  // C is "0"
    EXPECT_TRUE(pair->IsContainRequirements({"12"}));
    EXPECT_FALSE(pair->IsContainRequirements({"13"}));
    EXPECT_TRUE(pair->IsContainManagerRequirements({"11"}, {"13"}));
    // The same member in both lists does not pass.
    EXPECT_FALSE(pair->IsContainManagerRequirements({"11"}, {"11"}));
    // Without a trio this check has nothing to demand and passes even an empty list.
    EXPECT_TRUE(pair->IsContainRequirementsC({}));
    EXPECT_TRUE(pair->IsContainRequirementsC({"13"}));
    EXPECT_FALSE(pair->IsMetRequirementsC({"11", "12"}));
    // IsMetRequirementsC has no such exception: it treats "0" as an ordinary entry.
    EXPECT_TRUE(pair->IsMetRequirementsC({"0"}));
    EXPECT_TRUE(pair->IsContainRequirementsMS({"11"}));
    EXPECT_FALSE(pair->IsContainRequirementsCMS({"11"}));

    const auto trio = Card("11", "12", "13,14,15");
    EXPECT_TRUE(trio->IsContainRequirements({}));
    EXPECT_TRUE(trio->IsContainManagerRequirements({}, {}));
    EXPECT_FALSE(trio->IsContainRequirementsC({"11"}));
    EXPECT_TRUE(trio->IsContainRequirementsC({"14"}));
    EXPECT_TRUE(trio->IsContainRequirementsCMS({"15"}));
    EXPECT_FALSE(trio->IsContainRequirementsMS({"13"}));
    // Order is free, but all three members must be there.
    EXPECT_TRUE(trio->IsMetRequirementsC({"15", "13", "14"}));
    EXPECT_FALSE(trio->IsMetRequirementsC({"13", "14"}));

    // An empty member text is one empty entry.
    const auto empty = Card("", "12");
    EXPECT_TRUE(empty->IsContainRequirements({""}));
    EXPECT_FALSE(empty->IsMetRequirements({}, {"12"}));
}

// A's member gets the first entry of B, here 34. Any other id gets A's member, even 7, which is
// not on the card. A partner that is no number gives 0.
TEST(FlavorMembers, PartnerOfAMember) {
    const auto team = Card("12", "34,35");
    EXPECT_EQ(team->SecondTagTeamID(12), 34);
    EXPECT_EQ(team->SecondTagTeamID(34), 12);
    EXPECT_EQ(team->SecondTagTeamID(7), 12);
    EXPECT_EQ(Card("12", "x")->SecondTagTeamID(12), 0);
}

}  // namespace
}  // namespace model
