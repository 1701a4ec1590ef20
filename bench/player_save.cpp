// bench-libs: ringside_model
// Saving and loading the player's show list over a career (48 shows a year, up to 960 for twenty
// years), the save after one show at the end of a career, and one scalar set.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "model/cards/WrestlerBaseCard.h"
#include "model/player/Injuries.h"
#include "model/player/PlayerCodec.h"
#include "model/player/PlayerController.h"
#include "model/rivals/Loans.h"
#include "model/show/Show.h"
#include "model/store/SqliteStore.h"
#include "tests/fixtures/CareerShows.h"

namespace {

using namespace model;

using fixtures::PlayedShow;

// A player state on a store in a temporary file, with a collection of 300 wrestlers and n shows.
struct Career {
    explicit Career(int shows) {
        dir =
            std::filesystem::temp_directory_path() / ("ringside_bench_player_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        store = SqliteStore::Open((dir / "save.db").string());
        player.SetStore(store.get());
        player.Start();
        player.Init();
        for (int i = 0; i < 300; ++i) {
            auto w = std::make_shared<WrestlerBaseCard>();
            w->id = 1000 + i;
            w->stringID = std::to_string(w->id);
            w->characterNumber = 5000 + i;
            player.AddCard(w);
        }
        for (int i = 0; i < shows; ++i)
            player.MyShows.push_back(PlayedShow(i));
    }
    ~Career() {
        store.reset();
        std::filesystem::remove_all(dir);
    }

    std::filesystem::path dir;
    std::unique_ptr<SqliteStore> store;
    PlayerController player;
};

void SaveShows(benchmark::State& state) {
    Career career(static_cast<int>(state.range(0)));
    for (auto _ : state)
        career.player.SaveMyShows();
    state.SetComplexityN(state.range(0));
    state.counters["bytes"] = static_cast<double>(career.store->GetString("MyModernShows").size());
}
BENCHMARK(SaveShows)
    ->Arg(48)
    ->Arg(96)
    ->Arg(240)
    ->Arg(480)
    ->Arg(960)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void LoadShows(benchmark::State& state) {
    Career career(static_cast<int>(state.range(0)));
    career.player.SaveMyShows();
    for (auto _ : state) {
        career.player.LoadMyShows();
        benchmark::DoNotOptimize(career.player.MyShows.data());
    }
    if (career.player.MyShows.size() != static_cast<size_t>(state.range(0)))
        state.SkipWithError("shows lost");
    state.SetComplexityN(state.range(0));
}
BENCHMARK(LoadShows)
    ->Arg(48)
    ->Arg(96)
    ->Arg(240)
    ->Arg(480)
    ->Arg(960)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// What the results screen stores after each show: the loans, the shows, the cards, the cash. The
// last show changes before each save, as the results screen's bookkeeping changes it.
void AfterShowSaveAt960(benchmark::State& state) {
    Career career(959);
    career.player.MyShows.push_back(PlayedShow(959));
    for (auto _ : state) {
        career.player.MyShows.back()->showEarnings += 1;
        Injuries(career.player).UpdateInjured();
        rivals::UpdateOtherFeds(career.player);
        career.player.SaveMyShows();
        career.player.SaveMyCards();
        career.player.SetCash(career.player.Cash() + 1);
    }
}
BENCHMARK(AfterShowSaveAt960)->Unit(benchmark::kMillisecond);

// The first show save after a start, when no show has been compressed yet in this process.
void FirstShowSaveAt960(benchmark::State& state) {
    Career career(960);
    for (auto _ : state) {
        player_codec::ForgetShowPieces();
        career.player.SaveMyShows();
    }
}
BENCHMARK(FirstShowSaveAt960)->Unit(benchmark::kMillisecond);

void ScalarSet(benchmark::State& state) {
    Career career(0);
    int32_t cash = 0;
    for (auto _ : state)
        career.player.SetCash(++cash);
}
BENCHMARK(ScalarSet)->Unit(benchmark::kMicrosecond);

}  // namespace
