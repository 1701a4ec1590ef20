// The whole game scene booted headless through the engine's test driver against the real server.

#include <gtest/gtest.h>

#include "BootFixture.h"
#include "engine/platform/Platform.h"
#include "engine/test/TestDriver.h"
#include "engine/ui/Image.h"
#include "model/core/Settings.h"
#include "model/store/SqliteStore.h"
#include "shell/MainScene.h"
#include "shell/UIController.h"
#include "shell/boot/Boot.h"
#include "shell/boot/GameRunner.h"
#include "shell/boot/SceneBootView.h"

namespace fs = std::filesystem;

namespace boottest {
namespace {

// Drives GameRunner or a bare scene with the engine's test driver and watches which screen is
// current. The settings point the runner at the fixture's local server and at a cache folder under
// the fixture's root, so a second boot in the same test finds what the first one stored. Init has
// to succeed before Load creates the scene, and frames must then be stepped for the boot to
// progress.
class SceneBootTest : public BootFixture {
  protected:
    model::Settings Settings() {
        model::Settings s;
        s.Set(model::Settings::kGameServer, "127.0.0.1:" + std::to_string(port));
        s.Set("cache", (root / "scene-cache").string());
        s.Set("tables", (fs::path(RINGSIDE_SOURCE_DIR) / "data/tables").string());
        s.Set("sound", "");
        return s;
    }
    // Steps the driver until the screen manager shows the type.
    bool StepUntil(engine::TestDriver& driver, shell::GameRunner& runner, shell::ScreenType type) {
        // Looks before each step, so a type that is already showing returns without a frame. The
        // limit is 3600 steps. The scene is checked for null in every round because the runner may
        // have none at that moment.
        for (int i = 0; i < 60 * 60; ++i) {
            auto* current = runner.Scene() ? runner.Scene()->UI().Current() : nullptr;
            if (current && current->screenType == type)
                return true;
            driver.Step();
        }
        return false;
    }
};

TEST_F(SceneBootTest, AFreshGameBootsFromTheLoadingScreenToTheMainMenu) {
    engine::TestDriver driver;
    ASSERT_TRUE(driver.Ok());
    Device device(root / "scene", sync);
    model::Settings settings = Settings();
    // Locals are destroyed in reverse order, so the runner goes before the settings, the device's
    // store and the driver it was given.
    shell::GameRunner runner(driver.GetApp(), settings, *device.store, "", "");
    std::string error;
    ASSERT_TRUE(runner.Init(&error)) << error;
    runner.Load();
    // The loading screen is up as soon as Load returns, before any frame is stepped.
    EXPECT_EQ(runner.Scene()->UI().Current()->screenType, shell::ScreenType::Loading);
    ASSERT_TRUE(StepUntil(driver, runner, shell::ScreenType::Main));
    // The bar can still be found after the main screen has taken over, and it must have been
    // filled completely.
    auto* bar = driver.Find<engine::Image>("LoadingBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.f);
    EXPECT_EQ(runner.CurrentBoot()->GetOutcome(), shell::Boot::Outcome::MainMenu);

    // A restart (reconnect) builds a new scene whose boot runs again, from the cache this time.
    runner.RequestRestart();
    // The old scene is still on its main menu, and StepUntil would accept that at once. These
    // frames let the requested restart happen first.
    driver.Step(2);
    ASSERT_TRUE(StepUntil(driver, runner, shell::ScreenType::Main));
    EXPECT_TRUE(runner.CurrentBoot()->bundleFromCache);
}

TEST_F(SceneBootTest, TheLoadingScreenShowsTheSupportKeyAndCopiesIt) {
    engine::TestDriver driver;
    ASSERT_TRUE(driver.Ok());
    auto store = model::SqliteStore::Open(":memory:");
    shell::MainScene scene(driver.GetApp().Root(), store.get());
    shell::SceneBootView view(scene, [] {});
    scene.UI().Open(shell::ScreenType::Loading);
    driver.Step(2);
    view.SetSupportKey("d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(driver.TextOf("SupportKey"), "d41d8cd98f00b204e9800998ecf8427e");
    // Overwrites the clipboard, so a key left there earlier cannot satisfy the last check.
    engine::Platform::SetClipboard("");
    ASSERT_TRUE(driver.Press("CopySupportKey"));
    EXPECT_EQ(engine::Platform::GetClipboard(), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(SceneBootTest, ABadAddressSettingIsRefused) {
    engine::TestDriver driver;
    model::Settings settings = Settings();
    // Settings() gives a plain host and port; an address with the ftp scheme makes Init return
    // false with a text, and Load is not called.
    settings.Set(model::Settings::kGameServer, "ftp://somewhere/else");
    auto store = model::SqliteStore::Open(":memory:");
    shell::GameRunner runner(driver.GetApp(), settings, *store, "", "");
    std::string error;
    EXPECT_FALSE(runner.Init(&error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace boottest
