// bench-libs: ringside_game
// Opening the calendar (its tiles and ratings board worked out, then one frame updated and drawn,
// software renderer, headless) with 20 years of finished shows in the player's list. Target: within
// one frame at 60 Hz, 16.7 ms.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/HeadlessApp.h"
#include "engine/app/App.h"
#include "engine/core/Routine.h"
#include "model/cards/CardKinds.h"
#include "model/show/Show.h"
#include "model/store/SqliteStore.h"
#include "shell/GameContext.h"
#include "shell/MainScene.h"
#include "shell/UIController.h"

using namespace engine;

namespace {

// A finished weekly show or pay-per-view with eight match segments and their winners.
std::shared_ptr<model::Show> FinishedShow(int index) {
    auto show = std::make_shared<model::Show>();
    // Four shows make a month and the fourth is the pay-per-view: index 7 gives week 3.
    show->currentWeek = index % 4;
    show->isP4V = show->currentWeek == 3;
    show->showFinished = show->showResults = true;
    show->showRating = static_cast<float>(index % 40);
    // Every seventh show loses money, so both signs occur: index 7 gives -250, index 8 gives 1208.
    show->showEarnings = index % 7 == 0 ? -250 : 1200 + index;
    show->venueCost = 400;
    show->matchesCost = 300;
    show->displayTitle = "Show " + std::to_string(index);
    for (int s = 0; s < 8; ++s) {
        auto seg = std::make_shared<model::Segment>();
        // Segments 0, 3 and 6 are tag matches, the other five plain matches.
        seg->segmentType =
            s % 3 == 0 ? model::Segment::SegmentType::TAG_MATCH : model::Segment::SegmentType::MATCH;
        // Two neighbouring ids that wrap within 1 to 30: index 29 with segment 0 gives 30 and 1.
        // The benchmark makes wrestlers with exactly these ids, so each winner has a card.
        seg->winnerIDs = {1 + (index + s) % 30, 1 + (index + s + 1) % 30};
        seg->segmentFinished = true;
        show->segments.push_back(seg);
    }
    return show;
}

// Measures opening the calendar together with its first update and draw. Each iteration goes back
// to the main menu with the timer paused, so that the next one opens the calendar afresh.
void BM_OpenCalendarWithTwentyYears(benchmark::State& state) {
    App app;
    if (!bench::StartHeadless(app)) {
        state.SkipWithError("SDL did not start");
        return;
    }
    {
        // The scene works on the raw store pointer and is declared after it, so it is destroyed
        // first. Both end with this block, before the app shuts down.
        auto store = model::SqliteStore::Open(":memory:");
        auto scene = std::make_unique<shell::MainScene>(app.Root(), store.get());
        model::PlayerController& player = scene->Player();
        player.NewGame();
        player.SetFederation(1);
        player.SetColorScheme(0);
        player.Start();
        player.Init();
        for (int32_t id = 1; id <= 30; ++id) {
            auto w = std::make_shared<model::WrestlerBaseCard>();
            w->id = id;
            w->stringID = std::to_string(id);
            w->name = "Wrestler " + w->stringID;
            w->cardType = model::CardType::WRESTLER;
            w->characterNumber = 3000 + id;
            scene->Context().catalogue.wrestlers.Add(id, w);
            player.AddCard(w);
        }
        // Twenty years of 48 weeks, every show played; the calendar shows the last month.
        constexpr int kWeeks = 20 * 48;
        for (int i = 0; i < kWeeks; ++i)
            player.MyShows.push_back(FinishedShow(i));
        // 20 years of 12 months of 4 weeks are 960 weeks, one for each show in the list.
        for (int y = 0; y < 20; ++y)
            for (int m = 0; m < 12; ++m)
                for (int w = 0; w < 4; ++w)
                    player.Calendar().GetWeek(y, m, w)->showTypeID = 0;
        // Years and months count from 0, so this is the last month of the twenty years, the one
        // that shows 956 to 959 fall in.
        player.SetYear(19);
        player.SetMonth(11);
        // The calendar is to open as it does for a player who is past the tutorial.
        store->SetBool("IsTutorialComplete", true);
        shell::UIController& ui = scene->UI();
        ui.Open(shell::ScreenType::Main);
        // One full frame before the loop keeps the first-frame work of the main menu out of the
        // measurement.
        app.Step(1.f / 60);
        double tOpen = 0, tUpdate = 0, tRender = 0, tMain = 0;
        for (auto _ : state) {
            // The library gives one time for the whole iteration. These clock readings split it
            // into opening, updating and drawing.
            auto t0 = std::chrono::steady_clock::now();
            ui.Open(shell::ScreenType::MainCalendar);
            auto t1 = std::chrono::steady_clock::now();
            app.UpdateScene(1.f / 60);
            auto t2 = std::chrono::steady_clock::now();
            app.Render();
            auto t3 = std::chrono::steady_clock::now();
            tOpen += std::chrono::duration<double, std::milli>(t1 - t0).count();
            tUpdate += std::chrono::duration<double, std::milli>(t2 - t1).count();
            tRender += std::chrono::duration<double, std::milli>(t3 - t2).count();
            // Timed by the library but in none of the three sums, so open, update and render
            // together come out slightly below the reported time.
            Routines::EndOfFrame();
            state.PauseTiming();
            ui.Open(shell::ScreenType::Main);
            app.UpdateScene(1.f / 60);
            // Only the drawing of the main menu is taken here, after its opening and update, as a
            // figure to set beside the calendar's own drawing.
            auto t4 = std::chrono::steady_clock::now();
            app.Render();
            tMain += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t4).count();
            state.ResumeTiming();
        }
        // The sums are in milliseconds, so each counter is a mean per iteration: 500 ms over 100
        // iterations gives 5.
        state.counters["open"] = tOpen / state.iterations();
        state.counters["update"] = tUpdate / state.iterations();
        state.counters["render"] = tRender / state.iterations();
        state.counters["menuRender"] = tMain / state.iterations();
        state.counters["shows"] = static_cast<double>(player.MyShows.size());
    }
    app.Shutdown();
}

}  // namespace

// At least two seconds of measuring, so that the means rest on many openings.
BENCHMARK(BM_OpenCalendarWithTwentyYears)->Unit(benchmark::kMillisecond)->MinTime(2.0);
