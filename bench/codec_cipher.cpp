// bench-libs: ringside_model
// The text cipher on a server field of typical size.
#include <benchmark/benchmark.h>

#include <string>

#include "model/codec/Helper.h"

namespace {

void BM_EncryptField(benchmark::State& state) {
    // Built before the loop, so only the cipher is timed.
    std::string text(static_cast<size_t>(state.range(0)), 'k');
    for (auto _ : state)
        benchmark::DoNotOptimize(model::Helper::Encrypt(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_EncryptField)->Arg(16)->Arg(4096)->Arg(1 << 20);

// Encrypts once, outside the timed loop. The bytes counted are those of the plain text, as in
// BM_EncryptField, so the two throughputs compare directly whatever length the encrypted text has.
void BM_DecryptField(benchmark::State& state) {
    std::string enc = model::Helper::Encrypt(std::string(static_cast<size_t>(state.range(0)), 'k'));
    for (auto _ : state)
        benchmark::DoNotOptimize(model::Helper::Decrypt(enc));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_DecryptField)->Arg(16)->Arg(4096)->Arg(1 << 20);

}  // namespace
