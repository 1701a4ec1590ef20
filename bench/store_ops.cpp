// bench-libs: ringside_model
// The store's costs: one durable scalar set, and saving and loading the show list of a whole career
// (960 shows) in its stored form (JSON, gzip, Base64 text).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/codec/Helper.h"
#include "model/codec/StringZipExtensions.h"
#include "model/show/Show.h"
#include "model/store/SqliteStore.h"

namespace {

// Times the store on a real file: one integer write, and writing and reading a 960-show list in
// two forms, compressed JSON text and the binary form of Helper::Serialize. Each benchmark opens
// its own TempStore, which removes its directory at the end, and takes the same list from Career,
// built outside the timed loop. Both forms are kept under one key, so a load must decode the form
// that was last written; each load benchmark therefore writes its own first.
struct TempStore {
    TempStore() {
        dir = std::filesystem::temp_directory_path() / ("ringside_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        store = model::SqliteStore::Open((dir / "save.db").string());
    }
    ~TempStore() {
        // Closes the database before its files are removed. Without this the store would still be
        // open here, since members are destroyed only after the destructor's body.
        store.reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::unique_ptr<model::SqliteStore> store;
};

// A played career: 20 years of 48 shows, each with five filled segments.
std::vector<std::shared_ptr<model::Show>> Career() {
    std::vector<std::shared_ptr<model::Show>> shows;
    for (int i = 0; i < 960; ++i) {
        auto show = std::make_shared<model::Show>();
        show->id = i;
        show->displayTitle = "Show " + std::to_string(i);
        show->isP4V = i % 4 == 3;
        show->venueCard = 271 + i % 7;
        show->showAttendance.attendanceModifier = 0.75f;
        show->showAttendance.attandanceString = "Sold out";
        show->showAttendance.cashEarnedGross = 4000 + i;
        show->showEarnings = 25000 + i * 3;
        // Ratings run from 2.5 to 3.4 and repeat every ten shows; show 27 gets 2.5 + 0.7 = 3.2.
        show->showRating = 2.5f + static_cast<float>(i % 10) / 10.0f;
        for (int k = 0; k < 5; ++k) {
            auto seg = std::make_shared<model::Segment>();
            seg->id = k;
            // Uses the segment types with values 0 to 3; the fifth segment comes round to 0 again.
            seg->segmentType = static_cast<model::Segment::SegmentType>(k % 4);
            // Only the second card changes with the show, from 60 to 109. Much of the content
            // repeats from show to show, which helps compression, so the stored size is that of a
            // rather regular career.
            seg->cardIDs = {34 + k, 60 + i % 50, 226, 0};
            seg->team1IDs = {34 + k, 35 + k};
            seg->team2IDs = {70 + k, 71 + k};
            seg->winnerIDs = {34 + k};
            seg->segmentWrestlerRatings = {60, 71, 55, 80};
            seg->team1SkillChange = {1, 0};
            seg->team2SkillChange = {0, 1};
            seg->team1Injured = {false, false};
            // In every ninth show, starting with show 0, the second member of team 2 is hurt in
            // all five segments.
            seg->team2Injured = {false, i % 9 == 0};
            seg->segmentRating = 3.1f;
            seg->segmentTitle = "Segment " + std::to_string(k);
            seg->segmentFinished = true;
            show->segments.push_back(seg);
        }
        shows.push_back(show);
    }
    return shows;
}

void BM_SetIntDurable(benchmark::State& state) {
    TempStore t;
    int32_t value = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(t.store->SetInt("Cash", ++value));
}
BENCHMARK(BM_SetIntDurable)->Unit(benchmark::kMicrosecond);

void BM_SaveCareerShows(benchmark::State& state) {
    TempStore t;
    auto shows = Career();
    size_t bytes = 0;
    for (auto _ : state) {
        // Turning the list into JSON and compressing it are timed together with the write.
        std::string text = model::StringZipExtensions::Compress(model::Helper::ToJson(shows));
        // The list does not change between rounds, so the size from the last round stands for all
        // of them.
        bytes = text.size();
        benchmark::DoNotOptimize(t.store->SetString("MyModernShows", text));
    }
    state.counters["stored_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveCareerShows)->Unit(benchmark::kMillisecond);

void BM_LoadCareerShows(benchmark::State& state) {
    TempStore t;
    t.store->SetString("MyModernShows",
                       model::StringZipExtensions::Compress(model::Helper::ToJson(Career())));
    for (auto _ : state) {
        auto text = model::StringZipExtensions::DecompressToString(t.store->GetString("MyModernShows"));
        // If decompression yields nothing, empty text is parsed instead, and the count below
        // decides whether the load succeeded.
        auto shows = model::Helper::FromJson<std::shared_ptr<model::Show>>(text.value_or(""));
        if (!shows || shows->size() != 960)
            state.SkipWithError("career did not load");
        benchmark::DoNotOptimize(shows);
    }
}
BENCHMARK(BM_LoadCareerShows)->Unit(benchmark::kMillisecond);

void BM_SaveCareerShowsBinary(benchmark::State& state) {
    TempStore t;
    auto shows = Career();
    for (auto _ : state)
        benchmark::DoNotOptimize(t.store->SetString("MyModernShows", model::Helper::Serialize(shows)));
}
BENCHMARK(BM_SaveCareerShowsBinary)->Unit(benchmark::kMillisecond);

void BM_LoadCareerShowsBinary(benchmark::State& state) {
    TempStore t;
    t.store->SetString("MyModernShows", model::Helper::Serialize(Career()));
    using Shows = std::vector<std::shared_ptr<model::Show>>;
    for (auto _ : state) {
        auto shows = model::Helper::Deserialize<Shows>(t.store->GetString("MyModernShows"));
        // The result may be absent, so that is tested before its size is read.
        if (!shows || shows->size() != 960)
            state.SkipWithError("career did not load");
        benchmark::DoNotOptimize(shows);
    }
}
BENCHMARK(BM_LoadCareerShowsBinary)->Unit(benchmark::kMillisecond);

}  // namespace
