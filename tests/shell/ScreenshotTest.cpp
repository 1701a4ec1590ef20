// A picture of the pop-up and the HUD over the calendar, drawn headless with the game's own art and
// colours when the built data bundle is at hand. "./ringside screenshot" runs this and keeps the PNG.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ShellFixture.h"
#include "engine/gfx/Sprites.h"
#include "model/bundle/Bundle.h"
#include "model/tables/ColourSchemeTable.h"

using namespace shell;

namespace {

// A variable that is set but empty counts as unset and gives the fallback.
std::string Env(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

// Registers the bundle's icons as "icons/<name>".
void LoadIcons(const std::string& bundlePath) {
    auto bundle = model::Bundle::ReadFile(bundlePath);
    // Without a readable bundle no icons are registered and the picture is still drawn.
    if (!bundle)
        return;
    for (const auto& name : bundle->NamesUnder("icons/")) {
        // Cuts a four-character extension, so "icons/cash.png" would register as "icons/cash". The
        // length check keeps the unsigned subtraction from wrapping.
        if (auto bytes = bundle->Bytes(name); bytes && name.size() > 4)
            engine::Sprites::Load(name.substr(0, name.size() - 4), *bytes);
    }
}

class Screenshot : public shelltest::ShellTest {
  protected:
    void SetUp() override {
        // Icons are registered before the base SetUp builds the scene.
        LoadIcons(Env("RINGSIDE_DATA_BUNDLE", std::string(RINGSIDE_BINARY_DIR) + "/bundles/Desktop/data"));
        ShellTest::SetUp();
    }
    void TearDown() override {
        ShellTest::TearDown();
        // The sprite registry is shared by the whole process, so it is emptied once the scene is
        // gone.
        engine::Sprites::Clear();
    }
};

}  // namespace

TEST_F(Screenshot, PopUpAndHudOverTheCalendar) {
    std::ifstream in(std::string(RINGSIDE_SOURCE_DIR) + "/data/tables/colour_schemes.json");
    std::stringstream text;
    text << in.rdbuf();
    // Schemes and the player's choice must be in place before the calendar opens, because buttons
    // take their colour when their screen is shown.
    ui().SetSchemes(model::ColourSchemeTable::Parse("colour_schemes.json", text.str()));
    player().SetColorScheme(0);
    player().SetCash(48250);
    player().SetTokens(12);
    player().SetGimmicks(3);
    loader().unreadCount = 2;
    auto show = std::make_shared<model::Show>();
    show->showRating = 72;
    player().MyShows = {show};

    ui().Open(ScreenType::MainCalendar);
    // Show pays these on top of the totals above: cash goes from 48250 to 50750, tokens from 12 to
    // 17.
    popUp().giftCash = 2500;
    popUp().giftToken = 5;
    popUp().giftGimmick = 1;
    popUp().SetMessage(
        "<size=56><b>Welcome to the big time!</b></size>\nYour office sends a gift for the first show. "
        "Don\xE2\x80\x99t spend it all on <color=#FFD700>pyro</color>.");
    popUp().Show();
    // Lets the dialog's scale-in finish before the picture is taken.
    driver.Advance(0.4f);

    const std::string out =
        Env("RINGSIDE_SCREENSHOT", (std::filesystem::temp_directory_path() / "ringside-shell.png").string());
    ASSERT_TRUE(driver.Screenshot(out));
    // Only guards against an empty or stub file; the pixels are not compared.
    EXPECT_GT(std::filesystem::file_size(out), 1000u);
}
