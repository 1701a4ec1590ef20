// What placing a card does in each kind of setup: feuds and tag teams placing their members, managers
// made from tag teams, title holders forced in, blocked and misaligned cards dropped, visible slots,
// readiness, repeats of last week and the unlock gifts; and the merchandise table.

#include <gtest/gtest.h>

#include "SegmentWorld.h"
#include "model/player/FailingStore.h"

namespace booking_test {
namespace {

using model::CardFilter;
using model::CardType;

// Drives segment setups the way a player does, placing cards one at a time, and checks what each
// choice changes elsewhere. A test adds segments to the show, binds a setup to one by its index
// and calls UpdateOption, which may place further cards, drop clashing ones or empty slots in
// other segments. Some tests write to the segment's cards directly to create a state, and the
// rules then act on it at the next UpdateOption or Refresh. The merchandise tests use the
// fixture's merch table, which follows the wrestlers booked on the same show.
class SetupRulesTest : public SegmentWorld {
  protected:
    void SetUp() override {
        SegmentWorld::SetUp();
        AddMatch(226);
        // Wrestlers 1 to 12 cover the largest need below, the ten men of a battle royal, and give
        // the feuds and teams their members.
        for (int32_t id = 1; id <= 12; ++id)
            AddWrestler(id);
    }
    std::shared_ptr<model::WrestlerBaseCard> W(int32_t id) { return player->GetWrestlerCard(id); }
};

// A feud fills slots 2 and 4 with its sides. A side booked elsewhere is moved, and the segment
// that loses him becomes pending again, since it now has a gap.
TEST_F(SetupRulesTest, FeudPlacesItsSidesAndTakesThemOutOfOtherSegments) {
    auto other = AddSegment(SegType::TAG_MATCH);
    other->cards[2] = W(1);
    other->isPendingSetup = false;
    auto match = AddSegment(SegType::MATCH);
    auto feud = AddFlavor(500, CardType::FEUD, "1", "2");
    auto setup = Bind(1);
    setup->UpdateOption(0, Card(226));
    setup->UpdateOption(1, feud);
    EXPECT_EQ(match->cards[1], feud);
    EXPECT_EQ(match->cards[2], W(1));
    EXPECT_EQ(match->cards[4], W(2));
    EXPECT_EQ(other->cards[2], nullptr);
    EXPECT_TRUE(other->isPendingSetup);
    EXPECT_TRUE(setup->CheckReady());

    // A feud whose side is injured is dropped again at once.
    match->cards.assign(8, nullptr);
    W(4)->injured = true;
    setup->UpdateOption(1, AddFlavor(501, CardType::FEUD, "3", "4"));
    EXPECT_EQ(match->cards[1], nullptr);
}

// With wrestler 1 in slot 2, team 1 and 2 placed in slot 3 turns into a manager card for the
// partner, wrestler 2. He also leaves the segment where he was booked as a wrestler.
TEST_F(SetupRulesTest, TagTeamInAManagerSlotBecomesThePartner) {
    auto other = AddSegment(SegType::MATCH);
    other->cards[2] = W(2);
    auto title = AddSegment(SegType::MATCH);
    title->isTitleMatch = true;
    title->titleMatchType = Title::CONTINENTAL;
    player->SetChamp(Title::WORLD, W(9));
    auto match = AddSegment(SegType::MATCH);
    auto team = AddFlavor(510, CardType::TAG_TEAM, "1", "2");
    auto setup = Bind(2);
    // The member has to be in place first, since he determines which of the two becomes the
    // manager.
    setup->UpdateOption(2, W(1));
    setup->UpdateOption(3, team);
    // The slot holds a manager card of kind EVENT carrying the partner's id and name, not the team
    // card that was passed in.
    const auto manager = std::dynamic_pointer_cast<model::FlavorBaseCard>(match->cards[3]);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->cardType, CardType::EVENT);
    EXPECT_EQ(manager->id, 2);
    EXPECT_EQ(manager->name, W(2)->name);
    EXPECT_EQ(manager->bonuses.Push, 1);
    EXPECT_EQ(manager->bonuses.Skill + manager->bonuses.Mic + manager->bonuses.Pop, 0);
    EXPECT_EQ(manager->characterAlignment, Align::Tweener);
    EXPECT_EQ(other->cards[2], nullptr);
    EXPECT_TRUE(other->isPendingSetup);
    EXPECT_EQ(player->GetCard(2)->cardType, CardType::WRESTLER);  // not added to the collection

    // A partner the player does not own leaves the slot empty.
    auto stranger = AddFlavor(511, CardType::TAG_TEAM, "1", "99");
    setup->UpdateOption(3, stranger);
    // The failed choice also removes the manager who stood there before.
    EXPECT_EQ(match->cards[3], nullptr);
}

// Binding or refreshing a title match puts the holder in slot 2, even over a wrestler already
// chosen. He is taken out of the other segment only when slot 2 was empty beforehand.
TEST_F(SetupRulesTest, TitleHolderIsForcedIntoSlotTwoAndKeptOutElsewhere) {
    player->SetChamp(Title::WORLD, W(5));
    auto early = AddSegment(SegType::MATCH);
    early->cards[4] = W(5);
    auto title = AddSegment(SegType::MATCH);
    title->isTitleMatch = true;
    title->titleMatchType = Title::WORLD;
    title->cards[2] = W(3);
    auto setup = Bind(1);
    EXPECT_EQ(title->cards[2], W(5));
    EXPECT_EQ(early->cards[4], W(5));  // slot 2 was not empty: nothing cleared
    // Emptied by hand to reach that second case; Refresh then places the holder and clears him
    // from the earlier match.
    title->cards[2] = nullptr;
    setup->Refresh();
    EXPECT_EQ(title->cards[2], W(5));
    EXPECT_EQ(early->cards[4], nullptr);
    // The cast to a reference throws if the setup is not of the match kind, so a wrong type cannot
    // pass unnoticed.
    EXPECT_EQ(dynamic_cast<model::booking::MatchSegmentSetup&>(*setup).belt, 1);
    // The holder is offered in no slot of the show.
    for (const auto& list : setup->candidates)
        for (const auto& c : list)
            EXPECT_NE(c->id, 5);
}

// The tag title fills slots 2 and 3 with both champions. In a plain tag match the pair card in
// slot 5 does the same with its members, and stays only while it still fits the wrestlers beside
// it.
TEST_F(SetupRulesTest, TagTitleHoldersAndPairRule) {
    player->SetChamp(Title::WORLD, W(12));
    player->tagChampions = {W(7), W(8)};
    auto title = AddSegment(SegType::TAG_MATCH);
    title->isTitleMatch = true;
    title->titleMatchType = Title::TAG;
    auto setup = Bind(0);
    EXPECT_EQ(title->cards[2], W(7));
    EXPECT_EQ(title->cards[3], W(8));

    show->segments.clear();
    auto tag = AddSegment(SegType::TAG_MATCH);
    auto pair = AddFlavor(510, CardType::TAG_TEAM, "1", "2");
    setup = Bind(0);
    setup->UpdateOption(5, pair);
    EXPECT_EQ(tag->cards[2], W(1));
    EXPECT_EQ(tag->cards[3], W(2));
    // With both slots taken by others, a wrestler change drops the pair card.
    setup->UpdateOption(2, W(3));
    EXPECT_EQ(tag->cards[5], nullptr);
}

// In a clash the card placed last stays and the other one goes, so the same manager and wrestler
// are tried in both orders.
TEST_F(SetupRulesTest, ManagerAlignmentAndBlockClashes) {
    auto match = AddSegment(SegType::MATCH);
    W(1)->currentCharacterAllignment = Align::Heroic;
    auto evil = AddFlavor(520, CardType::EVENT);
    evil->characterAlignment = Align::Pure_Evil;
    auto setup = Bind(0);
    setup->UpdateOption(3, evil);
    setup->UpdateOption(2, W(1));  // the wrestler placed beside the manager removes the manager
    EXPECT_EQ(match->cards[2], W(1));
    EXPECT_EQ(match->cards[3], nullptr);
    // Puts the manager back without running the rules, which leaves both clashing cards in place
    // for the next call to settle.
    match->cards[3] = evil;
    setup->UpdateOption(3, evil);  // the manager placed beside the wrestler removes the wrestler
    EXPECT_EQ(match->cards[2], nullptr);
    EXPECT_EQ(match->cards[3], evil);

    auto block = AddFlavor(521, CardType::EVENT);
    block->blockManager = W(4)->characterNumber;
    match->cards.assign(8, nullptr);
    setup->UpdateOption(5, block);
    // The blocked wrestler stands in slot 2 and the manager in slot 5, so a block works across
    // sides where alignment looks at one side only.
    setup->UpdateOption(2, W(4));
    EXPECT_EQ(match->cards[5], nullptr);
}

// The mic card sets how many wrestlers are needed and allowed: 400 takes one to three, 401 exactly
// two. Changing to 401 drops the wrestler in slot 3 and leaves one, which is too few to be ready.
TEST_F(SetupRulesTest, TalkSlotsFollowTheCardInSlotZero) {
    auto seg = AddSegment(SegType::MIC_SPOT);
    auto wide = AddMic(400, 1, 3);
    auto narrow = AddMic(401, 2, 2, "6");
    auto setup = Bind(0);
    for (int s = 1; s <= 5; ++s)
        EXPECT_FALSE(setup->pressable[static_cast<size_t>(s)]);
    setup->UpdateOption(0, wide);
    EXPECT_TRUE(setup->visible[3]);
    EXPECT_FALSE(setup->visible[4]);
    setup->UpdateOption(1, W(1));
    EXPECT_TRUE(setup->CheckReady());
    setup->UpdateOption(3, W(3));
    setup->UpdateOption(0, narrow);
    EXPECT_EQ(seg->cards[3], nullptr);
    EXPECT_FALSE(setup->CheckReady());
    setup->UpdateOption(2, W(6));  // on the block list: every wrestler goes
    EXPECT_EQ(seg->cards[1], nullptr);
    EXPECT_EQ(seg->cards[2], nullptr);

    // A one-wrestler card cannot open its second slot.
    AddMic(402, 1, 1);
    setup->UpdateOption(0, Card(402));
    EXPECT_FALSE(setup->pressable[2]);
}

// In an attack skit the slots are shown in reverse: slot 1 stands at position 7 and slot 4 at
// position 4, both adding up to 8. This skit needs all four wrestlers before it is ready.
TEST_F(SetupRulesTest, AttackSkitRunsItsSlotsInReverse) {
    auto seg = AddSegment(SegType::SKIT);
    auto attack = AddSkit(294, 2, 2);
    auto setup = Bind(0);
    auto& skit = dynamic_cast<model::booking::SkitSegmentSetup&>(*setup);
    setup->UpdateOption(0, attack);
    EXPECT_EQ(skit.optionalLabel, "ATTACK");
    EXPECT_EQ(skit.optionalPosition, 6);
    EXPECT_FALSE(skit.featureShown);
    EXPECT_FALSE(skit.visible[7]);
    EXPECT_EQ(skit.positions[4], 4);
    EXPECT_EQ(skit.positions[1], 7);
    for (int s = 1; s <= 3; ++s)
        setup->UpdateOption(s, W(s));
    EXPECT_FALSE(setup->CheckReady());
    setup->UpdateOption(4, W(4));
    EXPECT_TRUE(setup->CheckReady());
    // Number 0 is not accepted in an attack skit, so choosing this card empties slot 4 instead of
    // replacing wrestler 4.
    W(5)->characterNumber = 0;
    setup->UpdateOption(4, W(5));
    EXPECT_EQ(seg->cards[4], nullptr);
}

// Fills the required slots one by one and expects the segment to become ready only with the last.
// Slots missing from a list, such as 1, 3 and 5 of a singles match, are optional.
TEST_F(SetupRulesTest, ReadinessByKind) {
    struct Need {
        SegType type;
        std::vector<int> slots;
    };
    for (const Need& n : {Need{SegType::MATCH, {0, 2, 4}}, Need{SegType::MATCH3, {0, 2, 4, 6}},
                          Need{SegType::TAG_MATCH, {0, 2, 3, 6, 7}}, Need{SegType::TAG2_MATCH, {0, 2, 3, 6}},
                          Need{SegType::TAG3_MATCH, {0, 2, 3, 4, 6, 7, 8}},
                          Need{SegType::BATTLE_ROYAL_10, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}}) {
        show->segments.clear();
        auto seg = AddSegment(n.type);
        auto setup = Bind(0);
        for (size_t i = 0; i < n.slots.size(); ++i) {
            EXPECT_FALSE(setup->CheckReady()) << static_cast<int>(n.type) << " slot " << n.slots[i];
            // The index doubles as the wrestler's id, which gives every slot a different man. The
            // cast gives both branches of the conditional the same pointer type.
            seg->cards[static_cast<size_t>(n.slots[i])] =
                n.slots[i] == 0 ? Card(226) : std::static_pointer_cast<model::BaseCard>(W(static_cast<int32_t>(i)));
        }
        EXPECT_TRUE(setup->CheckReady()) << static_cast<int>(n.type);
    }
}

// A repeat is the same kind of match with the same wrestlers, whatever their corners: last week
// had 1 against 2, this week has 2 against 1. Slot 0 is still empty here, so the match card plays
// no part.
TEST_F(SetupRulesTest, RepeatOfLastWeeksSegment) {
    auto last = std::make_shared<model::Show>();
    auto lastMatch = SegmentOf(SegType::MATCH);
    lastMatch->cardIDs = {226, 0, 1, 0, 2, 0, 0, 0};
    last->segments.push_back(lastMatch);
    auto lastRoyal = SegmentOf(SegType::BATTLE_ROYAL_10);
    last->segments.push_back(lastRoyal);
    previous = last;
    auto match = AddSegment(SegType::MATCH);
    auto royal = AddSegment(SegType::BATTLE_ROYAL_10);
    auto setup = Bind(0);
    match->cards[2] = W(2);
    match->cards[4] = W(1);
    EXPECT_TRUE(setup->DuplicateSegment());
    match->cards[4] = W(3);
    EXPECT_FALSE(setup->DuplicateSegment());
    // Booking clears the pending flag even though this match has no card in slot 0.
    EXPECT_FALSE(setup->BookSegment());
    EXPECT_FALSE(match->isPendingSetup);
    // Both battle royals are without wrestlers, and two empty segments of the same kind also count
    // as a repeat.
    EXPECT_TRUE(Bind(1)->DuplicateSegment());
    (void)royal;
    previous = nullptr;
    // Without a show from last week there is nothing to repeat.
    EXPECT_FALSE(Bind(1)->DuplicateSegment());
}

// Placing the members of a team or the sides of a feud the player does not own gives him that
// card. Wrestlers 1 and 2 as partners earn team 510, and 3 on the other side adds feud 500; feud
// 501 stays locked, as 8 and 9 are not booked.
TEST_F(SetupRulesTest, BookingUnownedTeamsAndFeudsGivesThem) {
    auto tag = AddSegment(SegType::TAG_MATCH);
    AddFlavor(510, CardType::TAG_TEAM, "1", "2", false);
    AddFlavor(500, CardType::FEUD, "1", "3", false);
    AddFlavor(501, CardType::FEUD, "8", "9", false);
    auto setup = Bind(0);
    model::booking::Unlocks got;
    // Each report overwrites the last one, so finding both 510 and 500 at the end shows that a
    // report repeats the earlier gifts.
    setup->onUnlocks = [&](const model::booking::Unlocks& u) { got = u; };
    setup->UpdateOption(2, W(1));
    setup->UpdateOption(3, W(2));
    EXPECT_EQ(got.ids, (std::vector<int32_t>{510}));
    EXPECT_TRUE(got.tagTeam);
    EXPECT_FALSE(got.feud);
    setup->UpdateOption(6, W(3));
    EXPECT_EQ(got.ids, (std::vector<int32_t>{510, 500}));
    EXPECT_TRUE(got.feud);
    (void)tag;
}

// A shirt tied to a wrestler through MaxOut can be placed only while he is booked; the cap has no
// such tie.
TEST_F(SetupRulesTest, MerchTableTiesCardsToBookedWrestlers) {
    auto match = AddSegment(SegType::MATCH);
    auto shirt = AddFlavor(600, CardType::MERCH);
    shirt->bonuses.Cash = 300;
    shirt->unlockRequirements.MaxOut = 1;
    auto cap = AddFlavor(601, CardType::MERCH);
    cap->bonuses.Cash = 100;
    merch.SetData(5, *player, show);
    ASSERT_EQ(merch.cards.size(), 5u);
    ASSERT_EQ(merch.placeable.size(), 1u);  // the shirt waits for its wrestler
    auto setup = Bind(0);
    setup->UpdateOption(2, W(1));
    // The placeable list is built by SetData, so it is called again after the booking to let the
    // shirt in.
    merch.SetData(5, *player, show);
    ASSERT_EQ(merch.placeable.size(), 2u);
    merch.UpdateMerch(0, shirt);
    merch.UpdateMerch(1, cap);
    EXPECT_EQ(merch.MerchEarnings(), 400);
    EXPECT_EQ(merch.merchCount, 2);
    EXPECT_TRUE(merch.placeable.empty());
    EXPECT_FALSE(merch.CheckCardPlayable(*cap));  // never twice
    // Replacing the wrestler takes his shirt off the table, and the show stops paying for it at once.
    setup->UpdateOption(2, W(2));
    EXPECT_EQ(merch.cards[0], nullptr);
    EXPECT_EQ(show->merchEarnings, 100);
    EXPECT_EQ(merch.merchCount, 1);
    // The shirt is already gone, and clearing the same wrestler again must not lower the count a
    // second time.
    merch.ClearID(1);
    EXPECT_EQ(merch.merchCount, 1);
    (void)match;
}

TEST_F(SetupRulesTest, MerchAutofillTakesTheHighestBonusesFirst) {
    // The formula shuffles the values so that they do not arrive sorted: 0, 20, 40, 60, 10, 30,
    // 50. The best five add up to 200, and 10 and 0 are left over.
    for (int i = 0; i < 7; ++i)
        AddFlavor(600 + i, CardType::MERCH)->bonuses.Cash = (i * 37) % 7 * 10;
    merch.Fill(5, *player, show);
    std::vector<int> cash;
    // An empty spot is recorded as -1, which no card here has as its cash, so a gap cannot pass
    // for a card worth 0.
    for (const auto& c : merch.cards)
        cash.push_back(c ? c->bonuses.Cash : -1);
    EXPECT_EQ(cash, (std::vector<int>{60, 50, 40, 30, 20}));
    EXPECT_EQ(show->merchEarnings, 200);
    EXPECT_EQ(merch.placeable.size(), 2u);
    // Growing adds empty room behind the cards already on the table and must not move them.
    merch.Grow(5);
    EXPECT_EQ(merch.cards.size(), 10u);
    EXPECT_EQ(merch.cards[0]->bonuses.Cash, 60);
}

// The first expansion takes 100,000 off the 250,000 and sets the key numbered one below it. The
// remaining 150,000 does not pay for the third, and a refused purchase changes neither the cash
// nor its key.
TEST_F(SetupRulesTest, MerchExpansions) {
    EXPECT_EQ(model::booking::MerchExpansionLabel(1, false), "+5 merch\nspots\n<size=90>$200k</size>");
    player->SetCash(250000);
    EXPECT_TRUE(model::booking::BuyMerchExpansion(*store, *player, model::booking::MerchExpansionPrice(1)));
    EXPECT_TRUE(store->GetBool("AddMerchTable0", false));
    EXPECT_EQ(player->Cash(), 150000);
    EXPECT_FALSE(model::booking::BuyMerchExpansion(*store, *player, model::booking::MerchExpansionPrice(3)));
    EXPECT_FALSE(store->GetBool("AddMerchTable2", false));
    EXPECT_EQ(player->Cash(), 150000);

    // The expansion is stored only with its price: a refused cash write (as a quit at that moment)
    // leaves it unbought.
    model::testing::FailingStore failing;
    player->SetStore(&failing);
    // The cash is set before its key is made to fail; the other way round the player might lack
    // the money, and the purchase would be refused for that reason instead.
    player->SetCash(250000);
    failing.failingKeys = {model::player_keys::kCash};
    model::booking::BuyMerchExpansion(failing, *player, model::booking::MerchExpansionPrice(1));
    EXPECT_FALSE(failing.GetBool("AddMerchTable0", false));
}

}  // namespace
}  // namespace booking_test
