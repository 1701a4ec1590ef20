// The calendar screen: finished and future weeks, the month arrows, December's awards, the ratings
// board's prize through the pop-up; the programme preview.

#include <gtest/gtest.h>

#include "BookingScene.h"
#include "booking/UICalendar.h"
#include "booking/UIShowPreview.h"
#include "cards/UICards.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/booking/ShowBooking.h"
#include "show/UIAwards.h"

using namespace shell;
using bookingtest::BookingScene;

namespace {

class CalendarScreen : public BookingScene {
  protected:
    UICalendar& calendar() { return *ui().GetScreenAs<UICalendar>(ScreenType::MainCalendar); }

    // January with a programme and its four shows played; tile 0's show had the given results.
    void PlayJanuary(int32_t earnings) {
        ASSERT_TRUE(model::booking::SelectProgramme(context(), 0));
        for (int w = 0; w < 4; ++w) {
            auto show = player().GetWeek(w)->GenerateShow(context().BookingNow());
            show->showFinished = true;
            show->showEarnings = earnings;
            show->showRating = 30;
            auto last = show->segments.back();
            last->winnerIDs = {7};
            last->DisQualify = 4;  // a double count-out: the match before gives the winners
            show->segments[show->segments.size() - 3]->winnerIDs = {3, 5};
            model::booking::PlaceShow(player().MyShows, w, show);
        }
    }
};

}  // namespace

TEST_F(CalendarScreen, FinishedWeeksShowTheirEarningsWinnersAndStars) {
    PlayJanuary(-340);
    ui().Open(ScreenType::MainCalendar);
    UIWeek& tile = *calendar().weeks[0];
    EXPECT_EQ(tile.showEarnings->GetText(), "Earned: <color=#ff0000>-$340</color>");
    EXPECT_TRUE(tile.showEarnings->ActiveSelf());
    EXPECT_TRUE(tile.stars->ActiveSelf());
    EXPECT_FLOAT_EQ(tile.showRating->sizeDelta.x / tile.stars->sizeDelta.x, 0.8f);
    EXPECT_NE(tile.showName->GetText().find("BIG WINNERS!"), std::string::npos);
    EXPECT_TRUE(tile.heads[0]->ActiveSelf());
    EXPECT_TRUE(tile.heads[1]->ActiveSelf());
    EXPECT_FALSE(tile.heads[2]->ActiveSelf());

    // A finished week opens its results.
    ASSERT_TRUE(driver.Press(tile.weekButton));
    EXPECT_EQ(ui().Current()->screenType, ScreenType::ShowResults);
    EXPECT_EQ(context().session.week->showID, 0);
}

TEST_F(CalendarScreen, TheArrowsMoveTheStoredMonthAndLockMonthsAhead) {
    PlayJanuary(500);
    ui().Open(ScreenType::MainCalendar);
    ASSERT_TRUE(driver.Press(calendar().forward));
    EXPECT_EQ(store->GetInt("Month", -1), 1);
    EXPECT_EQ(calendar().month->GetText(), "FEBRUARY");
    // February follows January's last show: every tile opens the programme choice.
    for (UIWeek* tile : calendar().weeks)
        EXPECT_TRUE(tile->weekButton->interactable);
    ASSERT_TRUE(driver.Press(calendar().forward));
    for (UIWeek* tile : calendar().weeks) {
        EXPECT_FALSE(tile->weekButton->interactable);
        EXPECT_EQ(tile->showName->GetText(), "\nLOCKED!");
        EXPECT_TRUE(tile->locked->ActiveSelf());
    }
    ASSERT_TRUE(driver.Press(calendar().backward));
    ASSERT_TRUE(driver.Press(calendar().backward));
    ASSERT_TRUE(driver.Press(calendar().backward));
    // Before January of the first year lies December 1999.
    EXPECT_EQ(store->GetInt("Month", -1), 11);
    EXPECT_EQ(store->GetInt("Year", -1), 19);
    EXPECT_EQ(calendar().year->GetText(), "Year 20");
}

TEST_F(CalendarScreen, DecembersPayPerViewAsksForTheAwardsFirst) {
    player().SetMonth(11);
    ASSERT_TRUE(model::booking::SelectProgramme(context(), 0));
    for (int w = 0; w < 3; ++w) {
        auto show = player().GetWeek(w)->GenerateShow(context().BookingNow());
        show->showFinished = true;
        model::booking::PlaceShow(player().MyShows, player().GetWeek(w)->showID, show);
    }
    ui().Open(ScreenType::MainCalendar);
    ASSERT_TRUE(driver.Press(calendar().weeks[3]->weekButton));
    EXPECT_EQ(ui().Current()->screenType, ScreenType::Awards);
    EXPECT_TRUE(popUp().ActiveSelf());
    EXPECT_NE(popUp().message->GetText().find("final week of December"), std::string::npos);

    popUp().Hide();
    // Without a result in the year: men first (1), the tag winner is his own best partner, so the tag
    // award is left open; the first woman (2) is the woman of the year.
    auto* awards = ui().GetScreenAs<UIAwards>(ScreenType::Awards);
    ASSERT_NE(awards, nullptr);
    EXPECT_EQ(awards->AwardHolders(), (std::array<int32_t, 6>{1, 0, 1, 1, 1, 2}));
    EXPECT_EQ(driver.TextOf(awards->texts[1]), "Select");
    EXPECT_EQ(driver.TextOf(awards->texts[5]), "Wrestler 2");
    EXPECT_FALSE(awards->giveAwardsButton->IsInteractable());

    // The player picks wrestler 5 for the tag award on the collection screen.
    ASSERT_TRUE(driver.Press(awards->slotButtons[1]));
    auto* cards = ui().GetScreenAs<UICards>(ScreenType::CardView);
    ASSERT_EQ(ui().Current()->screenType, ScreenType::CardView);
    cards->SwitchToSelected(5);
    driver.Advance(0.5f);
    ASSERT_TRUE(driver.Press(cards->selectCard));
    EXPECT_EQ(ui().Current()->screenType, ScreenType::Awards);
    EXPECT_EQ(awards->AwardHolders(), (std::array<int32_t, 6>{1, 5, 1, 1, 1, 2}));
    EXPECT_EQ(driver.TextOf(awards->texts[1]), "Wrestler 5");
    ASSERT_TRUE(awards->giveAwardsButton->IsInteractable());
    // Giving the partner award to the tag winner would empty the tag award again.
    awards->SelectAward(2, loader().GetCard(5));
    EXPECT_EQ(awards->AwardHolders()[1], 0);
    EXPECT_FALSE(awards->giveAwardsButton->IsInteractable());
    awards->SelectAward(2, loader().GetCard(7));
    awards->SelectAward(1, loader().GetCard(5));

    ASSERT_TRUE(driver.Press(awards->giveAwardsButton));
    EXPECT_EQ(ui().Current()->screenType, ScreenType::MainCalendar);
    EXPECT_EQ(player().Awards.at(player().Year()), (std::vector<int32_t>{1, 5, 7, 1, 1, 2}));
    ASSERT_TRUE(driver.Press(calendar().weeks[3]->weekButton));
    EXPECT_EQ(ui().Current()->screenType, ScreenType::ShowSetup);
    // The year's awards stand: a second giving stores nothing.
    EXPECT_FALSE(player().SetAwards({2, 4, 6, 8, 10, 12}));
    EXPECT_EQ(player().Awards.at(player().Year()), (std::vector<int32_t>{1, 5, 7, 1, 1, 2}));
}

TEST_F(CalendarScreen, APlayedShowMakesOneClaimablePrizePaidThroughThePopUp) {
    store->SetBool("IsTutorialComplete", true);
    PlayJanuary(500);
    player().MyShows[2]->venueCost = 1200;  // week 3's show is ranked (the pay-per-view is passed over)
    context().session.isTVReward = true;
    ui().Open(ScreenType::MainCalendar);
    EXPECT_FALSE(context().session.isTVReward);
    ASSERT_TRUE(calendar().claimReward->interactable);
    EXPECT_EQ(calendar().fedValue[0]->GetText().size(), 5u);  // "nn.nn"
    const int32_t cash = player().Cash();
    ASSERT_TRUE(driver.Press(calendar().claimReward));
    EXPECT_EQ(player().Cash(), cash + 300);
    EXPECT_EQ(popUp().message->GetText(), "1st Place!");
    EXPECT_TRUE(popUp().tv->ActiveSelf());
    EXPECT_FALSE(calendar().claimReward->interactable);
    EXPECT_FALSE(store->GetBool("CanRedeemTVRating", true));
    // The player's federation (0) holds first place on the board.
    EXPECT_EQ(calendar().fedName[0]->GetText(), "FED 1");
    EXPECT_EQ(calendar().fedName[1]->GetText(), "FED 2");
}

TEST_F(CalendarScreen, APreviewShowsOnlyTheLastProgrammePreviewed) {
    auto& preview = *ui().GetScreenAs<UIShowPreview>(ScreenType::ShowPreview);
    preview.Setup(0);
    EXPECT_EQ(preview.segments.size(), 9u);
    preview.Setup(1);
    const auto tmpl = loader().showTemplates.Find(0, 1, 3);
    EXPECT_EQ(preview.segments.size(), tmpl->segments.size());
    EXPECT_EQ(preview.segmentContainer->Children().size(), tmpl->segments.size());
    // Previewing wrote nothing to the month.
    EXPECT_TRUE(player().MyShows.empty());
    EXPECT_EQ(player().GetWeek(0)->showTypeID, -1);
}
