// bench-libs: ringside_game
// Opening each statistics table over a twenty-year career of 960 simulated shows, as the player does:
// the table is filled and the frame's update and layout pass runs (the open); within one frame
// (16.7 ms) is the mark. Drawing is measured apart, as whole headless frames with a table open and with
// the bare menu: the headless software renderer's full-canvas draw is the same for every screen, so
// the difference is what a table adds. The tables' model rows alone are measured beside them.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/test/TestDriver.h"
#include "model/stats/StatTables.h"
#include "model/store/SqliteStore.h"
#include "shell/MainScene.h"
#include "shell/UIController.h"
#include "show/UIStats.h"
#include "tests/fixtures/TwentyYearCareer.h"

namespace {

using shell::ScreenType;

constexpr float kFrame = 1.0f / 60;

struct Scene {
    Scene() {
        store = model::SqliteStore::Open(":memory:");
        scene = std::make_unique<shell::MainScene>(driver.Root(), store.get());
        fixtures::CareerCatalogue(scene->Context().catalogue);
        scene->Player().Start();
        scene->Player().SetStartYear(1980);
        fixtures::PlayCareer(scene->Context(), fixtures::kTwentyYears);
        for (int year = 0; year < 20; ++year)
            scene->Player().Awards[year] = {1, 3, 5, 7, 9, 2};
        scene->UI().Open(ScreenType::StatSelect);
        driver.Step();
        stats = scene->UI().GetScreenAs<shell::UIStats>(ScreenType::StatSelect);
    }
    engine::TestDriver driver{720, 1280};
    std::unique_ptr<model::SqliteStore> store;
    std::unique_ptr<shell::MainScene> scene;
    shell::UIStats* stats = nullptr;
    // The frame's update and layout pass, without drawing.
    void UpdatePass() { driver.Root()->UpdateTree(kFrame); }
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

// Each open is followed by an untimed frame that draws it (and frees the rows it replaced), so these
// run a fixed number of times.

// The win/loss table of the year in view, sorted by name.
void BM_OpenWinLoss(benchmark::State& state) {
    Scene& s = TheScene();
    for (auto _ : state) {
        s.stats->OpenWLRecords();
        s.UpdatePass();
        state.PauseTiming();
        s.driver.Step();
        s.stats->CloseCurrentStatsMenu();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenWinLoss)->Unit(benchmark::kMillisecond)->Iterations(60);

// One title table chosen on the bar.
void BM_OpenTitleTable(benchmark::State& state, const std::string& selector) {
    Scene& s = TheScene();
    s.stats->OpenTitlesRecords();
    engine::Widget* choice = s.stats->titles.TitlesBottoms->FindPath(selector);
    for (auto _ : state) {
        s.stats->SwitchTitlesRecords(choice);
        s.UpdatePass();
        state.PauseTiming();
        s.driver.Step();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(s.stats->titles.Table().rows.size());
    s.stats->CloseCurrentStatsMenu();
}
BENCHMARK_CAPTURE(BM_OpenTitleTable, World, std::string("World"))->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK_CAPTURE(BM_OpenTitleTable, TV, std::string("TV"))->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK_CAPTURE(BM_OpenTitleTable, CW, std::string("CW"))->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK_CAPTURE(BM_OpenTitleTable, Ladies, std::string("Ladies"))->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK_CAPTURE(BM_OpenTitleTable, Tag, std::string("Tag"))->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK_CAPTURE(BM_OpenTitleTable, TTI, std::string("TTI"))->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK_CAPTURE(BM_OpenTitleTable, TOQ, std::string("TOQ"))->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK_CAPTURE(BM_OpenTitleTable, MM, std::string("MM"))->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK_CAPTURE(BM_OpenTitleTable, Cup, std::string("Cup"))->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK_CAPTURE(BM_OpenTitleTable, BR, std::string("BR"))->Unit(benchmark::kMillisecond)->Iterations(60);

// The awards of a year.
void BM_OpenAwards(benchmark::State& state) {
    Scene& s = TheScene();
    for (auto _ : state) {
        s.stats->OpenAwards();
        s.UpdatePass();
        state.PauseTiming();
        s.driver.Step();
        s.stats->CloseCurrentStatsMenu();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenAwards)->Unit(benchmark::kMillisecond)->Iterations(60);

// Whole headless frames with the longest title table open (287 reigns).
void BM_FrameWithWorldTable(benchmark::State& state) {
    Scene& s = TheScene();
    s.stats->OpenTitlesRecords();
    s.driver.Step();
    for (auto _ : state)
        s.driver.Step();
    s.stats->CloseCurrentStatsMenu();
}
BENCHMARK(BM_FrameWithWorldTable)->Unit(benchmark::kMillisecond);

// Whole headless frames of the bare menu: what drawing costs without any table.
void BM_MenuFrame(benchmark::State& state) {
    Scene& s = TheScene();
    for (auto _ : state)
        s.driver.Step();
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond);

// The rows of every title table, without drawing.
void BM_EveryTitleTableRows(benchmark::State& state) {
    Scene& s = TheScene();
    for (auto _ : state) {
        for (const char* key : model::stats::kTitleKeys)
            benchmark::DoNotOptimize(
                model::stats::BuildTitleTable(s.scene->Player(), s.scene->Context().catalogue, key));
    }
}
BENCHMARK(BM_EveryTitleTableRows)->Unit(benchmark::kMillisecond);

}  // namespace

