// The first minutes of the game, pressed through headless: new game to the calendar, continue after a
// restart, new game plus, and backing out of the colours.

#include <algorithm>

#include "ShellFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/Text.h"
#include "model/menu/MainMenu.h"
#include "shell/GameContext.h"
#include "shell/screens/UIDisclaimer.h"
#include "shell/screens/UIFCSelect.h"
#include "shell/screens/UIFed.h"
#include "shell/screens/UIMain.h"
#include "shell/screens/UISchemeSelect.h"
#include "shell/screens/UIWelcome.h"
#include "shell/widgets/Dialog.h"

using namespace shell;

namespace {

class MenuFlowTest : public shelltest::ShellTest {
  protected:
    // The base set-up goes first, because Populate fills lists reached through the fixture's
    // loader and ui.
    void SetUp() override {
        ShellTest::SetUp();
        Populate();
    }
    // The federations, commissioners and schemes of the catalogue and tables.
    void Populate() {
        // Each name carries its index, so a label's text tells which card is centred.
        for (int i = 0; i < 4; ++i) {
            model::FedComItem f;
            f.NameString = "Federation " + std::to_string(i);
            f.Acronym = "F" + std::to_string(i);
            loader().federations.push_back(f);
        }
        for (int i = 0; i < 3; ++i) {
            model::FedComItem c;
            c.NameString = "Commissioner " + std::to_string(i);
            loader().commisioners.push_back(c);
        }
        // The three colour lists and the names run in parallel: one index picks a scheme from all
        // four, so they must grow together.
        for (int i = 0; i < 5; ++i) {
            ui().schemeA.push_back(engine::Color(0.1f * static_cast<float>(i), 0.2f, 0.3f, 1));
            ui().schemeB.push_back(engine::Color::white);
            ui().schemeC.push_back(engine::Color::black);
            ui().schemeNames.push_back("Scheme " + std::to_string(i));
        }
    }

    template <class T>
    T& Screen(ScreenType type) {
        // T has to be the class of the screen registered under `type`. ASSERT macros return
        // without a value and so cannot be used in a function that returns a reference.
        T* s = ui().GetScreenAs<T>(type);
        EXPECT_NE(s, nullptr);
        return *s;
    }
    ScreenType Current() { return ui().Current()->screenType; }
    // A failed ASSERT leaves only this helper, not the test that called it, so callers check the
    // resulting screen themselves. The two frames let the press take effect before they look.
    void Press(engine::Widget* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(driver.Press(w)) << w->Path();
        driver.Step(2);
    }
    // Drags a carousel one card to the left and lets it settle.
    void SwipeLeft(engine::Carousel* c) {
        // Ten moves of 40 units carry the pointer 400 to the left, one per frame, as a real drag
        // would.
        engine::Vec2 at = c->CanvasCenter();
        driver.PointerDown(at);
        driver.Step();
        for (int i = 1; i <= 10; ++i) {
            driver.PointerMove(at - engine::Vec2{static_cast<float>(i) * 40, 0});
            driver.Step();
        }
        // Held still before letting go, so that nothing is flung.
        for (int i = 0; i < 30; ++i) {
            driver.PointerMove(at - engine::Vec2{400, 0});
            driver.Step();
        }
        driver.PointerUp(at - engine::Vec2{400, 0});
        // Time for the carousel to come to rest on a card before its index is read.
        driver.Advance(1.5f);
    }
    // Keeps the store and replaces the scene, so whatever the new scene knows of the old game came
    // through the store. References to screens taken earlier are dead after this and must be
    // fetched again.
    void Restart() {
        // Destroyed first, because the assignment below builds the new scene before letting go of
        // the old one, and the two would share the root and the store.
        scene.reset();
        scene = std::make_unique<MainScene>(driver.Root(), store.get());
        scene->Player().Start();
        Populate();
    }
};

TEST_F(MenuFlowTest, ANewGameWalksFromTheMenuToTheCalendarAndContinuesAfterARestart) {
    ui().Open(ScreenType::Main);
    driver.Step();
    auto& menu = Screen<UIMain>(ScreenType::Main);
    // A fresh install cannot continue, and New needs no confirmation.
    EXPECT_FALSE(menu.continueButton->IsInteractable());
    EXPECT_FALSE(menu.newGamePlus->ActiveSelf());
    Press(menu.newGame);
    EXPECT_FALSE(menu.confirmation->ActiveSelf());
    ASSERT_EQ(Current(), ScreenType::Disclaimer);

    Press(Screen<UIDisclaimer>(ScreenType::Disclaimer).agree);
    ASSERT_EQ(Current(), ScreenType::Welcome);
    Press(Screen<UIWelcome>(ScreenType::Welcome).years[2]);
    ASSERT_EQ(Current(), ScreenType::FedSelect);
    EXPECT_EQ(player().StartYear(), 1990);
    // Both a missing key and a negative index count as no choice made.
    EXPECT_FALSE(store->HasKey("Federation") && store->GetInt("Federation", -1) >= 0);

    auto& feds = Screen<UIFCSelect>(ScreenType::FedSelect);
    // The carousel starts at card 0, so one swipe centres card 1.
    SwipeLeft(feds.scroll);
    ASSERT_EQ(feds.SelectedIndex(), 1);
    EXPECT_EQ(driver.TextOf(feds.entryName), "Federation 1");
    Press(feds.choose);
    ASSERT_TRUE(feds.verify->ActiveSelf());
    // Nothing is stored until the choice is confirmed.
    EXPECT_EQ(store->GetInt("Federation", -1), -1);
    // The last button of the dialog is the one that confirms.
    Press(feds.verify->buttons.back());
    ASSERT_EQ(Current(), ScreenType::SchemeSelect);
    EXPECT_EQ(store->GetInt("Federation", -1), 1);

    auto& schemes = Screen<UISchemeSelect>(ScreenType::SchemeSelect);
    driver.Step(2);
    SwipeLeft(schemes.scroll);
    SwipeLeft(schemes.scroll);
    ASSERT_EQ(schemes.SelectedIndex(), 2);
    // Browsing only previews.
    EXPECT_EQ(store->GetInt("ColorScheme", 9), -1);
    // The default of 9 tells a stored -1 from a missing key. Unlike the federation, the scheme is
    // stored by this press itself; confirming the dialog only moves on to the next screen.
    Press(schemes.choose);
    EXPECT_EQ(store->GetInt("ColorScheme", 9), 2);
    Press(schemes.verify->buttons.back());
    ASSERT_EQ(Current(), ScreenType::CommishSelect);

    auto& coms = Screen<UIFCSelect>(ScreenType::CommishSelect);
    driver.Step(2);
    // No swipe here, so the first card is taken. Index 0 is a real choice, distinct from the -1
    // that means none.
    ASSERT_EQ(coms.SelectedIndex(), 0);
    Press(coms.choose);
    Press(coms.verify->buttons.back());
    ASSERT_EQ(Current(), ScreenType::MainCalendar);
    EXPECT_EQ(store->GetInt("Commissioner", -1), 0);
    EXPECT_TRUE(hud().IsShown());
    for (engine::Button* b : hud().buttons)
        EXPECT_TRUE(b->interactable);

    // The store holds the keys the new game, the choices, the start of the played game (its empty
    // collections written back) and the first calendar write, and no other.
    std::vector<std::string> keys = store->Keys();
    const std::vector<std::string> expected = {
        "Cash",          "ColorScheme",    "Commissioner", "FavoriteSortOption", "FavoriteSortOptionAdjust",
        "Federation",    "IsGameStarted",  "MyAchievements", "MyAwards",         "MyCardsCount",
        "MyGimmicks",    "MyModernCards",  "StartYear",    "Tokens"};
    // Stray keys are gathered before the check so that a failure prints them all. The loop below
    // covers the other direction, keys that should be there and are not.
    std::vector<std::string> unexpected;
    for (const std::string& k : keys) {
        if (std::find(expected.begin(), expected.end(), k) == expected.end())
            unexpected.push_back(k);
    }
    for (const std::string& k : expected)
        EXPECT_TRUE(store->HasKey(k)) << k;
    EXPECT_TRUE(unexpected.empty()) << ::testing::PrintToString(unexpected);
    EXPECT_EQ(store->GetInt("Cash", 0), 10000);
    EXPECT_EQ(store->GetInt("Tokens", 0), 1);
    EXPECT_EQ(store->GetInt("StartYear", 0), 1990);

    // The federation home shows the choice.
    ui().Open(ScreenType::Fed);
    driver.Step();
    EXPECT_EQ(driver.TextOf(Screen<UIFed>(ScreenType::Fed).fedName), "Federation 1");
    EXPECT_TRUE(Screen<UIFed>(ScreenType::Fed).dudRating->ActiveSelf());

    // A restart, then Continue lands on the calendar.
    Restart();
    ui().Open(ScreenType::Main);
    driver.Step();
    auto& again = Screen<UIMain>(ScreenType::Main);
    ASSERT_TRUE(again.continueButton->IsInteractable());
    // A leftover from an earlier visit, planted so that Continue can be seen to reset it to -1.
    context().session.showID = 12;
    Press(again.continueButton);
    EXPECT_EQ(Current(), ScreenType::MainCalendar);
    EXPECT_EQ(context().session.showID, -1);
    EXPECT_EQ(player().Commissioner(), 0);
    EXPECT_EQ(player().Federation(), 1);
}

TEST_F(MenuFlowTest, NewGamePlusKeepsTheCollectionAndRestartsIn1980AtTheFederationChoice) {
    // Every value differs from what a new game would give, so the checks below can tell what was
    // reset from what was kept.
    player().SetFederation(2);
    player().SetCommissioner(1);
    player().SetColorScheme(3);
    player().SetStartYear(1985);
    player().SetYear(3);
    player().SetCash(77777);
    player().SetTokens(6);
    player().AddCard(loader().GetCard(271));
    ASSERT_TRUE(player().SaveMyCards());
    store->SetBool(model::menu::kIsGameStarted, true);
    store->SetBool(model::menu::kIsTutorialComplete, true);
    // A marker, not real achievement data: only its survival matters.
    store->SetString("MyAchievements", "kept");

    ui().Open(ScreenType::Main);
    driver.Step();
    auto& menu = Screen<UIMain>(ScreenType::Main);
    EXPECT_TRUE(menu.newGamePlus->ActiveSelf());
    Press(menu.newGame);
    ASSERT_TRUE(menu.confirmation->ActiveSelf());
    Press(menu.confirmation->buttons.back());
    // The disclaimer and the choice of year are passed over, so the start year comes from new game
    // plus itself: 1980, not the 1985 set above.
    ASSERT_EQ(Current(), ScreenType::FedSelect);
    EXPECT_EQ(player().StartYear(), 1980);
    EXPECT_EQ(player().Federation(), -1);
    EXPECT_EQ(player().Commissioner(), -1);
    EXPECT_EQ(player().ColorScheme(), -1);
    EXPECT_EQ(player().Year(), 0);
    // From here on come the things that are kept: money, tokens, cards, achievements and the
    // finished tutorial.
    EXPECT_EQ(player().Cash(), 77777);
    EXPECT_EQ(player().Tokens(), 6);
    EXPECT_TRUE(player().IsOwned(271));
    EXPECT_EQ(store->GetString("MyAchievements", ""), "kept");
    EXPECT_TRUE(store->GetBool(model::menu::kIsTutorialComplete, false));
    // The HUD's buttons wait until the commissioner is chosen.
    for (engine::Button* b : hud().buttons)
        EXPECT_FALSE(b->interactable);

    // Choosing a federation, browsing the colours and backing out keeps the stored scheme.
    auto& feds = Screen<UIFCSelect>(ScreenType::FedSelect);
    driver.Step(2);
    Press(feds.choose);
    Press(feds.verify->buttons.back());
    ASSERT_EQ(Current(), ScreenType::SchemeSelect);
    auto& schemes = Screen<UISchemeSelect>(ScreenType::SchemeSelect);
    driver.Step(2);
    // Moves the preview from the first scheme to the second without choosing it.
    SwipeLeft(schemes.scroll);
    Press(schemes.back);
    EXPECT_EQ(Current(), ScreenType::FedSelect);
    // The stored scheme is the -1 left by the reset, not the 3 from before it; the previewed index
    // 1 must not have been written.
    EXPECT_EQ(store->GetInt("ColorScheme", 9), -1);
    EXPECT_EQ(player().ColorScheme(), -1);
}

TEST_F(MenuFlowTest, TheColoursFromTheFederationHomeGoBackThereAndKeepTheSchemeUntilChosen) {
    player().SetFederation(0);
    player().SetCommissioner(0);
    player().SetColorScheme(1);
    ui().Open(ScreenType::Fed);
    driver.Step();
    // Opened from the federation home instead of the new game's chain, which decides where both
    // leaving and confirming lead.
    ui().Open(ScreenType::SchemeSelect);
    driver.Step(2);
    auto& schemes = Screen<UISchemeSelect>(ScreenType::SchemeSelect);
    // The carousel opens on the stored scheme, 1, so the single swipe below ends on 2.
    EXPECT_EQ(schemes.SelectedIndex(), 1);
    SwipeLeft(schemes.scroll);
    ASSERT_EQ(schemes.SelectedIndex(), 2);
    Press(schemes.back);
    EXPECT_EQ(Current(), ScreenType::Fed);
    EXPECT_EQ(store->GetInt("ColorScheme", 9), 1);

    // Verify with no card centred yet does nothing.
    ui().Open(ScreenType::SchemeSelect);
    // No frame has run since the screen was opened, so nothing is centred. Calling Verify directly
    // puts its own check to the test, whatever state the button is in.
    schemes.Verify();
    EXPECT_FALSE(schemes.verify->ActiveSelf());
    EXPECT_EQ(store->GetInt("ColorScheme", 9), 1);
    // These frames centre the stored scheme again, so the swipe goes from 1 to 2.
    driver.Step(2);
    SwipeLeft(schemes.scroll);
    Press(schemes.choose);
    EXPECT_EQ(store->GetInt("ColorScheme", 9), 2);
    Press(schemes.verify->buttons.back());
    // In a new game the same button leads to the commissioners; from here it returns to the
    // federation home.
    EXPECT_EQ(Current(), ScreenType::Fed);
}

TEST_F(MenuFlowTest, BuyWithNoCardCentredDoesNothing) {
    ui().Open(ScreenType::FedSelect);
    auto& feds = Screen<UIFCSelect>(ScreenType::FedSelect);
    // Read before any frame has run; -1 stands for no card.
    ASSERT_EQ(feds.SelectedIndex(), -1);
    feds.Verify();
    EXPECT_FALSE(feds.verify->ActiveSelf());
    // Called without the dialog ever being shown, so Buy has to check the index for itself: -1 is
    // no position in the list, and neither the screen nor the store may change.
    feds.Buy();
    EXPECT_EQ(Current(), ScreenType::FedSelect);
    EXPECT_EQ(store->GetInt("Federation", -1), -1);
}

}  // namespace
