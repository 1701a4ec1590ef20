// bench-libs: ringside_model
// The show simulation: one fully booked pay-per-view, and a career of 960 shows on a fixed seed.

#include <benchmark/benchmark.h>

#include <memory>

#include "model/core/Random.h"
#include "model/game/GameContext.h"
#include "model/player/Injuries.h"
#include "model/session/Session.h"
#include "model/sim/ShowResults.h"
#include "model/store/PendingWrites.h"
#include "model/store/SqliteStore.h"
#include "tests/model/sim/BookedShow.h"

namespace {

using namespace model;

// The store, catalogue and player a show runs against.
struct World {
    World() {
        store = SqliteStore::Open(":memory:");
        store->SetBool("Focus_600_1", true);
        booked::BuildCatalogue(catalogue);
        player = std::make_unique<PlayerController>();
        game = std::make_unique<GameContext>(store.get(), nullptr, session, catalogue, *player);
        player->Start();
        player->SetMonth(3);
        player->SetCommissioner(0);
        booked::OwnAll(*player, catalogue);
    }
    // The game is declared last so that it is destroyed first, while the player, catalogue,
    // session and store it was built on still exist.
    std::unique_ptr<SqliteStore> store;
    Session session;
    DataLoader catalogue;
    std::unique_ptr<PlayerController> player;
    std::unique_ptr<GameContext> game;
};

void BM_PayPerView(benchmark::State& state) {
    World world;
    auto show = booked::PayPerView(world.catalogue);
    // Seeded once for the whole run, so each round continues the random sequence and simulates a
    // different course of the same show.
    ScopedRandom scope(std::make_shared<SeededRandom>(1980));
    for (auto _ : state) {
        // The same show object is used again, so the results of the round before must be cleared
        // first.
        booked::ClearResults(*show);
        ShowResults::GenerateShowResults(*show, *world.game);
        benchmark::DoNotOptimize(show->showEarnings);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PayPerView)->Unit(benchmark::kMicrosecond);

// Twenty years of 48 shows: the wrestlers grow and get hurt as they would over a career.
void BM_Career960(benchmark::State& state) {
    World world;
    auto show = booked::PayPerView(world.catalogue);
    for (auto _ : state) {
        // Seeded anew in each round, so every career draws from the same sequence. The world is
        // not rebuilt, though, so the wrestlers enter a later round as the earlier one left them.
        ScopedRandom scope(std::make_shared<SeededRandom>(1999));
        int64_t cash = 0;
        for (int week = 0; week < 960; ++week) {
            booked::ClearResults(*show);
            // Weeks 3, 7, 11 and so on are pay-per-views, 240 of the 960.
            show->isP4V = week % 4 == 3;
            ShowResults::GenerateShowResults(*show, *world.game);
            cash += show->showEarnings;
            Injuries(*world.player).UpdateInjured();
        }
        // Drops the writes gathered during the career, so they do not pile up from round to round.
        world.player->Pending().Discard();
        benchmark::DoNotOptimize(cash);
    }
    // One item is one show, so the rate reads as shows per second.
    state.SetItemsProcessed(state.iterations() * 960);
}
BENCHMARK(BM_Career960)->Unit(benchmark::kMillisecond);

}  // namespace
