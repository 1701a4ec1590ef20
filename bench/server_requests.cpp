// bench-libs: ringside_server_lib ringside_web
// Cost of the server's busiest work: parsing a full save upload and storing it, and the check reply;
// then the same requests as a client sees them, through real HTTP on a loopback port.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/web/FormEncoding.h"
#include "engine/web/ServerAddress.h"
#include "engine/web/WebClient.h"
#include "server/FormData.h"
#include "server/GameService.h"
#include "server/HttpServer.h"
#include "server/UploadForm.h"

namespace {

// A full save upload with fields of realistic size (Base64 text of a large collection and history).
std::string SaveBody(const std::string& player) {
    engine::FormFields fields;
    // Walks the server's own field list and keeps what the save form carries, so the body follows
    // the form when fields are added or removed.
    for (auto name : server::AllUploadFields()) {
        if (!server::CarriesField(server::UploadForm::Save, name))
            continue;
        std::string value(name == "Shows" || name == "Cards" || name == "Stats" ? 60000 : 40, 'Q');
        // Puts a plus sign at every seventh place, 0, 7, 14 and so on, six of them in a
        // 40-character value. Form encoding has to escape a plus, since a bare one means a space,
        // so the parser gets real decoding work.
        for (std::size_t i = 0; i < value.size(); i += 7)
            value[i] = '+';
        // These fields replace the filler with plain values. The player's name must be the one the
        // check requests ask for.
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
    // Counts the encoded body, escapes included, so the rate is for bytes as they arrive.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_ParseSaveForm);

void BM_StoreSaveUpload(benchmark::State& state) {
    auto store = std::make_shared<server::PlayerStore>(":memory:");
    // The store is in memory, so no disk write is timed. Each round uploads the same player, so
    // from the second round on the store already knows it.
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
    // Stores the player before timing starts, so that the check is about a player who has a save.
    service.Handle("POST", "player_save.php", "application/x-www-form-urlencoded", SaveBody("player"));
    for (auto _ : state) {
        auto reply = service.Handle("POST", "player_check.php", "application/x-www-form-urlencoded",
                                    "PlayerID=player");
        benchmark::DoNotOptimize(reply);
    }
}
BENCHMARK(BM_PlayerCheck);

// A server on a free loopback port and the game's own web client, its connection kept alive.
struct LoopbackServer {
    // The members are set up in the order they are declared: the server needs the service, the
    // service the store, and the port comes from starting the server. Destruction runs the other
    // way, so the client goes before the server.
    std::shared_ptr<server::PlayerStore> store = std::make_shared<server::PlayerStore>(":memory:");
    server::GameService service{{}, store};
    server::HttpServer http{service};
    // Port 0 lets the system pick a free port; the one returned here is what Url builds addresses
    // from.
    int port = http.Start("127.0.0.1", 0);
    engine::WebClient client;

    std::string Url(const std::string& name) const {
        return engine::ServerAddress::Parse("127.0.0.1:" + std::to_string(port))->Url(name);
    }
    // Runs one request; false when it failed.
    bool Run(const engine::WebRequestPtr& request) {
        // Waits at most ten seconds, and asks for the request's success only if it finished in
        // that time.
        return client.RunUntilDone(*request, std::chrono::seconds(10)) && request->Ok();
    }
};

void BM_HttpKeptAliveGet(benchmark::State& state) {
    LoopbackServer server;
    std::string url = server.Url("time_get.php");
    // This untimed request opens the connection, so the rounds below measure requests on one
    // already open.
    if (!server.Run(server.client.Get(url)))
        state.SkipWithError("server not answering");
    for (auto _ : state) {
        if (!server.Run(server.client.Get(url))) {
            // Marking the error does not leave the loop by itself, hence the break.
            state.SkipWithError("request failed");
            break;
        }
    }
}
// Reports wall time, because the calling thread's CPU time would leave out its waiting for the
// reply.
BENCHMARK(BM_HttpKeptAliveGet)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HttpKeptAlivePlayerCheck(benchmark::State& state) {
    LoopbackServer server;
    // The save goes straight to the service and not through the client, so here the first timed
    // round also opens the connection.
    server.service.Handle("POST", "player_save.php", "application/x-www-form-urlencoded", SaveBody("player"));
    std::string url = server.Url("player_check.php");
    for (auto _ : state) {
        if (!server.Run(server.client.PostForm(url, {{"PlayerID", "player"}}))) {
            state.SkipWithError("request failed");
            break;
        }
    }
}
BENCHMARK(BM_HttpKeptAlivePlayerCheck)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HttpSaveUpload(benchmark::State& state) {
    LoopbackServer server;
    std::string body = SaveBody("player");
    std::string url = server.Url("player_save.php");
    for (auto _ : state) {
        // The body was encoded once before the loop and is sent as it is, so encoding is not part
        // of the upload's time.
        auto request = server.client.PostRaw(url, body, "application/x-www-form-urlencoded");
        if (!server.Run(request) || request->Text() != "ok") {
            state.SkipWithError("upload refused");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_HttpSaveUpload)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
