// The activity board: its page ring and the own and rival pages.

#include <gtest/gtest.h>

#include "RivalsFixture.h"
#include "model/activity/Activity.h"
#include "model/player/Injuries.h"

namespace model::rivals::testing {
namespace {

using Status = WrestlerBaseCard::Status;

// The catalogue is small enough to predict each page: characters 10 to 12 are men of 250, 13 to 15
// men of 200, and 20 is the one woman. The player runs federation 3 and starts without wrestlers,
// so a test that needs a collection adds cards itself before it opens the own pages.
class ActivityTest : public RivalsFixture {
  protected:
    void SetUp() override {
        RivalsFixture::SetUp();
        for (int32_t i = 0; i < 6; ++i)
            Add(MakeWrestler(10 + i, 10 + i, true, i < 3 ? 250 : 200, Status::Midcard));
        Add(MakeWrestler(20, 20, false, 130, Status::Midcard));
        FedComItem fed;
        // Four entries give the indexes 0 to 3, so the player's federation 3 exists and the two
        // rivals resolve to AAA and BBB. One item is reused because push_back copies it.
        for (const char* acronym : {"AAA", "BBB", "CCC", "DDD"}) {
            fed.Acronym = acronym;
            loader.federations.push_back(fed);
        }
        StartGame(3, {});
    }
    void Add(const std::shared_ptr<WrestlerBaseCard>& w) { loader.wrestlers.Add(w->id, w); }

    // A finished show whose one match was won by the given wrestlers.
    void Won(Segment::SegmentType type, std::vector<int32_t> winners) {
        // A call appends one show holding a single segment, so repeated calls build up a history
        // of separate shows, and the segment type decides whether the win can count for a
        // contender.
        auto show = std::make_shared<Show>();
        show->showFinished = true;
        auto seg = std::make_shared<Segment>();
        seg->segmentType = type;
        seg->winnerIDs = std::move(winners);
        show->segments = {seg};
        player->MyShows.push_back(show);
    }

    // The fixed seed makes unscripted draws repeat; tests that depend on one particular draw use
    // ScriptedRandom instead.
    SeededRandom random{9};
    ActivityBoard board;
};

TEST_F(ActivityTest, RivalRingSkipsEmptyNewsBothWays) {
    // Opening a rival also generates the rivals, which is why isFedGenerated is already true on
    // the next line, and it starts the ring at page 0.
    board.SwitchFed(1, *game, random);
    EXPECT_TRUE(session().isFedGenerated);
    EXPECT_EQ(session().currentFed, 1);
    EXPECT_EQ(board.currentPage, 0);
    EXPECT_TRUE(board.page.buttons);
    // Player of federation 3: the rivals are federations 0 and 1.
    EXPECT_EQ(board.page.listLabel, "view the entire AAA roster!");
    EXPECT_EQ(board.page.resultLabel, "CHECK OUT THE WEEK 1 SHOW RESULTS!");
    EXPECT_FALSE(board.page.sendEnabled);
    EXPECT_EQ(board.page.rosterLabel, "<color=#FFD700>60 Active Wrestlers</color> REQUIRED TO USE THIS FEATURE!");

    // This catalogue has no manager, feud, couple, trio or shop offer: 1 goes straight to 7.
    board.Forward(*game, random);
    EXPECT_EQ(board.currentPage, 1);
    EXPECT_EQ(board.page.header, "AAA CHAMPION!");
    board.Forward(*game, random);
    EXPECT_EQ(board.currentPage, 7);
    board.Forward(*game, random);
    EXPECT_EQ(board.currentPage, 8);
    board.Forward(*game, random);
    EXPECT_EQ(board.currentPage, 0);
    // Backward from page 0 wraps to page 8, the last one with news, just as Forward wrapped from 8
    // to 0.
    board.Backward(*game, random);
    EXPECT_EQ(board.currentPage, 8);
    // Two steps back go from 8 to 7 and then over the empty pages 6 to 2 straight to 1, the same
    // gap that Forward skips.
    board.Backward(*game, random);
    board.Backward(*game, random);
    EXPECT_EQ(board.currentPage, 1);

    // With a rumoured departure, page 6 shows.
    rivals().otherFeds[0].shop = 12;
    // The departure was set after SwitchFed, so whether a page is empty is decided while stepping:
    // the same Forward from page 1 that reached 7 before now stops at 6.
    board.Forward(*game, random);
    EXPECT_EQ(board.currentPage, 6);
    EXPECT_EQ(board.page.header, "RUMOR!");
    EXPECT_EQ(board.page.description, "Wrestler 12 might be leaving the AAA!");

    board.SwitchFed(2, *game, random);
    EXPECT_EQ(board.page.listLabel, "view the entire BBB roster!");
}

TEST_F(ActivityTest, RivalNewsPagesNameNoNamesFromTheirRivalsRow) {
    // The first index is the rival's row and the second the no-name's index. Row 1 belongs to
    // otherFeds[1], so the champion {4, true} below becomes "Max Power", while the Ladies champion
    // {2, true} is looked up among the women's names.
    loader.rivalNames.names[1][4] = "Max Power";
    loader.rivalNames.fenames[1][2] = "Ida Strong";
    board.SwitchFed(2, *game, random);
    OtherFed& f = rivals().otherFeds[1];
    f.champs[World] = {4, true};
    f.champs[Ladies] = {2, true};
    f.mic = {4, true};
    f.micLabel = 3;
    f.skit = {10, false};
    f.skitLabel = 1;
    // Page 1 draws which title to show, so t is scripted for it alone. Pages 7 and 8 get an empty
    // script because they are built from the stored wrestler and label without a draw, and t is
    // ignored for them.
    const auto page = [&](int n, int t) {
        ScriptedRandom script;
        if (n == 1)
            script.Int(0, 6, t);
        return RivalPage(n, *game, 2, script);
    };
    const auto world = page(1, 0);
    EXPECT_EQ(world->description, "Max Power is the new WORLD champ!");
    // A no-name's picture carries id 0 rather than its name index 4. The second field marks a
    // no-name and the third a woman, as the Ladies page below shows.
    EXPECT_EQ(world->wrestlers, (std::vector<PagePicture>{{0, true, false}}));
    EXPECT_EQ(world->belt, 2);
    const auto ladies = page(1, 5);
    EXPECT_EQ(ladies->description, "Ida Strong is the new LADIES champ!");
    EXPECT_EQ(ladies->wrestlers, (std::vector<PagePicture>{{0, true, true}}));
    EXPECT_EQ(page(1, 2)->belt, 0);
    // Draw 2 gives a page with two wrestlers on it, where draws 0 and 5 each give one.
    EXPECT_EQ(page(1, 2)->wrestlers.size(), 2u);
    const auto mic = page(7, 0);
    EXPECT_EQ(mic->header, "TOUGH TALK!");
    EXPECT_EQ(mic->headerColor, 8);
    EXPECT_EQ(mic->description, "Max Power cut an incredible promo on everyone in BBB!");
    const auto skit = page(8, 0);
    EXPECT_EQ(skit->header, "HOLY MOLY!");
    EXPECT_EQ(skit->description, "Wrestler 10 is making headlines in BBB! ");
    // A real card keeps its id in the picture, unlike the no-names above.
    EXPECT_EQ(skit->wrestlers, (std::vector<PagePicture>{{10, false, false}}));
}

TEST_F(ActivityTest, OwnRingAndPages) {
    for (int32_t id : {10, 11, 12, 13, 14, 20})
        player->AddCard(loader.GetCard(id));
    board.SwitchFed(0, *game, random);
    EXPECT_EQ(board.currentPage, 0);
    EXPECT_EQ(board.page.header, "WORLD\nChampion!");
    EXPECT_EQ(board.page.pages, "1/5");
    // No show yet: only padding lines.
    EXPECT_EQ(std::count(board.page.description.begin(), board.page.description.end(), '\n'), 10);
    // Nobody injured: backward from page 0 is the newest fresh talent.
    board.Backward(*game, random);
    EXPECT_EQ(board.currentPage, 13);
    EXPECT_EQ(board.page.description, "Wrestler 13 has joined the fed!");
    EXPECT_EQ(board.page.pages, "3/3");
    // The page prints one show more than the stored count, so 0 reads as "1 show" and 3 as "4
    // shows", with the singular used at 1. The injury type is assigned afterwards to fix the body
    // part in the text.
    Injuries(*player).SetSkitInjured(11, 0);
    player->GetWrestlerCard(11)->injureType = 40;
    Injuries(*player).SetSkitInjured(12, 3);
    player->GetWrestlerCard(12)->injureType = 2;
    // Switching again puts the ring back on page 0. From there one step back lands on page 14,
    // which is now part of the ring because somebody is injured; before, the same step gave page
    // 13.
    board.SwitchFed(0, *game, random);
    board.Backward(*game, random);
    EXPECT_EQ(board.currentPage, 14);
    EXPECT_EQ(board.page.injured,
              "<b>Wrestler 11</b> has a busted wrist and will be out for <b>1</b> show!\n\n"
              "<b>Wrestler 12</b> has a busted leg and will be out for <b>4</b> shows!\n\n");
}

TEST_F(ActivityTest, ContendersLeaveOutChampionsAndRepeats) {
    for (int32_t id : {10, 11, 12, 13, 14, 15, 20})
        player->AddCard(loader.GetCard(id));
    // Wrestler 10 wins a match below but holds the World title, so he must not appear among the
    // contenders.
    player->worldChampion = player->GetWrestlerCard(10);
    Won(Segment::SegmentType::MATCH, {10});
    Won(Segment::SegmentType::MATCH, {11});
    // A win in a mic spot does not make a contender, so 12 stays out although he is listed as a
    // winner.
    Won(Segment::SegmentType::MIC_SPOT, {12});
    // This is the second win for 11, who may still appear just once in the result.
    Won(Segment::SegmentType::MATCH, {11});
    Won(Segment::SegmentType::MATCH3, {13});
    Won(Segment::SegmentType::MATCH, {20});
    const auto contenders = GetContenders(*game, 15);
    std::vector<int32_t> ids;
    for (const auto& w : contenders)
        ids.push_back(w->id);
    // Sorting pins down who is a contender without fixing the order in which GetContenders lists
    // them.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int32_t>{11, 13, 20}));

    // Heavy men on the World page, light men on the Cruiserweight page, women on the Ladies page.
    const auto world = OwnPage(0, *game);
    EXPECT_NE(world->description.find("Wrestler 11"), std::string::npos);
    EXPECT_EQ(world->description.find("Wrestler 13"), std::string::npos);
    EXPECT_EQ(world->wnames, "Wrestler 10");
    const auto cruiser = OwnPage(2, *game);
    EXPECT_NE(cruiser->description.find("Wrestler 13"), std::string::npos);
    // The TV page never repeats a man listed on the World or Cruiserweight page.
    const auto tv = OwnPage(1, *game);
    EXPECT_EQ(tv->description.find("Wrestler 11"), std::string::npos);
    EXPECT_EQ(tv->description.find("Wrestler 13"), std::string::npos);
    const auto ladies = OwnPage(3, *game);
    EXPECT_NE(ladies->description.find("\t\t<color=#FFE178>1.</color> Wrestler 20\n\n"), std::string::npos);
}

}  // namespace
}  // namespace model::rivals::testing
