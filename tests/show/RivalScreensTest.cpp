// The rival screens headless: the activity board's tabs and pages, a loan made on the loans screen,
// 48 of the player's shows with the rival's weekly shows between them, and the wrestler's return.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/cards/CardKinds.h"
#include "model/rivals/Loans.h"
#include "model/rivals/RivalState.h"
#include "model/rivals/RivalsFixture.h"
#include "model/show/Show.h"
#include "shell/ShellFixture.h"
#include "shell/widgets/Dialog.h"
#include "show/UIActivity.h"
#include "show/UIFedResult.h"
#include "show/UIRoster.h"
#include "show/UIRosterList.h"

namespace {

using shell::ScreenType;

// Runs on the full game data with a new game and a block of owned wrestlers, since a loan needs
// cards to lend and rivals to take them.
class RivalScreensTest : public shelltest::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        model::rivals::testing::LoadGameData(loader());
        player().NewGame();
        player().SetFederation(0);
        player().SetColorScheme(0);
        player().SetCommissioner(0);
        player().Init();
        size_t owned = 0;
        for (const auto& [id, w] : loader().wrestlers) {
            // The counter is compared before it is raised, so values 0 to 59 add a card and the
            // value 60 stops the loop: 60 wrestlers in the loader's order.
            if (owned++ == 60)
                break;
            player().AddCard(w);
        }
        player().SaveMyCards();
        activity = ui().GetScreenAs<shell::UIActivity>(ScreenType::Activity);
        roster = ui().GetScreenAs<shell::UIRoster>(ScreenType::Roster);
        results = ui().GetScreenAs<shell::UIFedResult>(ScreenType::FedResults);
        list = ui().GetScreenAs<shell::UIRosterList>(ScreenType::RosterList);
        ASSERT_TRUE(activity && roster && results && list);
    }
    void Frames(int n = 3) { driver.Step(n); }
    // One more show of the player's, finished, and the loans counted down as the after-show does.
    void PlayedShow() {
        // The show has no segments; its finished flag and its place in the list are enough for the
        // countdown.
        auto show = std::make_shared<model::Show>();
        show->showFinished = true;
        player().MyShows.push_back(show);
        model::rivals::UpdateOtherFeds(player());
    }

    shell::UIActivity* activity = nullptr;
    shell::UIRoster* roster = nullptr;
    shell::UIFedResult* results = nullptr;
    shell::UIRosterList* list = nullptr;
};

// Follows one loan through its whole life: made on the roster screen, counted down over 48 shows,
// then collected with its cash and stat gains.
TEST_F(RivalScreensTest, LendPlayFortyEightShowsAndGetHimBack) {
    // The session counts this federation as 1 and the loan lands in Fed1RosterCards, while the
    // rivals' own roster call further down takes 0 for it.
    context().session.currentFed = 1;
    ui().Open(ScreenType::Activity);
    Frames();
    EXPECT_TRUE(context().session.isFedGenerated);
    EXPECT_EQ(activity->Board().currentPage, 0);
    ASSERT_TRUE(activity->buttonSend->ActiveInHierarchy());
    ASSERT_TRUE(activity->buttonSend->IsInteractable());
    ASSERT_TRUE(driver.Press(activity->buttonSend));
    Frames();
    ASSERT_EQ(ui().Current()->screenType, ScreenType::Roster);
    // A new game: five open slots, four blocks for sale.
    EXPECT_TRUE(roster->rows[4]->ActiveSelf());
    EXPECT_FALSE(roster->rows[5]->ActiveSelf());
    ASSERT_FALSE(roster->selector.cards.empty());

    // The player picks a wrestler for slot 2 and confirms the loan.
    auto card = std::dynamic_pointer_cast<model::WrestlerBaseCard>(roster->selector.cards.front());
    ASSERT_NE(card, nullptr);
    // A copy taken before the loan. It is compared with the card after every rival show and is the
    // base for the gains at the end.
    const model::Stats before = card->currentStats;
    // The slot must be chosen before the card, because the selection fills the slot that
    // optionIndex names.
    roster->selector.optionIndex = 2;
    roster->selector.SelectCard(card);
    ASSERT_TRUE(roster->rosterConfirm->ActiveSelf());
    EXPECT_NE(roster->rosterConfirm->message->GetText().find("for 48 shows!"), std::string::npos);
    ASSERT_TRUE(driver.Press(roster->rosterConfirm->buttons.back()));
    Frames();
    const auto loan = player().Fed1RosterCards[2];
    ASSERT_NE(loan, nullptr);
    EXPECT_EQ(loan->id, card->id);
    EXPECT_EQ(loan->shows, 48);
    // A lent wrestler stays in the player's collection but is not active while he is away.
    EXPECT_FALSE(card->IsActiveNow(player().UseNow()));
    // An occupied slot hides its option button, and its return button stays hidden until the shows
    // have run out.
    EXPECT_FALSE(roster->optionButtons[2]->ActiveSelf());
    EXPECT_NE(roster->labels[2]->GetText().find("48 shows remaining"), std::string::npos);
    EXPECT_FALSE(roster->returnButtons[2]->ActiveSelf());

    // He stands on the rival's roster now.
    const auto rosterNow = context().rivals.Roster(0, loader(), player(), *context().store);
    EXPECT_TRUE(std::any_of(rosterNow.begin(), rosterNow.end(), [&](const auto& w) { return w->id == card->id; }));

    // 48 of the player's shows, with the rival's weekly results looked at after each.
    for (int show = 0; show < 48; ++show) {
        PlayedShow();
        ui().Open(ScreenType::FedResults);
        Frames(1);
        ASSERT_NE(results->showData, nullptr);
        // The counter starts at 0, so this holds at 3, 7 and so on up to 47: after every fourth
        // show, twelve times in all.
        if (show % 4 == 3)
            context().session.isFedGenerated = false;  // a month's end
        // Nothing of the rival show reaches the player's card.
        EXPECT_EQ(card->currentStats, before);
        EXPECT_FALSE(card->injured);
    }
    EXPECT_FALSE(results->results.empty());
    // One count per played show takes the loan from 48 to exactly 0, which is what makes the
    // return button appear below.
    EXPECT_EQ(loan->shows, 0);

    ui().Open(ScreenType::Roster);
    Frames();
    EXPECT_NE(roster->labels[2]->GetText().find("ready to return"), std::string::npos);
    ASSERT_TRUE(roster->returnButtons[2]->ActiveSelf());
    const int32_t cash = player().Cash();
    // The terms are copied before the press because the return empties the slot.
    const model::Roster done = *loan;
    ASSERT_TRUE(driver.Press(roster->returnButtons[2]));
    Frames();
    EXPECT_EQ(player().Cash(), cash + done.cash);
    // Gains stop at the stat's maximum: a base of 70 with a gain of 5 and a maximum of 72 would
    // end at 72, not 75. Mic and popularity follow the same rule.
    EXPECT_EQ(card->currentStats.SkillBase, std::min(before.SkillBase + done.skill, before.SkillMax));
    EXPECT_EQ(card->currentStats.MicBase, std::min(before.MicBase + done.mic, before.MicMax));
    EXPECT_EQ(card->currentStats.PopBase, std::min(before.PopBase + done.pop, before.PopMax));
    // The slot is free again, so the wrestler becomes active and the option button returns.
    EXPECT_EQ(player().Fed1RosterCards[2], nullptr);
    EXPECT_TRUE(card->IsActiveNow(player().UseNow()));
    EXPECT_TRUE(roster->optionButtons[2]->ActiveSelf());
}

// Checks that the chosen tab is kept in the session, where the roster list and a reopened board
// both find it.
TEST_F(RivalScreensTest, TabsPagesAndTheRosterList) {
    context().session.currentFed = 0;
    ui().Open(ScreenType::Activity);
    Frames();
    EXPECT_EQ(activity->header->GetText(), "WORLD\nChampion!");
    // The label counts pages from one, while currentPage counts from zero.
    EXPECT_EQ(activity->pages->GetText(), "1/5");
    ASSERT_TRUE(driver.Press(activity->tabs[2]));
    Frames();
    EXPECT_EQ(context().session.currentFed, 2);
    EXPECT_TRUE(activity->buttonRoster->ActiveSelf());
    ASSERT_TRUE(driver.Press(activity->forward));
    EXPECT_EQ(activity->Board().currentPage, 1);
    EXPECT_NE(activity->header->GetText().find("CHAMPION!"), std::string::npos);
    ASSERT_TRUE(driver.Press(activity->backward));
    EXPECT_EQ(activity->Board().currentPage, 0);
    ASSERT_TRUE(driver.Press(activity->buttonRoster));
    Frames();
    ASSERT_EQ(ui().Current()->screenType, ScreenType::RosterList);
    // The screen must list exactly as many wrestlers as the model gives for federation 2, the tab
    // chosen above.
    EXPECT_EQ(list->notOwned.size(),
              model::rivals::RosterList(context().rivals, 2, loader(), player()).size());
    EXPECT_EQ(list->notOwned.back()->id, model::rivals::kNoNameFemale + 4);
    EXPECT_NE(list->header->GetText().find("\nROSTER"), std::string::npos);
    // Reopening the board comes back to the tab last viewed.
    ui().Open(ScreenType::Activity);
    Frames();
    EXPECT_EQ(context().session.currentFed, 2);
    EXPECT_EQ(activity->Board().currentPage, 0);
}

}  // namespace
