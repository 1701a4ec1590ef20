// Code redemption on the code screen against the real local game server: a code pays once, an
// unknown code and a server that does not answer pay nothing.

#include <gtest/gtest.h>

#include "BootFixture.h"
#include "engine/test/TestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/web/WebClient.h"
#include "model/store/SqliteStore.h"
#include "shell/GameContext.h"
#include "shell/MainScene.h"
#include "shell/UIController.h"
#include "shell/UIPopUp.h"
#include "shell/screens/UICheat.h"
#include "shell/widgets/RedeemBox.h"

namespace boottest {
namespace {

// Runs the redemption box of the opened cheat screen against a game server that SetUp starts with
// two known codes. Redeem types a code, presses the button and pumps network and frames until a
// pop-up answers, and the tests compare its text and the player's balances before and after. The
// scene works on raw pointers to the store and the game server client, so it has to be the first
// to go in TearDown.
class RedeemTest : public BootFixture {
  protected:
    void SetUp() override {
        BootFixture::SetUp();
        server::ServerSettings settings;
        // Pays 15000 cash and 2 tokens; GONE below differs in its last flag, and the server
        // reports it as already redeemed from the start.
        settings.codes.push_back({"RINGSIDE", 15000, 2, "", false});
        settings.codes.push_back({"GONE", 500, 0, "", true});
        StartServer(settings);
        ASSERT_TRUE(driver.Ok());
        store = model::SqliteStore::Open(":memory:");
        scene = std::make_unique<shell::MainScene>(driver.Root(), store.get(), nullptr, gameServer.get());
        scene->Player().Start();
        scene->UI().Open(shell::ScreenType::Cheat);
        driver.Step();
        box = scene->UI().GetScreenAs<shell::UICheat>(shell::ScreenType::Cheat)->redeemConfirm;
        ASSERT_NE(box, nullptr);
    }
    void TearDown() override {
        // The scene was built from store.get() and gameServer.get(), so it is destroyed while both
        // still exist.
        scene.reset();
        store.reset();
        BootFixture::TearDown();
    }
    // Types the text, presses REDEEM and waits for the answer; the pop-up's message.
    std::string Redeem(const std::string& text) {
        // A pop-up left from an earlier call would end the wait below at once and return the old
        // message.
        scene->PopUp().Hide();
        box->field->SetValue(text);
        EXPECT_TRUE(driver.Press(box->redeem));
        // Gives up after 1200 rounds, so a lost answer fails the two checks below instead of
        // hanging the run.
        for (int i = 0; i < 60 * 20 && (box->Busy() || !scene->PopUp().ActiveSelf()); ++i) {
            web->Poll();
            driver.Step();
        }
        EXPECT_FALSE(box->Busy());
        EXPECT_TRUE(scene->PopUp().ActiveSelf());
        return scene->PopUp().message->GetText();
    }

    engine::TestDriver driver;
    std::unique_ptr<model::SqliteStore> store;
    std::unique_ptr<shell::MainScene> scene;
    shell::RedeemBox* box = nullptr;
};

TEST_F(RedeemTest, ACodePaysOnceAndAnUnknownCodePaysNothing) {
    const int cash = scene->Player().Cash(), tokens = scene->Player().Tokens();
    EXPECT_EQ(Redeem("RINGSIDE"), "You have successfully redeemed your code!");
    EXPECT_EQ(scene->Player().Cash(), cash + 15000);
    EXPECT_EQ(scene->Player().Tokens(), tokens + 2);

    EXPECT_EQ(Redeem("RINGSIDE"), "This code was already redeemed!");
    EXPECT_EQ(Redeem("GONE"), "This code was already redeemed!");
    EXPECT_EQ(Redeem("NOSUCHCODE"), "This code wasn't found!\n\nTry another one.");
    // The balances still hold one payment: neither the repeat nor the 500 of GONE was added.
    EXPECT_EQ(scene->Player().Cash(), cash + 15000);
    EXPECT_EQ(scene->Player().Tokens(), tokens + 2);
}

TEST_F(RedeemTest, AServerThatDoesNotAnswerPaysNothing) {
    StopServer();
    const int cash = scene->Player().Cash();
    // A failed request shows the same text as an unknown code.
    EXPECT_EQ(Redeem("RINGSIDE"), "This code wasn't found!\n\nTry another one.");
    EXPECT_EQ(scene->Player().Cash(), cash);
    // The button is usable again for the next try.
    EXPECT_TRUE(box->redeem->IsInteractable());
}

}  // namespace
}  // namespace boottest
