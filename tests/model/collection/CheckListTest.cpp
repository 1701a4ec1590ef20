// The checklist's rows and counts.

#include "CollectionFixture.h"
#include "model/collection/CheckList.h"

namespace model::testing {
namespace {

class CheckListTest : public CollectionFixture {};

TEST_F(CheckListTest, RowsInCatalogueOrderWithTheOwnedCount) {
    Own({2, 5, 7, 611, 271});
    CheckListPage wrestlers = PopulateCheckList(CheckType::WRESTLER, catalogue, player.get());
    // Of the owned cards only 2, 5 and 7 are wrestlers. The rows still list all seven, owned or
    // not.
    EXPECT_EQ(wrestlers.label, "Collection: 3/7");
    EXPECT_EQ(Ids(wrestlers.lines), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));
    // Reversed, the last catalogue card keeps its catalogue number.
    EXPECT_EQ(CheckLineNumber(0, 7, true), 6);
    EXPECT_EQ(CheckLineNumber(6, 7, true), 0);
    EXPECT_EQ(CheckLineNumber(2, 7, false), 2);

    // Tag teams list regular versions only, and an owned foil is not counted.
    CheckListPage teams = PopulateCheckList(CheckType::TAG_TEAM, catalogue, player.get());
    EXPECT_EQ(Ids(teams.lines), std::vector<int32_t>{610});
    // The player owns 611, the foil of 610, yet the count stays at 0 because only regular versions
    // are rows.
    EXPECT_EQ(teams.label, "Collection: 0/1");
    EXPECT_EQ(PopulateCheckList(CheckType::VENUE, catalogue, player.get()).label, "Collection: 1/1");
    EXPECT_EQ(PopulateCheckList(CheckType::EVENT, catalogue, player.get()).label, "Collection: 0/1");
    // END is no kind of card, so it has to give an empty page instead of failing.
    EXPECT_EQ(PopulateCheckList(CheckType::END, catalogue, player.get()).label, "Collection: 0/0");
}

TEST_F(CheckListTest, KindsCycleAndNameThemselves) {
    CheckType t = CheckType::WRESTLER;
    std::vector<std::string> names;
    // There are nine kinds, so ten steps show that MERCH leads to TAG TEAM, then back to WRESTLER,
    // without stopping at END.
    for (int i = 0; i < 10; ++i) {
        names.push_back(CheckTypeName(t));
        t = NextCheckType(t);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"WRESTLER", "VENUE", "MATCH", "MIC SPOT", "SKIT", "EVENT",
                                               "SPONSOR", "MERCH", "TAG TEAM", "WRESTLER"}));
    // The type on a line is written without a space, unlike the page name "MIC SPOT" above, so the
    // two are not interchangeable.
    EXPECT_EQ(CheckLineType(*catalogue.micSpots.Get(300)), "MICSPOT");
    EXPECT_EQ(CheckLineType(*catalogue.flavors.Get(610)), "TAGTEAM");
}

}  // namespace
}  // namespace model::testing
