// Loading the collections: defaults written back, catalogue fields refreshed, fallbacks, and the
// backup of stored values that cannot be read.

#include <gtest/gtest.h>

#include "FailingStore.h"
#include "PlayerFixture.h"
#include "model/core/Random.h"
#include "model/player/PlayerCodec.h"
#include "model/store/PendingWrites.h"

namespace model::testing {
namespace {

namespace keys = player_keys;

class PlayerLoad : public PlayerFixture {};

TEST_F(PlayerLoad, InitOnAnEmptyStoreBuildsTheDefaultsAndWritesBackTheRightKeys) {
    player->Init();
    // The calendar and the 25 loan slots of each federation are built in memory although the store
    // holds nothing.
    EXPECT_EQ(player->Calendar().NumberOfYears(), 20);
    EXPECT_EQ(player->Fed1RosterCards.size(), 25u);
    EXPECT_EQ(player->Fed2RosterCards.size(), 25u);
    EXPECT_TRUE(player->MyGimmicks.empty());
    EXPECT_TRUE(player->FavoriteCards.empty());
    EXPECT_TRUE(player->OwnedCards().empty());
    EXPECT_TRUE(player->MyShows.empty());
    EXPECT_TRUE(player->Awards.empty());
    EXPECT_EQ(player->worldChampion, nullptr);
    EXPECT_EQ(player->tagChampions[1], nullptr);
    // Two catalogue achievements, fresh.
    ASSERT_EQ(player->MyAchievements.Size(), 2u);
    EXPECT_EQ(player->MyAchievements.At(0).first, AchievementType::GotAPrice);

    // These keys are written by Init itself, even when the value is empty or zero.
    for (const char* key :
         {keys::kMyGimmicks, keys::kCards, keys::kCardsCount, keys::kAwards, keys::kAchievements,
          keys::kFavoriteSortOptionAdjust, keys::kFavoriteSortOption}) {
        EXPECT_TRUE(store->HasKey(key)) << key;
    }
    // The fallback -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store->GetInt(keys::kCardsCount, -1), 0);
    // These defaults exist only in memory until something saves them, so a first start leaves the
    // keys absent.
    for (const char* key :
         {keys::kCalendar, keys::kFed1Roster, keys::kFed2Roster, keys::kShows, keys::kFavorites}) {
        EXPECT_FALSE(store->HasKey(key)) << key;
    }
}

TEST_F(PlayerLoad, CalendarFollowsTheStoredStartYear) {
    // Set before Init, which builds the calendar. Starting in 1995, the years run through 1999,
    // which makes five.
    player->SetStartYear(1995);
    player->Init();
    ASSERT_EQ(player->Calendar().NumberOfYears(), 5);
    EXPECT_EQ(player->Calendar().years.back().number, 1999);
}

TEST_F(PlayerLoad, FavouriteSortOptionIsResetOnlyOnce) {
    player->Init();
    EXPECT_EQ(store->GetInt(keys::kFavoriteSortOption, -1), 0);
    // The first Init set the option to 0 and also wrote the adjust key. With that key in the store
    // the next Init must leave the player's choice of 4 alone.
    store->SetInt(keys::kFavoriteSortOption, 4);
    Restart();
    EXPECT_EQ(store->GetInt(keys::kFavoriteSortOption, -1), 4);
}

TEST_F(PlayerLoad, CardsTakeTheirCatalogueFieldsAndKeepTheirSavedState) {
    player->SetCommissioner(0);
    player->Init();
    player->AddCard(CatalogueCopy(226));
    player->AddCard(CatalogueCopy(46));
    player->AddCard(CatalogueCopy(kFirstSponsor));
    auto w = player->GetWrestlerCard(46);
    // These fields are the card's saved state and have to come back from the store. The name
    // changed further down belongs to the catalogue, and its change must be lost.
    w->currentStats.SkillBase = 55;
    w->injured = true;
    w->injureDuration = 4;
    w->injureType = 7;
    w->injureCount = 2;
    w->currentCharacterStatus = WrestlerBaseCard::Status::Main_Eventer;
    // Run-time damage to a catalogue field must not survive a restart.
    w->name = "Changed";
    auto match = std::dynamic_pointer_cast<MatchBaseCard>(player->GetCard(226));
    const Bonuses hardcore = match->hardcore;
    player->SaveMyCards();
    EXPECT_EQ(store->GetInt(keys::kCardsCount, 0), 3);

    // The catalogue changes between runs: its values win for the fields the save does not keep.
    catalogue.wrestlers.Get(46)->bio = "New bio";

    PlayerController& again = Restart();
    ASSERT_EQ(again.OwnedCards().size(), 3u);
    // The cards come back in the order they were added: 226, 46, 500.
    EXPECT_EQ(again.OwnedCards()[0]->id, 226);
    EXPECT_EQ(again.OwnedCards()[2]->id, kFirstSponsor);
    auto loaded = again.GetWrestlerCard(46);
    ASSERT_NE(loaded, nullptr);
    // If the loaded card were the catalogue's own object, every injury or stat change would alter
    // the catalogue as well.
    EXPECT_NE(loaded, catalogue.wrestlers.Get(46));  // the loader's own copy
    EXPECT_EQ(loaded->name, "Wrestler 46");
    EXPECT_EQ(loaded->bio, "New bio");
    EXPECT_EQ(loaded->characterNumber, 1046);
    EXPECT_EQ(loaded->currentStats.SkillBase, 55);
    EXPECT_TRUE(loaded->injured);
    EXPECT_EQ(loaded->injureDuration, 4);
    EXPECT_EQ(loaded->injureType, 7);
    EXPECT_EQ(loaded->injureCount, 2);
    EXPECT_EQ(loaded->currentCharacterStatus, WrestlerBaseCard::Status::Main_Eventer);
    auto loadedMatch = std::dynamic_pointer_cast<MatchBaseCard>(again.GetCard(226));
    ASSERT_NE(loadedMatch, nullptr);
    EXPECT_EQ(loadedMatch->hardcore, hardcore);
    EXPECT_EQ(loadedMatch->costToPlay, 150);
    auto sponsor = std::dynamic_pointer_cast<FlavorBaseCard>(again.GetCard(kFirstSponsor));
    ASSERT_NE(sponsor, nullptr);
    EXPECT_EQ(sponsor->bonuses.Cash, 777);
    EXPECT_EQ(sponsor->cardClass, "Sponsor");
}

TEST_F(PlayerLoad, GenderComesFromTheCatalogueAndExclusiveOnlyForWrestlers) {
    player->Init();
    player->AddCard(CatalogueCopy(8));
    // The owned card gets the opposite gender before it is saved, so the catalogue's value after
    // the restart shows which side won.
    player->GetWrestlerCard(8)->gender = !catalogue.wrestlers.Get(8)->gender;
    auto sponsor = CatalogueCopy(kFirstSponsor);
    sponsor->isExclusive = true;
    // The flag is set on both the owned sponsor and its catalogue entry and still loads as false:
    // exclusive is carried over for wrestlers only. Wrestler 8, exclusive in the catalogue, keeps
    // it.
    catalogue.flavors.Get(kFirstSponsor)->isExclusive = true;
    player->AddCard(sponsor);
    player->SaveMyCards();
    PlayerController& again = Restart();
    EXPECT_EQ(again.GetWrestlerCard(8)->gender, catalogue.wrestlers.Get(8)->gender);
    EXPECT_TRUE(again.GetWrestlerCard(8)->isExclusive);
    EXPECT_FALSE(again.GetCard(kFirstSponsor)->isExclusive);
}

TEST_F(PlayerLoad, CardsUnknownToTheCatalogueAreKeptAsSaved) {
    player->Init();
    player->AddCard(CatalogueCopy(100));
    player->SaveMyCards();
    // The card is already in the store when its catalogue entry goes. Loading has nothing to
    // refresh it from and keeps the saved fields, and saving again must not drop it, so the count
    // stays 1.
    catalogue.wrestlers.Remove(100);
    PlayerController& again = Restart();
    ASSERT_TRUE(again.IsOwned(100));
    again.SaveMyCards();
    EXPECT_EQ(store->GetInt(keys::kCardsCount, 0), 1);
}

TEST_F(PlayerLoad, InjuredWithoutTypeGetsOneAndTheFirstCardOfACharacterIsInUse) {
    player->Init();
    // Both cards are gimmicks of character 50, and 101 is added first. The order in the collection
    // has to decide, not the lower id.
    auto first = std::dynamic_pointer_cast<WrestlerBaseCard>(CatalogueCopy(101));
    auto second = std::dynamic_pointer_cast<WrestlerBaseCard>(CatalogueCopy(100));
    player->AddCard(first);
    player->AddCard(second);
    auto typed = std::dynamic_pointer_cast<WrestlerBaseCard>(CatalogueCopy(2));
    player->AddCard(typed);
    first->injured = true;
    first->injureType = 0;
    typed->injured = true;
    typed->injureType = 9;
    // An empty map is stored, so the load has to work out the card in use for each character
    // again. It takes the first owned card of character 50, which is 101.
    player->MyGimmicks.clear();
    player->SaveMyGimmicks();
    player->SaveMyCards();

    auto script = std::make_shared<ScriptedRandom>();
    // Just one draw is scripted, from 1 to 16. Card 101 is injured with type 0 and uses it; card 2
    // already has type 9 and must not draw. The script is in place before Restart because the draw
    // happens during loading.
    script->Int(1, 17, 13);
    ScopedRandom scoped(script);
    PlayerController& again = Restart();
    EXPECT_EQ(script->Remaining(), 0u);
    ASSERT_EQ(script->Log().size(), 1u);
    EXPECT_EQ(script->Log()[0].minInclusive, 1);
    EXPECT_EQ(script->Log()[0].maxExclusive, 17);
    EXPECT_EQ(again.GetWrestlerCard(101)->injureType, 13);
    EXPECT_EQ(again.GetWrestlerCard(2)->injureType, 9);
    EXPECT_EQ(again.MyGimmicks.at(kGimmickCharacter), 101);
}

TEST_F(PlayerLoad, ShowsWrittenInTheBinaryFormLoadToo) {
    auto show = std::make_shared<Show>();
    show->displayTitle = "Restored";
    show->showRating = 21.5f;
    show->segments.push_back(std::make_shared<Segment>());
    // The same show is encoded twice, and the text goes straight into the key that normally holds
    // the usual form. Init has to recognise the binary form by itself.
    store->SetString(keys::kShows, player_codec::EncodeShowsBinary({show, show}));
    player->Init();
    ASSERT_EQ(player->MyShows.size(), 2u);
    EXPECT_EQ(player->MyShows[1]->displayTitle, "Restored");
    EXPECT_FLOAT_EQ(player->MyShows[1]->showRating, 21.5f);
    EXPECT_EQ(player->MyShows[1]->segments.size(), 1u);
}

TEST_F(PlayerLoad, ShowListKeepsEmptyEntriesAndIsNotWrittenBack) {
    player->Init();
    EXPECT_FALSE(store->HasKey(keys::kShows));
    auto show = std::make_shared<Show>();
    show->showRating = 12.0f;
    // The null entry keeps its place, so the third show is still at index 2 after loading. The
    // first and third entries share one object here but load as two.
    player->MyShows = {show, nullptr, show};
    player->SaveMyShows();
    PlayerController& again = Restart();
    ASSERT_EQ(again.MyShows.size(), 3u);
    EXPECT_EQ(again.MyShows[1], nullptr);
    ASSERT_NE(again.MyShows[2], nullptr);
    EXPECT_FLOAT_EQ(again.MyShows[2]->showRating, 12.0f);
    EXPECT_NE(again.MyShows[0], again.MyShows[2]);  // each entry is its own show after loading
}

TEST_F(PlayerLoad, ChampionKeysNamingCardsNotOwnedLeaveTheTitleVacant) {
    player->Init();
    for (int32_t id : {2, 8, 27, 46, 49, 130, 100})
        player->AddCard(CatalogueCopy(id));
    // AddCard does not store the card list. Without this save the new state would own nothing and
    // no title could find its holder.
    player->SaveMyCards();
    // Card 100 is owned and replaces the default world champion, card 2. Card 4444 is not owned,
    // so the ladies title becomes vacant and does not fall back to its default, 130. The titles
    // without a set key go to their default holders.
    store->SetInt("WorldChampion", 100);
    store->SetInt("LadiesChampion", 4444);
    PlayerController& again = Restart();
    EXPECT_EQ(again.worldChampion->id, 100);
    EXPECT_EQ(again.ladiesChampion, nullptr);
    EXPECT_EQ(again.titleChampion->id, 46);
    EXPECT_EQ(again.cruiserChampion->id, 49);
    EXPECT_EQ(again.tagChampions[0]->id, 8);
    EXPECT_EQ(again.tagChampions[1]->id, 27);
}

TEST_F(PlayerLoad, AchievementsKeepProgressTakeCatalogueTextsAndDropUnknownTypes) {
    player->Init();
    player->MyAchievements.Get(AchievementType::Freshmaker)->current = 3;
    player->MyAchievements.Get(AchievementType::Freshmaker)->claimed = true;
    auto stale = std::make_shared<Achievement>();
    // The test catalogue has no achievement of this type, so the saved entry must disappear on
    // loading and leave two.
    stale->type = AchievementType::CruiseControl;
    stale->current = 9;
    player->MyAchievements.Add(AchievementType::CruiseControl, stale);
    player->SaveMyAchievements();
    // Changed after the save: the goal must load as 8 from the catalogue, while the progress 3 and
    // the claimed flag come from the store.
    catalogue.achievements.Get(AchievementType::Freshmaker)->goal = 8;

    PlayerController& again = Restart();
    ASSERT_EQ(again.MyAchievements.Size(), 2u);
    EXPECT_FALSE(again.MyAchievements.Contains(AchievementType::CruiseControl));
    auto fresh = again.MyAchievements.Get(AchievementType::Freshmaker);
    EXPECT_EQ(fresh->current, 3);
    EXPECT_TRUE(fresh->claimed);
    EXPECT_EQ(fresh->goal, 8);
    EXPECT_EQ(fresh->name, "Freshmaker");
    // Stored entries first, then the new ones in catalogue order.
    EXPECT_EQ(again.MyAchievements.At(0).first, AchievementType::GotAPrice);
    // Progress in this run does not touch the catalogue.
    again.MyAchievements.Get(AchievementType::GotAPrice)->current = 1;
    EXPECT_EQ(catalogue.achievements.Get(AchievementType::GotAPrice)->current, 0);
}

// A stored value that cannot be read is kept under a backup key before anything replaces it.
TEST_F(PlayerLoad, UnreadableValuesAreBackedUpBeforeTheDefaultReplacesThem) {
    const std::vector<const char*> damagedKeys = {keys::kCalendar,  keys::kFed1Roster,  keys::kMyGimmicks,
                                                  keys::kFavorites, keys::kCards,       keys::kShows,
                                                  keys::kAwards,    keys::kAchievements};
    // Each text contains its own key, so a backup that landed under another key's name would be
    // noticed.
    for (const char* key : damagedKeys)
        store->SetString(key, std::string("garbage:") + key);
    player->Init();
    for (const char* key : damagedKeys) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store->GetString(std::string(key) + keys::kUnreadableSuffix, ""),
                  std::string("garbage:") + key);
    }
    // The defaults took their places.
    EXPECT_TRUE(player->OwnedCards().empty());
    EXPECT_EQ(player->Fed1RosterCards.size(), 25u);
    EXPECT_EQ(player->Calendar().NumberOfYears(), 20);
    EXPECT_EQ(store->GetInt(keys::kCardsCount, -1), 0);

    // A later damage does not overwrite the first backup.
    store->SetString(keys::kCards, "more garbage");
    // The cards value is damaged a second time, yet its backup must still hold the first text,
    // since that one may be all that is left of the player's real data.
    Restart();
    EXPECT_EQ(store->GetString(std::string(keys::kCards) + keys::kUnreadableSuffix, ""),
              std::string("garbage:") + keys::kCards);
}

TEST_F(PlayerLoad, AStoredCalendarKeepsItsProgrammesAndADamagedOneIsRebuilt) {
    Calendar calendar(1980);
    // One programme is set so that a loaded calendar can be told from a rebuilt one: 4 means it
    // came from the store, -1 that it was built anew.
    calendar.years[0].months[1].weeks[2]->showTypeID = 4;
    store->SetString(keys::kCalendar, player_codec::EncodeCalendar(calendar));
    player->Init();
    // The current month must point into the loaded calendar, at its first year and month, and not
    // into an earlier one.
    EXPECT_EQ(player->GetCurrentMonth(), &player->Calendar().years[0].months[0]);
    EXPECT_EQ(player->Calendar().years[0].months[1].weeks[2]->showTypeID, 4);

    // Decodes, but a month lost its weeks: the getters would read past it.
    calendar.years[3].months[5].weeks.pop_back();
    const std::string damaged = player_codec::EncodeCalendar(calendar);
    store->SetString(keys::kCalendar, damaged);
    PlayerController& again = Restart();
    EXPECT_TRUE(again.Calendar().IsWellFormed());
    EXPECT_EQ(again.Calendar().years[0].months[1].weeks[2]->showTypeID, -1);
    EXPECT_EQ(store->GetString(std::string(keys::kCalendar) + keys::kUnreadableSuffix, ""), damaged);
}

TEST_F(PlayerLoad, AValueOfTheWrongTypeReadsAsMissing) {
    store->SetInt(keys::kCards, 5);
    store->SetString(keys::kYear, "seven");
    // The fixture's player read its scalars in SetUp, before the year was stored. A new one has to
    // be started for the text "seven" to be read at all; as a number it counts as missing and
    // gives 0.
    auto fresh = MakePlayer();
    EXPECT_EQ(fresh->Year(), 0);
    fresh->Init();
    EXPECT_TRUE(fresh->OwnedCards().empty());
}

TEST_F(PlayerLoad, AShortStoredLoanListIsPaddedToEverySlot) {
    // Three entries are stored, only the middle one filled. Loading adds empty slots up to 25 and
    // keeps the loan, so person 77 still counts as away.
    std::vector<std::shared_ptr<Roster>> three(3);
    three[1] = std::make_shared<Roster>();
    three[1]->num = 77;
    store->SetString(keys::kFed2Roster, player_codec::EncodeRoster(three));
    player->Init();
    ASSERT_EQ(player->Fed2RosterCards.size(), 25u);
    EXPECT_TRUE(player->IsInOtherFed(77));
}

}  // namespace
}  // namespace model::testing

namespace model::testing {
namespace {

namespace keys = player_keys;

// A store that refuses writes: saves answer false and leave the store as it was.
class PlayerRefusedWrites : public ::testing::Test {
  protected:
    // These tests need only a store and a catalogue, so no server, session or support key source
    // is set. Start and Init are left to each test, because some first prepare a damaged store.
    void SetUp() override {
        BuildTestCatalogue(catalogue);
        player.SetStore(&store);
        player.SetCatalogue(&catalogue);
    }
    std::shared_ptr<BaseCard> CatalogueCopy(int32_t id) const {
        return testing::CatalogueCopy(catalogue, id);
    }

    // The player holds pointers to the catalogue and the store. It is declared last so that it is
    // destroyed first.
    DataLoader catalogue;
    FailingStore store;
    PlayerController player;
};

TEST_F(PlayerRefusedWrites, AMultiKeySaveIsAllOrNothing) {
    player.Start();
    player.Init();
    player.AddCard(CatalogueCopy(46));
    ASSERT_TRUE(player.SaveMyCards());
    player.AddCard(CatalogueCopy(2));
    // The count belongs to the same group as the cards text. Refusing it alone must undo the text
    // too, or the store would hold two cards with a count of 1.
    store.failingKeys = {keys::kCardsCount};
    EXPECT_FALSE(player.SaveMyCards());
    EXPECT_EQ(store.GetInt(keys::kCardsCount, -1), 1);
    store.failingKeys.clear();
    // A second player on the same store shows what was really kept. It needs no catalogue: the
    // card loads from its saved fields.
    PlayerController again;
    again.SetStore(&store);
    again.Init();
    EXPECT_EQ(again.OwnedCards().size(), 1u);  // the cards text was rolled back with the count

    // The same rule for the two loan lists: the first list has a new entry, but the refused second
    // one takes it back, so slot 0 loads empty.
    store.failingKeys = {keys::kFed2Roster};
    player.Fed1RosterCards[0] = std::make_shared<Roster>();
    EXPECT_FALSE(player.SaveFedsCards());
    store.failingKeys.clear();
    again.LoadFedsCards();
    EXPECT_EQ(again.Fed1RosterCards[0], nullptr);
}

TEST_F(PlayerRefusedWrites, WithoutItsBackupAnUnreadableValueIsNotOverwritten) {
    store.SetString(keys::kCards, "damaged");
    // Only the backup key is refused; the cards key itself could be written. Since the damaged
    // text cannot be copied, Init must leave it in place and write no count either, while the
    // player goes on with an empty collection in memory.
    store.failingKeys = {std::string(keys::kCards) + keys::kUnreadableSuffix};
    player.Init();
    EXPECT_TRUE(player.OwnedCards().empty());
    EXPECT_EQ(store.GetString(keys::kCards, ""), "damaged");
    EXPECT_FALSE(store.HasKey(keys::kCardsCount));
}

TEST_F(PlayerRefusedWrites, ShowListSaveCarriesTheStagedTitleWritesOrNeither) {
    player.Start();
    player.Init();
    const std::string before = store.GetString(keys::kShows, "none");
    player.MyShows.push_back(std::make_shared<Show>());
    // A show's simulation stages a title change; it reaches the store only with the show list.
    player.Pending().StageInt("WorldChampion", 130);
    store.failingKeys = {keys::kShows};
    EXPECT_FALSE(player.SaveMyShows());
    EXPECT_EQ(store.GetInt("WorldChampion", -1), -1);
    EXPECT_TRUE(player.Pending().Any());  // kept for the next save

    // Now the title is refused instead of the list. The staged write is still there from the
    // failed save, so this attempt meets it and the list must be undone with it.
    store.failingKeys = {"WorldChampion"};
    EXPECT_FALSE(player.SaveMyShows());
    EXPECT_EQ(store.GetString(keys::kShows, "none"), before);  // rolled back with the title

    store.failingKeys.clear();
    // With nothing refused, both values reach the store and the pending writes are emptied, so a
    // later save does not write the title again.
    EXPECT_TRUE(player.SaveMyShows());
    EXPECT_EQ(store.GetInt("WorldChampion", -1), 130);
    EXPECT_NE(store.GetString(keys::kShows, "none"), before);
    EXPECT_FALSE(player.Pending().Any());
}

// Two games in one process (a restart, the tests) keep their staged writes apart: one's show list
// save never carries the other's title change.
TEST_F(PlayerRefusedWrites, StagedWritesBelongToTheirOwnPlayerState) {
    player.Start();
    player.Init();
    FailingStore otherStore;
    PlayerController other;
    other.SetStore(&otherStore);
    other.Start();
    other.Init();
    // Staged on the second player only. The first player's save must leave its own store without
    // the title, and the staged 7 must still be there for the second player's save.
    other.Pending().StageInt("WorldChampion", 7);
    EXPECT_FALSE(player.Pending().Any());
    player.MyShows.push_back(std::make_shared<Show>());
    EXPECT_TRUE(player.SaveMyShows());
    EXPECT_EQ(store.GetInt("WorldChampion", -1), -1);
    EXPECT_TRUE(other.SaveMyShows());
    EXPECT_EQ(otherStore.GetInt("WorldChampion", -1), 7);
}

}  // namespace
}  // namespace model::testing
