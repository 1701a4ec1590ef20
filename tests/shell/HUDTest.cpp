// The HUD: money labels rewritten every frame, badges and the star rating.

#include "ShellFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/show/Show.h"
#include "shell/Style.h"

using namespace shell;
using shelltest::ShellTest;

TEST_F(ShellTest, MoneyLabelsFollowThePlayerStateEveryFrame) {
    ui().Open(ScreenType::MainCalendar);
    driver.Step();
    // The values a new player starts with, before any setter has run.
    EXPECT_EQ(hud().cashLabel->GetText(), "$ 10000");
    EXPECT_EQ(hud().tokenLabel->GetText(), "1");
    EXPECT_EQ(hud().gimmickLabel->GetText(), "1");
    player().SetCash(1234567);
    player().SetTokens(42);
    player().SetGimmicks(0);
    EXPECT_EQ(hud().cashLabel->GetText(), "$ 10000");  // until the next frame
    driver.Step();
    EXPECT_EQ(hud().cashLabel->GetText(), "$ 1234567");  // no separators
    EXPECT_EQ(hud().tokenLabel->GetText(), "42");
    EXPECT_EQ(hud().gimmickLabel->GetText(), "0");

    // Another screen's label joins; once destroyed it drops out without harm.
    auto* extra = ui().GetScreen(ScreenType::Shop)->Add<engine::Text>("ShopCash");
    // Only joins the label to the list; its text is written by the next frame.
    scene->Game().AddCashLabel(extra);
    driver.Step();
    EXPECT_EQ(extra->GetText(), "$ 1234567");
    // The label is not taken off the list by hand. The new amount below gives the next frame
    // something to write, so it has to pass over the destroyed label and still update the others.
    extra->Destroy();
    player().SetCash(5);
    driver.Step();
    EXPECT_EQ(hud().cashLabel->GetText(), "$ 5");
}

TEST_F(ShellTest, BadgesAndRatingShowOnlyWhatThereIs) {
    ui().Open(ScreenType::MainCalendar);
    EXPECT_EQ(hud().unreadInbox->GetText(), "");
    EXPECT_EQ(hud().unreadAchievements->GetText(), "");
    EXPECT_TRUE(hud().dudRating->ActiveSelf());
    EXPECT_FALSE(hud().rating->ActiveSelf());
    EXPECT_EQ(hud().inbox->sprite, hud().emptyInbox);
    EXPECT_EQ(hud().achievements->sprite, hud().emptyAchievements);
    // Remembered before anything is unread, for the comparison further down.
    const engine::Color emptyColour = hud().inbox->color;

    loader().unreadCount = 3;
    // One achievement for each side of the badge's rule: 2 of 2 and unclaimed counts, 1 of 1 but
    // claimed no longer does, and 4 of 5 does not yet. The badge therefore reads 1.
    auto done = std::make_shared<model::Achievement>();
    done->goal = 2;
    done->current = 2;
    auto claimed = std::make_shared<model::Achievement>();
    claimed->goal = 1;
    claimed->current = 1;
    claimed->claimed = true;
    auto pending = std::make_shared<model::Achievement>();
    pending->goal = 5;
    pending->current = 4;
    player().MyAchievements.Add(model::AchievementType::GotAPrice, done);
    player().MyAchievements.Add(model::AchievementType::CruiseControl, claimed);
    player().MyAchievements.Add(model::AchievementType::Workhorse, pending);
    auto show = std::make_shared<model::Show>();
    show->showRating = 80;
    // One rated show is enough to lift the average above zero and swap the dud rating for the
    // stars.
    player().MyShows = {show};

    // A hidden bar is not refreshed.
    ui().Open(ScreenType::Shop);
    // Called directly, with 3 unread messages already waiting, so the empty text shows that the
    // update itself holds back while the bar is hidden.
    hud().HUDUpdate();
    EXPECT_EQ(hud().unreadInbox->GetText(), "");

    // No frame is stepped from here to the checks: opening the screen must refresh the badges by
    // itself.
    ui().Open(ScreenType::MainCalendar);
    EXPECT_EQ(hud().unreadInbox->GetText(), "3");
    EXPECT_EQ(hud().unreadAchievements->GetText(), "1");
    EXPECT_EQ(hud().inbox->sprite, hud().fullInbox);
    EXPECT_EQ(hud().achievements->sprite, hud().fullAchievements);
    // With equal sprites the two checks above cannot tell full from empty.
    if (hud().fullInbox == hud().emptyInbox) {  // no pictures: the colour tells them apart
        EXPECT_NE(hud().inbox->color, emptyColour);
    }
    EXPECT_FALSE(hud().dudRating->ActiveSelf());
    EXPECT_TRUE(hud().rating->ActiveSelf());
    EXPECT_FLOAT_EQ(hud().rating->fillAmount, player().AverageStarRating());
    EXPECT_GT(hud().rating->fillAmount, 0);
}

TEST_F(ShellTest, TheCommissionerSetterRefreshesTheHud) {
    ui().Open(ScreenType::CommishSelect);
    loader().unreadCount = 2;
    // The count changed after the screen was opened and no frame has run since, so the 2 can only
    // come through this setter.
    player().SetCommissioner(0);
    EXPECT_EQ(hud().unreadInbox->GetText(), "2");
}

TEST_F(ShellTest, HudButtonsOpenTheirScreensUnlessDisabled) {
    ui().Open(ScreenType::MainCalendar);
    driver.Step(2);
    ASSERT_EQ(hud().buttons.size(), 2u);
    hud().Disable();
    // The result of the press is not checked, only that the screen stays the same.
    driver.Press(hud().buttons[0]);
    EXPECT_EQ(ui().Current()->screenType, ScreenType::MainCalendar);
    hud().Enable();
    ASSERT_TRUE(driver.Press(hud().buttons[0]));
    EXPECT_EQ(ui().Current()->screenType, ScreenType::Inbox);
    EXPECT_FALSE(hud().IsShown());
    // The bar is hidden on the inbox, so the calendar has to come back before the second button
    // can be pressed.
    ui().Open(ScreenType::MainCalendar);
    driver.Step(2);
    ASSERT_TRUE(driver.Press(hud().buttons[1]));
    EXPECT_EQ(ui().Current()->screenType, ScreenType::Achievements);
}
