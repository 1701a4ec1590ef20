// bench-libs: ringside_model
// The rival federations: the monthly generation of both rivals for a player owning 1,000 cards, and one
// rival's weekly show (template, booking, simulation, titles), both on the game's own data.

#include <benchmark/benchmark.h>

#include <memory>

#include "model/cards/CardKinds.h"
#include "model/core/Random.h"
#include "model/game/GameContext.h"
#include "model/rivals/RivalState.h"
#include "model/rivalshows/RivalShow.h"
#include "model/session/Session.h"
#include "model/show/Show.h"
#include "model/store/SqliteStore.h"
#include "tests/model/GameData.h"

namespace {

using namespace model;

// Times the rivals' generation and one weekly show in a world that is set up outside the timed
// loops. World loads the game's catalogue, pads it with clones, and gives the player its first
// wrestlers and one finished show without segments. The rivals' state lives in the game context:
// one benchmark generates it again in every round, the other generates it once and then makes
// shows from it. Each seeds its random source once, so rounds differ from each other.
struct World {
    // The game's catalogue; with extra wrestler cards (further gimmicks of its characters) the player
    // owns `owned` wrestler cards.
    explicit World(size_t owned) {
        store = SqliteStore::Open(":memory:");
        gamedata::Load(catalogue);
        // The cards are gathered first because the loop below adds to the catalogue, which must
        // not change while it is being walked.
        std::vector<std::shared_ptr<WrestlerBaseCard>> base;
        for (const auto& [id, w] : catalogue.wrestlers)
            base.push_back(w);
        // For 1,000 owned cards the catalogue is filled to 1,200, so at least 200 wrestlers stay
        // outside the player's collection. The loop ends only because each new id raises the size,
        // so ids from 50000 up must be free.
        for (int32_t extra = 0; catalogue.wrestlers.Size() < owned + 200; ++extra) {
            auto copy = std::static_pointer_cast<WrestlerBaseCard>(base[static_cast<size_t>(extra) % base.size()]->Clone());
            copy->id = 50000 + extra;
            copy->stringID = std::to_string(copy->id);
            copy->characterNumber = 50000 + extra;
            catalogue.wrestlers.Add(copy->id, copy);
        }
        player = std::make_unique<PlayerController>();
        game = std::make_unique<GameContext>(store.get(), nullptr, session, catalogue, *player);
        player->Start();
        player->SetFederation(0);
        player->Init();
        size_t added = 0;
        for (const auto& [id, w] : catalogue.wrestlers) {
            // Compares before counting up: with 60 owned, the cards numbered 0 to 59 are added and
            // the next one ends the loop.
            if (added++ == owned)
                break;
            player->AddCard(w);
        }
        auto show = std::make_shared<Show>();
        show->showFinished = true;
        player->MyShows.push_back(show);
    }

    std::unique_ptr<SqliteStore> store;
    Session session;
    DataLoader catalogue;
    std::unique_ptr<PlayerController> player;
    std::unique_ptr<GameContext> game;
};

void BM_GenerateOtherFeds(benchmark::State& state) {
    World world(1000);
    SeededRandom random(1980);
    for (auto _ : state) {
        world.game->rivals.GenerateOtherFeds(world.catalogue, *world.player, *world.store, world.session, random);
        benchmark::DoNotOptimize(world.game->rivals.otherFeds[1].champs[0].id);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenerateOtherFeds)->Unit(benchmark::kMicrosecond);

void BM_RivalWeeklyShow(benchmark::State& state) {
    World world(60);
    SeededRandom random(1999);
    world.game->rivals.GenerateOtherFeds(world.catalogue, *world.player, *world.store, world.session, random);
    for (auto _ : state) {
        // Drops the shows kept from the round before, so each round starts with none.
        world.game->rivals.weeklyShows = {};
        const auto show = rivals::WeeklyShow(*world.game, 1, random);
        benchmark::DoNotOptimize(show.get());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RivalWeeklyShow)->Unit(benchmark::kMicrosecond);

}  // namespace
