/*
 * Builds the world a collection test runs in: free functions make cards with fixed values, SetUp
 * registers them in a DataLoader, opens a SQLite store in memory and starts a PlayerController on
 * both. A test then calls Own to give the player clones of chosen catalogue cards, and compares
 * results by id through Ids. Because those are clones, a test may change an owned card and leave
 * the catalogue's printed values as they were. The player holds plain pointers to the store and
 * the catalogue, so both have to outlive it.
 */
#pragma once
// A small catalogue of every card kind and a player state on an in-memory store, for the collection's
// rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/cards/CardKinds.h"
#include "model/catalogue/DataLoader.h"
#include "model/session/Session.h"
#include "model/player/PlayerController.h"
#include "model/store/SqliteStore.h"

namespace model::testing {

using Align = WrestlerBaseCard::Align;
using Status = WrestlerBaseCard::Status;

// The id doubles as the character number, so two wrestlers count as different characters until
// someone gives them the same number, as SetUp does for cards 6 and 7.
inline std::shared_ptr<WrestlerBaseCard> Wrestler(int32_t id, const std::string& name, bool male, Align align,
                                                  Status status, int32_t weight = 250,
                                                  const std::string& style = "Rassler") {
    auto w = std::make_shared<WrestlerBaseCard>();
    w->id = id;
    w->stringID = std::to_string(id);
    w->name = name;
    w->cardType = CardType::WRESTLER;
    w->characterNumber = id;
    w->gender = male;
    w->characterAllignment = w->currentCharacterAllignment = align;
    w->characterStatus = w->currentCharacterStatus = w->maxCharacterStatus = status;
    w->characterWeight = weight;
    w->wrestlerType = style;
    w->faction = "0";
    w->stats = Stats{30, 20, 10, 3, 60, 70, 80};
    w->currentStats = w->stats;
    return w;
}

// regVersion holds the id of the regular card that a foil belongs to, and 0 marks a card that is
// itself regular. SetUp uses this for 611, which points to 610.
inline std::shared_ptr<FlavorBaseCard> Flavor(int32_t id, const std::string& name, CardType type,
                                              int32_t regVersion = 0) {
    auto f = std::make_shared<FlavorBaseCard>();
    f->id = id;
    f->stringID = std::to_string(id);
    f->name = name;
    f->cardType = type;
    f->regVersion = regVersion;
    f->cardClass = type == CardType::TAG_TEAM ? "TagTeam" : "";
    return f;
}

template <class T>
std::shared_ptr<T> Plain(int32_t id, const std::string& name, CardType type) {
    auto c = std::make_shared<T>();
    c->id = id;
    c->stringID = std::to_string(id);
    c->name = name;
    c->cardType = type;
    return c;
}

class CollectionFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // Wrestlers: 1 good man, 2 bad man (cruiserweight, Flyer), 3 tweener woman, 4 good woman
        // (main eventer, hardcore), 5 bad man (opener, 205 lbs), 6 and 7 gimmicks of character 6.
        Add(Wrestler(1, "Ace Anders", true, Align::Heroic, Status::Midcard));
        Add(Wrestler(2, "Bolt", true, Align::Dirty, Status::Jobber, 180, "Flyer"));
        Add(Wrestler(3, "Cara", false, Align::Tweener, Status::Upper_Midcard, 150, "Showman"));
        auto d = Wrestler(4, "Dee", false, Align::Pure_Good, Status::Main_Eventer, 140, "Athlete");
        d->hardcore = true;
        Add(d);
        Add(Wrestler(5, "Edge Man", true, Align::Pure_Evil, Status::Opener, 205));
        auto g1 = Wrestler(6, "Grim", true, Align::Despicable, Status::Legendary, 300, "Ghoulie");
        auto g2 = Wrestler(7, "Grim Reborn", true, Align::Heroic, Status::Legendary, 300, "Ghoulie");
        // Card 7 joins character 6, which makes Grim and Grim Reborn two versions of one wrestler:
        // owned together, they collapse into a single collection entry.
        g2->characterNumber = 6;
        Add(g1);
        Add(g2);
        catalogue.flavors.Add(600, Flavor(600, "Manager Max", CardType::EVENT));
        auto team = Flavor(610, "Twin Towers", CardType::TAG_TEAM);
        team->unlockRequirements.CardA = "1";
        team->unlockRequirements.CardB = "5";
        catalogue.flavors.Add(610, team);
        auto foil = Flavor(611, "Twin Towers", CardType::TAG_TEAM, 610);
        // Copied after both ids are set, so the foil asks for the same two wrestlers.
        foil->unlockRequirements = team->unlockRequirements;
        catalogue.flavors.Add(611, foil);
        catalogue.flavors.Add(620, Flavor(620, "Blood Feud", CardType::FEUD));
        catalogue.flavors.Add(630, Flavor(630, "Cola", CardType::SPONSOR));
        catalogue.flavors.Add(640, Flavor(640, "T-Shirt", CardType::MERCH));
        catalogue.matches.Add(226, Plain<MatchBaseCard>(226, "Plain Match", CardType::MATCH));
        catalogue.micSpots.Add(300, Plain<MicSpotBaseCard>(300, "Promo", CardType::MIC_SPOT));
        catalogue.skits.Add(293, Plain<SkitBaseCard>(293, "Ambush", CardType::SKIT));
        catalogue.venues.Add(271, Plain<VenueBaseCard>(271, "Civic Hall", CardType::VENUE));
        // An in-memory SQLite database is private to its connection and vanishes with it, so no
        // saved state passes from one test to the next.
        store = SqliteStore::Open(":memory:");
        // A failed open leaves SetUp here with player still null. GoogleTest then skips the test
        // body but still runs TearDown, whose resets accept null pointers.
        ASSERT_TRUE(store);
        player = std::make_unique<PlayerController>();
        player->SetStore(store.get());
        player->SetCatalogue(&catalogue);
        player->Start();
    }

    void TearDown() override {
        // The player goes first because it still points to the store; the catalogue is a member
        // and lives until the fixture is destroyed.
        player.reset();
        store.reset();
    }

    void Add(const std::shared_ptr<WrestlerBaseCard>& w) { catalogue.wrestlers.Add(w->id, w); }

    // Gains copies of catalogue cards (the player's own objects), keeping the printed state.
    void Own(std::initializer_list<int32_t> ids) {
        for (int32_t id : ids) {
            auto card = catalogue.GetCard(id)->Clone();
            player->AddCard(card);
            // Done after AddCard, so these values win over whatever state adding gives a wrestler;
            // card 4, for instance, ends as Pure_Good and Main_Eventer. Other kinds fail the cast
            // and stay as added.
            if (auto* w = dynamic_cast<WrestlerBaseCard*>(card.get())) {
                auto printed = catalogue.wrestlers.Get(id);
                w->currentCharacterAllignment = printed->characterAllignment;
                w->currentCharacterStatus = w->maxCharacterStatus = printed->characterStatus;
                w->currentStats = printed->stats;
            }
        }
    }
    std::shared_ptr<WrestlerBaseCard> OwnedWrestler(int32_t id) { return player->GetWrestlerCard(id); }

    // Keeps the list's order, so comparing with a literal id list checks sorting as well as
    // content.
    static std::vector<int32_t> Ids(const std::vector<std::shared_ptr<BaseCard>>& cards) {
        std::vector<int32_t> out;
        for (const auto& c : cards)
            out.push_back(c->id);
        return out;
    }

    DataLoader catalogue;
    std::unique_ptr<SqliteStore> store;
    std::unique_ptr<PlayerController> player;
};

}  // namespace model::testing
