// From a new game to a started show through the screens: the programme choice and its preview, the
// week's tiles, a bought bonus slot and its added segment, the rest booked in data, the Show button
// and the computed results; what survives a restart.

#include <gtest/gtest.h>

#include "BookingScene.h"
#include "booking/UIAddSegment.h"
#include "booking/UICalendar.h"
#include "booking/UIP4VOptions.h"
#include "booking/UIShowPreview.h"
#include "booking/UIShowSetup.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "model/booking/BonusSegments.h"
#include "shell/widgets/Dialog.h"
#include "show/UIShow.h"

using namespace shell;
using bookingtest::BookingScene;

namespace {

class BookingFlow : public BookingScene {
  protected:
    UICalendar& calendar() { return *ui().GetScreenAs<UICalendar>(ScreenType::MainCalendar); }
    UIShowSetup& setup() { return *ui().GetScreenAs<UIShowSetup>(ScreenType::ShowSetup); }
    ScreenType current() { return ui().Current()->screenType; }
};

}  // namespace

TEST_F(BookingFlow, FromANewGameToAStartedShow) {
    ui().Open(ScreenType::MainCalendar);
    driver.Step();
    EXPECT_TRUE(store->GetBool("IsGameStarted", false));
    EXPECT_EQ(driver.TextOf(calendar().month), "JANUARY");
    for (UIWeek* tile : calendar().weeks) {
        EXPECT_TRUE(tile->weekButton->interactable);
        EXPECT_TRUE(tile->message->ActiveSelf());
    }

    // Any tile of a month without a programme opens the choice.
    ASSERT_TRUE(driver.Press(calendar().weeks[2]->weekButton));
    ASSERT_EQ(current(), ScreenType::AddP4V);
    auto& options = *ui().GetScreenAs<UIP4VOptions>(ScreenType::AddP4V);
    ASSERT_EQ(options.buttons.size(), 2u);
    // Fifteen men: every option but the first waits for twenty.
    EXPECT_FALSE(options.buttons[1]->interactable);
    EXPECT_EQ(driver.TextOf(options.required[1]), "15/20 Men Wrestlers Required");
    EXPECT_TRUE(options.buttons[0]->interactable);

    ASSERT_TRUE(driver.Press(options.buttons[0]));
    ASSERT_EQ(current(), ScreenType::ShowPreview);
    auto& preview = *ui().GetScreenAs<UIShowPreview>(ScreenType::ShowPreview);
    ASSERT_EQ(preview.segments.size(), 9u);  // the programme's pay-per-view
    for (const auto& [i, tile] : preview.segments)
        EXPECT_FALSE(tile->setupButton->interactable);
    EXPECT_TRUE(player().MyShows.empty());  // nothing is chosen by a preview

    driver.Step();
    ASSERT_TRUE(driver.Press(preview.selectShow));
    ASSERT_EQ(current(), ScreenType::MainCalendar);
    ASSERT_EQ(player().MyShows.size(), 1u);
    EXPECT_EQ(driver.TextOf(calendar().weeks[0]->showName), "UP NEXT!");
    for (int n = 1; n < 4; ++n)
        EXPECT_FALSE(calendar().weeks[static_cast<size_t>(n)]->weekButton->interactable);

    // Week 1: the template's five segments, all pending.
    ASSERT_TRUE(driver.Press(calendar().weeks[0]->weekButton));
    ASSERT_EQ(current(), ScreenType::ShowSetup);
    auto show = player().MyShows[0];
    ASSERT_NE(show, nullptr);
    ASSERT_EQ(show->segments.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(setup().segments.count(i));
        EXPECT_TRUE(setup().segments[i]->pendingState->ActiveSelf());
    }
    EXPECT_FALSE(setup().showButton->interactable);

    // A bonus slot: $100k for 25 wrestler cards.
    player().SetCash(150000);
    ASSERT_TRUE(driver.Press(setup().bonus[0]));
    ASSERT_TRUE(setup().segementConfirm.root->ActiveSelf());
    ASSERT_TRUE(driver.Press(setup().segementConfirm.accept));
    EXPECT_EQ(player().Cash(), 50000);
    EXPECT_TRUE(store->GetBool("AddSegment01", false));
    ASSERT_TRUE(setup().segments.count(5));  // the "+" tile after the five segments
    auto plus = setup().segments[5];
    EXPECT_EQ(plus->segmentID, -1);
    EXPECT_FALSE(setup().bonus[0]->interactable);

    // The list opened at its bottom; the "+" tiles come first.
    setup().segmentArea->SetVerticalNormalizedPosition(1);
    driver.Step();
    ASSERT_TRUE(driver.Press(plus->setupButton));
    ASSERT_EQ(current(), ScreenType::AddSegment);
    auto& add = *ui().GetScreenAs<UIAddSegment>(ScreenType::AddSegment);
    ASSERT_TRUE(add.FindDescendant("SKIT"));
    add.Choose("SKIT", false);
    ASSERT_EQ(current(), ScreenType::ShowSetup);
    ASSERT_EQ(show->segments.size(), 6u);
    EXPECT_EQ(show->segments.front()->segmentType, model::Segment::SegmentType::SKIT);
    EXPECT_TRUE(show->bonusesAdded[0]);
    EXPECT_FALSE(setup().segments.count(6));  // the slot is used up

    // The rest is booked in data; a venue makes the show ready.
    BookInData(*show);
    EXPECT_FALSE(setup().CheckShowReady());
    setup().showVenueSelector.SelectCard(loader().GetCard(271));
    EXPECT_EQ(show->venueCard, 271);
    EXPECT_TRUE(setup().showButton->interactable);

    driver.Step();
    ASSERT_TRUE(driver.Press(setup().showButton));
    ASSERT_EQ(current(), ScreenType::Show);
    EXPECT_EQ(ui().GetScreenAs<UIShow>(ScreenType::Show)->show, show);
    EXPECT_TRUE(show->showFinished);
    for (const auto& seg : show->segments)
        EXPECT_TRUE(seg->segmentFinished);
    EXPECT_GT(show->showRating, 0.f);

    // The bookings, the slot and the calendar survive a restart.
    scene.reset();
    scene = std::make_unique<shell::MainScene>(driver.Root(), store.get());
    player().Start();
    player().Init();
    ASSERT_EQ(player().MyShows.size(), 1u);
    ASSERT_NE(player().MyShows[0], nullptr);
    EXPECT_EQ(player().MyShows[0]->segments.size(), 6u);
    EXPECT_TRUE(player().MyShows[0]->bonusesAdded[0]);
    EXPECT_TRUE(store->GetBool("AddSegment01", false));
    EXPECT_EQ(player().GetWeek(0)->showTypeID, 0);
    EXPECT_EQ(player().GetWeek(3)->showTypeID, 0);
}
