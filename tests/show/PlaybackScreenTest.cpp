#include <gtest/gtest.h>
#include "engine/ui/Text.h"

#include <functional>

#include "engine/ui/Button.h"
#include "model/core/Random.h"
#include "model/player/PlayerCodec.h"
#include "model/results/AfterShow.h"
#include "model/show/Calendar.h"
#include "model/sim/BookedShow.h"
#include "model/sim/ShowResults.h"
#include "shell/ShellFixture.h"
#include "show/UIResult.h"
#include "show/UIResultDisplay.h"
#include "show/UIShow.h"

namespace {

using model::Segment;
using model::Show;
using T = Segment::SegmentType;

class PlaybackScreenTest : public shelltest::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        model::booked::BuildCatalogue(loader());
        for (int32_t id : {252, 274, 253, 275}) {
            auto card = std::make_shared<model::FlavorBaseCard>();
            card->id = id;
            card->stringID = std::to_string(id);
            card->name = "Unlock " + card->stringID;
            card->cardType = model::CardType::EVENT;
            loader().flavors.Add(id, card);
        }
        model::booked::OwnAll(player(), loader());
        player().SetCash(100000);
        playback = ui().GetScreenAs<shell::UIShow>(shell::ScreenType::Show);
        results = ui().GetScreenAs<shell::UIResult>(shell::ScreenType::ShowResults);
        ASSERT_NE(playback, nullptr);
        ASSERT_NE(results, nullptr);
    }

    std::shared_ptr<Segment> Seg(T type, std::vector<std::pair<size_t, int32_t>> booked) {
        auto s = std::make_shared<Segment>();
        s->segmentType = type;
        s->cards.assign(static_cast<size_t>(Segment::SlotCount(type)), nullptr);
        s->programCards.assign(s->cards.size(), false);
        for (const auto& [slot, id] : booked)
            s->cards.at(slot) = loader().GetCard(id);
        return s;
    }

    // A simulated show of four short segments: a singles match, an elimination tag match, a battle
    // royal of ten and a mic spot, with small values so the playback is short.
    std::shared_ptr<Show> Simulated(int week, bool small = false) {
        auto show = std::make_shared<Show>();
        show->venueCard = 271;
        show->currentWeek = week;
        show->isP4V = week == 3;
        auto tag = Seg(T::TAG_MATCH, {{0, 227}, {2, 7}, {3, 8}, {6, 9}, {7, 10}});
        tag->isEliminationMatch = true;
        std::vector<std::pair<size_t, int32_t>> royal{{0, 226}};
        for (size_t i = 0; i < 10; ++i)
            royal.emplace_back(i + 2, static_cast<int32_t>(11 + i));
        show->segments = {Seg(T::MATCH, {{0, 226}, {2, 1}, {4, 2}}), tag, Seg(T::BATTLE_ROYAL_10, royal),
                          Seg(T::MIC_SPOT, {{0, 300}, {1, 3}, {2, 4}})};
        if (small)
            show->segments = {tag, show->segments[2]};
        model::ScopedRandom random(std::make_shared<model::SeededRandom>(99));
        model::ShowResults::GenerateShowResults(*show, context());
        for (auto& s : show->segments) {
            const bool royal = s->segmentType == T::BATTLE_ROYAL_10;
            for (size_t i = 0; i < s->segmentWrestlerRatings.size(); ++i)
                s->segmentWrestlerRatings[i] = royal ? 1 : 1 + static_cast<int32_t>(i % (small ? 2 : 3));
        }
        return show;
    }

    // A copy of a simulated show that a playback may change freely.
    static std::shared_ptr<Show> Copy(const Show& base) {
        auto show = std::make_shared<Show>(base);
        for (auto& s : show->segments)
            s = std::make_shared<Segment>(*s);
        return show;
    }

    // Puts the show in the week's place of the list and makes the week current.
    void Place(const std::shared_ptr<Show>& show, int index) {
        if (player().MyShows.size() <= static_cast<size_t>(index))
            player().MyShows.resize(static_cast<size_t>(index) + 1);
        player().MyShows[static_cast<size_t>(index)] = show;
        auto week = std::make_shared<model::Week>();
        week->number = show->currentWeek;
        week->showID = index;
        context().session.week = week;
    }

    // Plays the show on the screen; onFrame runs before every frame. Ends on the results screen.
    void Play(const std::shared_ptr<Show>& show, const std::function<void()>& onFrame = {}, float dt = 0.1f) {
        playback->show = show;
        ASSERT_TRUE(ui().Open(shell::ScreenType::Show));
        for (int frame = 0; frame < 20000 && ui().Current() != results; ++frame) {
            if (onFrame)
                onFrame();
            driver.Step(1, dt);
        }
        ASSERT_EQ(ui().Current(), results) << "the playback never reached the results";
    }

    static std::string Saved(const Show& show) {
        std::vector<std::shared_ptr<Show>> list{std::make_shared<Show>(show)};
        return model::player_codec::EncodeShowsJson(list);
    }

    shell::UIShow* playback = nullptr;
    shell::UIResult* results = nullptr;
};

TEST_F(PlaybackScreenTest, ABookedShowPlaysToTheResultsAndPaysOnce) {
    auto show = Copy(*Simulated(1));
    Place(show, 1);
    const int32_t cash = player().Cash();
    Play(show, {}, 0.25f);
    EXPECT_EQ(player().Cash(), std::max(0, cash + show->showEarnings));
    EXPECT_EQ(store->GetInt("Cash"), player().Cash());
    for (const auto& s : show->segments)
        EXPECT_TRUE(s->isEliminated) << static_cast<int>(s->segmentType);
    // One result card per segment, of the kind that serves it.
    ASSERT_EQ(results->results.size(), 4u);
    EXPECT_NE(dynamic_cast<shell::UIMatchResultDisplay*>(results->results[0]), nullptr);
    EXPECT_NE(dynamic_cast<shell::UITagMatchResultDisplay*>(results->results[1]), nullptr);
    EXPECT_NE(dynamic_cast<shell::UIBattleRoyalResultDisplay*>(results->results[2]), nullptr);
    EXPECT_NE(dynamic_cast<shell::UIMicSpotResultDisplay*>(results->results[3]), nullptr);
    EXPECT_EQ(results->venueName->PlainText(), "Civic Hall");
    EXPECT_TRUE(shell::UIResult::isFromBattle);

    // Showing the same playback again pays nothing more.
    const int32_t paid = player().Cash();
    Play(show, {}, 0.25f);
    EXPECT_EQ(player().Cash(), paid);
    EXPECT_FALSE(shell::UIResult::isFromBattle);
}

TEST_F(PlaybackScreenTest, SkippedAtEveryMomentSavesWhatTheCutPlaybackGives) {
    // An elimination tag match and a battle royal, one show each: the decisions a skip can cut short.
    const auto both = Simulated(1, true);
    // Long frames: the routines' waits end in the same order, in fewer frames.
    constexpr float kFrame = 0.5f;
    for (size_t which = 0; which < both->segments.size(); ++which) {
        auto base = Copy(*both);
        base->segments = {base->segments[which]};
        // How many events a whole playback has.
        int total = 0;
        {
            auto show = Copy(*base);
            Place(show, 1);
            Play(show, {}, kFrame);
            total = playback->EventsDone();
        }
        ASSERT_GT(total, 10);
        for (int k = 0; k <= total; ++k) {
            auto show = Copy(*base);
            Place(show, 1);
            int cutEvents = -1;
            model::ScopedRandom random(std::make_shared<model::SeededRandom>(1000u + static_cast<uint64_t>(k)));
            const int32_t cash = player().Cash();
            Play(show, [&] {
                if (cutEvents < 0 && playback->EventsDone() >= k && playback->Playback()) {
                    cutEvents = playback->Playback()->EventsDone();
                    playback->ChangeSegment();
                }
            }, kFrame);
            EXPECT_EQ(player().Cash(), std::max(0, cash + show->showEarnings));

            // The same cut made on the model without a screen.
            auto expected = Copy(*base);
            model::ScopedRandom again(std::make_shared<model::SeededRandom>(1000u + static_cast<uint64_t>(k)));
            model::playback::PlaySegment(*expected->segments[0], cutEvents, 4);
            model::AfterShow::SetUpSegmentID(*expected);
            ASSERT_EQ(Saved(*show), Saved(*expected))
                << "segment type " << static_cast<int>(base->segments[0]->segmentType) << " skipped after event " << k
                << " (" << cutEvents << " of its events)";
        }
    }
}

TEST_F(PlaybackScreenTest, DecemberPayPerViewAdvancesTheYearWithGiftsAndUnlocks) {
    struct Case {
        int32_t year;
        int32_t yearAfter;
        int32_t unlockYear;
    } cases[] = {{0, 1, 1981}, {19, 0, 2000}};
    int index = 3;
    for (const Case& c : cases) {
        player().SetYear(c.year);
        player().SetMonth(11);
        const int32_t tokens = player().Tokens();
        auto show = Copy(*Simulated(3));
        Place(show, index);
        index += 4;
        // Skipped through with the button: every segment as soon as it opens.
        Play(show, [&] {
            if (playback->SegmentOpen()) {
                ASSERT_TRUE(driver.Press(playback->skip));
            }
        });
        EXPECT_EQ(player().Month(), 0);
        EXPECT_EQ(player().Year(), c.yearAfter);
        EXPECT_EQ(player().Tokens(), tokens + 1);
        EXPECT_EQ(model::AfterShow::PendingYearUnlocks(*store), (std::vector<int32_t>{c.unlockYear}));
        ASSERT_TRUE(results->yearEnd->ActiveSelf());
        // Leaving the results gives the notice first.
        ASSERT_TRUE(driver.Press(results->done));
        EXPECT_TRUE(popUp().ActiveSelf());
        EXPECT_FALSE(model::AfterShow::IsYearUnlock(*store));
        EXPECT_TRUE(player().IsOwned(252));
        EXPECT_TRUE(player().IsOwned(274));
        popUp().Hide();
        driver.Step();
        EXPECT_FALSE(results->yearEnd->ActiveSelf());
    }
    EXPECT_EQ(store->GetInt("AutofillYearsCompleted"), 2);
}

}  // namespace

namespace {

// A singles match fills one row of the card: the hidden third slot of the layout adds no empty row,
// so its text starts where a triple threat's does, one row of slots below the title.
TEST_F(PlaybackScreenTest, ResultCardsGrowOnlyWithTheRowsTheyShow) {
    auto show = Simulated(0);
    auto finished = [](T type, std::vector<std::vector<int32_t>> teams) {
        auto s = std::make_shared<Segment>();
        s->segmentType = type;
        s->cardIDs = {226};
        s->team1IDs = teams[0];
        s->team2IDs = teams[1];
        if (teams.size() > 2)
            s->team3IDs = teams[2];
        s->winnerIDs = teams[0];
        s->segmentFinished = true;
        return s;
    };
    auto singles = finished(T::MATCH, {{1}, {2}});
    auto triple = finished(T::MATCH3, {{1}, {2}, {3}});
    engine::Widget* parent = ui().GetScreen(shell::ScreenType::ShowResults);
    auto* one = shell::AddResultDisplay(parent, show, singles, loader(), false);
    auto* three = shell::AddResultDisplay(parent, show, triple, loader(), false);
    ASSERT_NE(one->segmentText, nullptr);
    ASSERT_NE(three->segmentText, nullptr);
    EXPECT_FLOAT_EQ(one->segmentText->anchoredPosition.y, three->segmentText->anchoredPosition.y);
    EXPECT_LT(one->segmentText->anchoredPosition.y, 108 + 2 * 400);
}

}  // namespace
