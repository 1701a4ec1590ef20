// The wrestler card changes: previews, prices, the status walk, the upgrade and the gimmicks, and that a
// second press of any confirm changes nothing.

#include "../collection/CollectionFixture.h"
#include "model/player/FailingStore.h"
#include "model/shop/CardChanges.h"

namespace model::testing {
namespace {

class CardChangesTest : public CollectionFixture {
  protected:
    // The stored copy of a wrestler after a restart.
    std::shared_ptr<WrestlerBaseCard> Reloaded(int32_t id) {
        reloaded = std::make_unique<PlayerController>();
        reloaded->SetStore(store.get());
        reloaded->Start();
        reloaded->Init();
        return reloaded->GetWrestlerCard(id);
    }
    // Ceilings reached at the highest status.
    static void AtCeilings(WrestlerBaseCard& w) {
        w.currentStats.SkillBase = w.currentStats.SkillMax;
        w.currentStats.MicBase = w.currentStats.MicMax;
        w.currentStats.PopBase = w.currentStats.PopMax;
    }
    std::unique_ptr<PlayerController> reloaded;
};

TEST_F(CardChangesTest, AlignmentPreviewsAndPrices) {
    Own({1});
    auto ace = OwnedWrestler(1);  // Heroic (1)
    struct Case {
        Align target;
        const char* price;
        bool button;
        const char* label;
    };
    const Case cases[] = {
        {Align::Dirty, "Cost: <color=#FF0000>$15k</color>", true, "<#FFFFFF>Change FAN STATUS to: </color> Dirty"},
        {Align::Pure_Good, "Cost: <color=#FF0000>$5k</color>", true,
         "<#FFFFFF>Change FAN STATUS to: </color> Pure Good"},
        {Align::Pure_Evil, "Cost: <color=#FF0000>$25k</color>", true,
         "<#FFFFFF>Change FAN STATUS to: </color> Pure Evil"},
        {Align::Heroic, "", false, "<#FFFFFF>Current FAN STATUS is: </color> Heroic"},
    };
    for (const Case& c : cases) {
        AlignPreview p = PreviewAlign(*ace, static_cast<int32_t>(c.target), false);
        EXPECT_EQ(p.price, c.price) << c.label;
        EXPECT_EQ(p.buttonShown, c.button) << c.label;
        EXPECT_EQ(p.label, c.label);
        EXPECT_FALSE(p.resetTo);
    }
    // During the tutorial the slider goes back to the current alignment.
    AlignPreview tutorial = PreviewAlign(*ace, 4, true);
    EXPECT_EQ(tutorial.resetTo, 1);
    EXPECT_FALSE(PreviewAlign(*ace, 1, true).buttonShown);
    EXPECT_EQ(AlignCost(*ace, 4), "Cost: <color=#FF0000>$15k</color>");
    EXPECT_EQ(AlignCost(*ace, 1), "Cost: <color=#FF0000>$0k</color>");
    EXPECT_EQ(AlignQuestion(*ace, 4), "<color><size=50>Ace Anders</size></color>\n\nDirty<color>?</color>");
}

TEST_F(CardChangesTest, TurningChargesFiveThousandPerStepOnceAndIsSaved) {
    Own({1});
    auto ace = OwnedWrestler(1);
    player->SetCash(14999);
    EXPECT_EQ(ChangeAlign(*player, *ace, 4), ChangeResult::NotEnoughCash);
    EXPECT_EQ(RefusalMessage(ChangeResult::NotEnoughCash),
              "You don't have enough <color=#00ba46>Game Cash</color> for this!");
    EXPECT_EQ(ace->currentCharacterAllignment, Align::Heroic);
    EXPECT_EQ(player->Cash(), 14999);
    player->SetCash(15000);
    EXPECT_EQ(ChangeAlign(*player, *ace, 4), ChangeResult::Done);
    EXPECT_EQ(player->Cash(), 0);
    // The second press of the confirm finds nothing to change.
    player->SetCash(50000);
    EXPECT_EQ(ChangeAlign(*player, *ace, 4), ChangeResult::Nothing);
    EXPECT_EQ(player->Cash(), 50000);
    EXPECT_EQ(Reloaded(1)->currentCharacterAllignment, Align::Dirty);
    // A card that is not the player's own object is never changed.
    auto printed = catalogue.wrestlers.Get(5);
    EXPECT_EQ(ChangeAlign(*player, *printed, 0), ChangeResult::Nothing);
}

// A paid change is stored with its price or not at all: when the collection's write is refused (as by a
// quit at that moment) the stored cash and tokens are untouched.
TEST_F(CardChangesTest, APriceIsStoredOnlyWithWhatItPaidFor) {
    Own({1});
    auto ace = OwnedWrestler(1);
    FailingStore failing;
    player->SetStore(&failing);
    player->SetCash(100000);
    player->SetTokens(3);
    failing.failingKeys = {player_keys::kCards};
    ChangeAlign(*player, *ace, 4);
    EXPECT_EQ(failing.GetInt(player_keys::kCash), 100000);
    Promote(*player, *ace);
    EXPECT_EQ(failing.GetInt(player_keys::kTokens), 3);
}

TEST_F(CardChangesTest, TheStatusSliderWalksBackIntoTheReachedRange) {
    Own({5});
    auto w = OwnedWrestler(5);  // printed Opener
    w->maxCharacterStatus = Status::Main_Eventer;
    w->currentCharacterStatus = Status::Midcard;
    struct Case {
        int value;
        std::optional<int32_t> moveTo;
        const char* price;
        const char* label;
    };
    const Case cases[] = {
        {0, 1, "", ""},  // Jobber: back up to Opener
        {1, std::nullopt, "Cost: <color=#FF0000>$25k</color>", "Change STATUS to: Opener"},
        {2, std::nullopt, "", "Current STATUS is: Midcard"},
        {3, std::nullopt, "Cost: <color=#FF0000>$25k</color>", "Change STATUS to: Upper Midcard"},
        {4, std::nullopt, "Cost: <color=#FF0000>$50k</color>", "Change STATUS to: Main Eventer"},
        {5, 4, "", ""},  // Legendary: back down to Main Eventer
    };
    for (const Case& c : cases) {
        StatusPreview p = PreviewStatus(*w, c.value, true);
        EXPECT_EQ(p.moveTo, c.moveTo) << c.value;
        EXPECT_EQ(p.price, c.price) << c.value;
        EXPECT_EQ(p.label, c.label) << c.value;
        EXPECT_EQ(p.buttonShown, c.moveTo == std::nullopt && c.value != 2) << c.value;
        EXPECT_FALSE(p.maxOutNotice);
    }
    EXPECT_EQ(StatusCost(*w, 4), "Cost: <color=#FF0000>$50k</color>");
    EXPECT_EQ(StatusQuestion(*w, 4), "<size=50>Edge Man</size>\n\nto Main Eventer?");

    // A wrestler that can move nowhere gets the max-out notice on every move of a live slider.
    Own({1});
    auto ace = OwnedWrestler(1);
    for (int v : {1, 2, 3})
        EXPECT_TRUE(PreviewStatus(*ace, v, true).maxOutNotice) << v;
    EXPECT_FALSE(PreviewStatus(*ace, 2, false).maxOutNotice);
    EXPECT_EQ(RefusalMessage(ChangeResult::Nothing), "");
    EXPECT_STREQ(card_changes::kMaxOutFirst,
                 "You must MAX out Skill, Mic and Pop before you can Upgrade this Wrestler to the next STATUS level!");
}

TEST_F(CardChangesTest, StatusChangesStayInRangeAndChargeOnce) {
    Own({5});
    auto w = OwnedWrestler(5);
    w->maxCharacterStatus = Status::Main_Eventer;
    w->currentCharacterStatus = Status::Midcard;
    player->SetCash(100000);
    EXPECT_EQ(ChangeStatus(*player, *w, 0), ChangeResult::Nothing);  // below the printed status
    EXPECT_EQ(ChangeStatus(*player, *w, 5), ChangeResult::Nothing);  // above the highest reached
    EXPECT_EQ(ChangeStatus(*player, *w, 4), ChangeResult::Done);
    EXPECT_EQ(player->Cash(), 50000);
    EXPECT_EQ(ChangeStatus(*player, *w, 4), ChangeResult::Nothing);
    EXPECT_EQ(player->Cash(), 50000);
    player->SetCash(74999);
    EXPECT_EQ(ChangeStatus(*player, *w, 1), ChangeResult::NotEnoughCash);
    EXPECT_EQ(w->currentCharacterStatus, Status::Main_Eventer);
    EXPECT_EQ(player->Cash(), 74999);
    player->SetCash(75000);
    EXPECT_EQ(ChangeStatus(*player, *w, 1), ChangeResult::Done);
    EXPECT_EQ(player->Cash(), 0);
    // The highest status stays, so the wrestler may move back up later.
    EXPECT_EQ(Reloaded(5)->currentCharacterStatus, Status::Opener);
    EXPECT_EQ(reloaded->GetWrestlerCard(5)->maxCharacterStatus, Status::Main_Eventer);
}

TEST_F(CardChangesTest, TheUpgradeRaisesStatusAndCeilingsOncePerToken) {
    Own({1, 6});
    auto ace = OwnedWrestler(1);  // Midcard
    EXPECT_FALSE(IsUpgrade(*ace));
    AtCeilings(*ace);
    EXPECT_TRUE(IsUpgrade(*ace));
    EXPECT_EQ(PromoteQuestion(*ace), "<size=50>Ace Anders</size>\n\nto Upper Midcard?");
    player->SetTokens(0);
    EXPECT_EQ(Promote(*player, *ace), ChangeResult::NotEnoughTokens);
    EXPECT_EQ(RefusalMessage(ChangeResult::NotEnoughTokens),
              "You don't have enough <color=#d29314>Tokens</color> for this!");
    EXPECT_EQ(ace->maxCharacterStatus, Status::Midcard);
    player->SetTokens(1);
    Stats before = ace->currentStats;
    EXPECT_EQ(Promote(*player, *ace), ChangeResult::Done);
    EXPECT_EQ(ace->currentCharacterStatus, Status::Upper_Midcard);
    EXPECT_EQ(ace->maxCharacterStatus, Status::Upper_Midcard);
    EXPECT_EQ(ace->currentStats.SkillMax, before.SkillMax + 5);
    EXPECT_EQ(ace->currentStats.MicMax, before.MicMax + 5);
    EXPECT_EQ(ace->currentStats.PopMax, before.PopMax + 5);
    EXPECT_EQ(ace->currentStats.Push, before.Push + 5);
    EXPECT_EQ(ace->currentStats.SkillBase, before.SkillBase);
    EXPECT_EQ(player->Tokens(), 0);
    EXPECT_FALSE(IsUpgrade(*ace));
    // A second press with tokens to spare changes nothing.
    player->SetTokens(3);
    EXPECT_EQ(Promote(*player, *ace), ChangeResult::Nothing);
    EXPECT_EQ(ace->maxCharacterStatus, Status::Upper_Midcard);
    EXPECT_EQ(player->Tokens(), 3);
    EXPECT_EQ(Reloaded(1)->maxCharacterStatus, Status::Upper_Midcard);

    // Legendary at the ceilings is never upgraded (never into Foil); nor is one moved below its highest.
    auto grim = OwnedWrestler(6);
    AtCeilings(*grim);
    EXPECT_FALSE(IsUpgrade(*grim));
    EXPECT_EQ(Promote(*player, *grim), ChangeResult::Nothing);
    EXPECT_EQ(grim->maxCharacterStatus, Status::Legendary);
    AtCeilings(*ace);
    ace->currentCharacterStatus = Status::Midcard;
    EXPECT_FALSE(IsUpgrade(*ace));
}

TEST_F(CardChangesTest, GimmickSwitchAndUnlock) {
    Own({6});
    auto grim = OwnedWrestler(6);  // Legendary, never upgraded
    auto reborn = catalogue.wrestlers.Get(7);
    // The unlock waits for the first upgrade.
    EXPECT_EQ(CheckGimmick(*player, *grim, *reborn), ChangeResult::NeedsUpgrade);
    EXPECT_EQ(BuyGimmick(*player, *grim, reborn), ChangeResult::NeedsUpgrade);
    EXPECT_EQ(RefusalMessage(ChangeResult::NeedsUpgrade),
              "Wrestler STATUS must be upgraded at least one time before Gimmick change is available to use!");
    EXPECT_FALSE(player->IsOwned(7));
    EXPECT_EQ(GimmickQuestion(*reborn, false), "Are you sure you want to unlock the Grim Reborn");
    EXPECT_EQ(GimmickOffer(*player, reborn), reborn);

    grim->characterStatus = Status::Upper_Midcard;  // as if upgraded since
    player->SetGimmicks(0);
    EXPECT_EQ(BuyGimmick(*player, *grim, reborn), ChangeResult::NotEnoughGimmicks);
    EXPECT_EQ(RefusalMessage(ChangeResult::NotEnoughGimmicks), "You don't have enough Gimmick Tokens for this!");
    player->SetGimmicks(1);
    std::shared_ptr<WrestlerBaseCard> unlocked;
    EXPECT_EQ(BuyGimmick(*player, *grim, reborn, &unlocked), ChangeResult::Done);
    EXPECT_EQ(unlocked, reborn);
    EXPECT_TRUE(player->IsOwned(7));
    EXPECT_EQ(player->Gimmicks(), 0);
    EXPECT_EQ(player->MyGimmicks[6], 7);
    // Pressed again (a token to spare): the card is owned and in use, nothing happens.
    player->SetGimmicks(2);
    player->SetCash(50000);
    EXPECT_EQ(BuyGimmick(*player, *grim, GimmickOffer(*player, reborn)), ChangeResult::Nothing);
    EXPECT_EQ(player->Gimmicks(), 2);
    EXPECT_EQ(player->Cash(), 50000);
    EXPECT_EQ(Reloaded(7)->id, 7);
    EXPECT_EQ(reloaded->MyGimmicks[6], 7);

    // Back to the first gimmick, which is owned: a switch for 10000, allowed without an upgrade.
    auto rebornOwned = player->GetWrestlerCard(7);
    EXPECT_EQ(GimmickQuestion(*grim, true), "Are you sure you want to switch to Grim");
    player->SetCash(9999);
    EXPECT_EQ(BuyGimmick(*player, *rebornOwned, grim), ChangeResult::NotEnoughCash);
    EXPECT_EQ(player->MyGimmicks[6], 7);
    player->SetCash(10000);
    EXPECT_EQ(BuyGimmick(*player, *rebornOwned, grim), ChangeResult::Done);
    EXPECT_EQ(player->Cash(), 0);
    EXPECT_EQ(player->MyGimmicks[6], 6);
    player->SetCash(10000);
    EXPECT_EQ(BuyGimmick(*player, *rebornOwned, grim), ChangeResult::Nothing);
    EXPECT_EQ(player->Cash(), 10000);
    Reloaded(6);
    EXPECT_EQ(reloaded->MyGimmicks[6], 6);
}

}  // namespace
}  // namespace model::testing
