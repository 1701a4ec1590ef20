// Scalars: stored at once, currencies clamped, every token change reported; new games.

#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "model/collection/Favorites.h"

namespace model::testing {
namespace {

namespace keys = player_keys;

// Checks the player's single-value state from two sides: what the controller answers, and what the
// store holds under each key. A second player made on the same store, or a restart, shows which
// values were really saved, while the recording server collects the token reports. The later tests
// cover what NewGame and NewGamePlus erase or keep, and when manager-focus flags are read again.
class PlayerScalars : public PlayerFixture {};

TEST_F(PlayerScalars, StartReadsDefaultsFromAnEmptyStoreAndWritesNothing) {
    EXPECT_EQ(player->Federation(), -1);
    EXPECT_EQ(player->Commissioner(), -1);
    EXPECT_EQ(player->ColorScheme(), -1);
    EXPECT_EQ(player->Cash(), 10000);
    EXPECT_EQ(player->Tokens(), 1);
    EXPECT_EQ(player->Gimmicks(), 1);
    EXPECT_EQ(player->StartYear(), 1980);
    EXPECT_EQ(player->Year(), 0);
    EXPECT_EQ(player->Month(), 0);
    EXPECT_EQ(player->TokensDiff(), 0);
    // The defaults above are answers for absent keys; reading them must not create those keys.
    EXPECT_FALSE(store->HasKey(keys::kCash));
    EXPECT_FALSE(store->HasKey(keys::kTokens));
    // Loading the token count is not a change, so nothing is reported.
    EXPECT_TRUE(server->tokenReports.empty());
}

TEST_F(PlayerScalars, EverySetterStoresAtOnceAndARestartReadsItBack) {
    player->SetFederation(2);
    player->SetCommissioner(1);
    player->SetColorScheme(0);
    player->SetCash(12345);
    player->SetTokens(7);
    player->SetGimmicks(3);
    player->SetStartYear(1985);
    player->SetYear(4);
    player->SetMonth(11);
    // The fallback -5 differs from the value set, so a missing key cannot pass for a stored one.
    EXPECT_EQ(store->GetInt(keys::kMonth, -5), 11);

    // No save call comes before this, so the new player can find the values only if each setter
    // wrote its own.
    auto fresh = MakePlayer();
    EXPECT_EQ(fresh->Federation(), 2);
    EXPECT_EQ(fresh->Commissioner(), 1);
    EXPECT_EQ(fresh->ColorScheme(), 0);
    EXPECT_EQ(fresh->Cash(), 12345);
    EXPECT_EQ(fresh->Tokens(), 7);
    EXPECT_EQ(fresh->Gimmicks(), 3);
    EXPECT_EQ(fresh->StartYear(), 1985);
    EXPECT_EQ(fresh->Year(), 4);
    EXPECT_EQ(fresh->Month(), 11);
}

TEST_F(PlayerScalars, CurrenciesNeverGoBelowZero) {
    // Pairs each store key with its setter and getter, so one loop body checks all three
    // currencies.
    struct Case {
        const char* key;
        bool (PlayerController::*set)(int32_t);
        int32_t (PlayerController::*get)() const;
    };
    for (const Case& c :
         {Case{keys::kCash, &PlayerController::SetCash, &PlayerController::Cash},
          Case{keys::kTokens, &PlayerController::SetTokens, &PlayerController::Tokens},
          Case{keys::kGimmicks, &PlayerController::SetGimmicks, &PlayerController::Gimmicks}}) {
        SCOPED_TRACE(c.key);
        (player.get()->*c.set)(-1);
        EXPECT_EQ((player.get()->*c.get)(), 0);
        // The clamped 0 must reach the store too, not just the getter; -99 would reveal a missing
        // key.
        EXPECT_EQ(store->GetInt(c.key, -99), 0);
        (player.get()->*c.set)(INT32_MIN);
        EXPECT_EQ((player.get()->*c.get)(), 0);
        (player.get()->*c.set)(5);
        EXPECT_EQ(store->GetInt(c.key, -99), 5);
    }
}

TEST_F(PlayerScalars, CommissionerSetterRefreshesTheHud) {
    int refreshed = 0;
    player->SetCommissionerChanged([&] { ++refreshed; });
    player->SetCommissioner(1);
    EXPECT_EQ(refreshed, 1);
    // Changing the federation must not trigger the commissioner callback, so the count stays at 1.
    player->SetFederation(1);
    EXPECT_EQ(refreshed, 1);
}

TEST_F(PlayerScalars, EveryTokenSetReportsTheChangeWithTheSupportId) {
    player->SetTokens(5);   // from 1
    player->SetTokens(5);   // no change is still reported
    player->SetTokens(-3);  // stores 0, reports -5
    ASSERT_EQ(server->tokenReports.size(), 3u);
    // The report carries the change and not the new total: 5 - 1 = 4.
    EXPECT_EQ(server->tokenReports[0], (Form{{"SupportID", "support-1"}, {"Token", "4"}}));
    EXPECT_EQ(server->TokenOf(1), "0");
    // The change is measured to the clamped value, 0 - 5 = -5, and not to the requested -3, which
    // would give -8.
    EXPECT_EQ(server->TokenOf(2), "-5");
    EXPECT_EQ(player->Tokens(), 0);
    // For the same drop from 5 to 0 TokensDiff answers 5, so its sign differs from that of the
    // report.
    EXPECT_EQ(player->TokensDiff(), 5);
    // Each new report abandons the one still awaited; only the last is awaited.
    EXPECT_EQ(server->abandoned, 2);
    EXPECT_TRUE(server->awaiting);
}

TEST_F(PlayerScalars, NoClientMeansNoReportButTheTokensAreStillStored) {
    player->SetServer(nullptr);
    player->SetTokens(9);
    EXPECT_EQ(store->GetInt(keys::kTokens, 0), 9);
    // The fixture still owns this recorder; it is only detached from the player, so it can show
    // that nothing arrived.
    EXPECT_TRUE(server->tokenReports.empty());
}

TEST_F(PlayerScalars, CalendarPositionTexts) {
    player->Init();
    // Years count from 0 inside and from 1 in the text, while YearCurrent adds the index to the
    // start year: 1980 + 0, and later 1980 + 19 = 1999.
    EXPECT_EQ(player->YearString(), "Year 1");
    EXPECT_EQ(player->YearCurrent(), 1980);
    player->SetMonth(11);
    EXPECT_EQ(player->MonthString(), "DECEMBER");
    player->SetYear(19);
    EXPECT_EQ(player->YearString(), "Year 20");
    EXPECT_EQ(player->YearCurrent(), 1999);
    ASSERT_NE(player->GetWeek(3), nullptr);
    // IDs run through the calendar with 4 weeks a month and 48 a year: 912 + 44 + 3 = 959.
    EXPECT_EQ(player->GetWeek(3)->showID, 19 * 48 + 11 * 4 + 3);
    ASSERT_NE(player->GetCurrentMonth(), nullptr);
    EXPECT_EQ(player->GetCurrentMonth()->weeks[0], player->GetWeek(0));
    // A position outside the calendar answers nothing instead of reading past it.
    player->SetYear(20);
    // SetYear accepts 20 as it stands; the lookups do the range check and answer null, as the
    // valid indexes end at 19.
    EXPECT_EQ(player->GetWeek(0), nullptr);
    EXPECT_EQ(player->GetCurrentMonth(), nullptr);
    player->SetMonth(12);
    // Months run from 0 to 11, so 12 is the first without a name and gives an empty text.
    EXPECT_EQ(player->MonthString(), "");
    EXPECT_EQ(player->GetWeek(4), nullptr);
}

TEST_F(PlayerScalars, AverageStarRatingCountsEmptyAndUnplayedEntries) {
    // With no shows there is nothing to divide by, and the answer is 0.
    EXPECT_EQ(player->AverageStarRating(), 0.0f);
    auto played = std::make_shared<Show>();
    played->showRating = 30;
    auto booked = std::make_shared<Show>();
    player->MyShows = {played, booked};
    EXPECT_FLOAT_EQ(player->AverageStarRating(), 0.4f);  // average 15
    player->MyShows.push_back(nullptr);                  // average 10
    // A null entry adds nothing to the sum but still counts in the divisor: 30 / 3 = 10.
    EXPECT_FLOAT_EQ(player->AverageStarRating(), 0.3f);
}

TEST_F(PlayerScalars, NewGameForgetsThePreviousGame) {
    // Each value set here differs from its default, so a scalar that NewGame forgot to reset would
    // show.
    player->SetStartYear(1990);
    player->SetYear(6);
    player->SetMonth(7);
    player->SetGimmicks(9);
    player->SetTokens(12);
    player->SetCash(3);
    player->SetFederation(2);
    player->Init();
    player->AddCard(CatalogueCopy(226));
    player->SaveMyCards();
    // Drops the reports from the setup, so that the count below covers NewGame alone.
    server->tokenReports.clear();

    player->NewGame();
    EXPECT_EQ(player->StartYear(), 1980);
    EXPECT_EQ(player->Year(), 0);
    EXPECT_EQ(player->Month(), 0);
    EXPECT_EQ(player->Gimmicks(), 1);
    EXPECT_EQ(player->Cash(), 10000);
    EXPECT_EQ(player->Tokens(), 1);
    EXPECT_EQ(player->Federation(), -1);
    EXPECT_TRUE(player->OwnedCards().empty());
    EXPECT_FALSE(store->HasKey(keys::kCards));
    EXPECT_FALSE(store->HasKey(keys::kYear));
    // Cash is written out as a stored value, unlike the cards and year keys, which are removed; a
    // missing key would answer 0 here.
    EXPECT_EQ(store->GetInt(keys::kCash, 0), 10000);
    EXPECT_EQ(store->GetInt(keys::kCommissioner, 0), -1);
    ASSERT_EQ(server->tokenReports.size(), 1u);
    // The reset is one reported change, from 12 tokens to 1: 1 - 12 = -11.
    EXPECT_EQ(server->TokenOf(0), "-11");

    // The next game starts from the new game's values, not the old one's.
    store->SetString(keys::kCards, "unreadable");
    player->Init();
    player->NewGame();
    // Card text that cannot be read is kept under the suffixed key, and NewGame must leave that
    // copy alone while it removes the normal key.
    EXPECT_EQ(store->GetString(std::string(keys::kCards) + keys::kUnreadableSuffix, ""), "unreadable");
    EXPECT_FALSE(store->HasKey(keys::kCards));
    auto fresh = MakePlayer();
    EXPECT_EQ(fresh->StartYear(), 1980);
    EXPECT_EQ(fresh->Gimmicks(), 1);
}

TEST_F(PlayerScalars, NewGamePlusKeepsTheCollectionAndCurrenciesAndDropsTheProgress) {
    player->SetFederation(1);
    player->SetCommissioner(0);
    player->SetYear(3);
    player->SetMonth(5);
    player->SetCash(4242);
    player->Init();
    player->AddCard(CatalogueCopy(46));
    player->SaveMyCards();
    player->MyShows = {std::make_shared<Show>()};
    player->SaveMyShows();
    player->SetAwards({46});
    player->SaveMyCalendar();
    player->SetChamp(Segment::TitleMatchType::CONTINENTAL, player->GetWrestlerCard(46));
    Favorites(*player).AddFavorite(46);

    player->NewGamePlus();
    for (const char* key : {keys::kFederation, keys::kCommissioner, keys::kYear, keys::kMonth}) {
        // The fallback 99 means all four keys must still be present. The comparison is between
        // pointers, not texts, and works because the list holds these same constants.
        EXPECT_EQ(store->GetInt(key, 99), key == keys::kFederation || key == keys::kCommissioner ? -1 : 0)
            << key;
    }
    // These entries must be gone altogether, not merely reset to an empty value.
    for (const char* key :
         {keys::kShows, keys::kAwards, keys::kCalendar, keys::kFed1Roster, "TitleChampion"}) {
        EXPECT_FALSE(store->HasKey(key)) << key;
    }
    EXPECT_TRUE(store->HasKey(keys::kCards));
    EXPECT_EQ(store->GetInt(keys::kCash, 0), 4242);

    // The checks from here on use state loaded again from the store, so they cannot pass on
    // leftovers in memory.
    PlayerController& again = Restart();
    EXPECT_EQ(again.Year(), 0);
    EXPECT_TRUE(again.IsOwned(46));
    EXPECT_TRUE(again.MyShows.empty());
    EXPECT_TRUE(again.Awards.empty());
    EXPECT_TRUE(Favorites::IsFavorite(again, 46));
    EXPECT_EQ(again.titleChampion, again.GetWrestlerCard(46));  // the default holder 46 is owned
}

// The manager-focus flags are read from the store once, then held; a change is written through.
TEST_F(PlayerScalars, ManagerFocusIsReadOnceAndWrittenThrough) {
    // Written directly to the store, past the player; the key joins the two arguments, so (600, 2)
    // becomes "Focus_600_2".
    ASSERT_TRUE(store->SetBool("Focus_600_2", true));
    EXPECT_TRUE(player->ManagerFocus(600, 2));
    // A flag that was never stored reads as false.
    EXPECT_FALSE(player->ManagerFocus(600, 3));
    // A value changed behind the player's back is not read again...
    ASSERT_TRUE(store->SetBool("Focus_600_2", false));
    EXPECT_TRUE(player->ManagerFocus(600, 2));
    // ...until the next start reads the saved game.
    player->Start();
    EXPECT_FALSE(player->ManagerFocus(600, 2));
    ASSERT_TRUE(player->SetManagerFocus(600, 3, true));
    EXPECT_TRUE(player->ManagerFocus(600, 3));
    // The fallback is false, so true proves that the setter wrote to the store and not only to the
    // held copy.
    EXPECT_TRUE(store->GetBool("Focus_600_3", false));
    // A new game forgets them with the store.
    player->NewGame();
    // Both copies must be gone: a held flag would answer true at once, and a stored one would be
    // read back as true.
    EXPECT_FALSE(player->ManagerFocus(600, 3));
}

}  // namespace
}  // namespace model::testing
