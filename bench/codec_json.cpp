// bench-libs: ringside_model
// The parts of saving and loading a career's show list (960 played shows): the JSON text by the
// streaming writer and by the document, the compressed save with the pieces remembered and without,
// and reading back through each reader.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "model/codec/ContentKey.h"
#include "model/codec/Helper.h"
#include "model/codec/JsonZipCache.h"
#include "model/codec/StringZipExtensions.h"
#include "model/show/Show.h"

namespace {

using namespace model;
using Shows = std::vector<std::shared_ptr<Show>>;

// Played shows that differ from week to week as a career's do.
Shows Career(int count) {
    // Everything below is worked out from the index and the segment number, with no random source,
    // so each benchmark gets the same shows and the figures can be compared. In 960 shows every
    // fourth has isP4V set and 8 segments, the rest 5, which makes 240 * 8 + 720 * 5 = 5,520
    // segments.
    Shows shows;
    for (int index = 0; index < count; ++index) {
        auto show = std::make_shared<Show>();
        show->displayTitle = index % 4 == 3 ? "Clash of the Titans" : "Thursday Night Spotlight";
        show->currentWeek = index % 4;
        show->isP4V = index % 4 == 3;
        show->venueCard = 271 + index % 7;
        show->showResults = show->showFinished = true;
        show->showRating = static_cast<float>(index % 41) * 0.97f;
        show->showEarnings = 12000 + index * 37;
        show->ticketCost = 9000 + index * 13;
        show->showAttendance.attendanceModifier = 0.25f * static_cast<float>(1 + index % 4);
        show->showAttendance.attandanceString = index % 3 ? "Sold out" : "Half full";
        const int segments = show->isP4V ? 8 : 5;
        for (int s = 0; s < segments; ++s) {
            auto seg = std::make_shared<Segment>();
            // Shifts the cast from segment to segment and stays in 0 to 119, so the ids built on
            // it run from 1 to 123. Index 10 and segment 2 give 76: ids 77 and 78 against 79 and
            // 80.
            const int w = (index * 7 + s * 3) % 120;
            seg->segmentType = static_cast<Segment::SegmentType>((index + s) % 9);
            seg->id = s;
            seg->cardIDs = {226, 1 + w, 2 + w, 3 + w, 4 + w, 0, 0, 0, 0, 0};
            seg->team1IDs = {1 + w, 2 + w};
            seg->team2IDs = {3 + w, 4 + w};
            // The winner is taken from the teams above: the first of team 1 when index + s is odd,
            // the first of team 2 when it is even, so 79 for index 10 and segment 2.
            seg->winnerIDs = {(index + s) % 2 ? 1 + w : 3 + w};
            seg->segmentWrestlerRatings = {20 + w % 9, 21 + w % 5, 22 + w % 7, 23 + w % 3};
            seg->team1SkillChange = {w % 2, 0};
            seg->team2SkillChange = {0, (w + 1) % 2};
            seg->team1Injured = {false, w % 11 == 0};
            seg->team2Injured = {w % 13 == 0, false};
            seg->segmentRating = 10.0f + static_cast<float>(w % 30) * 0.91f;
            seg->segmentTitle = "Segment " + std::to_string(s + 1);
            seg->segmentFinished = true;
            show->segments.push_back(seg);
        }
        shows.push_back(show);
    }
    return shows;
}

void JsonTextStreamed(benchmark::State& state) {
    const Shows shows = Career(960);
    for (auto _ : state)
        benchmark::DoNotOptimize(Helper::ToJson(shows));
    state.counters["bytes"] = static_cast<double>(Helper::ToJson(shows).size());
}
BENCHMARK(JsonTextStreamed)->Unit(benchmark::kMillisecond);

void JsonTextDocument(benchmark::State& state) {
    const Shows shows = Career(960);
    for (auto _ : state)
        benchmark::DoNotOptimize(json_archive::DumpWrapperDocument(shows, -1));
}
BENCHMARK(JsonTextDocument)->Unit(benchmark::kMillisecond);

void ContentKeys(benchmark::State& state) {
    const Shows shows = Career(960);
    content_key::KeyBuffer key;
    for (auto _ : state) {
        for (const auto& show : shows) {
            // One buffer serves all the shows; it is emptied first so that a key covers this show
            // alone.
            key.Clear();
            content_key::Append(key, *show);
            benchmark::DoNotOptimize(key.View().data());
        }
    }
}
BENCHMARK(ContentKeys)->Unit(benchmark::kMillisecond);

// One show more each save, the rest remembered: the save after a show at the end of a career.
void SaveRemembered(benchmark::State& state) {
    Shows shows = Career(960);
    JsonZipCache<Show> cache(1);
    // Fills the cache before timing starts, so the loop finds the other 959 shows already
    // remembered.
    cache.Encode(shows);
    size_t bytes = 0;
    for (auto _ : state) {
        // Changes the last show so that its remembered piece no longer fits; without this the loop
        // would measure a save with nothing new. The list itself stays at 960 shows.
        shows.back()->showEarnings += 1;
        bytes = cache.Encode(shows).size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(SaveRemembered)->Unit(benchmark::kMillisecond);

// The first save after a start: every show compressed.
void SaveFirst(benchmark::State& state) {
    const Shows shows = Career(960);
    JsonZipCache<Show> cache(1);
    for (auto _ : state) {
        // Without this only the first iteration would compress everything and the later ones would
        // reuse its pieces. The clearing is timed too.
        cache.Clear();
        benchmark::DoNotOptimize(cache.Encode(shows));
    }
}
BENCHMARK(SaveFirst)->Unit(benchmark::kMillisecond);

// The whole text compressed at once, as before the pieces.
void SaveWhole(benchmark::State& state) {
    const Shows shows = Career(960);
    size_t bytes = 0;
    for (auto _ : state)
        bytes = StringZipExtensions::Compress(json_archive::DumpWrapperDocument(shows, -1)).size();
    // Set beside the bytes of SaveRemembered, this shows what compressing show by show does to the
    // size.
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(SaveWhole)->Unit(benchmark::kMillisecond);

void Decompress(benchmark::State& state) {
    JsonZipCache<Show> cache(1);
    // The text comes from the cache, so this measures unpacking a save made of pieces, not one
    // made by a single Compress.
    const std::string stored = cache.Encode(Career(960));
    for (auto _ : state)
        benchmark::DoNotOptimize(StringZipExtensions::DecompressToString(stored));
}
BENCHMARK(Decompress)->Unit(benchmark::kMillisecond);

void ReadDirect(benchmark::State& state) {
    const std::string text = Helper::ToJson(Career(960));
    for (auto _ : state)
        benchmark::DoNotOptimize(Helper::FromJson<std::shared_ptr<Show>>(text));
}
BENCHMARK(ReadDirect)->Unit(benchmark::kMillisecond);

void ReadDocument(benchmark::State& state) {
    // The same text as in ReadDirect, so the two readers compare directly. It is plain JSON:
    // unpacking the stored save is measured apart, in Decompress.
    const std::string text = Helper::ToJson(Career(960));
    for (auto _ : state)
        benchmark::DoNotOptimize(json_archive::ReadWrapperDocument<std::shared_ptr<Show>>(text, 256));
}
BENCHMARK(ReadDocument)->Unit(benchmark::kMillisecond);

}  // namespace
