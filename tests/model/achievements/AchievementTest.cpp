/*
 * Checks how achievement progress is counted from owned cards, stored flags, played shows and
 * single steps, and how it survives saving and loading. Most tests put an achievement in the
 * player's map, run one of the AchievementProgress checks on it and read its current value back.
 * CheckBased looks at the collection and the store, while CheckPlayer looks at the shows and the
 * player's wrestlers. The loading test follows the longer path from the catalogue through the
 * player's map to the store and back.
 */
#include <string>

#include "model/progress/AchievementProgress.h"
#include "model/records/HistoryFixture.h"
#include "model/store/KeyValueStore.h"

namespace model::recordtest {
namespace {

using T = AchievementType;

// Give writes to the player's map and InFile to the catalogue; keeping the two apart lets the
// loading test change the file while the player holds progress.
class AchievementTest : public HistoryFixture {
  protected:
    // The player's entry of an achievement with a goal.
    std::shared_ptr<Achievement> Give(T type, int32_t goal, int32_t current = 0) {
        // A second Give for the same type replaces the first entry, so progress does not leak from
        // one expectation to the next. The returned object is the one in the map, and tests set
        // its claimed flag through it.
        auto a = std::make_shared<Achievement>();
        a->id = static_cast<int32_t>(type);
        a->type = type;
        a->goal = goal;
        a->current = current;
        player->MyAchievements.Set(type, a);
        return a;
    }

    // Adds an achievement to the catalogue (the file).
    void InFile(T type, int32_t goal) {
        // Calling this again for a type puts a new object with the new goal in the catalogue,
        // which is how a test raises or lowers a goal.
        auto a = std::make_shared<Achievement>();
        a->id = static_cast<int32_t>(type);
        a->type = type;
        a->name = ToName(type);
        a->goal = goal;
        a->reward = 100;
        catalogue.achievements.Set(type, a);
    }

    // The class C and the cardType are given separately and have to agree, since the type is not
    // derived from the class.
    template <class C>
    void OwnCard(int32_t id, CardType type) {
        auto c = std::make_shared<C>();
        c->id = id;
        c->stringID = std::to_string(id);
        c->cardType = type;
        player->AddCard(c);
    }

    // The goal of 100 is far above the counts in these tests, so an achievement does not complete
    // early and the full count can be read.
    int32_t Based(T type, int32_t goal = 100) {
        auto a = Give(type, goal);
        AchievementProgress::CheckBased(*a, *player, store.get());
        return a->current;
    }

    // A starting current stands for an earlier best or a running streak, which shows whether a
    // check adds, replaces, keeps or resets.
    int32_t AfterShow(T type, int32_t goal = 100, int32_t current = 0) {
        auto a = Give(type, goal, current);
        AchievementProgress::CheckPlayer(*a, *player);
        return a->current;
    }
};

TEST_F(AchievementTest, CollectionRules) {
    EXPECT_EQ(Based(T::GotAPrice), 0);
    EXPECT_EQ(Based(T::RaiseStakes), 0);
    catalogue.wrestlers.Add(34, MakeWrestler(34));
    Own(34);
    OwnCard<MatchBaseCard>(226, CardType::MATCH);
    EXPECT_EQ(Based(T::GotAPrice), 1);
    // Match card 226 alone is not enough; the value turns to 1 once 227 is owned as well.
    EXPECT_EQ(Based(T::RaiseStakes), 0);
    OwnCard<MatchBaseCard>(227, CardType::MATCH);
    OwnCard<MicSpotBaseCard>(300, CardType::MIC_SPOT);
    OwnCard<SkitBaseCard>(310, CardType::SKIT);
    OwnCard<SkitBaseCard>(311, CardType::SKIT);
    EXPECT_EQ(Based(T::RaiseStakes), 1);
    // These count owned cards by type: matches 226 and 227, mic spot 300, skits 310 and 311.
    EXPECT_EQ(Based(T::Match2), 2);
    EXPECT_EQ(Based(T::MicSpot1), 1);
    EXPECT_EQ(Based(T::Skit2), 2);

    // Promotion families by printed and highest status.
    auto set = [&](int32_t id, Status printed, Status highest) {
        auto w = Own(id);
        w->characterStatus = printed;
        w->maxCharacterStatus = highest;
    };
    set(11, Status::Midcard, Status::Main_Eventer);       // above Upper_Midcard
    set(12, Status::Upper_Midcard, Status::Legendary);    // above both
    set(13, Status::Main_Eventer, Status::Main_Eventer);  // not promoted
    set(14, Status::Opener, Status::Upper_Midcard);       // promoted, not above
    catalogue.wrestlers.Add(9001, MakeWrestler(9001));
    set(9001, Status::Jobber, Status::Legendary);
    // Wrestler 34 is still owned from the first part. Equal statuses make it unpromoted, so it
    // adds nothing to the counts below.
    Own(34)->maxCharacterStatus = Own(34)->characterStatus;
    // TitleScene counts 11, 12 and 9001, promoted to above Upper_Midcard; Legends counts 12 and
    // 9001; PowerPlant counts the four promoted ones, 14 included; RagsToRiches counts 9001, which
    // rose from Jobber to Legendary.
    EXPECT_EQ(Based(T::TitleScene), 3);
    EXPECT_EQ(Based(T::Legends), 2);
    EXPECT_EQ(Based(T::PowerPlant), 4);
    EXPECT_EQ(Based(T::RagsToRiches), 1);
    // Achievements counted by other triggers are left alone.
    EXPECT_EQ(Based(T::Freshmaker), 0);
    EXPECT_EQ(Based(T::Medic), 0);
}

TEST_F(AchievementTest, BoughtSlotFlags) {
    store->SetBool("AddSegment01", true);
    store->SetBool("AddSegment33", true);
    store->SetBool("AddSegment30", true);  // week 0 is not a bought slot
    store->SetBool("AddSegment34", true);
    store->SetBool("AddMerchTable0", true);
    store->SetBool("AddMerchTable3", true);
    store->SetBool("AddMerchTable4", true);
    // Four segment flags are set but two count, and three merchandise flags also give two, so a
    // set flag adds nothing when its numbers lie outside the counted range.
    EXPECT_EQ(Based(T::StackedCard), 2);
    EXPECT_EQ(Based(T::Bestseller), 2);
}

TEST_F(AchievementTest, CompleteOrClaimedAchievementsNoLongerChange) {
    auto a = Give(T::Match1, 1, 1);
    OwnCard<MatchBaseCard>(226, CardType::MATCH);
    OwnCard<MatchBaseCard>(227, CardType::MATCH);
    // Two match cards are owned, yet the entry already stands at 1 of 1, so the check leaves it
    // there.
    AchievementProgress::CheckBased(*a, *player, store.get());
    EXPECT_EQ(a->current, 1);
    // At 0 of 5 this one is far from complete; the claimed flag alone stops the check.
    auto claimed = Give(T::Match2, 5, 0);
    claimed->claimed = true;
    AchievementProgress::CheckBased(*claimed, *player, store.get());
    EXPECT_EQ(claimed->current, 0);
    // A step is counted whatever the state.
    a->AddProgress();
    claimed->AddProgress();
    // AddProgress has no cap at the goal: 1 of 1 becomes 2.
    EXPECT_EQ(a->current, 2);
    EXPECT_EQ(claimed->current, 1);
}

TEST_F(AchievementTest, WorldTitleRunResetsOnALoss) {
    // Wrestler 2 wins the first world title match and loses the second to 12, so the run of 3
    // falls to 0.
    Add(MakeShow({TitleMatch(Title::WORLD, {2}, {11}, {2}), TitleMatch(Title::WORLD, {2}, {12}, {12})}));
    EXPECT_EQ(AfterShow(T::FightingChampion, 10, 3), 0);
    player->MyShows.back() = MakeShow(
        {TitleMatch(Title::WORLD, {2}, {11}, {2}), TitleMatch(Title::TAG, {8, 27}, {11, 12}, {11, 12})});
    // The tag title match is lost by 8 and 27 in the same show, but the world title match is won
    // by 2, so the run still goes from 3 to 4.
    EXPECT_EQ(AfterShow(T::IronGrip, 10, 3), 4);
}

TEST_F(AchievementTest, RatingsOfTheLastShow) {
    Add(MakeShow({Talk(Type::MIC_SPOT, {11}, 29.0f), Talk(Type::SKIT, {12}, 21.0f),
                  Played(Type::MATCH, {11}, {12}, {11}, 20.9f),
                  Played(Type::BATTLE_ROYAL_10, {11, 12}, {}, {11}, 37.0f)}));
    // Ratings turn into whole grades: 29.0 gives 4 and 21.0 gives 3, while 20.9 gives 2.
    EXPECT_EQ(AfterShow(T::MasterOnTheMic), 4);
    EXPECT_EQ(AfterShow(T::MasterOnTheMic, 100, 5), 5);  // the best so far stays
    EXPECT_EQ(AfterShow(T::UnforgetableSkit), 3);
    EXPECT_EQ(AfterShow(T::MatchOfTheCentury), 2);  // battle royals do not count
    EXPECT_EQ(AfterShow(T::Booking101), 0);         // one segment at 20.9
    player->MyShows.back() =
        MakeShow({Talk(Type::MIC_SPOT, {11}, 21.0f), Played(Type::MATCH, {11}, {12}, {11}, 40.0f)});
    // With both segments at 21.0 or more the show adds one step, from 2 to 3.
    EXPECT_EQ(AfterShow(T::Booking101, 10, 2), 3);
    player->MyShows.back() = MakeShow({});
    EXPECT_EQ(AfterShow(T::Booking101), 1);  // a show without segments counts

    auto ppv = MakeShow({});
    ppv->isP4V = true;
    ppv->showRating = 37.0f;
    player->MyShows.back() = ppv;
    EXPECT_EQ(AfterShow(T::Starcade), 1);
    // The list holds this same object, so changing the rating here changes the player's last show.
    // 37.0 is enough and 36.9 is not.
    ppv->showRating = 36.9f;
    EXPECT_EQ(AfterShow(T::Starcade), 0);
}

TEST_F(AchievementTest, InjuriesOfTheLastShowAndOfTheCollection) {
    auto s = Played(Type::TAG_MATCH, {11, 12}, {13, 14}, {11, 12});
    s->team1Injured = {true, false};
    s->team2Injured = {true, true};
    Add(MakeShow({s, Played(Type::MATCH3, {11}, {12}, {11}, 0.0f, {13})}));
    // The third team's injury is set through the stored show, as the segment was built inline.
    player->MyShows.back()->segments[1]->team3Injured = {true};
    // The show has 1 + 2 + 1 = 4 injured. Medic adds them to the 5 it had, giving 9, while
    // BodyCount takes the show's own number, 4, even though 5 was higher.
    EXPECT_EQ(AfterShow(T::Medic, 100, 5), 9);
    EXPECT_EQ(AfterShow(T::BodyCount, 100, 5), 4);

    Own(11)->injureCount = 3;
    Own(12)->injureCount = 7;
    Own(13)->injureCount = 9;
    // The highest injureCount wins: 9 from wrestler 13. With a goal of 5 the walk ends at 12,
    // whose 7 already reaches it, and a previous best of 12 is not lowered.
    EXPECT_EQ(AfterShow(T::InjuryProne, 100, 4), 9);
    EXPECT_EQ(AfterShow(T::InjuryProne, 5, 4), 7);  // stops once the goal is reached
    EXPECT_EQ(AfterShow(T::InjuryProne, 100, 12), 12);
}

TEST_F(AchievementTest, PayPerViewRunCountsBackFromTheNewest) {
    for (float rating : {30.0f, 31.0f, 28.0f, 35.0f}) {
        for (int week = 0; week < 3; ++week)
            Add(MakeShow({}));
        auto ppv = MakeShow({});
        ppv->isP4V = true;
        ppv->showRating = rating;
        Add(ppv);
    }
    // The pay-per-views sit at indexes 3, 7, 11 and 15. Going back, 35 counts and the 28 at index
    // 11 ends the run.
    EXPECT_EQ(AfterShow(T::CruiseControl), 1);
    player->MyShows[11]->showRating = 29.0f;
    // With index 11 at 29.0 nothing breaks the run, so all four count.
    EXPECT_EQ(AfterShow(T::CruiseControl), 4);
    // Only the last 48 entries are looked at.
    for (int i = 0; i < 48; ++i)
        Add(MakeShow({}));
    // The 48 plain shows fill the window and push the four pay-per-views out of it.
    EXPECT_EQ(AfterShow(T::CruiseControl), 0);
}

TEST_F(AchievementTest, YearEndChecks) {
    auto w = Own(11);
    Own(12);
    // Year 0 ended: 48 shows; 11 is in all but the unfinished one, 12 misses one.
    for (int i = 0; i < 48; ++i) {
        const bool gap = i == 20;
        Add(MakeShow({Played(Type::MATCH, {11}, {gap ? 13 : 12}, {11})}));
    }
    // An unfinished show must not count against wrestler 11, who is missing from it once its
    // segments are gone.
    player->MyShows[30]->showFinished = false;
    player->MyShows[30]->segments.clear();
    // Year 1 makes the shows at indexes 0 to 47 the year that has just ended.
    player->SetYear(1);
    EXPECT_EQ(AfterShow(T::Workhorse, 10, 2), 3);
    EXPECT_EQ(AfterShow(T::Completionist, 20, 0), 1);
    // A finished show without segments fails every wrestler.
    player->MyShows[5]->segments.clear();
    EXPECT_EQ(AfterShow(T::Workhorse, 10, 2), 2);
    // In year 0 no year has ended yet, so the count has to stay put.
    player->SetYear(0);
    EXPECT_EQ(AfterShow(T::Workhorse, 10, 2), 2);
    (void)w;
}

TEST_F(AchievementTest, PlayerOperationsAndUnclaimedCount) {
    // An achievement is counted here when it is complete and not claimed. ShakeUp1 is complete but
    // claimed, and the other two start incomplete.
    EXPECT_EQ(AchievementProgress::NotClaimed(*player), 0);
    Give(T::Freshmaker, 2);
    Give(T::ShakeUp1, 1, 1)->claimed = true;
    Give(T::GotAPrice, 1);
    AchievementProgress(*player).CheckProgressAchievement(T::Freshmaker);
    AchievementProgress(*player).CheckProgressAchievement(T::ShakeUp2);  // not held: nothing
    // Freshmaker stands at 1 of 2 after one step; the second step completes it.
    EXPECT_EQ(AchievementProgress::NotClaimed(*player), 0);
    AchievementProgress(*player).CheckProgressAchievement(T::Freshmaker);
    EXPECT_EQ(AchievementProgress::NotClaimed(*player), 1);
    catalogue.wrestlers.Add(34, MakeWrestler(34));
    Own(34);
    AchievementProgress(*player).CheckBasedAchievement(T::GotAPrice);
    EXPECT_EQ(AchievementProgress::NotClaimed(*player), 2);
    AchievementProgress(*player).CheckPlayerAchievement(T::Medic);  // not held: nothing
    EXPECT_FALSE(player->MyAchievements.Contains(T::Medic));
}

TEST_F(AchievementTest, LoadingKeepsProgressTakesTheFileAndNeverSharesTheCatalogueObject) {
    InFile(T::GotAPrice, 1);
    InFile(T::Freshmaker, 5);
    InFile(T::Match1, 3);
    player->LoadMyAchievements();
    ASSERT_EQ(player->MyAchievements.Size(), 3u);
    auto fresh = player->MyAchievements.Get(T::Freshmaker);
    EXPECT_NE(fresh, catalogue.achievements.Get(T::Freshmaker));
    for (int i = 0; i < 4; ++i)
        AchievementProgress(*player).CheckProgressAchievement(T::Freshmaker);
    EXPECT_EQ(catalogue.achievements.Get(T::Freshmaker)->current, 0);
    // Saved with Freshmaker at 4, the progress the later loads have to keep.
    ASSERT_TRUE(player->SaveMyAchievements());

    // The file raises one goal, lowers another, drops one and adds one whose check runs at once.
    InFile(T::Freshmaker, 10);
    catalogue.achievements.Remove(T::Match1);
    InFile(T::RaiseStakes, 1);
    OwnCard<MatchBaseCard>(226, CardType::MATCH);
    OwnCard<MatchBaseCard>(227, CardType::MATCH);
    player->LoadMyAchievements();
    EXPECT_FALSE(player->MyAchievements.Contains(T::Match1));
    EXPECT_EQ(player->MyAchievements.Get(T::Freshmaker)->current, 4);
    EXPECT_FALSE(player->MyAchievements.Get(T::Freshmaker)->IsComplete());
    EXPECT_EQ(player->MyAchievements.Get(T::RaiseStakes)->current, 1);
    InFile(T::Freshmaker, 3);
    // The goal drops to 3 while progress is 4, so the achievement is complete straight after
    // loading.
    player->LoadMyAchievements();
    EXPECT_TRUE(player->MyAchievements.Get(T::Freshmaker)->IsComplete());

    // A new game in the same run starts every achievement from zero.
    player->NewGame();
    // Loading after NewGame must not bring back the 4 saved earlier.
    player->LoadMyAchievements();
    EXPECT_EQ(player->MyAchievements.Get(T::Freshmaker)->current, 0);
    EXPECT_EQ(AchievementProgress::NotClaimed(*player), 0);
}

}  // namespace
}  // namespace model::recordtest
