// bench-libs: ringside_soak
// A whole career played headless from a new game, as the soak test plays it but without its checks:
// every week's programme choice, autofill, simulation, playback, bookkeeping, loans, shop and rival
// shows, and a restart from the store at every month's end. Reported after 48, 240 and 960 shows:
// the wall time, the time per show of the simulation, the bookkeeping and its store writes (over
// the whole career and over its last year), the store's size and the peak memory. Growth from 48 to
// 960 shows should be linear: the per-show figures of the last year stay flat.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "soak/Career.h"

namespace {

namespace fs = std::filesystem;

// Size of the store file and its write-ahead log.
double StoreMegabytes(const std::string& path) {
    std::uintmax_t bytes = 0;
    for (const std::string& p : {path, path + "-wal"}) {
        std::error_code error;
        const auto size = fs::file_size(p, error);
        if (!error)
            bytes += size;
    }
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_Career(benchmark::State& state) {
    const int shows = static_cast<int>(state.range(0));
    const fs::path dir = fs::temp_directory_path() / ("ringside-bench-career-" + std::to_string(getpid()));
    for (auto _ : state) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        soak::Options options;
        options.path = (dir / "save.db").string();
        options.checks = false;
        soak::Career career(options);
        const auto start = std::chrono::steady_clock::now();
        const int lastYear = std::max(0, shows - 48);
        std::string failure = career.PlayTo(lastYear);
        const soak::Figures before = career.Timings();
        if (failure.empty())
            failure = career.PlayTo(shows);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            break;
        }
        const soak::Figures& f = career.Timings();
        const double n = f.weeks > 0 ? f.weeks : 1;
        const double last = f.weeks - before.weeks > 0 ? f.weeks - before.weeks : 1;
        state.SetIterationTime(wall);
        state.counters["career_s"] = wall;
        state.counters["sim_ms"] = 1000 * f.simulation / n;
        state.counters["books_ms"] = 1000 * f.bookkeeping / n;
        state.counters["save_ms"] = 1000 * f.save / n;
        state.counters["week_ms"] = 1000 * f.total / n;
        state.counters["last_sim_ms"] = 1000 * (f.simulation - before.simulation) / last;
        state.counters["last_books_ms"] = 1000 * (f.bookkeeping - before.bookkeeping) / last;
        state.counters["last_save_ms"] = 1000 * (f.save - before.save) / last;
        state.counters["last_week_ms"] = 1000 * (f.total - before.total) / last;
        state.counters["store_MB"] = StoreMegabytes(options.path);
        state.counters["peak_MB"] = PeakMegabytes();
        state.counters["purchases"] = f.purchases;
        state.counters["loans"] = f.loansSent;
        state.counters["returns"] = f.loansReturned;
        state.counters["cash_given"] = static_cast<double>(f.cashGiven);
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_Career)->Arg(48)->Arg(240)->Arg(960)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
