// bench-libs: ringside_game
// One frame (update and draw, software renderer, headless) of the playback screen while a twenty-man
// battle royal plays: the frame driver, the routines of the step in progress, the tweens and the table.
// Target: well under a 60 Hz frame.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "bench/HeadlessApp.h"
#include "engine/app/App.h"
#include "engine/core/Routine.h"
#include "model/core/Random.h"
#include "model/session/Session.h"
#include "model/show/Calendar.h"
#include "model/sim/ShowResults.h"
#include "model/store/SqliteStore.h"
#include "shell/MainScene.h"
#include "shell/UIController.h"
#include "show/UIShow.h"
#include "tests/model/sim/BookedShow.h"

namespace {

using namespace model;

void BM_PlaybackFrameBattleRoyal(benchmark::State& state) {
    engine::App app;
    if (!bench::StartHeadless(app)) {
        state.SkipWithError("SDL did not start");
        return;
    }
    ScopedRandom random(std::make_shared<SeededRandom>(5));
    {
        auto store = SqliteStore::Open(":memory:");
        shell::MainScene scene(app.Root(), store.get());
        auto& context = scene.Context();
        booked::BuildCatalogue(context.catalogue);
        context.player.Start();
        booked::OwnAll(context.player, context.catalogue);
        auto show = booked::PayPerView(context.catalogue);
        ShowResults::GenerateShowResults(*show, context);
        // Only the battle royal, with values that keep it playing for the whole measurement.
        std::shared_ptr<Segment> royal;
        for (auto& s : show->segments) {
            if (s->segmentType == Segment::SegmentType::BATTLE_ROYAL_20)
                royal = s;
        }
        for (auto& v : royal->segmentWrestlerRatings)
            v = 40;
        show->segments = {royal};
        context.player.MyShows = {show};
        auto week = std::make_shared<Week>();
        context.session.week = week;
        auto* screen = scene.UI().GetScreenAs<shell::UIShow>(shell::ScreenType::Show);
        screen->show = show;
        scene.UI().Open(shell::ScreenType::Show);
        for (int i = 0; i < 60; ++i)
            app.Step(1.f / 60);
        for (auto _ : state)
            app.Step(1.f / 60);
        state.counters["quads"] = static_cast<double>(app.LastQuadCount());
        engine::Routines::Clear();
    }
    app.Shutdown();
}

}  // namespace

BENCHMARK(BM_PlaybackFrameBattleRoyal)->Unit(benchmark::kMillisecond)->MinTime(2.0);
