// bench-libs: ringside_bundle_core
// Building and loading the data bundle of the whole content (the one the build made).

#include "model/bundle/Bundle.h"
#include "model/bundle/BundleWriter.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string kBundle = std::string(RINGSIDE_BINARY_DIR) + "/bundles/Desktop/data";

std::vector<std::uint8_t> LoadBytes() {
    std::ifstream in(kBundle, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Opening the cached bundle file as the boot does (mapped, sizes, table and checksum record checked),
// then reading every catalogue text (each checked against its CRC-32 on that first read).
void BM_LoadCachedBundle(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = LoadBytes();
    if (bytes.empty()) {
        state.SkipWithError("no bundle: build the ringside_bundles target first");
        return;
    }
    for (auto _ : state) {
        auto bundle = model::Bundle::ReadFile(kBundle);
        if (!bundle) {
            state.SkipWithError("the bundle does not read");
            return;
        }
        benchmark::DoNotOptimize(bundle->XmlFiles().size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_LoadCachedBundle)->Unit(benchmark::kMillisecond);

// Opening the cached file and reading every entry once (every picture checked as it is first read).
void BM_ReadEveryEntryOfTheCachedBundle(benchmark::State& state) {
    for (auto _ : state) {
        auto bundle = model::Bundle::ReadFile(kBundle);
        if (!bundle) {
            state.SkipWithError("no bundle: build the ringside_bundles target first");
            return;
        }
        std::size_t total = 0;
        for (const auto& e : bundle->Entries())
            total += bundle->Find(e.name)->size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ReadEveryEntryOfTheCachedBundle)->Unit(benchmark::kMillisecond);

// Checking a download against its digest, as the boot does once before caching it, then every
// catalogue text.
void BM_LoadBundle(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = LoadBytes();
    if (bytes.empty()) {
        state.SkipWithError("no bundle: build the ringside_bundles target first");
        return;
    }
    for (auto _ : state) {
        auto bundle = model::Bundle::Read(bytes);
        if (!bundle) {
            state.SkipWithError("the bundle does not read");
            return;
        }
        std::size_t total = 0;
        for (const auto& e : bundle->Entries()) {
            if (e.name.find('/') == std::string::npos)
                total += bundle->Text(e.name)->size();
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_LoadBundle)->Unit(benchmark::kMillisecond);

// Packing every entry of the bundle again.
void BM_BuildBundle(benchmark::State& state) {
    auto bundle = model::Bundle::Read(LoadBytes());
    if (!bundle) {
        state.SkipWithError("no bundle: build the ringside_bundles target first");
        return;
    }
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> entries;
    for (const auto& e : bundle->Entries())
        entries.emplace_back(e.name, *bundle->Bytes(e.name));
    std::size_t size = 0;
    for (auto _ : state) {
        model::BundleWriter writer;
        for (const auto& [name, content] : entries)
            writer.Add(name, content);
        std::vector<std::uint8_t> out = writer.Finish();
        size = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(size));
}
BENCHMARK(BM_BuildBundle)->Unit(benchmark::kMillisecond);

}  // namespace
