/*
 * Checks the bookkeeping that closes a show: paying the earnings, saving the show with its card
 * ids, moving the calendar, handing out tokens and unlocks, and queueing year notices. Most tests
 * put a played show into the player's list with Played and pass it to AfterShow::FinishShow, then
 * compare the player in memory with the keys in the store. Year notices take a second step: the
 * December pay-per-view stores a pending year, and GiveYearUnlocks later takes it from the store.
 * The last test makes a write fail and expects neither the store nor the player to change.
 */
#include <gtest/gtest.h>

#include "model/session/Session.h"
#include "model/results/AfterShow.h"
#include "model/show/Show.h"
#include "model/player/FailingStore.h"
#include "model/sim/SimFixture.h"

namespace model {
namespace {

using simtest::MakeSegment;
using simtest::MakeWrestler;
using simtest::W;
using T = Segment::SegmentType;
namespace keys = after_show_keys;

class AfterShowTest : public simtest::SimFixture {
  protected:
    void SetUp() override {
        SimFixture::SetUp();
        // Fixed starting values, so that tests can name exact results, such as 10000 + 2500 =
        // 12500.
        player->SetMonth(0);
        player->SetCash(10000);
        for (int32_t id : {1, 2, 3, 4})
            wrestlers.push_back(Own(MakeWrestler(id, 20, 5)));
    }

    // A played show of the week (0 to 3) of the player's current month, stored in the show list.
    std::shared_ptr<Show> Played(int week, int32_t earnings) {
        auto show = std::make_shared<Show>();
        show->currentWeek = week;
        // Week 3 is the pay-per-view, the show that turns the month. Weeks 0 to 2 leave the
        // calendar alone.
        show->isP4V = week == 3;
        show->showEarnings = earnings;
        show->showFinished = true;
        // Only slots 2 and 4 are filled. The teams and winners are held as card pointers here;
        // their id lists are left for the bookkeeping to write.
        auto s = MakeSegment(T::MATCH, {{2, wrestlers[0]}, {4, wrestlers[1]}});
        s->team1 = {wrestlers[0]};
        s->team2 = {wrestlers[1]};
        s->winners = {wrestlers[0]};
        s->segmentWrestlerRatings = {5, 3};
        show->segments = {s};
        // The position follows from the player's calendar, so year and month must be set before
        // this call. The list grows to fit, with empty entries for weeks not played.
        const auto index = static_cast<size_t>(GlobalWeekNumber(player->Year(), player->Month(), week));
        if (player->MyShows.size() <= index)
            player->MyShows.resize(index + 1);
        player->MyShows[index] = show;
        return show;
    }

    // Plays the pay-per-view of the current month.
    void PlayMonth() { ASSERT_TRUE(AfterShow::FinishShow(*player, *Played(3, 0), *store, &catalogue, session)); }

    // Owned by the player. Index 0 is card id 1, up to index 3 with id 4.
    std::vector<W> wrestlers;
};

TEST_F(AfterShowTest, WeeklyShowPaysAndKeepsTheMonth) {
    // Cleared first, so that the true expected below can only come from FinishShow.
    session.isTVReward = false;
    ASSERT_TRUE(AfterShow::FinishShow(*player, *Played(1, 2500), *store, &catalogue, session));
    EXPECT_EQ(player->Cash(), 12500);
    EXPECT_EQ(store->GetInt("Cash"), 12500);
    EXPECT_TRUE(session.isTVReward);
    EXPECT_EQ(player->Month(), 0);
    EXPECT_EQ(player->Year(), 0);
    EXPECT_FALSE(store->GetString(player_keys::kShows).empty());
    auto& seg = *player->MyShows[1]->segments[0];
    EXPECT_EQ(seg.winnerIDs, (std::vector<int32_t>{1}));
    EXPECT_EQ(seg.team1IDs, (std::vector<int32_t>{1}));
    EXPECT_EQ(seg.team2IDs, (std::vector<int32_t>{2}));
    EXPECT_EQ(seg.cardIDs.size(), seg.cards.size());
    // The id list runs parallel to the slots: slot 2 holds wrestler 1, and an empty slot is saved
    // as 0.
    EXPECT_EQ(seg.cardIDs[2], 1);
    EXPECT_EQ(seg.cardIDs[0], 0);
}

TEST_F(AfterShowTest, LossNeverTakesCashBelowZero) {
    // 3000 - 5000 would be -2000; the balance stops at 0, and the call still succeeds.
    player->SetCash(3000);
    ASSERT_TRUE(AfterShow::FinishShow(*player, *Played(0, -5000), *store, &catalogue, session));
    EXPECT_EQ(player->Cash(), 0);
}

TEST_F(AfterShowTest, PayPerViewAdvancesTheMonth) {
    player->SetMonth(4);
    // Set beforehand to show that turning the month clears it. An ordinary month brings no token
    // and no year notice, as the checks below hold.
    session.isFedGenerated = true;
    const int32_t tokens = player->Tokens();
    PlayMonth();
    EXPECT_EQ(player->Month(), 5);
    EXPECT_EQ(store->GetInt("Month"), 5);
    EXPECT_FALSE(session.isFedGenerated);
    EXPECT_EQ(player->Tokens(), tokens);
    EXPECT_FALSE(AfterShow::IsYearUnlock(*store));
}

TEST_F(AfterShowTest, YearEnds) {
    // year and yearAfter are indexes counted from startYear, while unlockYear is a calendar year.
    // The index goes back to 0 once the calendar reaches 2000: 1980 + 19 + 1 = 2000. The gimmick
    // token depends on the index that ends being odd, not on the calendar year: 1999 gives one at
    // index 19 but none at index 18 or 4.
    struct Case {
        int32_t startYear;
        int32_t year;
        int tokens;
        int gimmicks;
        int32_t yearAfter;
        int32_t unlockYear;
    } cases[] = {
        {1980, 0, 1, 0, 1, 1981},   // December 1980
        {1980, 1, 1, 1, 2, 1982},   // December 1981: odd index, a gimmick token
        {1980, 19, 1, 1, 0, 2000},  // December 1999: the calendar starts again
        {1981, 18, 1, 0, 0, 2000},  // a game begun in 1981 ends on an even index
        {1995, 4, 1, 0, 0, 2000},   // 1995 + 5 reaches 2000
    };
    for (const Case& c : cases) {
        // Pending years pile up in the store, so the list is emptied to leave just the one from
        // this case.
        store->DeleteKey(keys::kPendingYearUnlocks);
        player->SetStartYear(c.startYear);
        player->SetYear(c.year);
        player->SetMonth(11);
        // The totals keep growing from case to case, so only the difference is compared.
        const int32_t tokens = player->Tokens();
        const int32_t gimmicks = player->Gimmicks();
        PlayMonth();
        EXPECT_EQ(player->Month(), 0) << c.startYear + c.year;
        EXPECT_EQ(player->Year(), c.yearAfter) << c.startYear + c.year;
        EXPECT_EQ(store->GetInt("Year"), c.yearAfter);
        EXPECT_EQ(player->Tokens() - tokens, c.tokens) << c.startYear + c.year;
        EXPECT_EQ(player->Gimmicks() - gimmicks, c.gimmicks) << c.startYear + c.year;
        EXPECT_EQ(AfterShow::PendingYearUnlocks(*store), (std::vector<int32_t>{c.unlockYear}));
    }
}

TEST_F(AfterShowTest, YearNoticeRowsAndGifts) {
    // completed is the number of notices already taken, and it picks the message: 0, 1 and 2 have
    // their own autofill lines, while 3 and 4 get the plain gift lines. In these rows a gimmick
    // token comes with each odd count: 1, 3 and 7.
    struct Case {
        int32_t unlockYear;
        int32_t completed;
        const char* start;
        int gimmicks;
        std::vector<int32_t> cards;
    } cases[] = {
        {1981, 0, "Your Autofill cost has increased to $1000", 0, {252, 274}},
        {1982, 1, "Your Autofill cost has increased to $2000", 1, {252, 274, 253, 275}},
        {1983, 2, "Your Autofill cost is now based on card collection total.", 0, {252, 274, 253, 275, 254, 276}},
        {1985, 3, "You have been gifted with a <color=#d29314>Token</color> and a Gimmick Token!", 1, {}},
        {1986, 4, "You have been gifted with a <color=#d29314>Token</color>!", 0, {}},
        {2000, 7, "You've completed the last year!!", 1, {}},
    };
    for (const Case& c : cases) {
        // The pending year and the counter are written straight to the store, so no December has
        // to be played for each row.
        store->SetString(keys::kPendingYearUnlocks, std::to_string(c.unlockYear));
        store->SetInt(keys::kAutofillYearsCompleted, c.completed);
        std::optional<YearNotice> shown;
        auto notice = AfterShow::GiveYearUnlocks(*player, *store, &catalogue,
                                                 [&](const YearNotice& n) { shown = n; });
        ASSERT_TRUE(notice) << c.unlockYear;
        ASSERT_TRUE(shown);
        // A reverse search limited to position 0 finds only a match at the very start, so the rest
        // of the message is left open.
        EXPECT_EQ(notice->message.rfind(c.start, 0), 0u) << notice->message;
        EXPECT_EQ(notice->tokens, 1);
        EXPECT_EQ(notice->gimmickTokens, c.gimmicks);
        // An empty list in a row means the cards are not checked, not that none are given.
        if (!c.cards.empty()) {
            EXPECT_EQ(notice->cards, c.cards);
        }
        // Taking a notice raises the counter and removes the pending year together. That is why a
        // second call finds nothing and cannot pay twice.
        EXPECT_EQ(store->GetInt(keys::kAutofillYearsCompleted), c.completed + 1);
        EXPECT_FALSE(AfterShow::IsYearUnlock(*store));
        EXPECT_FALSE(AfterShow::GiveYearUnlocks(*player, *store, &catalogue)) << "given twice";
    }
    // The list holds the cards of all years up to the given one: 1981 has two, 1982 four and 1983
    // six. It does not grow by two each year, as 1990 has 19 and not 20.
    EXPECT_EQ(AfterShow::YearUnlockCards(2000, *player).size(), 28u);
    const auto to1990 = AfterShow::YearUnlockCards(1990, *player);
    EXPECT_EQ(to1990.back(), 261);
    EXPECT_EQ(to1990.size(), 19u);
}

TEST_F(AfterShowTest, OwnedYearCardsAreNotGiftedButTheNoticeStillCounts) {
    // 252 and 274 are the two cards that 1981 gives. With both already owned the gift list is
    // empty, but the notice is still handed out and the counter still goes up.
    for (int32_t id : {252, 274}) {
        auto card = std::make_shared<FlavorBaseCard>();
        card->id = id;
        card->cardType = CardType::EVENT;
        catalogue.flavors.Add(id, card);
        player->AddCard(card);
    }
    store->SetString(keys::kPendingYearUnlocks, "1981");
    auto notice = AfterShow::GiveYearUnlocks(*player, *store, &catalogue);
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->cards.empty());
    EXPECT_EQ(store->GetInt(keys::kAutofillYearsCompleted), 1);
}

TEST_F(AfterShowTest, PendingNoticeOutlivesARestartAndASecondDecember) {
    player->SetYear(0);
    player->SetMonth(11);
    PlayMonth();
    // A restart: a new player state on the same store.
    PlayerController again;
    again.SetStore(store.get());
    again.Start();
    // The pending year is read from the store and not from a player object, so it is there after
    // the restart.
    EXPECT_EQ(AfterShow::PendingYearUnlocks(*store), (std::vector<int32_t>{1981}));
    // A whole year later, the notice still not taken.
    player->SetMonth(11);
    PlayMonth();
    EXPECT_EQ(player->Month(), 0);
    EXPECT_EQ(player->Year(), 2);
    EXPECT_EQ(AfterShow::PendingYearUnlocks(*store), (std::vector<int32_t>{1981, 1982}));
    // Each call takes one year, the oldest first, so two calls are needed and the second one
    // returns 1982.
    ASSERT_TRUE(AfterShow::GiveYearUnlocks(*player, *store, &catalogue));
    auto second = AfterShow::GiveYearUnlocks(*player, *store, &catalogue);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->unlockYear, 1982);
    EXPECT_EQ(store->GetInt(keys::kAutofillYearsCompleted), 2);
}

// An elimination match may come in with several winners still standing. One random number decides
// how many stay, and the rest are removed one by one.
TEST_F(AfterShowTest, UnfinishedEliminationSurvivors) {
    struct Case {
        float r;
        size_t left;
    } cases[] = {{0.48f, 1}, {0.88f, 2}, {0.9f, 3}};
    for (const Case& c : cases) {
        auto script = Script();
        auto show = Played(0, 0);
        auto s = MakeSegment(T::TAG3_MATCH, {});
        s->isEliminationMatch = true;
        s->winners = {wrestlers[0], wrestlers[1], wrestlers[2]};
        show->segments = {s};
        // Each removal picks the first of the winners still in.
        script->Floats({c.r});
        for (size_t in = 3; in > c.left; --in)
            script->Int(0, static_cast<int>(in), 0);
        AfterShow::SetUpSegmentID(*show);
        // Each scripted number must have been used, which proves the number of removals and not
        // just the final size.
        EXPECT_EQ(script->Remaining(), 0u) << c.r;
        EXPECT_EQ(s->winnerIDs.size(), c.left) << c.r;
        EXPECT_EQ(s->DisQualify, 0);
    }
    // Nobody left and no verdict: a time-limit draw.
    auto script = Script();
    auto show = Played(0, 0);
    show->segments[0]->isEliminationMatch = true;
    show->segments[0]->winners.clear();
    script->Floats({0.2f});
    AfterShow::SetUpSegmentID(*show);
    EXPECT_EQ(show->segments[0]->DisQualify, 1);
}

TEST_F(AfterShowTest, MerchCardOncePerAppearanceAndNothingOneBelowACeiling) {
    auto merch = simtest::MakeFlavor(700, CardType::MERCH);
    // The card is tied to wrestler id 1, which is wrestlers[0] in this fixture.
    merch->unlockRequirements.MaxOut = 1;
    catalogue.flavors.Add(700, merch);
    auto maxed = wrestlers[0];
    maxed->currentStats = Stats{40, 20, 20, 5, 40, 20, 20};
    auto show = Played(0, 0);
    // The same wrestler appears in a second segment. The check runs per appearance, so card 700 is
    // listed twice in the gift.
    auto again = MakeSegment(T::MATCH, {{2, wrestlers[0]}, {4, wrestlers[2]}});
    show->segments.push_back(again);
    std::vector<int32_t> gifted;
    AfterShow::Hooks hooks;
    // The hook receives the message and the ids, and here it adds the cards to the player itself,
    // as the ownership check further down expects.
    hooks.gift = [&](const std::string& message, const std::vector<int32_t>& cards) {
        EXPECT_EQ(message, "YOU'VE JUST UNLOCKED A MERCH CARD!");
        gifted = cards;
        for (int32_t id : cards)
            player->AddCard(catalogue.GetCard(id));
    };
    ASSERT_TRUE(AfterShow::FinishShow(*player, *show, *store, &catalogue, session, hooks));
    EXPECT_EQ(gifted, (std::vector<int32_t>{700, 700}));
    EXPECT_TRUE(player->IsOwned(700));

    // The ceiling is 20, so one point is missing. MerchUnlocks is asked directly this time,
    // without closing the show again.
    maxed->currentStats.PopBase = 19;
    EXPECT_TRUE(AfterShow::MerchUnlocks(*player, *show, catalogue).empty());
}

TEST_F(AfterShowTest, TutorialShowChecksNoAchievement) {
    session.isTutorial = true;
    // The fallback "none" makes an absent key differ from an empty value, so even a first write of
    // the key would be noticed.
    const std::string before = store->GetString(player_keys::kAchievements, "none");
    ASSERT_TRUE(AfterShow::FinishShow(*player, *Played(0, 100), *store, &catalogue, session));
    EXPECT_EQ(store->GetString(player_keys::kAchievements, "none"), before);
}

TEST_F(AfterShowTest, RefusedWriteLeavesTheWholeGameBeforeTheShow) {
    testing::FailingStore failing;
    PlayerController p;
    p.SetStore(&failing);
    p.Start();
    p.Init();
    p.SetCash(5000);
    // Month 11 with a week 3 show means the year would end as well, so the refused save also
    // covers the change of calendar.
    p.SetMonth(11);
    // A write staged earlier and not yet saved. It must not reach the store on the back of the
    // failed show either.
    p.Pending().StageInt("WorldChampion", 3);
    const auto before = failing.values;
    // Only the key of the cards is refused. The comparison of all values then shows that the
    // writes to the other keys were not kept on their own.
    failing.failingKeys = {player_keys::kCards};
    auto show = std::make_shared<Show>();
    show->currentWeek = 3;
    show->showEarnings = 800;
    p.MyShows = {show};
    bool uploaded = false;
    // The second hook stands for the upload and may run only after a successful save.
    EXPECT_FALSE(AfterShow::FinishShow(p, *show, failing, &catalogue, session, {{}, [&] { uploaded = true; }}));
    EXPECT_EQ(failing.values, before);
    EXPECT_FALSE(uploaded);
    // Memory follows the store.
    EXPECT_EQ(p.Cash(), 5000);
    EXPECT_EQ(p.Month(), 11);
}

}  // namespace
}  // namespace model
