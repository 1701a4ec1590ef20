// The rate prompt's counters, the achievement rows and the tips pager.

#include <gtest/gtest.h>

#include "model/achievements/Achievement.h"
#include "model/menu/Prompts.h"
#include "model/store/SqliteStore.h"

namespace model {
namespace {

// The first prompt is due at the eighth counted show: seven counts stay silent and one more
// triggers it.
TEST(RatePromptTest, ShowsAfterEightShowsAndFortyEightAfterLater) {
    auto store = SqliteStore::Open(":memory:");
    for (int i = 0; i < 7; ++i) {
        menu::CountRatedShow(*store);
        EXPECT_FALSE(menu::ShouldShowRatePrompt(*store)) << i;
    }
    menu::CountRatedShow(*store);
    EXPECT_TRUE(menu::ShouldShowRatePrompt(*store));
    menu::RatePromptShown(*store, menu::RateAnswer::Later);
    // Answering Later restarts the counter, so the next wait is measured from zero and not from
    // the eight shows already counted.
    EXPECT_EQ(store->GetInt(menu::kRateUsShows, -1), 0);
    EXPECT_EQ(store->GetInt(menu::kLater, 0), 1);
    // 47 shows are one short of the longer wait; the 48th brings the prompt back.
    for (int i = 0; i < 47; ++i)
        menu::CountRatedShow(*store);
    EXPECT_FALSE(menu::ShouldShowRatePrompt(*store));
    menu::CountRatedShow(*store);
    EXPECT_TRUE(menu::ShouldShowRatePrompt(*store));
    menu::RatePromptShown(*store, menu::RateAnswer::Decline);
    EXPECT_EQ(store->GetInt(menu::kFeedback, 0), 1);
    // 100 is well past both 8 and 48, so a declined prompt stays away whatever the count.
    for (int i = 0; i < 100; ++i)
        menu::CountRatedShow(*store);
    EXPECT_FALSE(menu::ShouldShowRatePrompt(*store));
}

// Reward and texts are fixed, so the labels below differ by progress and claim alone.
Achievement Make(int32_t goal, int32_t current, bool claimed) {
    Achievement a;
    a.name = "Stacked Card";
    a.description = "Book a full show";
    a.goal = goal;
    a.reward = 2500;
    a.current = current;
    a.claimed = claimed;
    return a;
}

TEST(AchievementRowTest, LabelsByProgress) {
    // A goal of 1 gets no progress line; "0/1" would tell the player nothing.
    EXPECT_EQ(menu::AchievementLabel(Make(1, 0, false)), "<color=#00ba46>$2500</color>\n<color=#AFAFAF>Stacked Card</color>");
    EXPECT_EQ(menu::AchievementLabel(Make(5, 2, false)),
              "<color=#00ba46>$2500</color>\n<color=#AFAFAF>Stacked Card</color>"
              "\n<size=30><i><color=#AFAFAF>2/5</color></i></size>");
    // At 5 of 5 the description replaces the count, and the title loses its grey.
    EXPECT_EQ(menu::AchievementLabel(Make(5, 5, false)),
              "<color=#00ba46>$2500</color>\n<color>Stacked Card</color>"
              "\n<size=30><i><color>Book a full show</color></i></size>");
    // Progress of 6 beyond a goal of 5 is not printed as "6/5".
    EXPECT_EQ(menu::AchievementLabel(Make(5, 6, true)),
              "<color=#AFAFAF>$2500</color>\n<color=#AFAFAF>Stacked Card</color>"
              "\n<size=30><i><color=#AFAFAF>Book a full show</color></i></size>\n<color=#549CFD>Achieved!</color>");
    // The measured text drops the color tags, which take no room, but keeps size and italics,
    // which change the text's extent.
    EXPECT_EQ(menu::AchievementMeasureText(Make(5, 6, true)),
              "$2500\nStacked Card\n<size=30><i>Book a full show</i></size>\nAchieved!");
    EXPECT_TRUE(menu::ShowsClaim(Make(5, 5, false)));
    EXPECT_FALSE(menu::ShowsClaim(Make(5, 4, false)));
    EXPECT_FALSE(menu::ShowsClaim(Make(5, 5, true)));
}

TEST(TipsTest, PagesWrapBothWays) {
    // Indexes start at 0, so 11 is the last of 12 and wraps to 0, while the page label counts from
    // 1.
    EXPECT_EQ(menu::NextTip(11, 12), 0);
    EXPECT_EQ(menu::NextTip(3, 12), 4);
    EXPECT_EQ(menu::PreviousTip(0, 12), 11);
    EXPECT_EQ(menu::TipPage(0, 12), "1/12");
    EXPECT_EQ(menu::NextTip(0, 1), 0);
    // An empty list gives index 0 and not -1.
    EXPECT_EQ(menu::PreviousTip(0, 0), 0);
}

}  // namespace
}  // namespace model
