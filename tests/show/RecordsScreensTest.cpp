// The statistics screen, the single-wrestler page and the factions screen, headless over a played
// career: what the records show, the year arrows, the title bar, and the back button while a record
// is open.

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fixtures/TwentyYearCareer.h"
#include "model/records/WrestlerRecords.h"
#include "model/stats/StatTables.h"
#include "shell/ShellFixture.h"
#include "shell/widgets/SmallWidgets.h"
#include "show/UIFactions.h"
#include "show/UISingle.h"
#include "show/UIStats.h"

namespace {

using shell::ScreenType;
namespace stats = model::stats;

// Every test starts from the same two played years, so expected values come from the model's own
// tables rather than fixed numbers wherever the career decides them.
class RecordsScreens : public shelltest::ShellTest {
  protected:
    // The base SetUp runs first because the loader, player and context used below come from it.
    // The catalogue and the start year go in before the career is played over them.
    void SetUp() override {
        ShellTest::SetUp();
        fixtures::CareerCatalogue(loader());
        player().SetStartYear(1980);
        // Two years of shows; the calendar stands in the second.
        fixtures::PlayCareer(context(), 96);
        stats = ui().GetScreenAs<shell::UIStats>(ScreenType::StatSelect);
        // A fatal failure in SetUp keeps the test body from running, so the tests use this pointer
        // without checking it again.
        ASSERT_NE(stats, nullptr);
    }

    // A missing cell gives a marker text instead of a null dereference, so the comparison fails
    // with a readable message.
    std::string CellText(engine::Widget* cell, const char* child) {
        return cell ? driver.TextOf(cell->FindPath(child)) : "<no cell>";
    }

    // This member has the same name as the namespace alias above. Both work inside the tests
    // because a name followed by :: is looked up only among namespaces and types, so stats:: means
    // the model and stats-> the screen.
    shell::UIStats* stats = nullptr;
};

TEST_F(RecordsScreens, TheBackButtonClosesTheOpenRecordFirst) {
    ui().Open(ScreenType::StatSelect);
    driver.Step();
    // Each pass depends on the one before: the next record button can only be pressed once the
    // back button has brought the menu back.
    for (engine::Button* open : {stats->WLRecordButton, stats->TitlesButton, stats->AwardsButton}) {
        ASSERT_TRUE(driver.Press(open));
        EXPECT_TRUE(stats->RecordOpen());
        // The win-loss button stands for the whole menu here, whichever of the three records is
        // open.
        EXPECT_FALSE(stats->WLRecordButton->ActiveSelf());
        ASSERT_TRUE(driver.Press(stats->back));
        EXPECT_EQ(ui().Current()->screenType, ScreenType::StatSelect);
        EXPECT_FALSE(stats->RecordOpen());
        EXPECT_TRUE(stats->WLRecordButton->ActiveSelf());
        for (engine::Widget* part : {stats->WLHeads, stats->WLRecords, stats->AwardHeads, stats->AwardRecords,
                                     stats->titles.TitlesHeads, stats->titles.TitlesRecords,
                                     stats->titles.TitlesBottoms})
            EXPECT_FALSE(part->ActiveSelf()) << part->name;
    }
    // With the menu shown the back button leaves the screen.
    ASSERT_TRUE(driver.Press(stats->back));
    EXPECT_EQ(ui().Current()->screenType, ScreenType::MainCalendar);
}

// Covers the year that the win-loss table and the awards share: a change made with the arrows of
// one must show in the other.
TEST_F(RecordsScreens, TheWinLossTableOfTheSharedYear) {
    ui().Open(ScreenType::StatSelect);
    driver.Step();
    // The year index counts from zero and its label from one. With 48 weeks to a year, 96 weeks of
    // shows reach index 1, shown as "Year 2".
    EXPECT_EQ(stats->selectedYear, 1);
    ASSERT_TRUE(driver.Press(stats->WLRecordButton));
    driver.Step();
    EXPECT_EQ(driver.TextOf(stats->wlYear), "Year 2");
    // No sort button has been pressed yet, so the freshly opened table is expected in name order.
    const auto byName = stats::WinLossTable(player(), 1, stats::WinLossOrder::Name);
    ASSERT_EQ(stats->GetNumberOfCells(*stats->scroller), static_cast<int>(byName.size()));
    EXPECT_EQ(CellText(stats->scroller->CellAt(0), "WrestlerName"), byName[0].card->name);
    // The cell is checked against the wrestler's own record rather than the table row, which ties
    // the two calculations together. The last argument picks wins when true and losses when false.
    EXPECT_EQ(CellText(stats->scroller->CellAt(0), "Wins"),
              std::to_string(model::WrestlerRecords::GetWinLossData(*byName[0].card, player(), 1, true)));
    EXPECT_EQ(CellText(stats->scroller->CellAt(1), "Losses"),
              std::to_string(model::WrestlerRecords::GetWinLossData(*byName[1].card, player(), 1, false)));

    ASSERT_TRUE(driver.Press(stats->sortWins));
    driver.Step();
    const auto byWins = stats::WinLossTable(player(), 1, stats::WinLossOrder::Wins);
    EXPECT_EQ(CellText(stats->scroller->CellAt(0), "WrestlerName"), byWins[0].card->name);
    EXPECT_EQ(CellText(stats->scroller->CellAt(0), "Wins"), std::to_string(byWins[0].wins));

    // Back from Year 2 to Year 1, then round to the last year of the game, and forward to Year 1.
    ASSERT_TRUE(driver.Press(stats->wlArrows[0]));
    EXPECT_EQ(driver.TextOf(stats->wlYear), "Year 1");
    ASSERT_TRUE(driver.Press(stats->wlArrows[0]));
    // Going back from index 0 wraps to the twentieth year, and the forward arrow below wraps from
    // there to Year 1 again.
    EXPECT_EQ(driver.TextOf(stats->wlYear), "Year 20");
    driver.Step();
    // Nothing was played in Year 20, yet the table still has a first row, and it shows zero wins.
    EXPECT_EQ(CellText(stats->scroller->CellAt(0), "Wins"), "0");
    ASSERT_TRUE(driver.Press(stats->wlArrows[1]));
    EXPECT_EQ(driver.TextOf(stats->wlYear), "Year 1");

    // The awards share the year; a year without awards shows N/A everywhere.
    ASSERT_TRUE(driver.Press(stats->back));
    ASSERT_TRUE(driver.Press(stats->AwardsButton));
    // The win-loss arrows left the shared index at 0, so the awards open on Year 1 and not on the
    // calendar's year.
    EXPECT_EQ(driver.TextOf(stats->awardYear), "Year 1");
    for (engine::Text* t : stats->placeHolders)
        EXPECT_EQ(driver.TextOf(t), "N/A");
    // Written while the awards are already open at Year 1, so the arrow press must read the
    // player's data anew. Index 1 is Year 2; the six ids fill the six places in order, so place 0
    // names card 1 and place 5 names card 2.
    player().Awards[1] = {1, 3, 5, 7, 9, 2};
    ASSERT_TRUE(driver.Press(stats->awardArrows[1]));
    EXPECT_EQ(driver.TextOf(stats->awardYear), "Year 2");
    EXPECT_EQ(driver.TextOf(stats->placeHolders[0]), "Wrestler 1");
    EXPECT_EQ(driver.TextOf(stats->placeHolders[5]), "Wrestler 2");
    // A later visit keeps the year last browsed.
    ui().Open(ScreenType::MainCalendar);
    ui().Open(ScreenType::StatSelect);
    EXPECT_EQ(stats->selectedYear, 1);
    // The awards were still open when the calendar took over; coming back shows the menu, though
    // the year is kept.
    EXPECT_FALSE(stats->RecordOpen());
}

TEST_F(RecordsScreens, TheTitleBarFillsEachTableNewestFirst) {
    ui().Open(ScreenType::StatSelect);
    driver.Step();
    ASSERT_TRUE(driver.Press(stats->TitlesButton));
    shell::TitleHistory& titles = stats->titles;
    const auto world = stats::BuildTitleTable(player(), loader(), "WORLD");
    // With several reigns the newest and the oldest row differ, so checking both ends of the list
    // proves its order.
    ASSERT_GE(world.rows.size(), 3u);
    auto rows = titles.Rows();
    ASSERT_EQ(rows.size(), world.rows.size());
    EXPECT_EQ(CellText(rows[0], "WrestlerName"), world.rows[0].name);
    EXPECT_EQ(CellText(rows[0], "Won on"), world.rows[0].wonOn);
    EXPECT_EQ(CellText(rows[0], "Defenses"), world.rows[0].defenses);
    // The oldest reign comes last and began in the very first week of the career.
    EXPECT_EQ(CellText(rows.back(), "Won on"), "Week 1, Jan, Year 1");
    EXPECT_EQ(driver.TextOf(titles.defence), "Defenses");
    // The layout routine sizes the rows once the frame is over.
    const int adjusted = titles.adjustments;
    driver.Step(2);
    // The cell width follows from the records area: its width less 30.
    EXPECT_FLOAT_EQ(titles.container->cellSize.x, titles.TitlesRecords->RectSize().x - 30);

    engine::Widget* tag = titles.TitlesBottoms->FindPath("Tag");
    ASSERT_TRUE(driver.Press(tag));
    const auto tagTable = stats::BuildTitleTable(player(), loader(), "TAG");
    // The rows are fetched again because the press refills the table; the earlier list belongs to
    // the WORLD title.
    rows = titles.Rows();
    ASSERT_EQ(rows.size(), tagTable.rows.size());
    // A tag reign names both champions in one cell, joined by " & ".
    EXPECT_NE(CellText(rows[0], "WrestlerName").find(" & "), std::string::npos);
    // Going from WORLD to TAG keeps the same columns, so the layout must not be adjusted again.
    EXPECT_EQ(titles.adjustments, adjusted);

    ASSERT_TRUE(driver.Press(titles.TitlesBottoms->FindPath("BR")));
    // This title has no defenses: the heading and the cells of that column go blank, and that
    // change of columns costs exactly one more adjustment.
    EXPECT_EQ(driver.TextOf(titles.defence), "");
    EXPECT_EQ(titles.Rows().size(), stats::BuildTitleTable(player(), loader(), "BR").rows.size());
    EXPECT_EQ(CellText(titles.Rows()[0], "Defenses"), "");
    EXPECT_EQ(titles.adjustments, adjusted + 1);
}

TEST_F(RecordsScreens, TheSingleWrestlerPageKeepsOneCardsReigns) {
    const auto world = stats::BuildTitleTable(player(), loader(), "WORLD");
    ASSERT_FALSE(world.rows.empty());
    // Taking the holder of the newest reign guarantees that the page has at least one row, and
    // that its first row is the same reign as the first row of the full table.
    const int32_t champion = world.rows[0].cardA;
    // The page takes its wrestler from the session, so the id has to be set before the screen
    // opens.
    context().session.singleId = champion;
    ui().Open(ScreenType::StatSingle);
    driver.Step();
    auto* single = ui().GetScreenAs<shell::UISingle>(ScreenType::StatSingle);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(driver.TextOf(single->wrestlerName), loader().GetCard(champion)->name);
    const auto rows = single->titles.Rows();
    ASSERT_FALSE(rows.empty());
    for (engine::Widget* row : rows)
        EXPECT_EQ(CellText(row, "WrestlerName"), loader().GetCard(champion)->name);
    EXPECT_EQ(CellText(rows[0], "Won on"), stats::WonOnIn(world.rows[0].weekNumber, 1980));
    // Weeks count from zero, 48 to a year: weeks 0 to 47 fill 1980, so week 48 is 1981, month 0,
    // week 1. Years are offset from the start year set in SetUp, the month counts from zero and
    // the week of the month from one.
    EXPECT_EQ(single->WeekToDate(48), (std::array<int32_t, 3>{1981, 0, 1}));

    // A card that never held the title gets no rows, though the table has entries.
    context().session.singleId = 4;
    // Another screen is opened in between so that the page opens afresh and reads the new id.
    ui().Open(ScreenType::StatSelect);
    ui().Open(ScreenType::StatSingle);
    EXPECT_TRUE(single->titles.Rows().empty());
    EXPECT_TRUE(single->titles.empty->ActiveSelf());
}

TEST_F(RecordsScreens, PagesOpenedFromACardBackReturnToTheCard) {
    // The card back shows its pages over the card view without the screen manager.
    for (ScreenType page : {ScreenType::StatSingle, ScreenType::Factions}) {
        ui().Open(ScreenType::CardView);
        driver.Step();
        auto* screen = dynamic_cast<shell::UIScreen*>(ui().GetScreen(page));
        ASSERT_NE(screen, nullptr);
        // Closing and opening the screens directly leaves the manager's current screen at the card
        // view, which is the state the back button has to recognise.
        ui().Current()->Close();
        screen->Open();
        driver.Step();
        ASSERT_TRUE(driver.Press(screen->back));
        EXPECT_FALSE(screen->IsShown());
        EXPECT_TRUE(ui().GetScreen(ScreenType::CardView)->IsShown());
        EXPECT_EQ(ui().Current()->screenType, ScreenType::CardView);
        // Leaves the card view so that the next pass opens it anew through the manager.
        ui().Open(ScreenType::MainCalendar);
    }
    // Opened by the screen manager, the back button goes where the screen leads.
    ui().Open(ScreenType::StatSingle);
    ASSERT_TRUE(driver.Press(ui().GetScreenAs<shell::UISingle>(ScreenType::StatSingle)->back));
    EXPECT_EQ(ui().Current()->screenType, ScreenType::StatSelect);
}

// Uses a small catalogue with a single owned wrestler, card 4, so that owned and unowned members
// of one faction can be told apart.
class FactionsScreen : public shelltest::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        model::booked::BuildCatalogue(loader());
        player().AddCard(loader().wrestlers.Get(4));
        factions = ui().GetScreenAs<shell::UIFactions>(ScreenType::Factions);
        ASSERT_NE(factions, nullptr);
        // Short clips are registered under the names the screen plays, so the last effect tells
        // which faction was announced.
        for (const char* clip : {"factions/1", "factions/2", "factions/3"})
            engine::Audio::LoadClip(clip, shelltest::Wav(0.1f));
    }
    // Gives null both for a missing cell and for one of another kind, since dynamic_cast passes
    // null through.
    shell::FactionMember* Cell(int i) {
        return dynamic_cast<shell::FactionMember*>(factions->scroller->CellAt(i));
    }
    shell::UIFactions* factions = nullptr;
};

TEST_F(FactionsScreen, OneFactionWithItsOwnedMembersLit) {
    context().session.currentFaction = 0;
    ui().Open(ScreenType::Factions);
    driver.Step();
    EXPECT_EQ(driver.TextOf(factions->header), "One");
    EXPECT_EQ(driver.TextOf(factions->feud), "FEUD: Two");
    // Clips are numbered from one and factions from zero, so faction 0 plays clip 1.
    EXPECT_EQ(sound().LastEffect(), "factions/1");
    // Members 1, 4, 7 … 28: only 4 is owned.
    EXPECT_EQ(factions->GetNumberOfCells(*factions->scroller), 10);
    ASSERT_NE(Cell(0), nullptr);
    EXPECT_EQ(Cell(0)->id, 1);
    EXPECT_FALSE(Cell(0)->wrestler->IsInteractable());
    EXPECT_TRUE(Cell(1)->wrestler->IsInteractable());
    // The logos follow the member order: the first belongs to card 1, not owned and grey, the
    // second to card 4, owned and in normal colours.
    EXPECT_EQ(factions->logos[0]->look, engine::Look::Grey);
    EXPECT_EQ(factions->logos[1]->look, engine::Look::Normal);
    for (engine::Image* logo : factions->logos)
        EXPECT_TRUE(logo->ActiveSelf());

    // The arrows wrap; Three feuds with nobody.
    ASSERT_TRUE(driver.Press(factions->backwardButton));
    EXPECT_EQ(driver.TextOf(factions->header), "Three");
    EXPECT_EQ(driver.TextOf(factions->feud), "");
    EXPECT_EQ(sound().LastEffect(), "factions/3");
    ASSERT_TRUE(driver.Press(factions->forwardButton));
    EXPECT_EQ(driver.TextOf(factions->header), "One");
    // Without sound no clip plays.
    sound().audioEnabled = false;
    ASSERT_TRUE(driver.Press(factions->forwardButton));
    EXPECT_EQ(driver.TextOf(factions->header), "Two");
    // The last effect is still the one from returning to One; with sound on, this press would have
    // left factions/2.
    EXPECT_EQ(sound().LastEffect(), "factions/1");
    // The arrows write the new index back to the session: One is 0, so Two is 1.
    EXPECT_EQ(context().session.currentFaction, 1);

    // An owned member opens the card view.
    sound().audioEnabled = true;
    ASSERT_TRUE(driver.Press(factions->backwardButton));
    driver.Step();
    ASSERT_TRUE(driver.Press(Cell(1)->wrestler));
    EXPECT_TRUE(ui().GetScreen(ScreenType::CardView)->IsShown());
    EXPECT_FALSE(factions->IsShown());
}

TEST_F(FactionsScreen, AFactionNumberOutsideTheListShowsNothing) {
    // The three values are the first index past the list of three, a negative one and one far
    // outside.
    for (int index : {3, -2, 1000}) {
        context().session.currentFaction = index;
        ui().Open(ScreenType::Factions);
        driver.Step();
        EXPECT_EQ(driver.TextOf(factions->header), "") << index;
        EXPECT_EQ(driver.TextOf(factions->feud), "");
        EXPECT_EQ(factions->GetNumberOfCells(*factions->scroller), 0);
        for (engine::Image* logo : factions->logos)
            EXPECT_FALSE(logo->ActiveSelf());
        // Moves to another screen so that the next index is read by a fresh opening.
        ui().Open(ScreenType::Fed);
    }
    // The arrows step on from the first.
    context().session.currentFaction = 1000;
    ui().Open(ScreenType::Factions);
    ASSERT_TRUE(driver.Press(factions->forwardButton));
    // An index outside the list counts as 0 for the arrows, so one step forward lands on index 1.
    EXPECT_EQ(driver.TextOf(factions->header), "Two");
}

}  // namespace
