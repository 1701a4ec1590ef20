#pragma once
// A small catalogue, an in-memory store and a player state for the simulation tests, and helpers to
// build wrestlers, cards and booked segments.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/cards/CardKinds.h"
#include "model/catalogue/DataLoader.h"
#include "model/core/Random.h"
#include "model/game/GameContext.h"
#include "model/player/PlayerController.h"
#include "model/session/Session.h"
#include "model/show/Segment.h"
#include "model/show/Show.h"
#include "model/sim/ProgramLinks.h"
#include "model/store/PendingWrites.h"
#include "model/store/SqliteStore.h"
#include "model/store/Transaction.h"

namespace model::simtest {

using W = std::shared_ptr<WrestlerBaseCard>;
using Side = std::vector<W>;
using Align = WrestlerBaseCard::Align;

// A wrestler used at his printed status, so his current stats are the ones given here.
inline W MakeWrestler(int32_t id, int32_t skill, int32_t push, int32_t skillMax = 40) {
    auto w = std::make_shared<WrestlerBaseCard>();
    w->id = id;
    w->stringID = std::to_string(id);
    w->name = "W" + std::to_string(id);
    w->cardType = CardType::WRESTLER;
    w->characterNumber = 1000 + id;
    w->wrestlerType = "Brawler";
    w->faction = "0";
    w->characterWeight = 220;
    w->stats = Stats{skill, 10, 10, push, skillMax, 20, 20};
    w->currentStats = w->stats;
    w->characterAllignment = Align::Tweener;
    w->currentCharacterAllignment = Align::Tweener;
    return w;
}

inline std::shared_ptr<MatchBaseCard> MakeMatch(int32_t id, const std::string& style = "Technician") {
    auto m = std::make_shared<MatchBaseCard>();
    m->id = id;
    m->stringID = std::to_string(id);
    m->name = "Match " + m->stringID;
    m->cardType = CardType::MATCH;
    m->wrestlerType = style;
    return m;
}

inline std::shared_ptr<FlavorBaseCard> MakeFlavor(int32_t id, CardType type,
                                                  const std::string& cardClass = "") {
    auto f = std::make_shared<FlavorBaseCard>();
    f->id = id;
    f->stringID = std::to_string(id);
    f->cardType = type;
    f->cardClass = cardClass;
    return f;
}

// A segment of the type with its slots made and the given cards booked.
inline std::shared_ptr<Segment> MakeSegment(
    Segment::SegmentType type, std::initializer_list<std::pair<size_t, std::shared_ptr<BaseCard>>> booked) {
    auto s = std::make_shared<Segment>();
    s->segmentType = type;
    s->ProcessCardIDs(nullptr);
    for (const auto& [slot, card] : booked)
        s->cards.at(slot) = card;
    return s;
}

class SimFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        PendingWrites::Discard();
        store = SqliteStore::Open(":memory:");
        ASSERT_NE(store, nullptr);
        player = std::make_unique<PlayerController>();
        game = std::make_unique<GameContext>(store.get(), nullptr, session, catalogue, *player);
        player->Start();
        // Out of the first month, so injuries are rolled.
        player->SetMonth(1);
    }

    void TearDown() override {
        game.reset();
        player.reset();
        store.reset();
        PendingWrites::Discard();
    }

    // Gives the player the card (the player's own copy keeps these stats).
    W Own(const W& w) {
        player->AddCard(w);
        w->currentStats = w->stats;
        return w;
    }

    // Installs a script; the returned source tells what was drawn.
    std::shared_ptr<ScriptedRandom> Script() {
        auto s = std::make_shared<ScriptedRandom>();
        scope.reset();
        scope = std::make_unique<ScopedRandom>(s);
        return s;
    }

    Session session;
    DataLoader catalogue;
    std::unique_ptr<SqliteStore> store;
    std::unique_ptr<PlayerController> player;
    std::unique_ptr<GameContext> game;
    std::unique_ptr<ScopedRandom> scope;
};

}  // namespace model::simtest
