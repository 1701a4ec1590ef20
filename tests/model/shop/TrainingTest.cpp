// Training prices, the trainable and injured lists, a training up to the ceilings with its
// merchandise gift, and the clinic.

#include "../collection/CollectionFixture.h"
#include "model/player/FailingStore.h"
#include "model/player/Injuries.h"
#include "model/shop/Training.h"

namespace model::testing {
namespace {

// The tests change the stats and injuries of owned wrestlers directly to reach the case they need,
// then call the training and clinic functions. These take the player and the wrestler and report a
// result, so the checks compare that result with the cash and the wrestler afterwards.
class TrainingTest : public CollectionFixture {
  protected:
    // The ids keep the order of the list, so comparing them checks the order as well as the
    // members.
    static std::vector<int32_t> WIds(const WrestlerList& list) {
        std::vector<int32_t> out;
        for (const auto& w : list)
            out.push_back(w->id);
        return out;
    }
};

TEST_F(TrainingTest, EveryStatusHasItsOwnPrice) {
    struct Case {
        Status status;
        int32_t price;
        const char* label;
    };
    // The price doubles from 2500 up to 40000, but the last step is to 60000, so it cannot be
    // worked out by doubling alone. Legendary and Foil share that top price.
    const Case cases[] = {{Status::Jobber, 2500, "$2.5k"},       {Status::Opener, 5000, "$5k"},
                          {Status::Midcard, 10000, "$10k"},      {Status::Upper_Midcard, 20000, "$20k"},
                          {Status::Main_Eventer, 40000, "$40k"}, {Status::Legendary, 60000, "$60k"},
                          {Status::Foil, 60000, "$60k"}};
    for (const Case& c : cases) {
        TrainingPrice p = TrainingPriceFor(c.status);
        EXPECT_EQ(p.price, c.price) << c.label;
        EXPECT_EQ(p.label, c.label);
    }
}

TEST_F(TrainingTest, TheTabsListTrainableAndInjuredWrestlersOnePerPerson) {
    Own({1, 2, 3, 6, 7});
    // Cara is at every ceiling; the two Grims are one person.
    auto cara = OwnedWrestler(3);
    // All three stats have to be at their ceilings; one with room left would keep her in the list.
    cara->currentStats.SkillBase = cara->currentStats.SkillMax;
    cara->currentStats.MicBase = cara->currentStats.MicMax;
    cara->currentStats.PopBase = cara->currentStats.PopMax;
    WrestlerList trainable = TrainableWrestlers(*player);
    EXPECT_EQ(WIds(trainable), (std::vector<int32_t>{1, 2, 6, 7}));
    WrestlerList people = OnePerPerson(trainable);
    // The first card of a person stands for all of them, so 7 is dropped in favour of 6.
    EXPECT_EQ(WIds(people), (std::vector<int32_t>{1, 2, 6}));
    // Card 7 is not in the shortened list itself. It is found through its person, whose card 6 is
    // at index 2 of 1, 2, 6.
    EXPECT_EQ(PersonIndex(7, trainable, people), 2);
    EXPECT_EQ(PersonIndex(3, trainable, people), -1);  // not trainable
    // A wrestler used below its highest status trains nothing.
    auto bolt = OwnedWrestler(2);
    bolt->maxCharacterStatus = Status::Opener;
    EXPECT_FALSE(AnyTrainable(*bolt));

    // Injuring 6 also injures 7, the same person's other card, which is why both are in the list
    // below. Card 1 is injured through its own fields and brings in no other card.
    Injuries(*player).SetSkitInjured(6, 2);
    OwnedWrestler(1)->injured = true;
    OwnedWrestler(1)->injureDuration = 1;
    EXPECT_EQ(WIds(InjuredWrestlers(*player)), (std::vector<int32_t>{1, 6, 7}));  // collection order
    EXPECT_EQ(WIds(OnePerPerson(InjuredWrestlers(*player))), (std::vector<int32_t>{1, 6}));
}

TEST_F(TrainingTest, PreviewTexts) {
    Own({1});
    auto ace = OwnedWrestler(1);  // skill 30, mic 20, pop 10, push 3
    // The trained stat and the total each show the gain of one after the old value: 30 + 20 + 10 +
    // 3 gives 63. The price text is passed in and used as it is.
    TrainPreview skill = PreviewTraining(*ace, TrainStat::Skill, "$10k");
    EXPECT_EQ(skill.skill, "30<color=#b5ffff>+1</color>");
    EXPECT_EQ(skill.mic, "20");
    EXPECT_EQ(skill.pop, "10");
    EXPECT_EQ(skill.total, "63<color=#b5ffff>+1</color>");
    EXPECT_EQ(skill.text,
              "Get <color=#BEBEBE>Ace Anders</color>\nsome <color=#b5ffff>Wrestling Practice</color>\nfor the cost "
              "of <color=#ff0000>$10k</color>?");
    // Each stat has its own sentence, with its own verb and article, so the whole text is compared
    // and not only the name of the lesson.
    EXPECT_EQ(PreviewTraining(*ace, TrainStat::Mic, "$10k").text,
              "Make <color=#BEBEBE>Ace Anders</color>\ntake a <color=#b5ffff>Promo Class</color>\nfor the cost of "
              "<color=#ff0000>$10k</color>?");
    TrainPreview pop = PreviewTraining(*ace, TrainStat::Pop, "$10k");
    EXPECT_EQ(pop.pop, "10<color=#b5ffff>+1</color>");
    EXPECT_EQ(pop.text,
              "Give <color=#BEBEBE>Ace Anders</color>\nan <color=#b5ffff>Acting Lesson</color>\nfor the cost of "
              "<color=#ff0000>$10k</color>?");
}

TEST_F(TrainingTest, TrainingToTheCeilingsGivesTheMerchCardOnce) {
    auto merch = Flavor(700, "Ace Shirt", CardType::MERCH);
    merch->unlockRequirements.MaxOut = 1;
    catalogue.flavors.Add(700, merch);
    Own({1});
    auto ace = OwnedWrestler(1);  // Midcard: 10000 a training
    // With skill and mic already full and pop two short, exactly two trainings lead to the
    // ceiling, so the first must give no gift and the second must.
    ace->currentStats.SkillBase = ace->currentStats.SkillMax;
    ace->currentStats.MicBase = ace->currentStats.MicMax;
    ace->currentStats.PopBase = ace->currentStats.PopMax - 2;
    player->SetCash(9999);
    TrainOutcome poor = Train(*player, catalogue, *ace, TrainStat::Pop);
    // 9999 is one short of the Midcard price. Neither the stat nor the cash may move.
    EXPECT_EQ(poor.result, ClinicResult::NotEnough);
    EXPECT_EQ(ace->currentStats.PopBase, ace->currentStats.PopMax - 2);
    EXPECT_EQ(player->Cash(), 9999);
    // A stat at its ceiling is not trained, whatever is pressed.
    player->SetCash(100000);
    // There is plenty of cash here, so the refusal comes from the full stat alone, and nothing is
    // charged.
    EXPECT_EQ(Train(*player, catalogue, *ace, TrainStat::Skill).result, ClinicResult::Nothing);
    EXPECT_EQ(player->Cash(), 100000);
    TrainOutcome first = Train(*player, catalogue, *ace, TrainStat::Pop);
    EXPECT_EQ(first.result, ClinicResult::Done);
    // A merchGift of 0 means no gift; otherwise it is the id of the card.
    EXPECT_EQ(first.merchGift, 0);
    EXPECT_EQ(player->Cash(), 90000);
    TrainOutcome last = Train(*player, catalogue, *ace, TrainStat::Pop);
    EXPECT_EQ(last.result, ClinicResult::Done);
    // This training fills the last stat, so it reports the shirt, and it costs the same 10000 as
    // the one before.
    EXPECT_EQ(last.merchGift, 700);
    EXPECT_EQ(player->Cash(), 80000);
    EXPECT_FALSE(AnyTrainable(*ace));
    // The second press at the ceiling changes nothing and gives nothing.
    TrainOutcome again = Train(*player, catalogue, *ace, TrainStat::Pop);
    EXPECT_EQ(again.result, ClinicResult::Nothing);
    EXPECT_EQ(again.merchGift, 0);
    EXPECT_EQ(player->Cash(), 80000);
    // Owning the shirt already: no gift.
    player->AddCard(merch);
    // The wrestler is still at every ceiling, so only owning the shirt can turn the answer to 0.
    EXPECT_EQ(MerchUnlockFor(*ace, catalogue, *player), 0);
    // The training is saved.
    PlayerController reloaded;
    // A second player loads from the same store, so the full stat found below can only come from
    // what Train saved.
    reloaded.SetStore(store.get());
    reloaded.Start();
    reloaded.Init();
    EXPECT_EQ(reloaded.GetWrestlerCard(1)->currentStats.PopBase, ace->currentStats.PopMax);
}

// A training and a heal are stored with their price or not at all: when the collection's write is
// refused (as by a quit at that moment) the stored cash is untouched.
TEST_F(TrainingTest, APriceIsStoredOnlyWithWhatItPaidFor) {
    Own({1, 6});
    FailingStore failing;
    player->SetStore(&failing);
    player->SetCash(100000);
    // The refusal starts after SetCash, so the stored cash is already 100000 when the training and
    // the heal try to charge.
    failing.failingKeys = {player_keys::kCards};
    // Ace's training would cost 10000. The result is not looked at, because the test is about what
    // reached the store.
    Train(*player, catalogue, *OwnedWrestler(1), TrainStat::Pop);
    EXPECT_EQ(failing.GetInt(player_keys::kCash), 100000);
    // Heal needs an injured wrestler to charge for; on a healthy one it does nothing and the check
    // after it would prove nothing.
    Injuries(*player).SetSkitInjured(6, 2);
    Heal(*player, *OwnedWrestler(6));
    EXPECT_EQ(failing.GetInt(player_keys::kCash), 100000);
}

TEST_F(TrainingTest, HealingCostsAThousandPerShowAndHealsThePersonOnce) {
    Own({6, 7, 1});
    Injuries(*player).SetSkitInjured(6, 2);  // 3 shows
    auto grim = OwnedWrestler(6);
    struct Case {
        int32_t shows;
        int32_t cost;
    };
    for (const Case& c : {Case{1, 1000}, Case{3, 3000}, Case{10, 10000}}) {
        // The duration is set directly to try the price of 1000 a show without waiting for real
        // injuries.
        grim->injureDuration = c.shows;
        EXPECT_EQ(HealCost(*grim), c.cost);
    }
    // The loop left the duration at 10, so it is put back to 3 for the question and the 3000 price
    // below.
    grim->injureDuration = 3;
    EXPECT_EQ(HealQuestion(*grim), "Clear INJURY status from Grim for the cost of <color=#FF0000>$3000</color>?");
    player->SetCash(2999);
    // 2999 is one short of three shows, so the wrestler stays injured and nothing is taken.
    EXPECT_EQ(Heal(*player, *grim), ClinicResult::NotEnough);
    EXPECT_TRUE(grim->injured);
    EXPECT_EQ(player->Cash(), 2999);
    player->SetCash(3000);
    EXPECT_EQ(Heal(*player, *grim), ClinicResult::Done);
    EXPECT_EQ(player->Cash(), 0);
    EXPECT_FALSE(grim->injured);
    // One payment of 3000 clears the person's other card too, with its duration back at 0, so the
    // clinic's list is empty.
    EXPECT_FALSE(OwnedWrestler(7)->injured);
    EXPECT_EQ(OwnedWrestler(7)->injureDuration, 0);
    EXPECT_TRUE(InjuredWrestlers(*player).empty());
    player->SetCash(5000);
    // With nobody injured there is nothing to pay for, so a second press keeps the 5000.
    EXPECT_EQ(Heal(*player, *grim), ClinicResult::Nothing);
    EXPECT_EQ(player->Cash(), 5000);
}

}  // namespace
}  // namespace model::testing
