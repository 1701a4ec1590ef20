// Loans to the rivals: who may go, the draws, the labels, the blocks, the return, the stored lists.

#include <gtest/gtest.h>

#include "RivalsFixture.h"
#include "model/codec/Helper.h"
#include "model/player/FailingStore.h"
#include "model/player/Injuries.h"
#include "model/player/PlayerCodec.h"
#include "model/rivals/Loans.h"

namespace model::rivals::testing {
namespace {

using Status = WrestlerBaseCard::Status;

// num is set to the id because the fixture gives cards 100 to 169 a character number equal to
// their id. The bonuses come in the order mic, pop, skill, which is easy to mix up in calls. show
// is the number of remaining shows at which the bonuses become visible.
Roster Loan(int32_t id, int32_t shows, int32_t cash, int32_t mic = 0, int32_t pop = 0, int32_t skill = 0,
            int32_t show = 10) {
    Roster r;
    r.id = id;
    r.num = id;
    r.shows = shows;
    r.cash = cash;
    r.mic = mic;
    r.pop = pop;
    r.skill = skill;
    r.show = show;
    return r;
}

// Both ends of a status's range are scripted, which checks the bounds passed to the draw as well
// as the value returned. The text flag is separate because Jobber and Foil draw from the same
// range as Opener, 80 to 120, yet get an empty reward text.
TEST(LoanRulesTest, CashByStatusTable) {
    struct Case {
        Status status;
        int32_t low, high;
        bool text;
    };
    for (const Case c : {Case{Status::Opener, 80, 120, true}, Case{Status::Midcard, 180, 220, true},
                         Case{Status::Upper_Midcard, 280, 320, true}, Case{Status::Main_Eventer, 380, 420, true},
                         Case{Status::Legendary, 480, 520, true}, Case{Status::Jobber, 80, 120, false},
                         Case{Status::Foil, 80, 120, false}}) {
        ScriptedRandom low;
        // The upper bound of a draw is exclusive, hence high + 1: a Midcard draws from 180 up to
        // but not including 221, so 220 can still come out.
        low.Int(c.low, c.high + 1, c.low);
        EXPECT_EQ(GetCash(c.status, low), c.low);
        ScriptedRandom high;
        high.Int(c.low, c.high + 1, c.high);
        EXPECT_EQ(GetCash(c.status, high), c.high);
        const std::string expected = c.text ? "<color=#00ba46>$" + std::to_string(c.low) + "</color>-<color=#00ba46>$" +
                                                  std::to_string(c.high) + "</color> upon return"
                                            : "";
        EXPECT_EQ(RewardText(c.status), expected);
    }
}

TEST(LoanRulesTest, SlotLabelTable) {
    // Shows left, reward, reveal threshold and the skill, mic and pop bonuses.
    const auto loan = [](int32_t shows, int32_t cash, int32_t show = 10, int32_t skill = 0, int32_t mic = 0,
                         int32_t pop = 0) { return Loan(100, shows, cash, mic, pop, skill, show); };
    const std::string earned = "\n<size=21><color=#00ba46>+$";
    struct Case {
        Roster loan;
        bool black;
        std::string label;
    };
    // Earned cash is the reward times the shows served out of 48, rounded up: 300 * 1 / 48 is 6.25
    // and prints 7, while 96 * 1 / 48 is exactly 2. At 48 remaining the earned part is left out.
    // With threshold 10, the bonuses stay hidden at 11 shows left and appear at 10. The black flag
    // recolours the "ready to return" words and leaves the rest alone.
    const std::vector<Case> cases = {
        {loan(48, 300), false, "48 shows remaining\n"},
        {loan(47, 300), false, "47 shows remaining" + earned + "7</color> Earned</size>"},
        {loan(47, 96), false, "47 shows remaining" + earned + "2</color> Earned</size>"},
        {loan(24, 300), false, "24 shows remaining" + earned + "150</color> Earned</size>"},
        {loan(11, 480, 10, 1, 1, 1), false, "11 shows remaining" + earned + "370</color> Earned</size>"},
        {loan(10, 480, 10, 1, 0, 1), false,
         "10 shows remaining" + earned +
             "380</color> Earned</size> <size=21><color=#FFFF00>+1</color> skill</size> <size=21><color=#FFFF00>+1</color> "
             "pop</size>"},
        {loan(0, 300, 39), false, "ready to return" + earned + "300</color> Earned</size>"},
        {loan(0, 300, 39, 0, 1), true,
         "<color=#000000>ready to return</color>" + earned +
             "300</color> Earned</size> <size=21><color=#FFFF00>+1</color> mic</size>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SlotLabel(c.loan, c.black), c.label) << c.loan.shows;
}

TEST(LoanRulesTest, BlockLabelsAndTexts) {
    // Blocks are numbered from 0 and each costs 100k more than the one before: block 0 is 100k,
    // block 1 is 200k and block 3 is 400k. A sold block shows no price.
    EXPECT_EQ(BlockLabel(false, 0), "+5 roster\nspots\n<size=90>$100k</size>");
    EXPECT_EQ(BlockLabel(false, 3), "+5 roster\nspots\n<size=90>$400k</size>");
    EXPECT_EQ(BlockLabel(true, 3), "+5 roster\nspots\n<size=90><color=#00FF00>sold</color></size>");
    EXPECT_EQ(BlockConfirmText(BlockPrice(1), "WCF"),
              "This will <color=#FFD700>permanently</color> add 5 additional spots to the <color=#FFD700>WCF "
              "roster</color> for the cost of <color=#FF0000>$200k</color>\n\nProceed?");
    // The key joins the rival number and the block number, 2 and 3, so the same block is recorded
    // separately for each rival.
    EXPECT_EQ(BlockKey(2, 3), "AddRosterTable23");
    // Federation 1 trains mic and pop, so these two chances are listed and skill is not. A Foil
    // has no reward text, which leaves the cash section with an empty size tag.
    EXPECT_EQ(LoanConfirmText("WCF", 1, Status::Foil),
              "This will send your wrestler to WCF for 48 shows! <color=#FFD700>You can not use wrestler during this "
              "time!</color>\n\nTraining Chances:\n<size=23>20% chance to get +1 MIC upon return\n20% chance to get +1 "
              "POP upon return</size>\n\nCash Reward Chance:\n<size=23></size>\n\nProceed?");
}

// Seventy free Midcard men are enough to stand on either side of the sixty-wrestler gate. Their
// skill, mic and pop start at 20 with ceilings of 60, so a training bonus has room to count unless
// a test raises a stat first.
class LoansTest : public RivalsFixture {
  protected:
    void SetUp() override {
        RivalsFixture::SetUp();
        for (int32_t i = 0; i < 70; ++i) {
            auto w = MakeWrestler(100 + i, 100 + i, true, 250, Status::Midcard);
            // The first three values are current skill, mic and pop, and the last three are their
            // ceilings in the same order.
            w->stats = Stats{20, 20, 20, 5, 60, 60, 60};
            loader.wrestlers.Add(w->id, w);
        }
        // A second gimmick of character 100.
        loader.wrestlers.Add(300, MakeWrestler(300, 100, true, 250, Status::Midcard));
        StartGame(0, {});
    }
    // Adds the cards 100 up to 100 + n - 1 in that order; tests rely on the numbering to know
    // which ids are owned.
    void Own(int n) {
        for (int32_t i = 0; i < n; ++i)
            player->AddCard(loader.GetCard(100 + i));
    }
    std::shared_ptr<WrestlerBaseCard> Card(int32_t id) { return player->GetWrestlerCard(id); }
};

TEST_F(LoansTest, SendGateAtSixtyWrestlers) {
    Own(59);
    EXPECT_FALSE(CanSend(*player, 1));
    // A loan already standing with rival 1 opens the gate for that rival even at 59 wrestlers.
    // Rival 2 has none and stays closed.
    player->Fed1RosterCards[4] = std::make_shared<Roster>();
    EXPECT_TRUE(CanSend(*player, 1));
    EXPECT_FALSE(CanSend(*player, 2));
    // Cards 100 to 158 are owned, so 159 is the sixtieth and lifts the gate without any loan.
    player->AddCard(loader.GetCard(159));
    EXPECT_TRUE(CanSend(*player, 2));
}

TEST_F(LoansTest, WhoMayBeLent) {
    // Each of these cards gets one reason to be refused, so a wrong answer in the table points to
    // a single rule; cards 106 to 109 are left untouched as free wrestlers.
    Own(10);
    player->AddCard(loader.GetCard(300));
    // The map goes from character number to the card in use. Cards 100 and 300 share character
    // 100, so this entry makes 100 lendable and 300 not.
    player->MyGimmicks[100] = 100;
    Card(101)->currentCharacterStatus = Status::Jobber;
    player->worldChampion = Card(102);
    player->tagChampions[1] = Card(103);
    Injuries(*player).SetSkitInjured(104, 2);
    // The loan sits on rival 2's list while the checks ask about rival 1: a wrestler cannot be
    // lent to both.
    player->Fed2RosterCards[0] = std::make_shared<Roster>();
    player->Fed2RosterCards[0]->id = 105;
    player->Fed2RosterCards[0]->num = 105;
    struct Case {
        int32_t id;
        bool lendable;
        const char* why;
    };
    for (const Case c : {Case{100, true, "the gimmick in use"}, Case{300, false, "not the gimmick in use"},
                         Case{101, false, "a Jobber"}, Case{102, false, "World champion"},
                         Case{103, false, "tag champion"}, Case{104, false, "injured"},
                         Case{105, false, "on loan to the other rival"}, Case{106, true, "free"}}) {
        EXPECT_EQ(CheckCardPlayable(*player->GetCard(c.id), *player, 1), c.lendable) << c.why;
    }
    // A card that is not a wrestler is refused as well, so a mixed collection can be passed
    // through the check.
    auto venue = std::make_shared<VenueBaseCard>();
    venue->cardType = CardType::VENUE;
    EXPECT_FALSE(CheckCardPlayable(*venue, *player, 1));
    const auto candidates = LoanCandidates(*player, 1);
    EXPECT_EQ(candidates.size(), 5u);  // 100 and 106 to 109, in collection order
    EXPECT_EQ(candidates.front()->id, 100);
}

TEST_F(LoansTest, LendDrawsInOrderAndReturnPaysOut) {
    Own(3);
    const auto w = Card(100);
    // The status picks the reward range, here 380 to 420, which is why the script below expects
    // the bounds 380 and 421.
    w->currentCharacterStatus = Status::Main_Eventer;
    w->maxCharacterStatus = Status::Main_Eventer;
    w->currentStats = Stats{30, 59, 60, 5, 40, 60, 60};  // skill below, mic below, pop at its ceiling
    // Federation 0 trains skill and mic: reward, skill value, mic value, threshold; pop is at its ceiling.
    ScriptedRandom random;
    // A training value has to be above 0.8 to earn the point: 0.81 gives skill its bonus and
    // exactly 0.8 gives mic none. The expected loan therefore has skill 1, mic 0 and threshold 12.
    random.Int(380, 421, 400).Floats({0.81f, 0.8f}).Int(10, 40, 12);
    const auto loan = AddRoster(*player, 1, 0, 7, *w, random);
    EXPECT_EQ(random.Remaining(), 0u);
    ASSERT_NE(loan, nullptr);
    EXPECT_EQ(*loan, Loan(100, 48, 400, 0, 0, 1, 12));
    EXPECT_EQ(player->Fed1RosterCards[7], loan);
    // While the loan stands, the wrestler counts as inactive for the player; the same check turns
    // true again after the return.
    EXPECT_FALSE(w->IsActiveNow(player->UseNow()));
    // Stored at once.
    const auto stored = player_codec::DecodeRoster(store->GetString("Fed1RosterCards"));
    ASSERT_TRUE(stored && (*stored)[7]);
    EXPECT_EQ(*(*stored)[7], *loan);

    // Federation 1 trains mic and pop: no skill draw.
    ScriptedRandom other;
    // Card 101 is still a Midcard, so the reward range is 180 to 220. Both values are above 0.8
    // and earn mic and pop, and 39 is the highest threshold the draw can give.
    other.Int(180, 221, 180).Floats({0.9f, 0.9f}).Int(10, 40, 39);
    const auto second = AddRoster(*player, 2, 1, 0, *Card(101), other);
    EXPECT_EQ(other.Remaining(), 0u);
    EXPECT_EQ(second->skill, 0);
    EXPECT_EQ(second->mic, 1);
    EXPECT_EQ(second->pop, 1);

    // Not back before the count is done.
    EXPECT_FALSE(ReturnRoster(*player, 1, 7));
    // One call takes one show off the loan, so 48 calls bring the count from 48 to 0, where
    // ReturnRoster accepts it.
    for (int show = 0; show < 48; ++show)
        rivals::UpdateOtherFeds(*player);
    // Cash is read after the shows have passed, so the difference checked is the loan's pay alone.
    const int32_t cash = player->Cash();
    ASSERT_TRUE(ReturnRoster(*player, 1, 7));
    EXPECT_EQ(player->Cash(), cash + 400);
    // The skill bonus fixed when the loan was made is applied now: 30 becomes 31, and mic stays at
    // 59 because its draw failed.
    EXPECT_EQ(w->currentStats.SkillBase, 31);
    EXPECT_EQ(w->currentStats.MicBase, 59);
    EXPECT_EQ(player->Fed1RosterCards[7], nullptr);
    EXPECT_TRUE(w->IsActiveNow(player->UseNow()));
    // The raised stat must also be in the saved collection, or a restart would lose the training
    // although the loan is gone.
    const auto cards = player_codec::DecodeCards(store->GetString("MyModernCards"));
    ASSERT_TRUE(cards);
    // Without this flag the loop would pass silently if card 100 were absent from the saved list.
    bool found = false;
    for (const auto& card : *cards) {
        if (card->id == 100) {
            found = true;
            // Decoding returns base card pointers, so the wrestler type has to be restored before
            // its stats can be read.
            EXPECT_EQ(std::static_pointer_cast<WrestlerBaseCard>(card)->currentStats.SkillBase, 31);
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(LoansTest, AReturnKeepsStatsWithinBaseAndCeiling) {
    Own(2);
    const auto w = Card(100);
    // The loan below carries a bonus for both skill and mic. Skill is at 60 of 60, so its point is
    // dropped, while mic rises from 20 to 21.
    w->currentStats.SkillBase = 60;  // at its ceiling
    w->currentStats.SkillMax = 60;
    player->Fed1RosterCards[0] = std::make_shared<Roster>(Loan(100, 0, 90, 1, 0, 1, 20));
    ASSERT_TRUE(ReturnRoster(*player, 1, 0));
    EXPECT_EQ(w->currentStats.SkillBase, 60);
    EXPECT_EQ(w->currentStats.MicBase, 21);

    // A lent card no longer owned still pays and frees its slot.
    player->Fed2RosterCards[3] = std::make_shared<Roster>(Loan(999, 0, 100));
    const int32_t cash = player->Cash();
    ASSERT_TRUE(ReturnRoster(*player, 2, 3));
    EXPECT_EQ(player->Cash(), cash + 100);
    EXPECT_EQ(player->Fed2RosterCards[3], nullptr);
}

// A return or a block purchase is stored whole or not at all: a refused last write (as a quit at that
// moment) leaves neither the pay without the freed slot, which would pay the loan again after a
// restart, nor the block without its price.
TEST_F(LoansTest, AReturnAndABlockAreStoredWholeOrNotAtAll) {
    Own(2);
    model::testing::FailingStore failing;
    // From here the player saves into the failing store, so what would survive a restart can be
    // read from it directly.
    player->SetStore(&failing);
    player->SetCash(1000);
    player->Fed1RosterCards[0] = std::make_shared<Roster>(Loan(100, 0, 90, 1, 0, 1, 20));
    // The starting state is saved before any key is set to fail, which gives the later comparison
    // a complete stored loan list and a cash of 1000.
    ASSERT_TRUE(player->SaveFedsCards());
    ASSERT_TRUE(player->SaveMyCards());
    const std::string loans = failing.GetString(player_keys::kFed1Roster);
    // Only the write of the cards is refused. The 90 of pay and the freed slot must then stay out
    // of the store too, so stored cash remains 1000.
    failing.failingKeys = {player_keys::kCards};
    ReturnRoster(*player, 1, 0);
    EXPECT_EQ(failing.GetInt(player_keys::kCash), 1000);
    EXPECT_TRUE(failing.GetString(player_keys::kFed1Roster) == loans) << "the returned loan was stored";

    failing.failingKeys = {player_keys::kCash};
    player->SetCash(400000);
    // The cash key is now refusing writes, so the stored amount is placed in the map directly to
    // match the player's 400000.
    failing.values[player_keys::kCash] = int32_t{400000};
    // Block 0 costs 100000 and the player has 400000, so the refusal comes from the failed write
    // and not from a lack of money.
    EXPECT_FALSE(BuyBlock(*player, failing, 1, 0));
    EXPECT_FALSE(BlockBought(failing, 1, 0));
}

TEST_F(LoansTest, BlocksAreBoughtForGoodAndPerRival) {
    // Five slots are open before any purchase and a block adds five more.
    EXPECT_EQ(VisibleSlots(*store, 1), 5);
    player->SetCash(400000);
    // Block 3 can be bought without blocks 0 to 2, and its price of 400000 takes the whole cash,
    // so the later purchase for rival 2 fails for want of money.
    EXPECT_TRUE(BuyBlock(*player, *store, 1, 3));
    EXPECT_EQ(player->Cash(), 0);
    EXPECT_EQ(VisibleSlots(*store, 1), 10);
    EXPECT_TRUE(BlockBought(*store, 1, 3));
    EXPECT_EQ(VisibleSlots(*store, 2), 5);
    EXPECT_FALSE(BuyBlock(*player, *store, 2, 0));
    EXPECT_FALSE(BlockBought(*store, 2, 0));
    EXPECT_EQ(player->Cash(), 0);
}

TEST_F(LoansTest, StoredLoanListsAreNormalisedToTwentyFiveSlots) {
    // Each wrong field is pulled back to its nearest allowed value on loading: 60 shows become 48,
    // -5 cash becomes 0, mic 3 becomes 1 and skill -1 becomes 0.
    const Roster loan = Loan(100, 60, -5, 3, 0, -1, 12);
    struct Case {
        size_t length;
        size_t filledAt;
    };
    // The lengths cover a short list that is padded, a list that fits, and one that is cut. The
    // last has its loan at index 28, beyond the 25 slots, so it must be moved rather than lost.
    for (const Case c : {Case{3, 1}, Case{25, 24}, Case{30, 28}}) {
        std::vector<std::shared_ptr<Roster>> list(c.length);
        list[c.filledAt] = std::make_shared<Roster>(loan);
        // The text is written to the store directly, so LoadFedsCards meets the unusual length and
        // values just as they are.
        store->SetString("Fed1RosterCards", player_codec::EncodeRoster(list));
        player->LoadFedsCards();
        ASSERT_EQ(player->Fed1RosterCards.size(), 25u) << c.length;
        const auto filled = std::count_if(player->Fed1RosterCards.begin(), player->Fed1RosterCards.end(),
                                          [](const auto& r) { return r != nullptr; });
        EXPECT_EQ(filled, 1) << c.length;
        // A loan inside the first 25 slots keeps its index; the one from index 28 lands in slot 0,
        // the first free one.
        const auto& kept = c.filledAt < 25 ? player->Fed1RosterCards[c.filledAt] : player->Fed1RosterCards[0];
        ASSERT_NE(kept, nullptr) << c.length;
        EXPECT_EQ(kept->shows, 48);
        EXPECT_EQ(kept->cash, 0);
        EXPECT_EQ(kept->mic, 1);
        EXPECT_EQ(kept->skill, 0);
    }
}

}  // namespace
}  // namespace model::rivals::testing
