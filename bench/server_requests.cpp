// bench-libs: ringside_server_lib ringside_web
// Cost of the server's busiest work: parsing a full save upload and storing it, and the check reply.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/web/FormEncoding.h"
#include "server/FormData.h"
#include "server/GameService.h"
#include "server/UploadForm.h"

namespace {

// A full save upload with fields of realistic size (Base64 text of a large collection and history).
std::string SaveBody(const std::string& player) {
    engine::FormFields fields;
    for (auto name : server::AllUploadFields()) {
        if (!server::CarriesField(server::UploadForm::Save, name))
            continue;
        std::string value(name == "Shows" || name == "Cards" || name == "Stats" ? 60000 : 40, 'Q');
        for (std::size_t i = 0; i < value.size(); i += 7)
            value[i] = '+';
        if (name == "PlayerID")
            value = player;
        if (name == "LastDevice")
            value = "device";
        if (name == "CardsCount")
            value = "420";
        fields.emplace_back(std::string(name), value);
    }
    return engine::EncodeForm(fields);
}

void BM_ParseSaveForm(benchmark::State& state) {
    std::string body = SaveBody("player");
    for (auto _ : state) {
        auto form = server::FormData::Parse(body);
        benchmark::DoNotOptimize(form);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_ParseSaveForm);

void BM_StoreSaveUpload(benchmark::State& state) {
    auto store = std::make_shared<server::PlayerStore>(":memory:");
    server::GameService service({}, store);
    std::string body = SaveBody("player");
    for (auto _ : state) {
        auto reply = service.Handle("POST", "player_save.php", "application/x-www-form-urlencoded", body);
        if (reply.body != "ok")
            state.SkipWithError("upload refused");
    }
}
BENCHMARK(BM_StoreSaveUpload);

void BM_PlayerCheck(benchmark::State& state) {
    auto store = std::make_shared<server::PlayerStore>(":memory:");
    server::GameService service({}, store);
    service.Handle("POST", "player_save.php", "application/x-www-form-urlencoded", SaveBody("player"));
    for (auto _ : state) {
        auto reply = service.Handle("POST", "player_check.php", "application/x-www-form-urlencoded",
                                    "PlayerID=player");
        benchmark::DoNotOptimize(reply);
    }
}
BENCHMARK(BM_PlayerCheck);

}  // namespace
