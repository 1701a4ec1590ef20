/*
 * Loads the complete fixture catalogue through DataLoader and checks the merged dictionaries,
 * lookup by id, generated no-name wrestlers, counts by filter and the refusal of bad catalogues.
 * LoadCatalogue takes a map from file name to text; GetCard and CardTypeCount then answer from the
 * result. Generated names also depend on the Session the loader points to, whose currentFed
 * selects the rival. ExpectRefused loads a good catalogue before a bad one, to show that a failed
 * load changes nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/catalogue/CatalogueError.h"
#include "model/catalogue/CatalogueFixture.h"
#include "model/catalogue/DataLoader.h"
#include "model/player/PlayerController.h"
#include "model/tables/RivalNames.h"
#include "model/session/Session.h"

namespace model {
namespace {

using testing::FixtureCatalogue;

// GoogleTest builds a new object of this class for each test, so changes to a card or to
// currentFed do not carry over into the next one.
class DataLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        loader.LoadCatalogue(FixtureCatalogue());
        loader.session = &session;
    }

    // Declared before loader, which keeps a pointer to it: members are destroyed in reverse order,
    // so the session outlives the loader.
    Session session;
    DataLoader loader;
};

TEST_F(DataLoaderTest, FillsEveryDictionaryInFileOrder) {
    // Four kinds of flavour file share one dictionary, filled file by file: teams 500, 501 and 77,
    // couples 510, sponsors 520, events 530 and 531, feuds 540.
    EXPECT_EQ(loader.flavors.Keys(), (std::vector<int32_t>{500, 501, 77, 510, 520, 530, 531, 540}));
    EXPECT_EQ(loader.flavors.Get(540)->cardType, CardType::FEUD);
    EXPECT_EQ(loader.flavors.Get(520)->cardType, CardType::SPONSOR);
    EXPECT_EQ(loader.flavors.Get(510)->cardClass, "Couples");
    // The ladies, 20 and 21, follow the men. Key 77 is also in the flavour dictionary, as ids have
    // to be unique only within one dictionary.
    EXPECT_EQ(loader.wrestlers.Keys(), (std::vector<int32_t>{10, 11, 77, 20, 21}));
    EXPECT_FALSE(loader.wrestlers.Get(21)->gender);
    EXPECT_EQ(loader.matches.Size(), 2u);
    EXPECT_EQ(loader.micSpots.Size(), 1u);
    EXPECT_EQ(loader.skits.Size(), 1u);
    EXPECT_EQ(loader.venues.Size(), 1u);
    EXPECT_EQ(loader.factions.size(), 2u);
    EXPECT_EQ(loader.nyks.size(), 2u);
    EXPECT_EQ(loader.achievements.Size(), 2u);
    // The sum is 18. Factions, tips and achievements are not cards and do not count.
    EXPECT_EQ(loader.CardsCount(), 8 + 2 + 1 + 1 + 1 + 5);
}

TEST_F(DataLoaderTest, GetCardAnswersTheSharedCatalogueObject) {
    auto card = loader.GetCard(10);
    ASSERT_NE(card, nullptr);
    // Compares pointers, not contents: the caller gets the catalogue's own object, so a change
    // made through it is seen everywhere.
    EXPECT_EQ(card, loader.wrestlers.Get(10));
    EXPECT_EQ(loader.GetCard(226), loader.matches.Get(226));
    EXPECT_EQ(loader.GetCard(300), loader.micSpots.Get(300));
    EXPECT_EQ(loader.GetCard(292), loader.skits.Get(292));
    EXPECT_EQ(loader.GetCard(271), loader.venues.Get(271));
    // 77 is both a tag team and a wrestler: flavours are searched first.
    auto shared = loader.GetCard(77);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->cardType, CardType::TAG_TEAM);
}

TEST_F(DataLoaderTest, UnknownIdsOutsideTheNoNameRangeAnswerNothing) {
    // A valid rival is set so that the null answers can only come from the ids. The generated
    // range has 15 men and 5 women, 1000000 to 1000019, which makes 1000020 the first id past it.
    session.currentFed = 1;
    for (int32_t id : {0, -1, 12, 999999, 1000020, 2000000}) {
        EXPECT_EQ(loader.GetCard(id), nullptr) << id;  // 12 is the "?" item, left out of the catalogue
    }
    // From here the id is valid and the rival is not: rivals are numbered 1 and 2, so 0 and 3 lie
    // just outside.
    session.currentFed = 0;
    EXPECT_EQ(loader.GetCard(1000000), nullptr);
    session.currentFed = 3;
    EXPECT_EQ(loader.GetCard(1000000), nullptr);
}

TEST_F(DataLoaderTest, GeneratesNoNameWrestlersOfTheViewedRival) {
    // Every cell is filled with its own row and column, so the name on a generated card tells
    // exactly which cell was read.
    RivalNames& tables = loader.rivalNames;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 15; ++col)
            tables.names[row][col] = "M" + std::to_string(row) + "-" + std::to_string(col);
        for (int col = 0; col < 5; ++col)
            tables.fenames[row][col] = "F" + std::to_string(row) + "-" + std::to_string(col);
    }
    // Rivals count from 1 and rows from 0, so rival 2 reads row 1. Id 1000003 has offset 3 and
    // therefore gets "M1-3".
    session.currentFed = 2;
    auto male = std::dynamic_pointer_cast<WrestlerBaseCard>(loader.GetCard(1000003));
    ASSERT_NE(male, nullptr);
    EXPECT_EQ(male->id, 1000003);
    EXPECT_EQ(male->name, "M1-3");
    EXPECT_TRUE(male->gender);
    // A generated card has the kind ALL, not WRESTLER, so cardType does not identify it as a
    // wrestler; the cast above does.
    EXPECT_EQ(male->cardType, CardType::ALL);
    EXPECT_EQ(male->stringID, "");
    EXPECT_EQ(male->stats, Stats{});

    // Offsets from 15 upwards are women: 16 - 15 = 1 selects column 1 of the female names.
    auto female = std::dynamic_pointer_cast<WrestlerBaseCard>(loader.GetCard(1000016));
    ASSERT_NE(female, nullptr);
    EXPECT_EQ(female->name, "F1-1");
    EXPECT_FALSE(female->gender);

    // Checks both sides of the border, offset 14 as the last man and 15 as the first woman, and
    // then 19 as the last id of the range.
    EXPECT_EQ(std::dynamic_pointer_cast<WrestlerBaseCard>(loader.GetCard(1000014))->name, "M1-14");
    EXPECT_EQ(std::dynamic_pointer_cast<WrestlerBaseCard>(loader.GetCard(1000015))->name, "F1-0");
    EXPECT_EQ(std::dynamic_pointer_cast<WrestlerBaseCard>(loader.GetCard(1000019))->name, "F1-4");
    session.currentFed = 1;
    EXPECT_EQ(loader.GetCard(1000000)->name, "M0-0");

    // A new object each time, never added to the catalogue.
    EXPECT_NE(loader.GetCard(1000000), loader.GetCard(1000000));
    EXPECT_EQ(loader.CardsCount(), 18);
}

TEST_F(DataLoaderTest, CardTypeCountsByFilter) {
    using F = CardFilter;
    struct Case {
        F type;
        F gender;
        int32_t count;
    };
    // The second filter narrows by gender only for some types: WRESTLERS_ALL gives 5, or 3 men and
    // 2 ladies, while WRESTLERS, WRESTLERS_MEN and WRESTLERS_LADIES ignore it. TAG_TEAMS includes
    // the couple (500, 501, 77 and 510), and WRESTLERS_SOFTCORE answers the full 18, as ALL does.
    const Case cases[] = {
        {F::ALL, F::ALL, 18},
        {F::WRESTLERS, F::WRESTLERS_LADIES, 5},
        {F::WRESTLERS_ALL, F::ALL, 5},
        {F::WRESTLERS_ALL, F::WRESTLERS_MEN, 3},
        {F::WRESTLERS_ALL, F::WRESTLERS_LADIES, 2},
        {F::WRESTLERS_LADIES, F::WRESTLERS_MEN, 2},
        {F::WRESTLERS_MEN, F::WRESTLERS_LADIES, 3},
        {F::WRESTLERS_GOOD, F::WRESTLERS_LADIES, 1},  // Pure_Good lady; Pure_Evil lady is bad
        {F::WRESTLERS_GOOD, F::ALL, 2},
        {F::WRESTLERS_TWEENER, F::ALL, 1},
        {F::WRESTLERS_BAD, F::ALL, 2},
        {F::WRESTLERS_BAD, F::WRESTLERS_MEN, 1},
        {F::WRESTLERS_CRUISERWEIGHT, F::ALL, 3},  // 190, 130, 150
        {F::WRESTLERS_CRUISERWEIGHT, F::WRESTLERS_MEN, 1},
        {F::WRESTLERS_MIDCARDER, F::ALL, 1},
        {F::WRESTLERS_OPENER, F::ALL, 1},
        {F::WRESTLERS_MAIN_EVENT, F::ALL, 1},
        {F::WRESTLERS_UPPER_MIDCARD, F::WRESTLERS_MEN, 0},
        {F::WRESTLERS_JOBBER, F::WRESTLERS_LADIES, 1},
        {F::WRESTLERS_LEGENDARY, F::ALL, 0},
        {F::WRESTLERS_RASSLER, F::ALL, 1},
        {F::WRESTLERS_HULK, F::ALL, 1},
        {F::WRESTLERS_FLYER, F::WRESTLERS_MEN, 0},
        {F::WRESTLERS_FLYER, F::ALL, 1},
        {F::WRESTLERS_HARDCORE, F::ALL, 1},
        {F::WRESTLERS_CHAMP, F::ALL, 6},
        {F::EVENTS, F::ALL, 2},
        {F::TAG_TEAMS, F::ALL, 4},
        {F::SPONSORS, F::ALL, 1},
        {F::MERCH, F::ALL, 0},
        {F::MIC_SPOTS, F::ALL, 1},
        {F::SKITS, F::ALL, 1},
        {F::MATCHES, F::ALL, 2},
        {F::VENUES, F::ALL, 1},
        {F::WRESTLERS_SOFTCORE, F::ALL, 18},
        {F::WRESTLERS_FAVORITES_1, F::ALL, 0},  // no player state
    };
    // The two filter names are printed on failure, since the count alone would not tell which row
    // went wrong.
    for (const Case& c : cases) {
        EXPECT_EQ(loader.CardTypeCount(c.type, c.gender), c.count)
            << ToName(c.type) << " / " << ToName(c.gender);
    }
}

TEST_F(DataLoaderTest, CountsPrintedValuesNotCurrentOnes) {
    // Get returns the shared card, so the two assignments below change the catalogue itself.
    auto lady = loader.wrestlers.Get(21);  // printed Pure_Evil Jobber
    lady->currentCharacterAllignment = WrestlerBaseCard::Align::Pure_Good;
    lady->currentCharacterStatus = WrestlerBaseCard::Status::Legendary;
    // Counting current values would give 2 good ladies here and 1 legend below, instead of 1 and
    // 0.
    EXPECT_EQ(loader.CardTypeCount(CardFilter::WRESTLERS_GOOD, CardFilter::WRESTLERS_LADIES), 1);
    EXPECT_EQ(loader.CardTypeCount(CardFilter::WRESTLERS_LEGENDARY, CardFilter::ALL), 0);
}

TEST_F(DataLoaderTest, FavouriteCountsComeFromThePlayer) {
    PlayerController player;
    player.FavoriteCards = {10, 11, 20};
    player.Favorite2Cards = {21};
    // The lists are passed by pointer, with null as the default for no player, and they stay owned
    // by the player.
    const auto* first = &player.FavoriteCards;
    const auto* second = &player.Favorite2Cards;
    EXPECT_EQ(loader.CardTypeCount(CardFilter::WRESTLERS_FAVORITES_1, CardFilter::ALL, first, second), 3);
    // The only entry, 21, is a lady and is still counted under WRESTLERS_MEN: for favourites the
    // gender filter is ignored and the answer is the number of entries.
    EXPECT_EQ(
        loader.CardTypeCount(CardFilter::WRESTLERS_FAVORITES_2, CardFilter::WRESTLERS_MEN, first, second), 1);
    // Without the player's lists nothing is counted.
    EXPECT_EQ(loader.CardTypeCount(CardFilter::WRESTLERS_FAVORITES_1, CardFilter::ALL), 0);
}

TEST(DataLoaderIds, AttackSkitsOnly) {
    // The scan goes beyond 292 to 296 on both sides, so an edge that is off by one fails at 291 or
    // 297. Both functions must give the same answer for each id.
    for (int32_t id = 285; id <= 300; ++id) {
        const bool attack = id >= 292 && id <= 296;
        EXPECT_EQ(DataLoader::CheckMinMaxIDs(id), attack) << id;
        EXPECT_EQ(DataLoader::CheckFlavorIDs(id), attack) << id;
    }
}

TEST(DataLoaderSession, WithoutASessionNoRivalIsViewed) {
    DataLoader loader;
    // The name is present, so the null answer below can only be due to the missing session. No
    // catalogue is loaded either, as generated cards need only the name tables.
    loader.rivalNames.names[0][0] = "M0-0";
    EXPECT_EQ(loader.GetCard(1000000), nullptr);
    Session session;
    session.currentFed = 1;
    loader.session = &session;
    ASSERT_NE(loader.GetCard(1000000), nullptr);
    EXPECT_EQ(loader.GetCard(1000000)->name, "M0-0");
}

// Loads the fixture with one file replaced (or removed when text is null) and expects the error.
void ExpectRefused(const std::string& file, const char* text, const std::string& errorFile,
                   const std::string& item, const std::string& element) {
    SCOPED_TRACE(file);
    DataLoader loader;
    // This load must succeed; it provides the previous catalogue that the checks at the end expect
    // to find untouched.
    loader.LoadCatalogue(FixtureCatalogue());
    auto files = FixtureCatalogue();
    if (text == nullptr) {
        files.erase(file);
    } else {
        files[file] = text;
    }
    try {
        loader.LoadCatalogue(files);
        // Does not return, so the state of the loader is still checked after a catalogue was
        // wrongly accepted.
        ADD_FAILURE() << "accepted";
    } catch (const CatalogueError& error) {
        EXPECT_EQ(error.File(), errorFile) << error.what();
        EXPECT_EQ(error.Item(), item) << error.what();
        EXPECT_EQ(error.Element(), element) << error.what();
    }
    // A refused catalogue leaves the previous one whole.
    EXPECT_EQ(loader.CardsCount(), 18);
    // Factions and achievements are not part of CardsCount, so they need checks of their own.
    EXPECT_EQ(loader.factions.size(), 2u);
    EXPECT_EQ(loader.achievements.Size(), 2u);
}

// The error names the file in which the problem came to light, which for a repeated id is the one
// read later: 11 is already in wrestlers.xml, yet females.xml is reported. A file that is absent
// has neither item nor element to name, so both are empty.
TEST(DataLoaderRefusals, BadCataloguesLeaveThePreviousOne) {
    // An id repeated across the files of one dictionary.
    ExpectRefused("females.xml", "<data-set><card><Card>11</Card><Name>Twin</Name></card></data-set>",
                  "females.xml", "11", "Card");
    // 510 is a couple and 520 below is a sponsor, so these clashes are between different kinds
    // that share the flavour dictionary.
    ExpectRefused("events.xml", "<data-set><card><Card>510</Card></card></data-set>", "events.xml", "510",
                  "Card");
    ExpectRefused("feuds.xml", "<data-set><card><Card>520</Card></card></data-set>", "feuds.xml", "520",
                  "Card");
    // Faction ids must run 1..n in file order.
    ExpectRefused("factions.xml",
                  "<data-set><card><Card>1</Card></card><card><Card>3</Card></card></data-set>",
                  "factions.xml", "3", "Card");
    // The very first id has to be 1, so the error names 2 even though 1 follows it.
    ExpectRefused("factions.xml",
                  "<data-set><card><Card>2</Card></card><card><Card>1</Card></card></data-set>",
                  "factions.xml", "2", "Card");
    // A required file missing; a bad value in the last file read.
    ExpectRefused("skits.xml", nullptr, "skits.xml", "", "");
    ExpectRefused("achievements.xml", "<data-set><achievement><id>x</id></achievement></data-set>",
                  "achievements.xml", "x", "id");
    ExpectRefused("wrestlers.xml", "<data-set><card><Card>10</Card><Status>Boss</Status></card></data-set>",
                  "wrestlers.xml", "10", "Status");
}

TEST(DataLoaderOptional, FeudsAndMerchandiseMayBeAbsent) {
    auto files = FixtureCatalogue();
    files.erase("feuds.xml");
    files["merch.xml"] =
        "<data-set><card><Card>600</Card><Bonuses><Cash>300</Cash></Bonuses></card></data-set>";
    DataLoader loader;
    loader.LoadCatalogue(files);
    EXPECT_FALSE(loader.flavors.Contains(540));
    ASSERT_TRUE(loader.flavors.Contains(600));
    EXPECT_EQ(loader.flavors.Get(600)->cardType, CardType::MERCH);
    // Merchandise is read after the other flavour files, so its id comes last.
    EXPECT_EQ(loader.flavors.Keys().back(), 600);
    EXPECT_EQ(loader.CardTypeCount(CardFilter::MERCH, CardFilter::ALL), 1);
    // An empty faction list is 1..0.
    files["factions.xml"] = "<data-set/>";
    // A second load replaces the first one's contents. If it added to them, every card id in the
    // files would clash with itself.
    loader.LoadCatalogue(files);
    EXPECT_TRUE(loader.factions.empty());
}

}  // namespace
}  // namespace model
