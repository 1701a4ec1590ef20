/*
 * Gives each test a hand-built catalogue, a SQLite store in a temporary directory and a player
 * state wired to both. SetUp fills the catalogue and opens the store before it makes the player,
 * which is started but not initialised, so a test can put values in the store and then call Init.
 * Restart replaces the player and the game over the same store, session and catalogue, and does
 * call Init, so player data carries over only if it was saved. TearDown releases the users of the
 * store before the store itself.
 */
#pragma once
// A small catalogue, a store in a temporary file and a player state wired to a recording server.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "RecordingGameServerClient.h"
#include "model/cards/CardKinds.h"
#include "model/catalogue/DataLoader.h"
#include "model/game/GameContext.h"
#include "model/player/PlayerController.h"
#include "model/session/Session.h"
#include "model/show/Show.h"
#include "model/store/SqliteStore.h"

namespace model::testing {

// Character numbers of the test catalogue.
inline constexpr int32_t kGimmickCharacter = 50;  // cards 100 and 101
inline constexpr int32_t kFirstSponsor = 500;     // sponsors 500 to 520

inline std::shared_ptr<WrestlerBaseCard> MakeWrestler(int32_t id, int32_t character,
                                                      const std::string& faction = "0") {
    auto w = std::make_shared<WrestlerBaseCard>();
    w->id = id;
    w->stringID = std::to_string(id);
    w->name = "Wrestler " + std::to_string(id);
    w->cardType = CardType::WRESTLER;
    w->characterNumber = character;
    w->characterStatus = WrestlerBaseCard::Status::Midcard;
    w->characterAllignment = WrestlerBaseCard::Align::Heroic;
    // Values derived from the id tell the cards apart: 46 starts with 10 + 46 % 7 = 14. Gender is
    // true for even ids, and only card 8 is exclusive. The current stats are not set here; AddCard
    // fills them.
    w->stats = Stats{10 + id % 7, 20, 10, 3, 60, 70, 80};
    w->faction = faction;
    w->gender = id % 2 == 0;
    w->bio = "Bio of " + std::to_string(id);
    w->isExclusive = id == 8;
    return w;
}

inline std::shared_ptr<FlavorBaseCard> MakeFlavor(int32_t id, CardType type, const std::string& cardClass,
                                                  int32_t cash) {
    auto f = std::make_shared<FlavorBaseCard>();
    f->id = id;
    f->stringID = std::to_string(id);
    f->name = cardClass + " " + std::to_string(id);
    f->cardType = type;
    f->cardClass = cardClass;
    f->bonuses.Cash = cash;
    return f;
}

// Wrestlers 2, 8, 27, 46, 49, 130 (the default title holders), 100 and 101 (one character), 200
// (factions 3 and 12), 201 (factions 13 and 30); match 226 with hardcore bonuses; venue 271; mic spot
// 300; skit 310; sponsors 500 to 520; manager 600; tag team 610; feud 620; two commissioners; two
// achievements.
inline void BuildTestCatalogue(DataLoader& catalogue) {
    // Characters are 1000 + id, so each of these cards is a person of its own and none meets
    // character 50, 1200 or 1201.
    for (int32_t id : {2, 8, 27, 46, 49, 130})
        catalogue.wrestlers.Add(id, MakeWrestler(id, 1000 + id));
    catalogue.wrestlers.Add(100, MakeWrestler(100, kGimmickCharacter));
    catalogue.wrestlers.Add(101, MakeWrestler(101, kGimmickCharacter));
    // The two faction lists are picked so that "3" is an entry of the first and only part of
    // entries in the second.
    catalogue.wrestlers.Add(200, MakeWrestler(200, 1200, "3,12"));
    catalogue.wrestlers.Add(201, MakeWrestler(201, 1201, "13,30"));

    auto match = std::make_shared<MatchBaseCard>();
    match->id = 226;
    match->stringID = "226";
    match->name = "Plain Match";
    match->cardType = CardType::MATCH;
    match->costToPlay = 150;
    // Six different values, so a comparison after loading notices a lost or swapped field.
    match->hardcore = Bonuses{1, 2, 3, 4, 5, 6};
    match->injuryChance = 0.25f;
    catalogue.matches.Add(226, match);

    auto venue = std::make_shared<VenueBaseCard>();
    venue->id = 271;
    venue->stringID = "271";
    venue->name = "Town Hall";
    venue->cardType = CardType::VENUE;
    venue->capacity = 800;
    catalogue.venues.Add(271, venue);

    auto mic = std::make_shared<MicSpotBaseCard>();
    mic->id = 300;
    mic->stringID = "300";
    mic->name = "Promo";
    mic->cardType = CardType::MIC_SPOT;
    mic->passCheck = "EASY";
    catalogue.micSpots.Add(300, mic);

    auto skit = std::make_shared<SkitBaseCard>();
    skit->id = 310;
    skit->stringID = "310";
    skit->name = "Backstage";
    skit->cardType = CardType::SKIT;
    catalogue.skits.Add(310, skit);

    // Runs to 20 inclusive, which makes 21 sponsors, one more than ShuffleSponsors has values for.
    // 777 is not among those values (10 to 100), so a sponsor that kept its own can be recognised.
    for (int32_t i = 0; i <= 20; ++i) {
        catalogue.flavors.Add(kFirstSponsor + i,
                              MakeFlavor(kFirstSponsor + i, CardType::SPONSOR, "Sponsor", 777));
    }
    // The manager is a card of type EVENT; only its class text and name say what it is.
    catalogue.flavors.Add(600, MakeFlavor(600, CardType::EVENT, "Manager", 0));
    catalogue.flavors.Add(610, MakeFlavor(610, CardType::TAG_TEAM, "TagTeam", 0));
    catalogue.flavors.Add(620, MakeFlavor(620, CardType::FEUD, "Feud", 0));

    FedComItem first;
    first.bonuses = {{BonusValue::BonusType::POP, 2}, {BonusValue::BonusType::CASH, 500}};
    FedComItem second;
    second.bonuses = {
        {BonusValue::BonusType::SKILL, 1}, {BonusValue::BonusType::MIC, 3}, {BonusValue::BonusType::POP, 4}};
    // SetCommissioner takes an index into this list: 0 is POP 2 and CASH 500, 1 is SKILL 1, MIC 3
    // and POP 4.
    catalogue.commisioners = {first, second};

    // The order matters: the load tests expect GotAPrice as the first achievement. Rewards follow
    // the goals, so goal 5 gives 5000.
    for (auto [type, goal] :
         {std::pair{AchievementType::GotAPrice, 1}, std::pair{AchievementType::Freshmaker, 5}}) {
        auto a = std::make_shared<Achievement>();
        a->id = static_cast<int32_t>(type);
        a->type = type;
        a->name = std::string(ToName(type));
        a->description = "Do " + a->name;
        a->goal = goal;
        a->reward = 1000 * goal;
        catalogue.achievements.Add(type, a);
    }
}

// A fresh catalogue card of the test catalogue (a copy, so tests do not change the catalogue).
inline std::shared_ptr<BaseCard> CatalogueCopy(const DataLoader& catalogue, int32_t id) {
    auto card = catalogue.GetCard(id);
    // An id the catalogue does not know gives null, so callers must pass known ids or check.
    return card ? card->Clone() : nullptr;
}

class PlayerFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id, suite and test name together keep tests that run side by side out of each
        // other's files. The directory is emptied first in case an earlier run with the same
        // process id left one behind.
        dir = std::filesystem::temp_directory_path() / ("ringside_player_" + std::to_string(::getpid()) +
                                                        "_" + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        BuildTestCatalogue(catalogue);
        store = OpenStore();
        server = std::make_shared<RecordingGameServerClient>();
        player = MakePlayer();
        game = std::make_unique<GameContext>(store.get(), server, session, catalogue, *player);
    }

    void TearDown() override {
        // The game and the player were given plain pointers to the store, so they must go before
        // it. The directory is removed last, once the fixture has let go of its database.
        game.reset();
        player.reset();
        store.reset();
        std::filesystem::remove_all(dir);
    }

    // A fresh copy of a card of the fixture's catalogue.
    std::shared_ptr<BaseCard> CatalogueCopy(int32_t id) const {
        return testing::CatalogueCopy(catalogue, id);
    }

    std::string StorePath() const { return (dir / "save.db").string(); }

    std::unique_ptr<SqliteStore> OpenStore() const {
        std::string error;
        auto opened = SqliteStore::Open(StorePath(), &error);
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. After a failed open the result is null.
        EXPECT_NE(opened, nullptr) << error;
        return opened;
    }

    // A new player state on the fixture's store, started (scalars read) but not initialised.
    std::unique_ptr<PlayerController> MakePlayer() {
        auto p = std::make_unique<PlayerController>();
        // The store has to be set before Start, which reads the scalars from it. A value a test
        // stores later is therefore seen only by a player made afterwards. The player gets plain
        // pointers to store, catalogue and session, which must outlive it.
        p->SetStore(store.get());
        p->SetServer(server);
        p->SetCatalogue(&catalogue);
        p->SetSession(&session);
        p->SetSupportKeySource([] { return std::string("support-1"); });
        p->Start();
        return p;
    }

    // Ends this player state and starts a new one from the store, as after a restart.
    PlayerController& Restart() {
        game.reset();
        // The new state is made and started before the assignment destroys the old one. References
        // and pointers to the old player are dead from here on, so use the returned reference.
        player = MakePlayer();
        game = std::make_unique<GameContext>(store.get(), server, session, catalogue, *player);
        player->Init();
        return *player;
    }

    // Members are destroyed from the bottom up, so the game and the player go before the store,
    // catalogue and session even without TearDown.
    std::filesystem::path dir;
    Session session;
    DataLoader catalogue;
    std::unique_ptr<SqliteStore> store;
    std::shared_ptr<RecordingGameServerClient> server;
    std::unique_ptr<PlayerController> player;
    // The game of the fixture's parts (made with each player state).
    std::unique_ptr<GameContext> game;
};

}  // namespace model::testing
