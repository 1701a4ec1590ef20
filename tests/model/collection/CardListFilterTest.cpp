// The collection's filters, counter corrections, resets and list handlers.

#include "CollectionFixture.h"
#include "model/collection/CardListFilter.h"

namespace model::testing {
namespace {

using Run = CardListFilter::Run;

// Gives the player 17 cards that cover every kind the filters tell apart. The one filter object
// lives for a whole test, so settings made by one call carry over to the next unless they are
// reset.
class CardListFilterTest : public CollectionFixture {
  protected:
    void SetUp() override {
        CollectionFixture::SetUp();
        Own({1, 2, 3, 4, 5, 6, 7, 600, 610, 611, 620, 630, 640, 226, 300, 293, 271});
    }
    CardList Owned() { return player->MyCards(); }
    // Sets both filters on every call, so a gender chosen in an earlier case cannot leak into the
    // next one.
    std::vector<int32_t> Single(CardFilter f, CardFilter gender = CardFilter::ALL) {
        filter.currentFilter = f;
        filter.genderFilter = gender;
        return Ids(filter.ApplyFilter(Owned(), catalogue, player.get()).cards);
    }
    CardListFilter filter;
};

TEST_F(CardListFilterTest, EveryFilterKeepsTheCardsItsTestPasses) {
    // Without these holders the CHAMP case would be empty. A world champion and a tag champion are
    // both set, because the filter has to look in both places. The favourites include sponsor 630
    // to show that the list is not limited to wrestlers.
    player->worldChampion = OwnedWrestler(3);
    player->tagChampions[0] = OwnedWrestler(5);
    player->FavoriteCards = {4, 630};
    player->Favorite2Cards = {1};
    struct Case {
        CardFilter filter;
        std::vector<int32_t> ids;
    };
    // HULK, SOFTCORE and the value 38, given as a cast, expect an empty list: a filter that
    // nothing matches must keep nothing instead of falling back to the whole collection.
    const Case cases[] = {
        {CardFilter::WRESTLERS, {1, 2, 3, 4, 5, 6, 7}},
        {CardFilter::EVENTS, {600}},
        {CardFilter::TAG_TEAMS, {610, 611}},
        {CardFilter::MIC_SPOTS, {300}},
        {CardFilter::SKITS, {293}},
        {CardFilter::MATCHES, {226}},
        {CardFilter::VENUES, {271}},
        {CardFilter::SPONSORS, {630}},
        {CardFilter::MERCH, {640}},
        {CardFilter::WRESTLERS_GOOD, {1, 4, 7}},
        {CardFilter::WRESTLERS_TWEENER, {3}},
        {CardFilter::WRESTLERS_BAD, {2, 5, 6}},
        {CardFilter::WRESTLERS_LADIES, {3, 4}},
        {CardFilter::WRESTLERS_MEN, {1, 2, 5, 6, 7}},
        {CardFilter::WRESTLERS_CRUISERWEIGHT, {2, 5}},
        {CardFilter::WRESTLERS_MAIN_EVENT, {4}},
        {CardFilter::WRESTLERS_MIDCARDER, {1}},
        {CardFilter::WRESTLERS_UPPER_MIDCARD, {3}},
        {CardFilter::WRESTLERS_OPENER, {5}},
        {CardFilter::WRESTLERS_JOBBER, {2}},
        {CardFilter::WRESTLERS_LEGENDARY, {6, 7}},
        {CardFilter::WRESTLERS_CHAMP, {3, 5}},
        {CardFilter::WRESTLERS_FLYER, {2}},
        {CardFilter::WRESTLERS_GHOULIE, {6, 7}},
        {CardFilter::WRESTLERS_SHOWMAN, {3}},
        {CardFilter::WRESTLERS_HULK, {}},
        {CardFilter::WRESTLERS_HARDCORE, {4}},
        {CardFilter::WRESTLERS_FAVORITES_1, {4, 630}},
        {CardFilter::WRESTLERS_FAVORITES_2, {1}},
        {CardFilter::WRESTLERS_SOFTCORE, {}},
        {static_cast<CardFilter>(38), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Single(c.filter), c.ids) << ToName(c.filter);
    // ALL must also return 620, which none of the cases above keeps.
    EXPECT_EQ(Single(CardFilter::ALL).size(), Owned().size());
}

TEST_F(CardListFilterTest, CruiserweightsAreMenOfAtMost205PoundsAndChampsNeedHolders) {
    // Women of any weight are left out; 205 lbs counts, 206 does not.
    OwnedWrestler(1)->characterWeight = 206;
    // Wrestler 2 and 5 remain. 3 and 4 are women and stay out at any weight, and 1 now lies one
    // pound over the limit.
    EXPECT_EQ(Single(CardFilter::WRESTLERS_CRUISERWEIGHT), (std::vector<int32_t>{2, 5}));
    // No champion is set in this test, so the filter has to cope with empty title places.
    EXPECT_TRUE(Single(CardFilter::WRESTLERS_CHAMP).empty());
}

TEST_F(CardListFilterTest, GenderFilterKeepsOnlyWrestlersOfThatGender) {
    // The two filters intersect: GOOD keeps 1, 4 and 7, the ladies are 3 and 4, and only 4 is in
    // both.
    EXPECT_EQ(Single(CardFilter::WRESTLERS_GOOD, CardFilter::WRESTLERS_LADIES), (std::vector<int32_t>{4}));
    // With ALL as the main filter, a gender still drops the cards that are not wrestlers.
    EXPECT_EQ(Single(CardFilter::ALL, CardFilter::WRESTLERS_MEN), (std::vector<int32_t>{1, 2, 5, 6, 7}));
}

TEST_F(CardListFilterTest, CounterCountsEveryVersionAndCorrectsForAlignmentAndStatusChanges) {
    // Wrestler 2 was printed BAD and has been turned GOOD.
    OwnedWrestler(2)->currentCharacterAllignment = Align::Heroic;
    filter.currentFilter = CardFilter::WRESTLERS_GOOD;
    auto good = filter.ApplyFilter(Owned(), catalogue, player.get());
    EXPECT_EQ(good.label, "Collection: 4/4");  // catalogue GOOD 1, 4, 7, plus the turned one
    filter.currentFilter = CardFilter::WRESTLERS_BAD;
    auto bad = filter.ApplyFilter(Owned(), catalogue, player.get());
    // 2, 5 and 6 were printed BAD. With 2 turned, both numbers drop to two, which avoids a total
    // the player could never reach.
    EXPECT_EQ(bad.label, "Collection: 2/2");
    // On the ladies filter only the women's changes count.
    filter.genderFilter = CardFilter::WRESTLERS_LADIES;
    filter.currentFilter = CardFilter::WRESTLERS_GOOD;
    // Only woman 4 is GOOD here. The turned wrestler 2 is a man, so his correction must not be
    // added.
    EXPECT_EQ(filter.ApplyFilter(Owned(), catalogue, player.get()).label, "Collection: 1/1");
    // 3 was a tweener, so her turn raises the ladies' GOOD numbers from 1/1 to 2/2.
    OwnedWrestler(3)->currentCharacterAllignment = Align::Pure_Good;
    EXPECT_EQ(filter.ApplyFilter(Owned(), catalogue, player.get()).label, "Collection: 2/2");
    // A status change moves the status totals; the whole collection counts all versions.
    OwnedWrestler(5)->currentCharacterStatus = Status::Midcard;
    // The gender is still on the ladies from the steps above and would hide wrestler 5, a man.
    filter.genderFilter = CardFilter::ALL;
    filter.currentFilter = CardFilter::WRESTLERS_OPENER;
    // 5 was the only opener, so both numbers fall to zero, and he joins 1 among the midcarders
    // below.
    EXPECT_EQ(filter.ApplyFilter(Owned(), catalogue, player.get()).label, "Collection: 0/0");
    filter.currentFilter = CardFilter::WRESTLERS_MIDCARDER;
    EXPECT_EQ(filter.ApplyFilter(Owned(), catalogue, player.get()).label, "Collection: 2/2");
    filter.currentFilter = CardFilter::WRESTLERS;
    // The changes only move wrestlers between groups, so the total over all of them stays at
    // seven.
    EXPECT_EQ(filter.ApplyFilter(Owned(), catalogue, player.get()).label, "Collection: 7/7");
}

TEST_F(CardListFilterTest, MultiPathAddsBothCorrectionsToTheCountOfAllWrestlers) {
    OwnedWrestler(2)->currentCharacterAllignment = Align::Heroic;     // into GOOD
    OwnedWrestler(1)->currentCharacterStatus = Status::Main_Eventer;  // into MAIN EVENT
    filter.ResetSelectorFilter(CardType::WRESTLER, {}, *store);
    store->SetInt(kFavoriteSortOption, 0);
    // Reads the option again after the store was changed; the reset above ran before that. With
    // option 0 the favourites do not narrow the result.
    filter.ResetFavoriteOption(*store);
    EXPECT_EQ(filter.SwitchCategoryWrestlers("GOOD"), Run::Multi);
    EXPECT_EQ(filter.SwitchStatusWrestlers("MAIN EVENT"), Run::Multi);
    auto r = filter.ApplyMultiFilter(Owned(), catalogue, player.get());
    // GOOD now holds 1, 2, 4 and 7, and MAIN EVENT holds 1 and 4, so 1 and 4 pass both.
    EXPECT_EQ(Ids(r.cards), (std::vector<int32_t>{1, 4}));
    // On this path the total is not that of the chosen combination. It starts from all wrestlers
    // and adds one for 2's alignment change and one for 1's status change.
    EXPECT_EQ(r.label, "Collection: 2/9");  // 7 wrestlers + 1 + 1
    // Style then narrows further.
    EXPECT_EQ(filter.SwitchStyleWrestlers("ATHLETE"), Run::Multi);
    EXPECT_EQ(Ids(filter.ApplyMultiFilter(Owned(), catalogue, player.get()).cards),
              (std::vector<int32_t>{4}));
}

TEST_F(CardListFilterTest, FavouritesOptionAndInactiveCategory) {
    player->FavoriteCards = {1, 3, 4};
    player->Favorite2Cards = {3, 5};
    store->SetInt(kFavoriteSortOption, 3);
    filter.ResetSelectorFilter(CardType::WRESTLER, {}, *store);
    // Option 3 switches both lists on, and a card must then be in both: {1, 3, 4} and {3, 5} share
    // only 3.
    EXPECT_TRUE(filter.favorite && filter.favorite2);
    EXPECT_EQ(Ids(filter.ApplyMultiFilter(Owned(), catalogue, player.get()).cards),
              (std::vector<int32_t>{3}));
    // Option 2 selects the second list alone, so the first flag must be cleared as well as the
    // second kept.
    store->SetInt(kFavoriteSortOption, 2);
    filter.ResetFilter(*store);
    EXPECT_FALSE(filter.favorite);
    EXPECT_TRUE(filter.favorite2);
    store->SetInt(kFavoriteSortOption, 7);  // an unknown option leaves the flags
    filter.ResetFilter(*store);
    EXPECT_TRUE(filter.favorite2);

    store->SetInt(kFavoriteSortOption, 0);
    // The reset reads option 0, which stops the favourite lists from hiding 4 and 7 below.
    filter.ResetSelectorFilter(CardType::WRESTLER, {}, *store);
    OwnedWrestler(4)->injured = true;
    EXPECT_EQ(filter.SwitchCategoryWrestlers("INACTIVE"), Run::Multi);
    // INACTIVE comes in through the category handler but is stored as the active filter, not as an
    // alignment.
    EXPECT_EQ(filter.currentActive, ActiveFilter::INACTIVE);
    // 4 is injured; 7 is the gimmick of character 6 not in use.
    EXPECT_EQ(Ids(filter.ApplyMultiFilter(Owned(), catalogue, player.get()).cards),
              (std::vector<int32_t>{4, 7}));
}

TEST_F(CardListFilterTest, SelectorResetStartsFromItsOwnFiltersWhateverCameBefore) {
    // The gender filter keeps only wrestlers. If it survived the reset to VENUE, the list below
    // would come back empty instead of holding 271.
    filter.SwitchFilter("WRESTLERS LADIES");
    EXPECT_EQ(filter.genderFilter, CardFilter::WRESTLERS_LADIES);
    auto queue = filter.ResetSelectorFilter(CardType::VENUE, {}, *store);
    EXPECT_EQ(queue, std::vector<CardFilter>{CardFilter::VENUES});
    EXPECT_EQ(filter.currentActive, ActiveFilter::ACTIVE);
    EXPECT_TRUE(filter.activeShown);
    EXPECT_EQ(Ids(filter.ApplyFilter(Owned(), catalogue, player.get()).cards), std::vector<int32_t>{271});

    // The second argument names the kinds to leave out, so the tag team and merch filters are
    // missing from the flavor list.
    EXPECT_EQ(SelectorFilters(CardType::FLAVOR, {CardType::TAG_TEAM, CardType::MERCH}),
              (std::vector<CardFilter>{CardFilter::ALL, CardFilter::EVENTS, CardFilter::SPONSORS}));
    EXPECT_EQ(SelectorFilters(CardType::WRESTLER, {}),
              (std::vector<CardFilter>{CardFilter::WRESTLERS, CardFilter::WRESTLERS_MEN,
                                       CardFilter::WRESTLERS_LADIES}));
    // A kind without filters of its own gives an empty list.
    EXPECT_TRUE(SelectorFilters(CardType::FEUD, {}).empty());
    filter.ResetSelectorFilter(CardType::ALL, {}, *store);
    // Asking for every kind hides the active switch and moves it to ALL, whereas the venue reset
    // above showed it and set ACTIVE.
    EXPECT_FALSE(filter.activeShown);
    EXPECT_EQ(filter.currentActive, ActiveFilter::ALL);
    EXPECT_EQ(FilterBoxIndex(CardFilter::MERCH), 11);
    EXPECT_EQ(FilterBoxIndex(CardFilter::WRESTLERS_MEN), 2);
    EXPECT_EQ(FilterLabel(CardFilter::WRESTLERS_MEN), "WRESTLERS MEN");
}

TEST_F(CardListFilterTest, HandlersRunOnlyOnAChange) {
    // A new filter already stands on ALL, so nothing changes and no run is asked for. The returned
    // Run tells the caller which of the two filter paths to apply.
    EXPECT_EQ(filter.SwitchFilter("ALL"), Run::None);
    EXPECT_EQ(filter.SwitchFilter("WRESTLERS MEN"), Run::Single);
    EXPECT_EQ(filter.currentFilter, CardFilter::WRESTLERS_MEN);
    EXPECT_EQ(filter.SwitchWrestlers("MAIN EVENT"), Run::Single);
    EXPECT_EQ(filter.currentFilter, CardFilter::WRESTLERS_MAIN_EVENT);
    // The status replaces the current filter, but the men chosen before it still apply.
    EXPECT_EQ(filter.genderFilter, CardFilter::WRESTLERS_MEN);
    EXPECT_EQ(filter.SwitchWrestlers("MAIN EVENT"), Run::None);
    EXPECT_EQ(filter.SwitchActive("ACTIVE"), Run::Single);
    EXPECT_EQ(filter.SwitchActive("ACTIVE"), Run::None);
    // An unknown name is ignored and asks for no run.
    EXPECT_EQ(filter.SwitchFilter("NOT A FILTER"), Run::None);
    // The screen's own favourites switches wait for the end of the tutorial.
    EXPECT_EQ(filter.SwitchFavorite(*store), Run::None);
    store->SetBool("IsTutorialComplete", true);
    // The switch flips the flag, so the test compares with the earlier value and does not assume
    // which one it starts from.
    bool before = filter.favorite2;
    EXPECT_EQ(filter.SwitchFavorite2(*store), Run::Multi);
    EXPECT_NE(filter.favorite2, before);
}

TEST_F(CardListFilterTest, FavouriteCountIgnoresIdsTheCatalogueLacks) {
    player->FavoriteCards = {1, 99999};
    filter.currentFilter = CardFilter::WRESTLERS_FAVORITES_1;
    // 99999 is left out of the owned count and of the total alike; counting it in only one would
    // give a lopsided 1/2 or 2/1.
    EXPECT_EQ(filter.ApplyFilter(Owned(), catalogue, player.get()).label, "Collection: 1/1");
}

}  // namespace
}  // namespace model::testing
