#pragma once
// The game's own catalogue and tables, a player state on an in-memory store and the rivals' state, for
// the rival federation tests; and small card makers for the tables of cases.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/cards/CardKinds.h"
#include "model/catalogue/DataLoader.h"
#include "model/core/Random.h"
#include "model/game/GameContext.h"
#include "model/session/Session.h"
#include "model/player/PlayerController.h"
#include "model/rivals/RivalState.h"
#include "model/show/Show.h"
#include "model/store/SqliteStore.h"
#include "model/GameData.h"

namespace model::rivals::testing {

inline std::shared_ptr<WrestlerBaseCard> MakeWrestler(int32_t id, int32_t character, bool male, int32_t weight,
                                                      WrestlerBaseCard::Status status, int32_t push = 5) {
    auto w = std::make_shared<WrestlerBaseCard>();
    w->id = id;
    w->stringID = std::to_string(id);
    w->name = "Wrestler " + std::to_string(id);
    w->cardType = CardType::WRESTLER;
    w->characterNumber = character;
    w->gender = male;
    w->characterWeight = weight;
    w->characterStatus = status;
    w->stats = Stats{20, 20, 20, push, 60, 60, 60};
    return w;
}

inline std::shared_ptr<FlavorBaseCard> MakeTeam(int32_t id, CardType type, const std::string& a, const std::string& b,
                                                const std::string& c = "0") {
    auto f = std::make_shared<FlavorBaseCard>();
    f->id = id;
    f->stringID = std::to_string(id);
    f->name = "Team " + std::to_string(id);
    f->cardType = type;
    f->unlockRequirements = {a, b, c, 0};
    return f;
}

// Fills a catalogue with the game's own cards and tables.
inline void LoadGameData(DataLoader& loader) {
    gamedata::Load(loader);
}

// One running game: store, catalogue, player and rivals wired together by a game context.
class RivalsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        store = SqliteStore::Open(":memory:");
        ASSERT_NE(store, nullptr);
        player = std::make_unique<PlayerController>();
        game = std::make_unique<GameContext>(store.get(), nullptr, sessionState, loader, *player);
    }

    // A new game of federation fed with the given wrestlers owned.
    void StartGame(int fed, const std::vector<int32_t>& owned) {
        player->NewGame();
        player->SetFederation(fed);
        player->SetColorScheme(0);
        player->SetCommissioner(0);
        player->Init();
        for (int32_t id : owned)
            player->AddCard(loader.GetCard(id));
        player->SaveMyCards();
    }

    // The first n wrestler ids of the catalogue.
    std::vector<int32_t> FirstWrestlers(size_t n) const {
        std::vector<int32_t> ids;
        for (const auto& [id, w] : loader.wrestlers) {
            if (ids.size() == n)
                break;
            ids.push_back(id);
        }
        return ids;
    }

    Session& session() { return sessionState; }
    RivalState& rivals() { return game->rivals; }

    std::unique_ptr<SqliteStore> store;
    DataLoader loader;
    Session sessionState;
    std::unique_ptr<PlayerController> player;
    std::unique_ptr<GameContext> game;
};

}  // namespace model::rivals::testing
