/*
 * Gives the record tests a ready player and short builders for a match history. A test usually
 * takes a wrestler with Own, puts segments from Played, TitleMatch or Talk into MakeShow, appends
 * the show with Add, and then passes the player or the game to a record query. Segments name
 * wrestlers by id alone, so a side can include someone the player does not own. The order of the
 * Add calls is the order of the career.
 */
#pragma once
// A small catalogue, an in-memory store and a player state with a list of shows, and builders of
// finished shows and played segments.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "model/cards/CardKinds.h"
#include "model/catalogue/DataLoader.h"
#include "model/game/GameContext.h"
#include "model/player/PlayerController.h"
#include "model/session/Session.h"
#include "model/show/Segment.h"
#include "model/show/Show.h"
#include "model/store/SqliteStore.h"

namespace model::recordtest {

using Type = Segment::SegmentType;
using Title = Segment::TitleMatchType;
using Status = WrestlerBaseCard::Status;
using Align = WrestlerBaseCard::Align;
using Ids = std::vector<int32_t>;

// Names and numbers derive from the id: 11 gives stringID "11", name "W11" and characterNumber
// 1011. Stats are the same for all, so they cannot explain a difference between two wrestlers.
inline std::shared_ptr<WrestlerBaseCard> MakeWrestler(int32_t id, bool male = true) {
    auto w = std::make_shared<WrestlerBaseCard>();
    w->id = id;
    w->stringID = std::to_string(id);
    w->name = "W" + w->stringID;
    w->cardType = CardType::WRESTLER;
    w->characterNumber = 1000 + id;
    w->gender = male;
    w->faction = "0";
    w->stats = Stats{10, 10, 10, 2, 40, 40, 40};
    return w;
}

// A played segment: sides, winners and a rating; cardIDs hold every wrestler of the sides.
inline std::shared_ptr<Segment> Played(Type type, Ids team1, Ids team2, Ids winners, float rating = 0.0f,
                                       Ids team3 = {}) {
    auto s = std::make_shared<Segment>();
    s->segmentType = type;
    // The list opens with an id that belongs to no side. A match of 11 against 12 gets {226, 11,
    // 12}.
    s->cardIDs = {226};
    // The sides must be copied here before the moves below, which may leave the vectors empty.
    for (const Ids* team : {&team1, &team2, &team3})
        s->cardIDs.insert(s->cardIDs.end(), team->begin(), team->end());
    s->team1IDs = std::move(team1);
    s->team2IDs = std::move(team2);
    s->team3IDs = std::move(team3);
    s->winnerIDs = std::move(winners);
    s->segmentRating = rating;
    s->segmentFinished = true;
    return s;
}

inline std::shared_ptr<Segment> TitleMatch(Title title, Ids team1, Ids team2, Ids winners, int32_t dq = 0,
                                           float rating = 0.0f) {
    // Both tag titles are fought in a TAG_MATCH and the others in a MATCH, so a caller cannot ask
    // for a mismatched pair.
    const Type type = title == Title::TAG || title == Title::TAG2 ? Type::TAG_MATCH : Type::MATCH;
    auto s = Played(type, std::move(team1), std::move(team2), std::move(winners), rating);
    s->isTitleMatch = true;
    s->titleMatchType = title;
    s->DisQualify = dq;
    return s;
}

// A talk segment (mic spot or skit) with the wrestlers in its card ids.
inline std::shared_ptr<Segment> Talk(Type type, Ids wrestlers, float rating) {
    // Sides and winners are left at their defaults; the wrestlers appear in cardIDs alone, after
    // one leading id that is not theirs.
    auto s = std::make_shared<Segment>();
    s->segmentType = type;
    s->cardIDs = {300};
    s->cardIDs.insert(s->cardIDs.end(), wrestlers.begin(), wrestlers.end());
    s->segmentRating = rating;
    s->segmentFinished = true;
    return s;
}

// Sets both flags together, so an unfinished show has no results either.
inline std::shared_ptr<Show> MakeShow(std::initializer_list<std::shared_ptr<Segment>> segments,
                                      bool finished = true) {
    auto show = std::make_shared<Show>();
    show->segments = segments;
    show->showFinished = finished;
    show->showResults = finished;
    return show;
}

class HistoryFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        store = SqliteStore::Open(":memory:");
        ASSERT_NE(store, nullptr);
        // Ids 130 and 16 are made with male = false, the other ten with true.
        for (int32_t id : {2, 8, 27, 46, 49, 130, 11, 12, 13, 14, 15, 16})
            catalogue.wrestlers.Add(id, MakeWrestler(id, id != 130 && id != 16));
        player = std::make_unique<PlayerController>();
        // The context comes before Start() because it connects the player to the store, which
        // Start() needs.
        game = std::make_unique<GameContext>(store.get(), nullptr, session, catalogue, *player);
        player->Start();
    }

    void TearDown() override {
        // The context goes first, since it was built on the player and the store; the store goes
        // last.
        game.reset();
        player.reset();
        store.reset();
    }

    // The player's own copy of a catalogue wrestler (a distinct object from the catalogue's).
    std::shared_ptr<WrestlerBaseCard> Own(int32_t id) {
        // The id must be in the catalogue, because the result of Get is used at once. Clone
        // returns a more general pointer, hence the cast.
        auto copy = std::static_pointer_cast<WrestlerBaseCard>(catalogue.wrestlers.Get(id)->Clone());
        player->AddCard(copy);
        // Returns the card the player itself finds by this id, so a status or alignment set by a
        // test is the one the queries read.
        return player->GetWrestlerCard(id);
    }

    // Appends at the end, making this the latest show. A null entry is accepted too.
    void Add(std::shared_ptr<Show> show) { player->MyShows.push_back(std::move(show)); }

    Session session;
    DataLoader catalogue;
    std::unique_ptr<SqliteStore> store;
    std::unique_ptr<PlayerController> player;
    std::unique_ptr<GameContext> game;
};

}  // namespace model::recordtest
