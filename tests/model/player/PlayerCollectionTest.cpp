// The owned cards: gaining, queries, injuries per person, title holders, sponsors, loans, favourites.

#include <gtest/gtest.h>

#include <algorithm>

#include "PlayerFixture.h"
#include "model/collection/Favorites.h"
#include "model/core/Random.h"
#include "model/player/Injuries.h"
#include "model/rivals/Loans.h"

namespace model::testing {
namespace {

namespace keys = player_keys;
using TitleType = Segment::TitleMatchType;

class PlayerCollection : public PlayerFixture {
  protected:
    // The base SetUp only starts the player; Init then loads the collections from the still empty
    // store. Commissioner 0 is the first entry of the test catalogue (POP 2, CASH 500), so
    // wrestlers gained in these tests start two points more popular unless a test picks another
    // one.
    void SetUp() override {
        PlayerFixture::SetUp();
        player->SetCommissioner(0);
        player->Init();
    }

    // For an id not owned yet, the returned card is the object the collection holds, so a test can
    // change the owned card through it. Use it with wrestler ids only: the cast gives null for
    // other kinds.
    std::shared_ptr<WrestlerBaseCard> Gain(int32_t id) {
        auto card = std::dynamic_pointer_cast<WrestlerBaseCard>(CatalogueCopy(id));
        player->AddCard(card);
        return card;
    }
};

TEST_F(PlayerCollection, AddCardStartsAWrestlersCareerWithTheCommissionersBonuses) {
    auto card = std::dynamic_pointer_cast<WrestlerBaseCard>(CatalogueCopy(46));
    // The run-time fields are filled with odd values first, to show which ones AddCard starts
    // afresh. Stats, injury flag, duration, status and alignment are reset from the catalogue
    // fields, while the injury count and type stay as they were.
    card->currentStats = Stats{1, 1, 1, 1, 1, 1, 1};
    card->injured = true;
    card->injureDuration = 5;
    card->injureCount = 3;
    card->injureType = 4;
    card->currentCharacterStatus = WrestlerBaseCard::Status::Legendary;
    card->currentCharacterAllignment = WrestlerBaseCard::Align::Pure_Evil;
    session.isFedGenerated = true;
    player->AddCard(card);

    Stats expected = card->stats;
    expected.PopBase += 2;  // POP 2; the CASH bonus is not for cards
    EXPECT_EQ(card->currentStats, expected);
    EXPECT_FALSE(card->injured);
    EXPECT_EQ(card->injureDuration, 0);
    EXPECT_EQ(card->injureCount, 3);
    EXPECT_EQ(card->injureType, 4);
    EXPECT_EQ(card->currentCharacterStatus, WrestlerBaseCard::Status::Midcard);
    EXPECT_EQ(card->maxCharacterStatus, WrestlerBaseCard::Status::Midcard);
    EXPECT_EQ(card->currentCharacterAllignment, WrestlerBaseCard::Align::Heroic);
    // MyGimmicks maps a character number to the card in use. The test catalogue gives card 46 the
    // character 1000 + 46 = 1046.
    EXPECT_EQ(player->MyGimmicks.at(1046), 46);
    EXPECT_FALSE(session.isFedGenerated);
    EXPECT_EQ(player->GetCard(46), card);  // the very object passed in
}

TEST_F(PlayerCollection, BonusesAreAddedUncappedInOrder) {
    player->SetCommissioner(1);
    auto card = std::dynamic_pointer_cast<WrestlerBaseCard>(CatalogueCopy(2));
    // Popularity starts at its maximum, so the commissioner's POP 4 must take it to PopMax + 4. A
    // clamp to the maximum would fail here.
    card->stats.PopBase = card->stats.PopMax;
    player->AddCard(card);
    EXPECT_EQ(card->currentStats.SkillBase, card->stats.SkillBase + 1);
    EXPECT_EQ(card->currentStats.MicBase, card->stats.MicBase + 3);
    EXPECT_EQ(card->currentStats.PopBase, card->stats.PopMax + 4);
}

TEST_F(PlayerCollection, ACommissionerOutsideTheTableGivesNoBonuses) {
    // The catalogue has two commissioners, at indexes 0 and 1, so -1 lies just below the table, 2
    // just past it and 999 far outside. Each index gets a wrestler of its own, because a second
    // copy of an owned card would be ignored and its stats would prove nothing.
    for (int32_t index : {-1, 2, 999}) {
        SCOPED_TRACE(index);
        player->SetCommissioner(index);
        auto card = std::dynamic_pointer_cast<WrestlerBaseCard>(CatalogueCopy(index == -1  ? 2
                                                                              : index == 2 ? 8
                                                                                           : 27));
        player->AddCard(card);
        EXPECT_EQ(card->currentStats, card->stats);
    }
}

TEST_F(PlayerCollection, NullOwnedAndNonWrestlerCardsLeaveTheRivalStateAlone) {
    Gain(46);
    // Raised by hand after the first gain, because gaining a new wrestler clears the flag. It must
    // survive a null card, a second copy of 46 and a match card. Of these only the match joins the
    // collection, which makes two cards.
    session.isFedGenerated = true;
    player->AddCard(nullptr);
    player->AddCard(CatalogueCopy(46));  // another object, same id
    player->AddCard(CatalogueCopy(226));
    EXPECT_TRUE(session.isFedGenerated);
    EXPECT_EQ(player->OwnedCards().size(), 2u);
}

TEST_F(PlayerCollection, ASecondGimmickOfAnInjuredPersonIsInjuredTooAndNotInUse) {
    // Cards 100 and 101 are two gimmicks of character 50. The new card takes over the injury and
    // its remaining shows, and the entry in MyGimmicks keeps naming the first card, so the second
    // is owned but not active.
    auto first = Gain(100);
    first->injured = true;
    first->injureDuration = 3;
    auto second = Gain(101);
    EXPECT_TRUE(second->injured);
    EXPECT_EQ(second->injureDuration, 3);
    EXPECT_EQ(player->MyGimmicks.at(kGimmickCharacter), 100);
    EXPECT_FALSE(second->IsActiveNow(player->UseNow()));
}

TEST_F(PlayerCollection, QueriesAnswerInCollectionOrder) {
    // Kinds are mixed on purpose, and wrestler 46 is added before 2, so an answer sorted by id
    // would fail. The manager is found under CardType::EVENT as well, and GetWrestlerCard(600) is
    // null although 600 is owned, since that card is no wrestler.
    player->AddCard(CatalogueCopy(610));
    Gain(46);
    player->AddCard(CatalogueCopy(600));
    Gain(2);
    player->AddCard(CatalogueCopy(620));
    auto wrestlers = player->GetWrestlers();
    ASSERT_EQ(wrestlers.size(), 2u);
    EXPECT_EQ(wrestlers[0]->id, 46);
    EXPECT_EQ(wrestlers[1]->id, 2);
    EXPECT_EQ(player->GetManagers().at(0)->id, 600);
    EXPECT_EQ(player->GetTagTeams().at(0)->id, 610);
    EXPECT_EQ(player->GetFeuds().at(0)->id, 620);
    EXPECT_EQ(player->GetCardType(CardType::EVENT).size(), 1u);
    EXPECT_EQ(player->GetWrestlerCard(600), nullptr);
    EXPECT_EQ(player->GetCard(9999), nullptr);
    EXPECT_FALSE(player->IsOwned(9999));
    // MyCards is a copy: changing it leaves the collection alone.
    auto copy = player->MyCards();
    copy.clear();
    EXPECT_EQ(player->OwnedCards().size(), 5u);
}

TEST_F(PlayerCollection, FactionMembersMatchWholeEntriesOnly) {
    // No card has been gained, so the members come from the catalogue. Card 200 has "3,12" and
    // card 201 has "13,30": a plain substring search for "3" would find both, and one for "1"
    // would not come back empty.
    auto members = player->GetFactionWrestlers("3");
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0]->id, 200);
    EXPECT_EQ(player->GetFactionWrestlers("30").at(0)->id, 201);
    EXPECT_EQ(player->GetFactionWrestlers("12").at(0)->id, 200);
    EXPECT_TRUE(player->GetFactionWrestlers("1").empty());
    // The default faction "0" belongs to the six title holders and to cards 100 and 101, eight in
    // all. The "0" inside "30" must not count.
    EXPECT_EQ(player->GetFactionWrestlers("0").size(), 8u);
}

TEST_F(PlayerCollection, InjuriesCountDownAndHealPerPerson) {
    auto a = Gain(100);
    auto b = Gain(101);
    auto other = Gain(46);
    auto script = std::make_shared<ScriptedRandom>();
    // The duration is drawn once for the person and shared by both cards, while the type is drawn
    // for each card: 6 shows for both, then type 3 for card 100 and type 14 for card 101. The
    // upper bounds are exclusive.
    script->Int(2, 11, 6).Ints(1, 17, {3, 14});  // duration 2..10, then a type 1..16 per card
    ScopedRandom scoped(script);
    Injuries(*player).SetInjured(kGimmickCharacter);
    EXPECT_EQ(script->Log().at(0).minInclusive, 2);
    EXPECT_EQ(script->Log().at(0).maxExclusive, 11);
    EXPECT_TRUE(a->injured && b->injured);
    EXPECT_EQ(a->injureDuration, 6);
    EXPECT_EQ(b->injureDuration, 6);
    EXPECT_EQ(a->injureType, 3);
    EXPECT_EQ(b->injureType, 14);
    EXPECT_EQ(a->injureCount, 1);
    EXPECT_EQ(b->injureCount, 1);
    EXPECT_FALSE(other->injured);

    // Five updates take the duration from 6 to 1 and the cards stay injured. The sixth reaches 0
    // and heals them.
    for (int i = 0; i < 5; ++i)
        Injuries(*player).UpdateInjured();
    EXPECT_TRUE(a->injured);
    EXPECT_EQ(a->injureDuration, 1);
    Injuries(*player).UpdateInjured();
    EXPECT_FALSE(a->injured);
    EXPECT_EQ(a->injureDuration, 0);
    Injuries(*player).UpdateInjured();
    EXPECT_EQ(a->injureDuration, 0);  // not injured: untouched
    a->injured = true;                // injured with no shows left (an old save)
    Injuries(*player).UpdateInjured();
    EXPECT_FALSE(a->injured);
    EXPECT_EQ(a->injureDuration, 0);

    script->Ints(1, 17, {2, 2});  // a type per card
    // The stored duration is one more than the argument: 4 gives 5. The injury count goes from 1
    // to 2, because healing does not reset it.
    Injuries(*player).SetSkitInjured(kGimmickCharacter, 4);
    EXPECT_EQ(b->injureDuration, 5);
    EXPECT_EQ(b->injureCount, 2);
    Injuries(*player).HealInjured(kGimmickCharacter);
    EXPECT_FALSE(a->injured || b->injured);
    EXPECT_EQ(b->injureDuration, 0);
}

TEST_F(PlayerCollection, TitleQueriesTreatVacantSlotsAsNoCard) {
    // These are the six default title holders and both gimmicks of character 50. Without stored
    // title keys LoadChampions gives the titles to the defaults, which must be owned to be found.
    for (int32_t id : {2, 8, 27, 46, 49, 130, 100, 101})
        Gain(id);
    player->LoadChampions();
    EXPECT_EQ(player->GetChamp(TitleType::WORLD)->id, 2);
    EXPECT_EQ(player->GetChamp(TitleType::TAG2)->id, 27);
    // A title type outside the enumeration answers with the world champion.
    EXPECT_EQ(player->GetChamp(static_cast<TitleType>(42))->id, 2);
    EXPECT_TRUE(player->IsChamp(130));
    EXPECT_TRUE(player->IsChamp(std::string("8")));
    EXPECT_FALSE(player->IsChamp(100));
    EXPECT_EQ(player->MaxChampTitles(), 1);

    // Card 2 already holds the world title, so with these two it has three. Emptying the second
    // tag slot leaves that maximum at 3, but an empty ladies slot makes the answer 0.
    player->SetChamp(TitleType::CONTINENTAL, player->GetWrestlerCard(2));
    player->SetChamp(TitleType::TAG, player->GetWrestlerCard(2));
    EXPECT_EQ(store->GetInt("TagChampion1", 0), 2);
    EXPECT_EQ(player->MaxChampTitles(), 3);
    player->tagChampions[1] = nullptr;
    EXPECT_EQ(player->MaxChampTitles(), 3);
    player->ladiesChampion = nullptr;
    EXPECT_EQ(player->MaxChampTitles(), 0);

    // The title now belongs to card 100. IsChamp compares cards, IsChampChar compares characters,
    // so the other gimmick 101 counts only for the second. Ids that are not owned or not in the
    // catalogue answer false.
    player->SetChamp(TitleType::WORLD, player->GetWrestlerCard(100));
    EXPECT_TRUE(player->IsChampChar(101));  // another gimmick of the holder
    EXPECT_FALSE(player->IsChampChar(201));
    EXPECT_FALSE(player->IsChampChar(777777));
    // Card 2 still has the continental and first tag slots from above, yet with the world and
    // ladies slots vacant both queries answer false.
    player->worldChampion = nullptr;
    EXPECT_FALSE(player->IsChamp(2));
    EXPECT_FALSE(player->IsChampChar(2));
}

TEST_F(PlayerCollection, SwitchChampionsMovesThePersonsTitlesToTheCardInUse) {
    for (int32_t id : {2, 8, 27, 46, 49, 130, 100, 101, 200})
        Gain(id);
    player->LoadChampions();
    player->SetChamp(TitleType::WORLD, player->GetWrestlerCard(100));
    player->SetChamp(TitleType::TAG, player->GetWrestlerCard(100));

    // A person without a title: nothing changes, nothing is written.
    store->DeleteKey("TitleChampion");
    // Character 1200 is card 200, which is owned and holds no title. The key was deleted first so
    // that any write of it would show.
    player->SwitchChampions(1200);
    EXPECT_FALSE(store->HasKey("TitleChampion"));
    EXPECT_EQ(player->titleChampion->id, 46);

    // SwitchChampions reads the card in use from MyGimmicks, so the entry must change before the
    // call. Both titles of character 50 move to card 101, in memory and in the store, and the
    // deleted key stays absent because that title's holder is someone else.
    player->MyGimmicks[kGimmickCharacter] = 101;
    player->SwitchChampions(kGimmickCharacter);
    EXPECT_EQ(player->worldChampion->id, 101);
    EXPECT_EQ(player->tagChampions[0]->id, 101);
    EXPECT_EQ(player->titleChampion->id, 46);
    EXPECT_EQ(store->GetInt("WorldChampion", 0), 101);
    EXPECT_EQ(store->GetInt("TagChampion1", 0), 101);
    EXPECT_FALSE(store->HasKey("TitleChampion"));

    // A card in use that is not owned leaves the titles where they are.
    player->MyGimmicks[kGimmickCharacter] = 5555;
    player->SwitchChampions(kGimmickCharacter);
    EXPECT_EQ(player->worldChampion->id, 101);
}

TEST_F(PlayerCollection, SponsorsShareTheTwentyValuesAndExtraSponsorsKeepTheirs) {
    // Sponsors 500 to 519 fill the pool of twenty places exactly: the values 10, 20, ..., 100,
    // each of them twice. Before the shuffle every one of them carries 777.
    for (int32_t i = 0; i < 20; ++i)
        player->AddCard(CatalogueCopy(kFirstSponsor + i));
    player->ShuffleSponsors();
    std::map<int32_t, int> counts;
    for (const auto& card : player->GetCardType(CardType::SPONSOR)) {
        counts[std::dynamic_pointer_cast<FlavorBaseCard>(card)->bonuses.Cash]++;
    }
    ASSERT_EQ(counts.size(), 10u);
    for (int32_t value = 10; value <= 100; value += 10)
        EXPECT_EQ(counts[value], 2) << value;

    // A 21st sponsor: the pool is spent, it keeps its value, and nothing reads past the pool.
    player->AddCard(CatalogueCopy(kFirstSponsor + 20));
    auto script = std::make_shared<ScriptedRandom>();
    // The draws run below each remaining place: [0, 20), [0, 19), ..., [0, 1).
    for (int left = 20; left > 0; --left)
        script->Int(0, left, 0);
    // Drawing 0 each time takes the first place left, so the values come out in pool order: the
    // first two sponsors get 10 and the twentieth gets 100. The 21st draws nothing and keeps 777.
    ScopedRandom scoped(script);
    player->ShuffleSponsors();
    EXPECT_EQ(script->Remaining(), 0u);
    EXPECT_EQ(script->Log().at(0).maxExclusive, 20);
    EXPECT_EQ(script->Log().at(19).maxExclusive, 1);
    auto sponsors = player->GetCardType(CardType::SPONSOR);
    EXPECT_EQ(std::dynamic_pointer_cast<FlavorBaseCard>(sponsors[0])->bonuses.Cash, 10);
    EXPECT_EQ(std::dynamic_pointer_cast<FlavorBaseCard>(sponsors[1])->bonuses.Cash, 10);
    EXPECT_EQ(std::dynamic_pointer_cast<FlavorBaseCard>(sponsors[19])->bonuses.Cash, 100);
    EXPECT_EQ(std::dynamic_pointer_cast<FlavorBaseCard>(sponsors[20])->bonuses.Cash, 777);
}

TEST_F(PlayerCollection, LoansCountDownToZeroAndAreAlwaysStored) {
    // Even with no loan running, both rosters are written.
    rivals::UpdateOtherFeds(*player);
    EXPECT_TRUE(store->HasKey(keys::kFed1Roster));
    EXPECT_TRUE(store->HasKey(keys::kFed2Roster));

    auto wrestler = Gain(100);
    auto loan = std::make_shared<Roster>();
    loan->id = 100;
    // A loan is looked up by character number, not by card id: num is 50, so the person counts as
    // away and the card is not active.
    loan->num = kGimmickCharacter;
    loan->shows = 1;
    player->Fed2RosterCards[7] = loan;
    EXPECT_TRUE(player->IsInOtherFed(kGimmickCharacter));
    EXPECT_FALSE(wrestler->IsActiveNow(player->UseNow()));
    EXPECT_FALSE(player->IsInOtherFed(1046));
    rivals::UpdateOtherFeds(*player);
    EXPECT_EQ(loan->shows, 0);
    // A loan at 0 stays at 0 and keeps its slot; the update neither goes negative nor removes the
    // entry.
    rivals::UpdateOtherFeds(*player);
    EXPECT_EQ(loan->shows, 0);

    // No save is called here, so what loads is what UpdateOtherFeds stored. Slot positions survive
    // too: 7 is filled and 6 is still empty. The test's own pointer keeps the old loan alive for
    // the comparison.
    PlayerController& again = Restart();
    ASSERT_NE(again.Fed2RosterCards[7], nullptr);
    EXPECT_EQ(*again.Fed2RosterCards[7], *loan);
    EXPECT_EQ(again.Fed2RosterCards[6], nullptr);
}

TEST_F(PlayerCollection, FavouritesHaveNoRepeatsAndAreSavedOnEveryChange) {
    Favorites(*player).AddFavorite(46);
    Favorites(*player).AddFavorite(46);
    Favorites(*player).AddFavorite2(2);
    EXPECT_EQ(player->FavoriteCards, std::vector<int32_t>{46});
    EXPECT_TRUE(Favorites::IsFavorite(*player, 46));
    EXPECT_FALSE(Favorites::IsFavorite2(*player, 46));
    // Both keys are removed so that the next call has to write them again. Removing an absent id
    // from the first list stores both lists, not just its own.
    store->DeleteKey(keys::kFavorites);
    store->DeleteKey(keys::kFavorites2);
    Favorites(*player).RemoveFavorite(999);  // absent: still saved
    EXPECT_TRUE(store->HasKey(keys::kFavorites));
    EXPECT_TRUE(store->HasKey(keys::kFavorites2));
    Favorites(*player).RemoveFavorite2(2);
    PlayerController& again = Restart();
    EXPECT_EQ(again.FavoriteCards, std::vector<int32_t>{46});
    EXPECT_TRUE(again.Favorite2Cards.empty());
}

TEST_F(PlayerCollection, AwardsAreRecordedPerYearIndex) {
    EXPECT_FALSE(player->AwardExists());
    player->SetYear(2);
    // Stored under index 2, the year set just before. SetAwards also saves, since the restart
    // below finds the list without another call.
    player->SetAwards({46, 2, 130});
    EXPECT_TRUE(player->AwardExists());
    player->SetYear(3);
    EXPECT_FALSE(player->AwardExists());
    PlayerController& again = Restart();
    EXPECT_EQ(again.Awards.at(2), (std::vector<int32_t>{46, 2, 130}));
}

}  // namespace
}  // namespace model::testing
