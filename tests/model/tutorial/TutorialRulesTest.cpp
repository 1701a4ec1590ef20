// The tutorial's rules without a screen: where a restart resumes, the gifts given once per saved
// game, the tutorial shows, the login hint and the table checks.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "model/GameData.h"
#include "model/catalogue/DataLoader.h"
#include "model/player/PlayerController.h"
#include "model/show/Show.h"
#include "model/store/SqliteStore.h"
#include "model/tables/TableError.h"
#include "model/tables/TutorialTable.h"
#include "model/tutorial/Tutorial.h"

namespace model {
namespace {

namespace tut = tutorial;

// One in-memory store and one loaded catalogue serve each player state a test makes, so a second
// state from MakePlayer() finds what the first one saved. The states hold plain pointers to both;
// player is declared last and so is destroyed first.
class TutorialRules : public ::testing::Test {
  protected:
    void SetUp() override {
        // SQLite drops a ":memory:" database when its connection closes, so a restart is played by
        // a new PlayerController over this same store, not by opening it again.
        store = SqliteStore::Open(":memory:");
        // A fatal failure here leaves SetUp() and GoogleTest then skips the test body, so no test
        // runs on a null store.
        ASSERT_TRUE(store);
        gamedata::Load(loader);
        player = MakePlayer();
        // A new game comes before Init() here; the tests that play a restart call Init() alone,
        // because NewGame() clears what was saved.
        player->NewGame();
        player->Init();
    }

    // A player state over the same store, as after a restart of the game.
    std::unique_ptr<PlayerController> MakePlayer() {
        // The store and the catalogue are handed over before Start(). Init() is left to the
        // caller, which decides whether a new game comes first.
        auto p = std::make_unique<PlayerController>();
        p->SetStore(store.get());
        p->SetCatalogue(&loader);
        p->Start();
        return p;
    }

    std::unique_ptr<SqliteStore> store;
    DataLoader loader;
    std::unique_ptr<PlayerController> player;
};

TEST_F(TutorialRules, ResumesAtTheStepOfTheFurthestProgress) {
    struct Case {
        const char* what;
        std::vector<int32_t> owned;
        std::vector<bool> finished;  // per tutorial show, in order
        int current;
        int expect;
    };
    // The cases fix an order of precedence: card 34 gives step 34 whatever the shows say; then the
    // last finished show gives 10, 16 or 24; then card 226 gives 2; otherwise the current step
    // stays. With {226} and {false, true, false} the second show decides, so 16 is expected
    // although the first is unfinished.
    const std::vector<Case> cases = {
        {"a fresh game keeps the step it is at", {}, {}, 0, 0},
        {"nothing owned keeps a step in memory", {}, {}, 7, 7},
        {"the starting cards", {226}, {}, 0, 2},
        {"shows booked but none played", {226}, {false, false, false}, 5, 2},
        {"the first show played", {226}, {true, false, false}, 0, 10},
        {"the second show played", {226}, {true, true, false}, 0, 16},
        {"the third show played", {226}, {true, true, true}, 0, 24},
        {"the shop wrestler wins over unfinished shows", {226, 34}, {false, false, false}, 0, 34},
        {"the shop wrestler alone", {34}, {}, 3, 34},
        {"a later show finished without the earlier", {226}, {false, true, false}, 0, 16},
    };
    for (const Case& c : cases) {
        // Each case gets its own state without a store, so the cards and shows of one case can't
        // reach the next.
        PlayerController p;
        p.SetCatalogue(&loader);
        for (int32_t id : c.owned)
            p.AddCard(loader.GetCard(id));
        // One show is added per flag, in order, so the position in MyShows tells which tutorial
        // show it stands for.
        for (bool done : c.finished) {
            auto show = std::make_shared<Show>();
            show->showFinished = done;
            p.MyShows.push_back(show);
        }
        EXPECT_EQ(tut::ResumeStep(p, c.current), c.expect) << c.what;
    }
}

TEST_F(TutorialRules, ShopGiftsAreGivenOncePerSavedGame) {
    // Taking the gift is also what marks it as given: the first call returns the amount, the
    // second 0.
    EXPECT_EQ(tut::TakeShopCash(*store), tut::kShopCash);
    EXPECT_EQ(tut::TakeShopCash(*store), 0);
    // The shop check: nothing until the wrestler is bought, then the token step once.
    EXPECT_EQ(tut::CheckShop(*player, *store).advance, 0);
    player->AddCard(loader.GetCard(tut::kShopWrestler));
    // The check announces the token without spending it, since TakeShopToken() below still returns
    // the full amount.
    tut::ShopCheck first = tut::CheckShop(*player, *store);
    EXPECT_EQ(first.advance, 1);
    EXPECT_TRUE(first.giveToken);
    EXPECT_EQ(tut::TakeShopToken(*store), tut::kShopToken);
    // A restart reads the flags from the store.
    auto restarted = MakePlayer();
    restarted->Init();
    // The wrestler is added to the restarted state by hand, so the check passes the purchase and
    // its answer turns on the token flag alone.
    restarted->AddCard(loader.GetCard(tut::kShopWrestler));
    tut::ShopCheck again = tut::CheckShop(*restarted, *store);
    // An advance of 1 leads from the shop check at step 34 to the token step 35; 2 passes over it
    // to step 36, because the token was already taken.
    EXPECT_EQ(again.advance, 2);
    EXPECT_FALSE(again.giveToken);
    EXPECT_EQ(tut::TakeShopToken(*store), 0);
    EXPECT_EQ(tut::TakeShopCash(*store), 0);
    // A new game clears them.
    restarted->NewGame();
    EXPECT_EQ(tut::TakeShopCash(*store), tut::kShopCash);
}

TEST_F(TutorialRules, TutorialShowsAreCopiesOfTheTemplates) {
    const auto& templates = loader.tables.tutorial.shows;
    ASSERT_EQ(templates.size(), 3u);
    // Taken by value: templates is a reference, so a reference here would follow a changed
    // template and the comparisons below would hold even then.
    const std::vector<int32_t> before = templates[1]->segments[3]->cardIDs;
    ASSERT_TRUE(tut::SetupShows(*player, templates));
    ASSERT_EQ(player->MyShows.size(), 3u);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(player->GetWeek(n)->showTypeID, 0);
        // These two checks compare pointers, not contents. The segments must be copied as well as
        // the show, or booking a segment would write through to the template.
        EXPECT_NE(player->MyShows[size_t(n)], templates[size_t(n)]);
        EXPECT_NE(player->MyShows[size_t(n)]->segments[0], templates[size_t(n)]->segments[0]);
    }
    // Booking and playing the player's show leaves the template as it was.
    auto& played = player->MyShows[1];
    // The edits stay in memory and are not saved here, which is why the restarted state below
    // still finds this show unfinished with its first cards.
    played->segments[3]->cardIDs = {298, 12};
    played->segments[3]->isPendingSetup = false;
    played->showFinished = true;
    EXPECT_EQ(templates[1]->segments[3]->cardIDs, before);
    EXPECT_FALSE(templates[1]->showFinished);

    // The fresh shows were saved with the calendar; a new game in the same run gets fresh copies again.
    auto restarted = MakePlayer();
    restarted->Init();
    ASSERT_EQ(restarted->MyShows.size(), 3u);
    EXPECT_FALSE(restarted->MyShows[1]->showFinished);
    EXPECT_EQ(restarted->MyShows[1]->segments[3]->cardIDs, before);
    EXPECT_EQ(restarted->GetWeek(2)->showTypeID, 0);
    // The same templates are used a second time in one run, so anything the played show had left
    // in them would turn up in the new game.
    restarted->NewGame();
    restarted->Init();
    ASSERT_TRUE(tut::SetupShows(*restarted, templates));
    EXPECT_FALSE(restarted->MyShows[1]->showFinished);
    EXPECT_EQ(restarted->MyShows[1]->segments[3]->cardIDs, before);
}

TEST_F(TutorialRules, FirstGiftPutsTheTalkCardsStraightIntoTheCollection) {
    ASSERT_TRUE(tut::AddFirstCardsAtOnce(*player, loader));
    auto restarted = MakePlayer();
    restarted->Init();
    // Ownership is asked of the restarted state, not of player, so the cards must have reached the
    // store and not just the memory of the first state.
    for (int32_t id : {297, 298, 289, 292})
        EXPECT_TRUE(restarted->IsOwned(id)) << id;
    EXPECT_FALSE(restarted->IsOwned(tut::kStartingMatch));
    EXPECT_EQ(tut::FirstCards().size(), 29u);
}

TEST(TutorialSegmentEvents, PointAtTilesTheTableLeavesRoomFor) {
    using Ev = TutorialTable::CustomEvent;
    int found = 0;
    // The loop relies on the events being numbered without gaps from 0 and on Next being the last;
    // an event placed after Next would not be visited.
    for (int e = 0; e <= int(Ev::Next); ++e) {
        const auto event = Ev(e);
        const auto segment = tut::SegmentEventOf(event);
        // Checked in both directions: an event that points at a segment needs focus candidates,
        // and one that doesn't must need none.
        EXPECT_EQ(segment.has_value(), TutorialTable::FocusNeeded(event) > 0) << TutorialTable::EventName(event);
        if (!segment)
            continue;
        ++found;
        // The focus position the event writes is one the table must hold.
        EXPECT_EQ(int(segment->position) + 1, TutorialTable::FocusNeeded(event)) << TutorialTable::EventName(event);
        // The tiles the tutorial shows hold segments 0 to 4; the pointed tile is usable.
        EXPECT_TRUE(segment->segment >= 2 && segment->segment <= 4);
        // A tile that is both pointed at and locked would leave the player with no way on.
        for (int k : segment->lock)
            EXPECT_NE(k, segment->segment) << TutorialTable::EventName(event);
    }
    // Guards against a loop that passes because no event had a segment to check.
    EXPECT_EQ(found, 6);
}

TEST(TutorialLoginHint, OnlyForAPlayerNeverSignedInAndNeverUploaded) {
    struct Case {
        std::string lastAccount, account;
        bool shown;
    };
    // All four combinations of the two names: one of them being set is enough to hide the hint.
    for (const Case& c : std::vector<Case>{{"", "", true},
                                           {"g123", "", false},
                                           {"", "g123", false},
                                           {"g123", "g123", false}})
        EXPECT_EQ(tut::ShowsLoginHint(c.lastAccount, c.account), c.shown) << c.lastAccount << "/" << c.account;
    EXPECT_EQ(tut::LoginHint("Android"),
              "Please login to Google Play to save your data externally. If you choose not to use Google Play, "
              "your data is at risk of being lost.");
    EXPECT_NE(tut::LoginHint("iOS").find("login to GameCenter"), std::string::npos);
    // A platform that is neither Android nor iOS gets the GameCenter wording too.
    EXPECT_NE(tut::LoginHint("Linux").find("not to use GameCenter,"), std::string::npos);
}

// The shipped table with one step changed.
nlohmann::json ShippedTable() {
    // The build supplies the source folder, so the test doesn't depend on the working directory.
    // If the file can't be read, the text is empty and parse() throws.
    std::ifstream in(std::string(RINGSIDE_SOURCE_DIR) + "/data/tables/tutorial.json");
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

TEST(TutorialTableChecks, RefusesStepsThatBreakTheLayoutNamingTheStep) {
    // The unchanged table must pass first; otherwise a refusal below could come from something
    // other than the one change.
    ASSERT_NO_THROW(TutorialTable::Parse("tutorial.json", ShippedTable().dump()));
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> change;
        std::string expect;
    };
    // The returned function captures by value because it runs long after set() has returned, when
    // references to the parameters would dangle. Steps are indexed from 0, the same numbers the
    // messages use.
    auto set = [](int step, const char* field, nlohmann::json value) {
        return [=](nlohmann::json& t) { t["steps"][step][field] = value; };
    };
    // The message names the step whose rule is broken, not always the one changed: taking the
    // event from step 35 is reported at step 34, whose shop check needs it. Several cases guard
    // the steps ResumeStep() returns: step 9 must end on the results of show 1 because play
    // resumes at 10, and step 23 on those of show 3 because it resumes at 24.
    const std::vector<Case> cases = {
        {"a segment event begun off the show setup", set(11, "screen", "MicSpotSetup"),
         "tutorial.json: step 11: FindMicSpot points at segment tiles and must begin on the ShowSetup screen"},
        {"too few candidates for the title match", set(4, "focus", {"PopUp/Okay", "", ""}),
         "tutorial.json: step 4: FindTitleMatch needs at least 4 focus candidates"},
        {"too few candidates for a segment", set(17, "focus", {"PopUp/Okay"}),
         "tutorial.json: step 17: FindSkit needs at least 3 focus candidates"},
        {"no starting cards before step 2", set(1, "event", "None"),
         "tutorial.json: step 1: must give the starting cards"},
        {"step 10 not after the first show", set(9, "next", "ShowSetup/Show"),
         "tutorial.json: step 9: must end on the results of tutorial show 1"},
        {"a show's results one step early", set(21, "next", "ShowResults/Continue"),
         "tutorial.json: step 23: must end on the results of tutorial show 3"},
        {"step 34 not after the purchase", set(33, "next", "MainCalendar/Shop"),
         "tutorial.json: step 33: must end with the shop purchase"},
        {"no shop check at 34", set(34, "event", "None"), "tutorial.json: step 34: must check the shop purchase"},
        {"no token step after the check", set(35, "event", "None"),
         "tutorial.json: step 34: the step after the shop check must give the token"},
        {"a resume step waiting on the pop-up", set(24, "next", "PopUp/Okay"),
         "tutorial.json: step 24: is a resume step and needs a button outside the pop-up"},
        {"a skip past the last step", [](nlohmann::json& t) { t["steps"].back()["event"] = "Next"; },
         "tutorial.json: step 38: skips to a following step that does not exist"},
        {"too few steps", [](nlohmann::json& t) { t["steps"].erase(t["steps"].begin() + 30, t["steps"].end()); },
         "tutorial.json: needs more than 34 steps"},
    };
    for (const Case& c : cases) {
        // The table is read afresh for each case, so changes don't add up.
        nlohmann::json table = ShippedTable();
        c.change(table);
        try {
            // Only a TableError counts as a refusal. A table that parses reaches ADD_FAILURE(),
            // and another exception type leaves the test as a failure.
            TutorialTable::Parse("tutorial.json", table.dump());
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const TableError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace model
