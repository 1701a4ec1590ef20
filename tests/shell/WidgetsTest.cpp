// The shell's small widgets and the inbox screen over the whole scene.

#include "ShellFixture.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/GameContext.h"
#include "shell/screens/UIMails.h"
#include "shell/widgets/SmallWidgets.h"

using namespace shell;
using shelltest::ShellTest;

namespace {

TEST_F(ShellTest, AddSegmentSwitchesItsObjectsAndTheDisableListWins) {
    auto* a = driver.Root()->Add<engine::Widget>("A");
    auto* b = driver.Root()->Add<engine::Widget>("B");
    a->SetActive(false);
    auto* host = driver.Root()->Add<AddSegment>("Switch");
    // Kept inactive while the lists are filled, because the switching happens when the host
    // becomes active.
    host->SetActive(false);
    host->enable = {a, b};
    host->disable = {b};
    // Activation enables a and b and disables b. As b is in both lists, it must end inactive.
    host->SetActive(true);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
}

TEST_F(ShellTest, FactionMemberOpensTheCardButNotDuringTheTutorial) {
    ui().Open(ScreenType::Factions);
    auto* cell = driver.Root()->Add<FactionMember>("Member", context());
    int shown = 0;
    cell->id = 46;
    cell->switchToSelected = [&](int32_t id) { shown = id; };
    context().session.isTutorial = true;
    cell->OpenCard();
    // During the tutorial the call has no effect: the screen stays open and the callback is not
    // run.
    EXPECT_TRUE(ui().GetScreen(ScreenType::Factions)->IsShown());
    EXPECT_EQ(shown, 0);
    context().session.isTutorial = false;
    cell->OpenCard();
    // Outside the tutorial the same call leaves Factions, opens CardView and passes the cell's id
    // to the callback.
    EXPECT_FALSE(ui().GetScreen(ScreenType::Factions)->IsShown());
    EXPECT_TRUE(ui().GetScreen(ScreenType::CardView)->IsShown());
    EXPECT_EQ(shown, 46);
}

TEST_F(ShellTest, LinksOpenOnlyWebAndStoreAddresses) {
    for (const char* ok : {"https://example.org/news", "http://example.org", "market://details?id=org.ringside.game"})
        EXPECT_TRUE(UILink::Open(ok)) << ok;
    // The last accepted address is kept as a marker for the refused ones below.
    EXPECT_EQ(engine::Platform::LastOpenedURL(), "market://details?id=org.ringside.game");
    for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "intent://x", ""})
        EXPECT_FALSE(UILink::Open(refused)) << refused;
    // Still the marker, so a refused address never reached the platform; a false return value
    // alone would not show that.
    EXPECT_EQ(engine::Platform::LastOpenedURL(), "market://details?id=org.ringside.game");
}

TEST_F(ShellTest, RosterRowsShowThePlayersOwnWrestlersWhite) {
    auto w = std::make_shared<model::WrestlerBaseCard>();
    w->id = 500;
    w->stringID = "500";
    w->name = "Big Rig";
    w->cardType = model::CardType::WRESTLER;
    w->characterNumber = 500;
    w->characterStatus = model::WrestlerBaseCard::Status::Upper_Midcard;
    loader().wrestlers.Add(500, w);
    auto* rline = driver.Root()->Add<UIRLine>("RLine");
    // Fill takes a zero-based position, so 4 is shown as "5".
    rline->Fill(4, *w, player());
    EXPECT_EQ(rline->number->GetText(), "5");
    EXPECT_EQ(rline->cardname->color, UIRLine::dgray);
    // The type column shows the enumerator's name as it is, underscore included.
    EXPECT_EQ(rline->type->GetText(), "Upper_Midcard");
    player().AddCard(w);
    // Ownership is read when the row is filled, so the row has to be filled again after the card
    // is added.
    rline->Fill(4, *w, player());
    EXPECT_EQ(rline->cardname->color, engine::Color::white);
    EXPECT_EQ(driver.Root()->Add<UIRefreshText>("Refresh")->GetText(), UIRefreshText::kText);
}

TEST_F(ShellTest, ThePlaceholderShowsItsBackOnceTheTurnIsAThirdDone) {
    auto* p = driver.Root()->Add<Placeholder>("Placeholder");
    p->cardImage = p->Add<engine::Image>("Card");
    p->back = p->Add<engine::Widget>("Back");
    // The back starts hidden, as it would before a turn, so the checks see Flip reveal it.
    p->back->SetActive(false);
    p->Flip();
    driver.Advance(0.1f);
    // The checks at 0.1 and 0.3 seconds enclose the moment the back appears; at 0.6 seconds the
    // turn is complete at 180 degrees.
    EXPECT_FALSE(p->back->ActiveSelf());
    driver.Advance(0.2f);
    EXPECT_TRUE(p->back->ActiveSelf());
    driver.Advance(0.3f);
    EXPECT_NEAR(p->cardImage->tiltY, 180, 0.01f);
    // The reverse turn must hide the back again and bring the tilt to 0, ready for another flip.
    p->Back();
    driver.Advance(0.6f);
    EXPECT_FALSE(p->back->ActiveSelf());
    EXPECT_NEAR(p->cardImage->tiltY, 0, 0.01f);
}

TEST_F(ShellTest, TheSwipeHintWaitsLongerAfterEachTapThatHidesIt) {
    store->SetBool("IsTutorialComplete", true);
    ui().Open(ScreenType::Shop);
    auto* hint = ui().GetScreen(ScreenType::Shop)->Add<ScrollTutorial>("Hint", context());
    // 2.9 and then 0.2 seconds enclose the first wait of about three seconds.
    driver.Advance(2.9f);
    EXPECT_FALSE(hint->sprite->ActiveSelf());
    driver.Advance(0.2f);
    ASSERT_TRUE(hint->sprite->ActiveSelf());
    hint->Tap();
    // Hiding a visible hint lengthens the next wait to six seconds.
    EXPECT_FLOAT_EQ(hint->delay, 6);
    driver.Advance(5.8f);
    // At 5.8 seconds the longer wait is not over, so the next tap meets a hidden hint and must
    // leave the delay at 6.
    EXPECT_FALSE(hint->sprite->ActiveSelf());
    // A tap while hidden only restarts the wait.
    hint->Tap();
    EXPECT_FLOAT_EQ(hint->delay, 6);
    driver.Advance(6.2f);
    EXPECT_TRUE(hint->sprite->ActiveSelf());
    // Away from the shop the hint hides itself.
    ui().Open(ScreenType::MainCalendar);
    driver.Step(2);
    EXPECT_FALSE(hint->ActiveInHierarchy());
}

TEST_F(ShellTest, AnInboxMessagePaysOnceAcrossARestartAndTheBadgeFollows) {
    // Fills the inbox and counts the unread messages from the stored "Inbox" keys. It runs again
    // after the restart, where the key of message 9 is set and the count becomes 1 instead of 2.
    auto fill = [this] {
        model::Inbox gift;
        gift.id = 9;
        gift.header = "Holiday gift";
        gift.message = "Enjoy!";
        gift.cash = 2500;
        gift.token = 1;
        model::Inbox news;
        news.id = 10;
        news.header = "News";
        news.message = "Nothing to pay.";
        loader().inbox = {gift, news};
        loader().unreadCount = 0;
        for (const auto& m : loader().inbox)
            loader().unreadCount += store->GetBool("Inbox" + std::to_string(m.id), false) ? 0 : 1;
    };
    fill();
    ui().Open(ScreenType::MainCalendar);
    driver.Step();
    EXPECT_EQ(driver.TextOf(hud().unreadInbox), "2");
    // Taken before the first press, so each later check compares with the same starting balance.
    const int cash = player().Cash(), tokens = player().Tokens();
    ui().Open(ScreenType::Inbox);
    driver.Step();
    auto* inbox = ui().GetScreenAs<UIMails>(ScreenType::Inbox);
    ASSERT_EQ(inbox->rows.size(), 2u);
    // The latest message stands first.
    EXPECT_EQ(inbox->rows[0]->inbox.id, 10);
    // The newest message is first, so row 1 is the gift with id 9.
    ASSERT_TRUE(driver.Press(inbox->rows[1]->button));
    EXPECT_EQ(player().Cash(), cash + 2500);
    EXPECT_EQ(player().Tokens(), tokens + 1);
    EXPECT_EQ(loader().unreadCount, 1);
    EXPECT_NE(popUp().message->GetText().find("Enjoy!"), std::string::npos);
    popUp().Hide();
    ASSERT_TRUE(driver.Press(inbox->rows[1]->button));
    // A second press shows the message again but neither pays nor lowers the unread count a second
    // time.
    EXPECT_EQ(player().Cash(), cash + 2500);
    EXPECT_EQ(loader().unreadCount, 1);
    popUp().Hide();

    // After a restart the message is read: it shows its text and pays nothing.
    scene.reset();
    scene = std::make_unique<MainScene>(driver.Root(), store.get());
    // Brings back the saved player; the balance check below relies on the gift having been saved
    // before the restart.
    scene->Player().Start();
    fill();
    ui().Open(ScreenType::MainCalendar);
    driver.Step();
    EXPECT_EQ(driver.TextOf(hud().unreadInbox), "1");
    ui().Open(ScreenType::Inbox);
    driver.Step();
    // Fetched again because the earlier pointer belonged to a screen of the destroyed scene.
    inbox = ui().GetScreenAs<UIMails>(ScreenType::Inbox);
    ASSERT_TRUE(driver.Press(inbox->rows[1]->button));
    EXPECT_EQ(player().Cash(), cash + 2500);
    EXPECT_EQ(loader().unreadCount, 1);
    popUp().Hide();
    ASSERT_TRUE(driver.Press(inbox->rows[0]->button));
    // Reading a message without a payment also marks it as read.
    EXPECT_EQ(loader().unreadCount, 0);
    ui().Open(ScreenType::MainCalendar);
    driver.Step();
    // With nothing unread the badge shows an empty text, not "0".
    EXPECT_EQ(driver.TextOf(hud().unreadInbox), "");
}

}  // namespace
