// The main menu left alone draws only what moves on it: nothing while it is still, the login streak's
// newest star ten times a second, the arena ground's drifting light while it is switched on; each of
// them drawn in part, never as a whole frame.

#include "ShellFixture.h"
#include "engine/ui/Image.h"
#include "shell/screens/UIMain.h"
#include "shell/widgets/UIStars.h"

using namespace shell;

namespace {

class IdleMenuTest : public shelltest::ShellTest {
  protected:
    engine::App& app() { return driver.GetApp(); }
    // Frames drawn (and drawn in part) over some seconds of frames at 60 a second.
    std::pair<uint64_t, uint64_t> DrawnOver(float seconds) {
        const uint64_t drawn = app().DrawnFrames(), partly = app().PartlyDrawnFrames();
        driver.Advance(seconds);
        return {app().DrawnFrames() - drawn, app().PartlyDrawnFrames() - partly};
    }
};

}  // namespace

TEST_F(IdleMenuTest, TheMainMenuLeftAloneDrawsOnlyWhatMovesOnIt) {
    if (sound().FoilPlasma())
        sound().SwitchPlasma();
    ui().Open(ScreenType::Main);
    auto* menu = ui().GetScreenAs<UIMain>(ScreenType::Main);
    ASSERT_NE(menu, nullptr);
    menu->stars->Hide();
    driver.Advance(2);

    // Still: no frame draws, and the loop may sleep.
    EXPECT_EQ(DrawnOver(3).first, 0u);
    EXPECT_GT(app().IdleSeconds(), 0);

    // The streak panel: its newest star turns every tenth of a second, and the loop sleeps between.
    menu->stars->Show();
    driver.Step(2);
    ASSERT_NE(menu->stars->glow, nullptr);
    ASSERT_TRUE(menu->stars->glow->ActiveSelf());
    const auto [turns, turnsInPart] = DrawnOver(2);
    EXPECT_GE(turns, 18u);
    EXPECT_LE(turns, 22u);
    EXPECT_EQ(turnsInPart, turns);
    EXPECT_GT(app().IdleSeconds(), 0);
    EXPECT_LE(app().IdleSeconds(), 0.1 + 1e-6);
    menu->stars->Hide();
    driver.Step(2);

    // The ground's light drifts: drawn whenever it has moved a pixel, in part.
    sound().SwitchPlasma();
    ASSERT_TRUE(sound().FoilPlasma());
    driver.Step(2);
    const auto [drifts, driftsInPart] = DrawnOver(3);
    EXPECT_GE(drifts, 10u);
    EXPECT_LT(drifts, 180u);
    EXPECT_EQ(driftsInPart, drifts);

    // Switched off again, the menu is still once more.
    sound().SwitchPlasma();
    driver.Step(3);
    EXPECT_EQ(DrawnOver(2).first, 0u);
}
