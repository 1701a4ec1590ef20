// The collection's name order, version collapsing, jumps and the select button's rules.

#include "CollectionFixture.h"
#include "model/collection/CollectionList.h"

namespace model::testing {
namespace {

class CollectionListTest : public CollectionFixture {};

TEST_F(CollectionListTest, NamesSortCaseFoldedWithTiesById) {
    // Ids 4 and 3 differ in case alone, so their order has to come from the id: 3 goes before 4.
    // The empty name sorts first, and "APPLE pie" follows the shorter "apple" it begins with.
    CardList cards = {Plain<VenueBaseCard>(9, "banana", CardType::VENUE),
                      Plain<VenueBaseCard>(4, "Apple", CardType::VENUE),
                      Plain<VenueBaseCard>(3, "apple", CardType::VENUE),
                      Plain<VenueBaseCard>(5, "APPLE pie", CardType::VENUE),
                      Plain<VenueBaseCard>(1, "Zed", CardType::VENUE),
                      Plain<VenueBaseCard>(2, "", CardType::VENUE)};
    SortByName(cards);
    EXPECT_EQ(Ids(cards), (std::vector<int32_t>{2, 3, 4, 5, 9, 1}));
    // By raw character codes 'a' comes after 'A', which would make this positive; with case
    // folded, c before d decides.
    EXPECT_LT(CompareNames("abc", "ABD"), 0);
    EXPECT_EQ(CompareNames("Hulk", "hULK"), 0);
}

TEST_F(CollectionListTest, VersionsCollapseIntoOneEntry) {
    // Given in mixed order, with foil 611 ahead of its regular card 610, so the sort has to bring
    // the regular version to the front of the pair.
    Own({6, 7, 1, 611, 610, 620});
    CardList cards = player->MyCards();
    SortByName(cards);  // Ace, Blood Feud, Grim, Grim Reborn, Twin Towers 610, Twin Towers 611
    CardList entries = CollapseVersions(cards);
    // Grim Reborn (7) shares character number 6 with Grim, and foil 611 names 610 as its regular
    // version, so six cards give four entries, with the version that sorts first standing for its
    // group.
    EXPECT_EQ(Ids(entries), (std::vector<int32_t>{1, 620, 6, 610}));
    // The jump to a card finds the entry standing for it.
    EXPECT_EQ(EntryIndexFor(7, cards, entries), 2);
    EXPECT_EQ(EntryIndexFor(611, cards, entries), 3);
    EXPECT_EQ(EntryIndexFor(610, cards, entries), 3);
    EXPECT_EQ(EntryIndexFor(4242, cards, entries), -1);
    // A foil whose regular version is not listed keeps its own entry; one listed before its regular
    // version does too.
    CardList foilFirst = {cards[5], cards[4]};
    // The same two cards in reverse order stay apart, which is why a list is sorted by name, with
    // ties by id, before it is collapsed.
    EXPECT_EQ(Ids(CollapseVersions(foilFirst)), (std::vector<int32_t>{611, 610}));
    CardList foilOnly = {cards[5]};
    EXPECT_EQ(Ids(CollapseVersions(foilOnly)), std::vector<int32_t>{611});
    EXPECT_EQ(EntryIndexFor(611, foilOnly, CollapseVersions(foilOnly)), 0);
}

TEST_F(CollectionListTest, LetterJumpFallsBackToTheNearestEarlierLetter) {
    CardList entries = {Plain<VenueBaseCard>(1, "Arena", CardType::VENUE),
                        Plain<VenueBaseCard>(2, "coliseum", CardType::VENUE)};
    EXPECT_EQ(LetterTarget(entries, 0), 0);  // A
    EXPECT_EQ(LetterTarget(entries, 1), 0);  // B: none, back to A
    EXPECT_EQ(LetterTarget(entries, 2), 1);  // C
    EXPECT_EQ(LetterTarget(entries, 3), 1);  // D: back to C
    // Index 4 is E; with no entry at or before that letter, the jump lands on the first entry. An
    // empty list gives 0 as well, so 0 does not prove that there is an entry.
    EXPECT_EQ(LetterTarget({Plain<VenueBaseCard>(3, "Zoo", CardType::VENUE)}, 4), 0);
    EXPECT_EQ(LetterTarget({}, 10), 0);
}

TEST_F(CollectionListTest, SelectButtonHonoursCostActivityAndAwards) {
    Own({1, 4, 226});
    auto match = player->GetCard(226);
    std::static_pointer_cast<MatchBaseCard>(match)->costToPlay = 500;
    auto injured = OwnedWrestler(4);
    injured->injured = true;
    auto champ = OwnedWrestler(1);
    player->worldChampion = champ;
    player->MyGimmicks[1] = 99;  // another gimmick of 1 is in use: 1 is not active
    ASSERT_FALSE(champ->IsActiveNow(player->UseNow()));

    SelectRequest booking{CardType::WRESTLER, false};
    SelectRequest award{CardType::WRESTLER, true};
    SelectRequest gift{CardType::ALL, false};
    SelectRequest matchSlot{CardType::MATCH, false};
    struct Case {
        SelectRequest request;
        const BaseCard* card;
        int32_t cash;
        SelectOutcome outcome;
    };
    // Cash equal to the price is enough: 500 passes and 499 does not. A booking turns down the
    // injured card 4 and the inactive card 1, while an award takes both. A request for
    // CardType::ALL closes even with an injured card and no cash.
    const Case cases[] = {
        {booking, nullptr, 1000, SelectOutcome::Nothing},
        {gift, injured.get(), 0, SelectOutcome::Close},
        {matchSlot, match.get(), 499, SelectOutcome::NotEnough},
        {matchSlot, match.get(), 500, SelectOutcome::Accept},
        {booking, injured.get(), 1000, SelectOutcome::NotActive},
        {booking, champ.get(), 1000, SelectOutcome::NotActive},
        {award, injured.get(), 1000, SelectOutcome::Accept},
        {award, champ.get(), 1000, SelectOutcome::Accept},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecideSelect(c.request, c.card, c.cash, player.get()), c.outcome);
    // Card 1 was accepted for the award because it holds the world title; without the title the
    // same request is refused as not active.
    player->worldChampion = nullptr;
    EXPECT_EQ(DecideSelect(award, champ.get(), 1000, player.get()), SelectOutcome::NotActive);
}

TEST_F(CollectionListTest, NoticesAndCaptions) {
    // The demotion hint needs both flags true and an opener or midcard filter; the other
    // combinations tried here fall back to a general notice.
    EXPECT_EQ(EmptyListText(false, CardFilter::WRESTLERS_OPENER, true),
              "You don't have any cards of this type.");
    EXPECT_EQ(EmptyListText(true, CardFilter::WRESTLERS_OPENER, true),
              "You must demote Wrestlers back to Opener status to populate this match.");
    EXPECT_EQ(EmptyListText(true, CardFilter::WRESTLERS_MIDCARDER, true),
              "You must demote Wrestlers back to Midcard status to populate this match.");
    EXPECT_EQ(EmptyListText(true, CardFilter::WRESTLERS_OPENER, false),
              "No cards of this type can be used here.");
    EXPECT_EQ(EmptyListText(true, CardFilter::ALL, true), "No cards of this type can be used here.");
    EXPECT_EQ(SelectButtonText(CardType::ALL, true), "Add to my Collection!");
    EXPECT_EQ(SelectButtonText(CardType::VENUE, true), "Select!");
    EXPECT_EQ(SelectButtonText(CardType::VENUE, false), "Back!");
}

}  // namespace
}  // namespace model::testing
