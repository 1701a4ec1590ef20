// bench-libs: ringside_model
// Booking with a large collection: one autofill of a pay-per-view with 1,000 owned cards, and the
// eligibility test of every owned card for one wrestler slot.

#include <benchmark/benchmark.h>

#include <memory>

#include "model/booking/Autofill.h"
#include "model/booking/MerchTable.h"
#include "model/booking/SegmentSetup.h"
#include "model/cards/CardKinds.h"
#include "model/catalogue/DataLoader.h"
#include "model/core/Random.h"
#include "model/game/GameContext.h"
#include "model/session/Session.h"
#include "model/player/PlayerController.h"
#include "model/show/Show.h"
#include "model/store/SqliteStore.h"

namespace {

using namespace model;
using T = Segment::SegmentType;

// Makes a card with the fields that all kinds share: id 12 gives the stringID "12" and the name
// "Card 12". Adding it to the catalogue and to the player is left to the caller.
template <class Card>
std::shared_ptr<Card> Make(DataLoader&, int32_t id, CardType kind) {
    auto c = std::make_shared<Card>();
    c->id = id;
    c->stringID = std::to_string(id);
    c->name = "Card " + c->stringID;
    c->cardType = kind;
    return c;
}

// 1,000 owned cards: 700 wrestlers, 20 each of match, mic-spot, skit and venue cards, 60 managers,
// 20 sponsors, 80 merchandise cards, 30 tag teams and 30 feuds; a pay-per-view of eleven segments.
struct World {
    // Fills the catalogue first, then hands every card to the player, then names the champion and
    // books the show. One running id goes through all kinds, so the blocks follow each other:
    // wrestlers 1 to 700, matches to 720, mic spots to 740, skits to 760, venues to 780, managers
    // to 840, sponsors to 860, merchandise to 940, tag teams and feuds to 1000. Changing a count
    // moves every later block.
    World() {
        store = SqliteStore::Open(":memory:");
        player = std::make_unique<PlayerController>();
        game = std::make_unique<GameContext>(store.get(), nullptr, session, catalogue, *player);
        player->Start();
        // The fixed seed gives the same collection in each run, so that timings can be compared.
        SeededRandom r(42);
        int32_t id = 1;
        for (int i = 0; i < 700; ++i, ++id) {
            auto w = Make<WrestlerBaseCard>(catalogue, id, CardType::WRESTLER);
            w->characterNumber = 5000 + id;
            w->gender = r.Range(0, 4) != 0;
            w->characterWeight = r.Range(150, 320);
            w->currentCharacterStatus = static_cast<WrestlerBaseCard::Status>(r.Range(0, 6));
            w->currentCharacterAllignment = static_cast<WrestlerBaseCard::Align>(r.Range(0, 7));
            w->faction = "0";
            catalogue.wrestlers.Add(id, w);
        }
        for (int i = 0; i < 20; ++i, ++id)
            catalogue.matches.Add(id, Make<MatchBaseCard>(catalogue, id, CardType::MATCH));
        for (int i = 0; i < 20; ++i, ++id) {
            auto m = Make<MicSpotBaseCard>(catalogue, id, CardType::MIC_SPOT);
            // The minimum alternates between 1 and 2 and stays under the maximum of 3, so the
            // cards differ in the number of wrestlers they ask for.
            m->wrestlerMin = 1 + i % 2;
            m->wrestlerMax = 3;
            catalogue.micSpots.Add(id, m);
        }
        for (int i = 0; i < 20; ++i, ++id) {
            auto s = Make<SkitBaseCard>(catalogue, id, CardType::SKIT);
            s->wrestlerMin = 1 + i % 3;
            s->wrestlerMax = 4;
            catalogue.skits.Add(id, s);
        }
        for (int i = 0; i < 20; ++i, ++id) {
            auto v = Make<VenueBaseCard>(catalogue, id, CardType::VENUE);
            // Seven of the twenty venues (i = 0, 3, up to 18) get "REG", the other thirteen "ALL".
            v->venueLimit = i % 3 == 0 ? "REG" : "ALL";
            catalogue.venues.Add(id, v);
        }
        // Adds a flavor card and moves the shared id on itself, which is why the loops below do
        // not count it up. The returned pointer is to the card already in the catalogue, so
        // callers can still set its fields.
        const auto flavor = [&](CardType kind) {
            auto f = Make<FlavorBaseCard>(catalogue, id, kind);
            f->characterAlignment = WrestlerBaseCard::Align::All;
            f->unlockRequirements.CardC = "0";
            catalogue.flavors.Add(id, f);
            ++id;
            return f;
        };
        for (int i = 0; i < 60; ++i)
            flavor(CardType::EVENT)->characterAlignment = static_cast<WrestlerBaseCard::Align>(r.Range(0, 8));
        for (int i = 0; i < 20; ++i)
            flavor(CardType::SPONSOR);
        for (int i = 0; i < 80; ++i) {
            auto m = flavor(CardType::MERCH);
            m->bonuses.Cash = r.Range(1, 50) * 10;
            m->unlockRequirements.MaxOut = i % 2 == 0 ? r.Range(1, 701) : 0;
        }
        for (int i = 0; i < 60; ++i) {
            auto f = flavor(i < 30 ? CardType::TAG_TEAM : CardType::FEUD);
            // Pairs wrestlers by odd ids: i = 0 gives 1 and 3, i = 1 gives 3 and 5, so
            // neighbouring cards share a wrestler. The last, i = 59, gives 119 and 121, still
            // inside the wrestler block that ends at 700.
            f->unlockRequirements.CardA = std::to_string(2 * i + 1);
            f->unlockRequirements.CardB = std::to_string(2 * i + 3);
        }
        for (const auto& [k, c] : catalogue.wrestlers)
            player->AddCard(c);
        for (const auto* dict : {&catalogue.matches}) {
            for (const auto& [k, c] : *dict)
                player->AddCard(c);
        }
        for (const auto& [k, c] : catalogue.micSpots)
            player->AddCard(c);
        for (const auto& [k, c] : catalogue.skits)
            player->AddCard(c);
        for (const auto& [k, c] : catalogue.venues)
            player->AddCard(c);
        for (const auto& [k, c] : catalogue.flavors)
            player->AddCard(c);
        // The lookup goes through the player, so it has to come after the wrestlers were added. 5
        // lies within the wrestler ids.
        player->SetChamp(Segment::TitleMatchType::WORLD, player->GetWrestlerCard(5));
        show = std::make_shared<Show>();
        show->isP4V = true;
        for (T type : {T::MATCH, T::TAG_MATCH, T::MIC_SPOT, T::SKIT, T::MATCH3, T::TAG3_MATCH, T::TAG2_MATCH,
                       T::BATTLE_ROYAL_20, T::MATCH, T::TAG_MATCH, T::MATCH}) {
            auto seg = std::make_shared<Segment>();
            seg->segmentType = type;
            // The size is read before the push, so the ids run from 0 to 10 and equal the
            // positions in the list.
            seg->id = static_cast<int32_t>(show->segments.size());
            seg->isPendingSetup = true;
            show->segments.push_back(seg);
        }
        // The last segment, a plain match, is for the same title that was given to a champion
        // above.
        show->segments.back()->isTitleMatch = true;
        show->segments.back()->titleMatchType = Segment::TitleMatchType::WORLD;
        player->MyShows = {show};
        // 1,073,741,824, which still fits a signed 32-bit integer and leaves the autofill price no
        // obstacle.
        player->SetCash(1 << 30);
    }

    // Each call makes a new context over the same show, game and merchandise table. Nothing here
    // sets the show back, so bookings made through one context are still there for the next.
    booking::BookingContext Context() { return booking::BookingContext(*game, show, nullptr, {}, &merch); }

    std::unique_ptr<SqliteStore> store;
    DataLoader catalogue;
    Session session;
    std::unique_ptr<PlayerController> player;
    // Declared after the store, catalogue, session and player it is built on: members are
    // destroyed in reverse order, so the context goes before them.
    std::unique_ptr<GameContext> game;
    std::shared_ptr<Show> show;
    booking::MerchTable merch;
};

// Times whole autofills of the one show. The price is worked out once before the loop from the
// 1,000 owned cards, so it is not part of the measured time.
void BM_AutofillPayPerView(benchmark::State& state) {
    World world;
    SeededRandom random(7);
    const int price = booking::GetAutofillCost(static_cast<int>(world.player->OwnedCards().size()), 0, false);
    for (auto _ : state) {
        const bool done = booking::Autofill(world.Context(), random, {price, 25, {}});
        benchmark::DoNotOptimize(done);
    }
    state.counters["cards"] = static_cast<double>(world.player->OwnedCards().size());
}
BENCHMARK(BM_AutofillPayPerView)->Unit(benchmark::kMillisecond);

// Books the show once, untimed, so that the cards are tested against a show that has been through
// the autofill.
void BM_CheckCardPlayableOneSlot(benchmark::State& state) {
    World world;
    SeededRandom random(7);
    booking::Autofill(world.Context(), random, {0, 5, {}});
    auto setup = booking::MakeSegmentSetup(T::TAG_MATCH, world.Context());
    // Segment 1 is the first TAG_MATCH of the list in World, the same type the setup was made for.
    // Reordering that list means changing this index too.
    setup->SetData(world.show->segments[1], 1);
    const auto& owned = world.player->OwnedCards();
    for (auto _ : state) {
        int offered = 0;
        // One iteration is a pass over the whole collection, so the reported time divided by the
        // "cards" counter is the cost of one test: 500 microseconds over 1,000 cards would be 0.5
        // each.
        for (const auto& card : owned)
            offered += setup->CheckCardPlayable(*card, 7) ? 1 : 0;
        benchmark::DoNotOptimize(offered);
    }
    state.counters["cards"] = static_cast<double>(owned.size());
}
BENCHMARK(BM_CheckCardPlayableOneSlot)->Unit(benchmark::kMicrosecond);

}  // namespace
