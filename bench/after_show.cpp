// bench-libs: ringside_model
// The after-show bookkeeping of one show at the end of a 960-show career, on a store in a file (one
// transaction, synchronous commit), and the playback of a twenty-man battle royal without drawing.
// Target for the bookkeeping: within a frame (16 ms) plus the store's sync.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "model/game/GameContext.h"
#include "model/core/Random.h"
#include "model/session/Session.h"
#include "model/playback/Playback.h"
#include "model/results/AfterShow.h"
#include "model/session/Session.h"
#include "model/sim/ShowResults.h"
#include "model/store/PendingWrites.h"
#include "model/store/SqliteStore.h"
#include "tests/model/sim/BookedShow.h"

namespace {

using namespace model;

// A player's career on a save file in a temporary folder: 960 shows in MyShows and one empty slot
// at the end for the show under test. The game context is built on the raw store pointer and on
// the session, catalogue and player, so these must outlive it.
struct Career {
    Career() {
        // The process id in the name keeps two runs at the same time out of each other's save.
        dir = std::filesystem::temp_directory_path() / ("ringside_bench_aftershow_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        store = SqliteStore::Open((dir / "save.db").string());
        booked::BuildCatalogue(catalogue);
        game = std::make_unique<GameContext>(store.get(), nullptr, session, catalogue, player);
        player.Start();
        player.Init();
        booked::OwnAll(player, catalogue);
        player.SetCash(1000000);
        // A few simulated shows stand for the 960 of the career (the list saves each entry whole).
        std::vector<std::shared_ptr<Show>> played;
        for (int i = 0; i < 8; ++i) {
            auto show = booked::PayPerView(catalogue);
            ShowResults::GenerateShowResults(*show, *game);
            playback::PlayToEnd(*show);
            AfterShow::SetUpSegmentID(*show);
            played.push_back(show);
        }
        // The 960 entries share the eight Show objects: entries 0, 8 and 16 are the same one, so a
        // change made through one entry shows in 120 of them.
        for (int i = 0; i < 960; ++i)
            player.MyShows.push_back(played[static_cast<size_t>(i) % played.size()]);
        // The benchmark writes each new show into this last slot instead of appending, so the list
        // stays at 961 entries in every iteration.
        player.MyShows.push_back(nullptr);
        // Drops what the setup left pending, so that the first timed bookkeeping does not carry
        // it.
        player.Pending().Discard();
    }
    // The context goes before the store it points to, and the store before the folder that holds
    // its file.
    ~Career() {
        game.reset();
        store.reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::unique_ptr<SqliteStore> store;
    Session session;
    DataLoader catalogue;
    PlayerController player;
    std::unique_ptr<GameContext> game;
};

// Times FinishShow alone. Booking, simulating and playing the show happen with the timer paused.
void BM_AfterShowBookkeeping960(benchmark::State& state) {
    // Stands before Career because its constructor already simulates shows, and a fixed seed has
    // to be in place by then.
    ScopedRandom random(std::make_shared<SeededRandom>(42));
    Career career;
    for (auto _ : state) {
        state.PauseTiming();
        auto show = booked::PayPerView(career.catalogue);
        show->currentWeek = 1;
        show->isP4V = false;
        ShowResults::GenerateShowResults(*show, *career.game);
        playback::PlayToEnd(*show);
        career.player.MyShows.back() = show;
        state.ResumeTiming();
        if (!AfterShow::FinishShow(career.player, *show, *career.store, &career.catalogue, career.session))
            state.SkipWithError("the store refused the bookkeeping");
    }
}
// The count is fixed because the library would otherwise pick it from the short timed part, and
// the long paused simulation would be repeated just as often.
BENCHMARK(BM_AfterShowBookkeeping960)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_PlaybackBattleRoyal20(benchmark::State& state) {
    ScopedRandom random(std::make_shared<SeededRandom>(43));
    Career career;
    auto show = booked::PayPerView(career.catalogue);
    ShowResults::GenerateShowResults(*show, *career.game);
    std::shared_ptr<Segment> royal;
    for (auto& s : show->segments) {
        if (s->segmentType == Segment::SegmentType::BATTLE_ROYAL_20)
            royal = s;
    }
    // Playing changes the segment, so each iteration starts from this copy, taken before the first
    // playback. The copying back is part of the measured time.
    const Segment original = *royal;
    for (auto _ : state) {
        *royal = original;
        playback::PlaySegment(*royal);
    }
}
BENCHMARK(BM_PlaybackBattleRoyal20)->Unit(benchmark::kMicrosecond);

}  // namespace
