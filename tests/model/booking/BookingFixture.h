/*
 * Gives the booking tests a common starting state and small builders for their data. The free
 * functions make bare cards and segments that work without the fixture. The test class builds a
 * new store, player and game context before each test, so nothing a test writes reaches the next
 * one.
 */
#pragma once
// A player state on a private in-memory store, the fixture show templates and a few card makers.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/cards/CardKinds.h"
#include "model/catalogue/DataLoader.h"
#include "model/game/GameContext.h"
#include "model/session/Session.h"
#include "model/player/PlayerController.h"
#include "model/show/Calendar.h"
#include "model/show/Show.h"
#include "model/show/ShowTemplates.h"
#include "model/store/SqliteStore.h"

namespace booking_test {

// The character number follows the id, so different ids are also different characters: id 7
// becomes character 5007.
inline std::shared_ptr<model::WrestlerBaseCard> Wrestler(int32_t id, bool male = true) {
    auto w = std::make_shared<model::WrestlerBaseCard>();
    w->id = id;
    w->stringID = std::to_string(id);
    w->name = "Wrestler " + w->stringID;
    w->cardType = model::CardType::WRESTLER;
    w->characterNumber = 5000 + id;
    w->gender = male;
    w->characterWeight = 250;
    return w;
}

inline std::shared_ptr<model::Segment> SegmentOf(model::Segment::SegmentType type, int32_t id = 0) {
    auto seg = std::make_shared<model::Segment>();
    seg->segmentType = type;
    seg->id = id;
    return seg;
}

class BookingFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        store = model::SqliteStore::Open(":memory:");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null store.
        ASSERT_NE(store, nullptr);
        player = std::make_unique<model::PlayerController>();
        loader.showTemplates = model::ShowTemplates::LoadFile(std::string(RINGSIDE_SOURCE_DIR) +
                                                              "/tests/fixtures/tables/show_templates.json");
        // The context is built from the store, loader and player, so these are made ready first.
        game = std::make_unique<model::GameContext>(store.get(), nullptr, session, loader, *player);
        player->Init();
    }

    // A finished show with a rating and costs.
    static std::shared_ptr<model::Show> Finished(float rating = 20, int32_t venueCost = 0, int week = 0) {
        auto show = std::make_shared<model::Show>();
        show->showFinished = true;
        show->showResults = true;
        show->showRating = rating;
        show->venueCost = venueCost;
        show->currentWeek = week;
        return show;
    }

    // Members are destroyed in reverse order. The context was given a raw pointer to the store, so
    // it must stay declared after it.
    std::unique_ptr<model::SqliteStore> store;
    std::unique_ptr<model::PlayerController> player;
    model::DataLoader loader;
    model::Session session;
    std::unique_ptr<model::GameContext> game;
};

}  // namespace booking_test
