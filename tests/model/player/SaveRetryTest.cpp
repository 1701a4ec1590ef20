// A write the store refuses: the caller hears of it, the game context is told, memory keeps the change
// and the next save writes it; a missing store is an error.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FailingStore.h"
#include "PlayerFixture.h"
#include "model/game/GameContext.h"
#include "model/player/PlayerController.h"

namespace model::testing {
namespace {

namespace keys = player_keys;

// The context is destroyed in TearDown, before the members it works with. This matters for told,
// which is declared after game and would otherwise be destroyed first, while the callback still
// points at it.
class SaveRetry : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildTestCatalogue(catalogue);
        // The context must exist before player.Start(): the fixture hands the player no store
        // itself, and Start() on a player without one throws, as SaveWithoutStore shows.
        game = std::make_unique<GameContext>(&store, nullptr, session, catalogue, player);
        game->onSaveFailed = [this](const std::string& reason) { told.push_back(reason); };
        player.Start();
        player.Init();
    }
    void TearDown() override { game.reset(); }

    FailingStore store;
    Session session;
    DataLoader catalogue;
    PlayerController player;
    std::unique_ptr<GameContext> game;
    std::vector<std::string> told;
};

TEST_F(SaveRetry, ARefusedScalarIsKeptInMemoryAndWrittenByTheNextSave) {
    ASSERT_TRUE(player.SetCash(500));
    // Refuses writes to this one key while others still go through, so the store keeps 500 while
    // memory moves on to 750.
    store.failingKeys = {keys::kCash};
    EXPECT_FALSE(player.SetCash(750)) << "a refused write reported as stored";
    EXPECT_EQ(player.Cash(), 750);
    EXPECT_EQ(store.GetInt(keys::kCash, -1), 500);
    EXPECT_TRUE(player.HasUnsaved());
    ASSERT_FALSE(told.empty());
    // The counter and the callback must agree: one count for one reason told.
    EXPECT_EQ(game->saveFailures, static_cast<int>(told.size()));

    // Still refused: the next save says so too, and its own value is stored all the same.
    EXPECT_FALSE(player.SetYear(3));
    EXPECT_EQ(store.GetInt(keys::kYear, -1), 3);

    store.failingKeys.clear();
    // The save of an unrelated value also carries the waiting cash, so 750 arrives in the store
    // without another SetCash.
    EXPECT_TRUE(player.SetGimmicks(4));
    EXPECT_EQ(store.GetInt(keys::kCash, -1), 750);
    EXPECT_EQ(store.GetInt(keys::kGimmicks, -1), 4);
    EXPECT_FALSE(player.HasUnsaved());
}

TEST_F(SaveRetry, ARefusedCollectionIsWrittenWholeByALaterSave) {
    player.AddCard(CatalogueCopy(catalogue, 46));
    ASSERT_TRUE(player.SaveMyCards());
    player.AddCard(CatalogueCopy(catalogue, 2));
    // Refusing the count is enough to fail the whole card save: the stored count stays at 1 while
    // memory holds two cards.
    store.failingKeys = {keys::kCardsCount};
    EXPECT_FALSE(player.SaveMyCards());
    EXPECT_EQ(store.GetInt(keys::kCardsCount, -1), 1);

    store.failingKeys.clear();
    ASSERT_TRUE(player.SetMonth(2));
    // A second player on the same store shows what was really saved. It has no context, so store
    // and catalogue are set by hand before Start().
    PlayerController again;
    again.SetStore(&store);
    again.SetCatalogue(&catalogue);
    again.Start();
    again.Init();
    EXPECT_EQ(again.OwnedCards().size(), 2u);
    EXPECT_EQ(again.Month(), 2);
}

TEST_F(SaveRetry, ARefusedTitleChangeIsRetriedForThatTitleOnly) {
    for (int32_t id : {2, 46})
        player.AddCard(CatalogueCopy(catalogue, id));
    player.LoadChampions();
    store.readOnly = true;
    EXPECT_FALSE(player.SetChamp(Segment::TitleMatchType::CONTINENTAL, player.GetWrestlerCard(2)));
    EXPECT_FALSE(store.HasKey("TitleChampion"));
    store.readOnly = false;
    // Retries the waiting change without any new one. The absent WorldChampion key then shows that
    // the titles that did not change were not written along with it.
    ASSERT_TRUE(player.SaveUnsaved());
    EXPECT_EQ(store.GetInt("TitleChampion", -1), 2);
    EXPECT_FALSE(store.HasKey("WorldChampion"));
}

TEST_F(SaveRetry, ANewGameWhoseClearingIsRefusedWritesNothingOverTheOldGame) {
    ASSERT_TRUE(player.SetFederation(2));
    ASSERT_TRUE(player.SetYear(5));
    store.readOnly = true;
    // Memory is reset even though the clearing is refused, so Federation() is already -1 while the
    // store still holds 2.
    EXPECT_FALSE(player.NewGame());
    EXPECT_EQ(player.Federation(), -1);
    store.readOnly = false;
    // A clearing still waiting: the new game's value must not land on the old game's keys first.
    store.SetInt("Unrelated", 1);
    // This save runs the waiting clearing first and then writes. Year 5 and the unrelated key
    // disappear, federation and cash get their start values, and the colour scheme lands last as
    // 1.
    ASSERT_TRUE(player.SetColorScheme(1));
    EXPECT_FALSE(store.HasKey(keys::kYear)) << "the old game was not cleared";
    EXPECT_FALSE(store.HasKey("Unrelated"));
    EXPECT_EQ(store.GetInt(keys::kFederation, 0), -1);
    EXPECT_EQ(store.GetInt(keys::kColorScheme, 0), 1);
    EXPECT_EQ(store.GetInt(keys::kCash, 0), keys::kDefaultCash);
}

TEST_F(SaveRetry, AClearingThatStillFailsStopsTheSaveBeforeAnyNewValue) {
    ASSERT_TRUE(player.SetFederation(2));
    store.readOnly = true;
    EXPECT_FALSE(player.NewGamePlus());
    store.readOnly = false;
    store.failingKeys = {keys::kYear};  // the clearing writes the start position, and is refused
    // The clearing is tried again here and fails on the year, so it leaves no partial result:
    // federation is still 2 in the store and cash is not written.
    EXPECT_FALSE(player.SetCash(1));
    EXPECT_EQ(store.GetInt(keys::kFederation, 0), 2);
    EXPECT_FALSE(store.HasKey(keys::kCash)) << "written before the clearing";
    store.failingKeys.clear();
    // With the key accepted again, one call does both steps in order: the clearing puts federation
    // at -1, then the waiting cash of 1 replaces the start value.
    ASSERT_TRUE(player.SaveUnsaved());
    EXPECT_EQ(store.GetInt(keys::kFederation, 0), -1);
    EXPECT_EQ(store.GetInt(keys::kCash, 0), 1);
}

TEST_F(SaveRetry, AReloadDropsTheChangesWaitingForARetry) {
    ASSERT_TRUE(player.SetCash(500));
    store.readOnly = true;
    EXPECT_FALSE(player.SetCash(900));
    store.readOnly = false;
    // Reading the store again replaces the unsaved 900 with the stored 500 and empties the list of
    // waiting changes.
    player.Start();
    player.Init();
    EXPECT_FALSE(player.HasUnsaved());
    EXPECT_EQ(player.Cash(), 500);
    // A later save would write anything still waiting, so cash staying at 500 proves that the 900
    // was really dropped.
    ASSERT_TRUE(player.SetYear(1));
    EXPECT_EQ(store.GetInt(keys::kCash, 0), 500);
}

TEST(SaveWithoutStore, IsAnErrorNotASaveInMemory) {
    PlayerController player;
    EXPECT_THROW(player.Start(), std::logic_error);
    EXPECT_THROW(player.SetCash(5), std::logic_error);
    EXPECT_THROW(player.SaveMyCards(), std::logic_error);
}

TEST(SaveListener, AContextGoneLeavesNoListenerOnTheStore) {
    FailingStore store;
    Session session;
    DataLoader catalogue;
    PlayerController player;
    int told = 0;
    {
        // The inner scope ends the context while store and player live on; the store stays
        // read-only, so the write after the scope is refused as well.
        GameContext game(&store, nullptr, session, catalogue, player);
        game.onSaveFailed = [&](const std::string&) { ++told; };
        store.readOnly = true;
        EXPECT_FALSE(player.SetCash(5));
        EXPECT_GT(told, 0);
    }
    const int before = told;
    // Writes to the store directly. A listener left behind would be called for this refusal and
    // raise told, or reach into the destroyed context.
    EXPECT_FALSE(store.SetInt(keys::kCash, 1));
    EXPECT_EQ(told, before);
}

}  // namespace
}  // namespace model::testing
