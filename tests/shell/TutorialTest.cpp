// The first-play tutorial played headless with the game's own cards and tables: from a fresh store to
// its end by pressing each button as the pointer shows it, and resumed after restarts.

#include <cstdio>
#include <map>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/GameData.h"
#include "model/tutorial/Tutorial.h"
#include "shell/ShellFixture.h"
#include "shell/UITutorial.h"

namespace shelltest {
namespace {

namespace tut = model::tutorial;

class TutorialPlay : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        model::gamedata::Load(loader());
        player().NewGame();
        player().SetFederation(0);
        player().SetColorScheme(0);
        player().SetCommissioner(0);
        Continue();
    }

    void TearDown() override {
        if (HasFailure()) {
            for (const std::string& line : pressed)
                std::printf("pressed: %s\n", line.c_str());
        }
        engine::Time::SetTimeScale(1);
        ShellTest::TearDown();
    }

    // What the main menu's continue does once a commissioner is chosen.
    void Continue() {
        scene->Game().Init();
        ui().Open(shell::ScreenType::MainCalendar);
        driver.Step(2);
    }

    // The game closed and started again over the same saved game.
    void Restart() {
        scene.reset();
        scene = std::make_unique<shell::MainScene>(driver.Root(), store.get());
        model::gamedata::Load(loader());
        player().Start();
        Continue();
    }

    shell::UITutorial& tutorial() { return scene->Tutorial(); }
    int Index() { return context().session.index; }

    // The shown buttons of a screen, for the message of a stalled run.
    static std::string Buttons(engine::Widget* w) {
        std::string out;
        if (auto* b = dynamic_cast<engine::Button*>(w); b && b->ActiveInHierarchy())
            out += " " + b->Path() + (b->IsInteractable() ? "" : " (locked)");
        for (const auto& c : w->Children())
            out += Buttons(c.get());
        return out;
    }

    // Whether a press at the button's centre reaches it.
    bool Reaches(engine::Widget* w) {
        engine::Widget* hit = driver.Root()->Raycast(w->CanvasCenter());
        for (engine::Widget* x = hit; x; x = x->Parent())
            if (x == w)
                return true;
        return false;
    }

    // Presses what the pointer shows until the tutorial has ended or reached the step `until`,
    // noting the money at the first sight of each step (of this call). Waits (playback, pop-ups) run frames.
    void PlayUntil(int until = -1) {
        money.clear();
        int lastIndex = -1, lastPressed = -1, samePresses = 0, waited = 0;
        for (int frame = 0; frame < 20000 && context().session.isTutorial; ++frame) {
            const int index = Index();
            if (index == until)
                return;
            waited = index == lastIndex ? waited + 1 : 0;
            ASSERT_LT(waited, 1500) << "no progress at step " << index << " on " << ToName(ui().Current()->screenType)
                                    << (tutorial().PointerTarget() ? " pointing at " + tutorial().PointerTarget()->Path()
                                                                   : std::string(" pointing nowhere"))
                                    << "; usable:" << Buttons(ui().Current());
            if (!money.count(index))
                money[index] = {player().Cash(), player().Tokens()};
            engine::Button* target = tutorial().PointerTarget();
            lastIndex = index;
            if (!target || !Reaches(target)) {
                driver.Step(1, 0.25f);
                continue;
            }
            samePresses = index == lastPressed ? samePresses + 1 : 0;
            lastPressed = index;
            ASSERT_LT(samePresses, 40) << "stuck at step " << index << " on " << target->Path();
            pressed.push_back(std::to_string(index) + " " + target->Path());
            driver.PressAt(target->CanvasCenter());
            // A player's pace: what the press started settles before the next look.
            driver.Advance(0.4f);
        }
        ASSERT_FALSE(context().session.isTutorial) << "never ended; at step " << Index();
    }

    std::map<int, std::pair<int32_t, int32_t>> money;
    std::vector<std::string> pressed;
};

TEST_F(TutorialPlay, AFreshGamePlaysToTheEndWithEveryGiftOnce) {
    ASSERT_TRUE(context().session.isTutorial);
    EXPECT_EQ(Index(), 0);
    EXPECT_TRUE(popUp().ActiveSelf());
    const int32_t tokens = player().Tokens();
    PlayUntil();
    for (const std::string& line : tutorial().screenMismatches)
        ADD_FAILURE() << line;
    EXPECT_TRUE(store->GetBool(model::player_keys::kIsTutorialComplete));
    // Every step was reached but the token-check step the purchase skips.
    for (int step = 0; step < static_cast<int>(loader().tables.tutorial.steps.size()); ++step) {
        if (step != 34) {
            EXPECT_TRUE(money.count(step)) << "step " << step << " never began";
        }
    }
    // The gifts: the starting cards, the talk cards and the manager, the shop's cash and the token.
    for (int32_t id : tut::FirstCards())
        EXPECT_TRUE(player().IsOwned(id)) << id;
    for (int32_t id : {297, 298, 289, 292, 251, tut::kShopWrestler})
        EXPECT_TRUE(player().IsOwned(id)) << id;
    EXPECT_EQ(money[27].first - money[26].first, tut::kShopCash);
    EXPECT_EQ(money[35].second - money[33].second, tut::kShopToken);
    EXPECT_EQ(player().Tokens(), tokens + tut::kShopToken);
    // Three shows played, none of them the table's own.
    ASSERT_GE(player().MyShows.size(), 3u);
    for (size_t n = 0; n < 3; ++n) {
        EXPECT_TRUE(player().MyShows[n]->showFinished) << n;
        EXPECT_FALSE(loader().tables.tutorial.shows[n]->showFinished) << n;
    }
    // The end: the pointer gone, the login hint for a player never signed in.
    EXPECT_FALSE(tutorial().focus->ActiveSelf());
    EXPECT_TRUE(popUp().ActiveSelf());
    EXPECT_NE(popUp().message->PlainText().find("to save your data externally"), std::string::npos);
}

TEST_F(TutorialPlay, RestartsResumeAtTheirStepAndGiveNoGiftTwice) {
    const int32_t tokens = player().Tokens();
    struct Case {
        int stopAt, resumeAt;
    };
    // Each restart comes a few steps after the progress it resumes from.
    const Case cases[] = {{5, 2}, {12, 10}, {20, 16}, {30, 24}, {36, 34}};
    int32_t cashAtStop = 0;
    for (const Case& c : cases) {
        PlayUntil(c.stopAt);
        if (c.resumeAt == 34) {
            // The purchase's token came with step 35, before the restart.
            EXPECT_EQ(player().Tokens(), tokens + tut::kShopToken);
        }
        cashAtStop = player().Cash();
        Restart();
        EXPECT_TRUE(context().session.isTutorial);
        EXPECT_EQ(Index(), c.resumeAt) << "stopped at " << c.stopAt;
        // A resumed step shows no text and runs no event.
        EXPECT_FALSE(popUp().ActiveSelf()) << c.resumeAt;
        EXPECT_EQ(player().Cash(), cashAtStop);
        if (c.resumeAt == 24) {
            // The shop's cash came at step 27 before the restart: the replay gives none.
            PlayUntil(28);
            EXPECT_EQ(money[27].first, money[26].first);
        }
    }
    PlayUntil();
    for (const std::string& line : tutorial().screenMismatches)
        ADD_FAILURE() << line;
    EXPECT_TRUE(store->GetBool(model::player_keys::kIsTutorialComplete));
    EXPECT_EQ(player().Tokens(), tokens + tut::kShopToken);
    EXPECT_TRUE(store->GetBool(tut::kIsShopCash));
    EXPECT_TRUE(store->GetBool(tut::kIsShopToken));
    // Each tutorial show was played once, into its own week.
    ASSERT_GE(player().MyShows.size(), 3u);
    for (size_t n = 0; n < 3; ++n)
        EXPECT_TRUE(player().MyShows[n] && player().MyShows[n]->showFinished) << n;
    // A complete tutorial stays ended after a restart.
    Restart();
    EXPECT_FALSE(context().session.isTutorial);
    EXPECT_FALSE(tutorial().focus->ActiveSelf());
}

TEST_F(TutorialPlay, EveryButtonTheTableNamesLivesOnAScreenOfTheGame) {
    const auto& table = loader().tables.tutorial;
    auto check = [](const std::string& name, const std::string& where) {
        if (name.empty())
            return;
        const std::string screen = name.substr(0, name.find('/'));
        EXPECT_TRUE(screen == "HUD" || shell::ScreenTypeFromName(screen)) << where << ": " << name;
        EXPECT_NE(name.find('/'), std::string::npos) << where << ": " << name;
    };
    for (const std::string& name : table.focusBefore.buttons)
        check(name, "focusBefore");
    for (size_t k = 0; k < table.steps.size(); ++k) {
        const std::string where = "step " + std::to_string(k);
        check(table.steps[k].next, where);
        for (const std::string& name : table.steps[k].disable)
            check(name, where);
        for (const std::string& name : table.focuses[k].buttons)
            check(name, where);
        if (!table.steps[k].screen.empty()) {
            EXPECT_TRUE(shell::ScreenTypeFromName(table.steps[k].screen)) << where;
        }
    }
    // The buttons of screens made once are there to be found.
    for (const char* name : {"PopUp/Okay", "MainCalendar/Week0/Week", "MainCalendar/Collection", "MainCalendar/Shop",
                             "ShowSetup/VenueButton", "ShowSetup/Show", "CardView/SelectCard", "MatchSetup/Slot4/Pick",
                             "ShowResults/Continue", "Shop/BuyButton", "Shop/CardBuy/Yes", "Shop/Back", "Fed/Back",
                             "HUD/AchievementsButton"}) {
        EXPECT_NE(tutorial().Resolve(name), nullptr) << name;
    }
    EXPECT_EQ(tutorial().Resolve("Shop"), nullptr);
    EXPECT_EQ(tutorial().Resolve("Nowhere/Back"), nullptr);
}

TEST_F(TutorialPlay, APauseStepHaltsTimeUntilItsButtonIsPressed) {
    // Step 3 (the show setup's first text) made a Pause step.
    auto& steps = loader().tables.tutorial.steps;
    steps[3].cevent = model::TutorialTable::CustomEvent::Pause;
    scene->Game().Init();
    PlayUntil(3);
    EXPECT_EQ(engine::Time::TimeScale(), 0.f);
    ASSERT_TRUE(popUp().ActiveSelf());
    // Timed animations wait while it lasts.
    const double before = engine::Time::Now();
    driver.Advance(1);
    EXPECT_EQ(engine::Time::Now(), before);
    ASSERT_TRUE(driver.Press(popUp().okay));
    EXPECT_EQ(Index(), 4);
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);
}

TEST_F(TutorialPlay, ThePlayerOnceUploadedGetsNoLoginHintAtTheEnd) {
    store->SetString("LastAccount", "g42");
    // Straight to the last step.
    popUp().Hide();
    const int last = static_cast<int>(loader().tables.tutorial.steps.size()) - 1;
    context().session.index = last - 1;
    tutorial().Next();
    ASSERT_EQ(Index(), last);
    ASSERT_TRUE(popUp().ActiveSelf());
    ASSERT_TRUE(driver.Press(popUp().okay));
    EXPECT_FALSE(context().session.isTutorial);
    EXPECT_TRUE(store->GetBool(model::player_keys::kIsTutorialComplete));
    EXPECT_FALSE(popUp().ActiveSelf());
}

}  // namespace
}  // namespace shelltest
