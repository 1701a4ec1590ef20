// The main menu's rules over a real store: continue, Next, new game and new game plus.

#include <gtest/gtest.h>

#include "model/cards/CardKinds.h"
#include "model/catalogue/DataLoader.h"
#include "model/session/Session.h"
#include "model/menu/MainMenu.h"
#include "model/player/PlayerController.h"
#include "model/rivals/RivalState.h"
#include "model/store/SqliteStore.h"

namespace model {
namespace {

// The store and the player are real, so a value set on one side can be checked on the other.
class MenuRulesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SQLite gives each ":memory:" connection its own database, which vanishes on closing, so
        // no test sees the keys of another.
        store = SqliteStore::Open(":memory:");
        ASSERT_TRUE(store);
        auto w = std::make_shared<WrestlerBaseCard>();
        w->id = 34;
        w->stringID = "34";
        w->name = "First";
        w->cardType = CardType::WRESTLER;
        w->characterNumber = 34;
        loader.wrestlers.Add(34, w);
        // The player gets a raw pointer and does not own the store. It is attached before Start so
        // that the player starts on this test's data.
        player.SetStore(store.get());
        player.Start();
    }

    // Declared before the player and so destroyed after it, which keeps the player's raw pointer
    // valid for the player's whole life.
    std::unique_ptr<SqliteStore> store;
    DataLoader loader;
    PlayerController player;
    Session session;
    rivals::RivalState rivals;
};

TEST_F(MenuRulesTest, ContinueAndNextFollowTheStore) {
    // Starting the player on an empty store does not count as starting a game, so the first step
    // is still Welcome.
    EXPECT_FALSE(menu::CanContinue(*store));
    EXPECT_FALSE(menu::OffersNewGamePlus(*store));
    EXPECT_EQ(menu::NextStep(*store), menu::NextScreen::Welcome);

    store->SetBool(menu::kIsGameStarted, true);
    EXPECT_TRUE(menu::CanContinue(*store));
    EXPECT_EQ(menu::NextStep(*store), menu::NextScreen::FederationAt1980);

    // Commissioner 0 is a choice; only -1 means none.
    player.SetCommissioner(0);
    // NextStep sees nothing but the store, so the setter must already have written the choice
    // there.
    EXPECT_EQ(menu::NextStep(*store), menu::NextScreen::Calendar);
    store->SetBool(menu::kIsTutorialComplete, true);
    EXPECT_TRUE(menu::OffersNewGamePlus(*store));
}

TEST_F(MenuRulesTest, NewGameClearsTheStoreAndSeedsIt) {
    store->SetBool(menu::kIsGameStarted, true);
    store->SetBool("Inbox7", true);
    player.SetCash(55);
    // A tutorial left half-way in this run.
    session.isTutorial = true;
    session.index = 12;
    // The session comes last here, while StartNewGamePlus takes it before the rivals.
    menu::StartNewGame(player, *store, rivals, session);
    EXPECT_FALSE(session.isTutorial);
    EXPECT_EQ(session.index, 0);
    // The key itself must be gone; a stored false would still fail HasKey.
    EXPECT_FALSE(store->HasKey(menu::kIsGameStarted));
    EXPECT_FALSE(store->HasKey("Inbox7"));
    // The fallbacks here and below differ from the expected values, so a row that was never seeded
    // fails instead of passing by its default.
    EXPECT_EQ(store->GetInt("Cash", -1), 10000);
    EXPECT_EQ(store->GetInt("Tokens", -1), 1);
    EXPECT_EQ(store->GetInt("Federation", 5), -1);
    EXPECT_EQ(store->GetInt("Commissioner", 5), -1);
    EXPECT_EQ(store->GetInt("ColorScheme", 5), -1);
    EXPECT_EQ(store->GetInt("FavoriteSortOption", 5), 0);
    // The player's own value must follow the store, or the 55 set above would live on in memory.
    EXPECT_EQ(player.Cash(), 10000);
    EXPECT_FALSE(menu::CanContinue(*store));
}

TEST_F(MenuRulesTest, NewGamePlusKeepsTheCollectionAndMoneyAndForgetsTheProgress) {
    player.AddCard(loader.wrestlers.Get(34));
    // AddCard alone is not relied on to reach the store; the saved rows are what the second
    // controller loads at the end.
    ASSERT_TRUE(player.SaveMyCards());
    player.SetFederation(2);
    player.SetCommissioner(1);
    player.SetColorScheme(3);
    player.SetYear(4);
    player.SetMonth(7);
    player.SetStartYear(1986);
    player.SetCash(123456);
    player.SetTokens(9);
    // Gives every listed key a row, overwriting what the setters stored under the same names, so a
    // key that the reset misses shows up below.
    for (const char* key : menu::kNewGamePlusKeys)
        store->SetInt(key, 1);
    store->SetBool(menu::kIsTutorialComplete, true);
    // These keys stand for progress outside the reset list and must come through unchanged.
    store->SetInt("Streak", 40);
    store->SetBool("Claimed5", true);
    store->SetBool("Inbox3", true);
    session.showID = 77;
    session.isFedGenerated = true;

    menu::StartNewGamePlus(player, *store, session, rivals);

    for (const char* key : menu::kNewGamePlusKeys) {
        // These four are skipped because a row exists again after the reset, now with a default
        // such as -1 for the commissioner.
        if (std::string(key) == "Federation" || std::string(key) == "Commissioner" || std::string(key) == "Year" ||
            std::string(key) == "Month")
            continue;  // written again by the setters
        EXPECT_FALSE(store->HasKey(key)) << key;
    }
    EXPECT_EQ(player.Federation(), -1);
    EXPECT_EQ(player.Commissioner(), -1);
    EXPECT_EQ(player.ColorScheme(), -1);
    EXPECT_EQ(player.Year(), 0);
    EXPECT_EQ(player.Month(), 0);
    EXPECT_EQ(store->GetInt("Commissioner", 5), -1);
    EXPECT_EQ(player.Cash(), 123456);
    EXPECT_EQ(player.Tokens(), 9);
    EXPECT_TRUE(player.IsOwned(34));
    EXPECT_TRUE(store->GetBool(menu::kIsTutorialComplete, false));
    // The test never writes this flag itself, yet it is set afterwards. StartNewGame, by contrast,
    // leaves no such key.
    EXPECT_TRUE(store->GetBool(menu::kIsGameStarted, false));
    EXPECT_EQ(store->GetInt("Streak", 0), 40);
    EXPECT_TRUE(store->GetBool("Claimed5", false));
    EXPECT_TRUE(store->GetBool("Inbox3", false));
    // The session is reset along with the store, or show 77 would carry over into the new run.
    EXPECT_EQ(session.showID, -1);
    EXPECT_FALSE(session.isFedGenerated);
    // A started game without a commissioner goes on at the federation choice.
    EXPECT_EQ(menu::NextStep(*store), menu::NextScreen::FederationAt1980);

    // The collection survives a restart.
    PlayerController again;
    // A second controller on the same store shares no memory with the first, so what it knows must
    // come from saved rows. The order is attach, start, then load the cards.
    again.SetStore(store.get());
    again.Start();
    again.LoadMyCards();
    EXPECT_TRUE(again.IsOwned(34));
    EXPECT_EQ(again.Cash(), 123456);
}

}  // namespace
}  // namespace model
