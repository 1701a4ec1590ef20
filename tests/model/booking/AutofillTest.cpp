// Autofill: its price, and on many seeds over many random collections, that every show it fills is
// legal slot by slot, books nobody twice and pays merchandise as placed.

#include <gtest/gtest.h>

#include <set>

#include "SegmentWorld.h"
#include "model/booking/Autofill.h"
#include "model/booking/ShowBooking.h"
#include "model/core/Random.h"
#include "model/player/FailingStore.h"

namespace booking_test {
namespace {

using model::CardFilter;
using model::CardType;
using model::booking::GetAutofillCost;

// Below 250 cards the price depends on the years: 500, 1000, then 2000. From 250 on it is the size
// rounded down to a multiple of 50, times ten, so 349 counts as 300 and costs 3000, and 999 counts
// as 950 and costs 9500. The years no longer matter there: 250 cards in year 5 cost 2500. The
// discount takes a tenth off, 2500 to 2250.
TEST(AutofillCost, ByCollectionSizeYearsAndDiscount) {
    EXPECT_EQ(GetAutofillCost(249, 0, false), 500);
    EXPECT_EQ(GetAutofillCost(249, 1, false), 1000);
    EXPECT_EQ(GetAutofillCost(249, 2, false), 2000);
    EXPECT_EQ(GetAutofillCost(250, 5, false), 2500);
    EXPECT_EQ(GetAutofillCost(300, 0, false), 3000);
    EXPECT_EQ(GetAutofillCost(349, 0, false), 3000);
    EXPECT_EQ(GetAutofillCost(350, 0, false), 3500);
    EXPECT_EQ(GetAutofillCost(949, 0, false), 9000);
    EXPECT_EQ(GetAutofillCost(999, 0, false), 9500);
    EXPECT_EQ(GetAutofillCost(1000, 0, false), 10000);
    EXPECT_EQ(GetAutofillCost(250, 0, true), 2250);
}

// A random world: a roster of men, women and local jobbers, some injured, managers, sponsors,
// merchandise (some tied to wrestlers), tag teams, feuds, cards of every kind and venues; a show with
// every segment kind, filters and titles.
class AutofillWorld : public SegmentWorld {
  protected:
    // Everything random comes from this one generator, so a seed gives the same world each time.
    // Adding, removing or moving a draw changes the worlds of all seeds. Range leaves out its
    // upper bound.
    void Build(uint64_t seed, bool payPerView) {
        model::SeededRandom r(seed);
        // 24 to 69 wrestlers, so small rosters that cannot fill every slot are tried as well as
        // large ones.
        const int wrestlers = r.Range(24, 70);
        for (int32_t id = 1; id <= wrestlers; ++id) {
            // Three in four are men on average, which keeps women scarce for the segments that
            // need them.
            const bool male = r.Range(0, 4) != 0;
            const auto status = static_cast<Status>(r.Range(0, 6));
            auto w = AddWrestler(id, male, r.Range(150, 320), status, static_cast<Align>(r.Range(0, 7)));
            w->hardcore = r.Range(0, 3) == 0;
            w->faction = std::to_string(r.Range(0, 4));
            // About one in ten becomes a local jobber. Adding the id to the number keeps these
            // character numbers apart from each other.
            if (r.Range(0, 10) == 0) {
                w->characterNumber = 9001 + id;
                w->currentCharacterStatus = Status::Jobber;
            }
            if (r.Range(0, 12) == 0)
                w->injured = true;
        }
        for (int i = 1; i <= 3; ++i)
            loader.factions.push_back(model::BaseFaction{i, "Faction", 0, r.Range(0, 4), ""});
        // A second gimmick for some people.
        for (int32_t id = 1; id <= 4; ++id) {
            // Cards 901 to 904 carry the character numbers of wrestlers 1 to 4. Booking both cards
            // would book one person twice under two ids, which is why ExpectLegal compares people
            // and not cards.
            auto g = AddWrestler(900 + id);
            g->characterNumber = player->GetWrestlerCard(id)->characterNumber;
        }
        AddMatch(226);
        AddMatch(227);
        AddMatch(228);
        AddMic(400, 1, 3);
        AddMic(401, 2, 2);
        AddSkit(410, 1, 4);
        AddSkit(294, 1, 1);
        for (int32_t id = 271; id <= 274; ++id) {
            auto v = std::make_shared<model::VenueBaseCard>();
            v->id = id;
            v->stringID = std::to_string(id);
            v->cardType = CardType::VENUE;
            // 271 is for regular shows, 272 for pay-per-views, and 273 and 274 for both, so each
            // kind of show has three fitting venues and one that must be refused.
            v->venueLimit = id == 271 ? "REG" : id == 272 ? "P4V" : "ALL";
            loader.venues.Add(id, v);
            player->AddCard(v);
        }
        int32_t next = 500;
        // Draws two different roster members into a and b and tells whether their genders match.
        // The loop ends because the roster has at least 24 members. Callers skip a mixed pair
        // without drawing again, so a world may have fewer than six feuds or tag teams.
        const auto sameGenderPair = [&](int& a, int& b) {
            a = r.Range(1, wrestlers + 1);
            do {
                b = r.Range(1, wrestlers + 1);
            } while (b == a);
            return player->GetWrestlerCard(a)->gender == player->GetWrestlerCard(b)->gender;
        };
        for (int i = 0; i < 6; ++i) {
            int a = 0, b = 0;
            if (!sameGenderPair(a, b))
                continue;
            auto f = AddFlavor(next++, CardType::FEUD, std::to_string(a), std::to_string(b), r.Range(0, 3) != 0);
            (void)f;
        }
        for (int i = 0; i < 6; ++i) {
            int a = 0, b = 0;
            if (!sameGenderPair(a, b))
                continue;
            auto t = AddFlavor(next++, CardType::TAG_TEAM, std::to_string(a), std::to_string(b), r.Range(0, 3) != 0);
            t->cardClass = "TagTeam";
        }
        for (int i = 0; i < 6; ++i) {
            auto m = AddFlavor(next++, CardType::EVENT);
            m->characterAlignment = static_cast<Align>(r.Range(0, 8));
            // One card in three names a roster member's character number as blocked, so the
            // pairing rules are exercised too.
            if (r.Range(0, 3) == 0)
                m->blockManager = player->GetWrestlerCard(r.Range(1, wrestlers + 1))->characterNumber;
        }
        for (int i = 0; i < 4; ++i)
            AddFlavor(next++, CardType::SPONSOR);
        for (int i = 0; i < 9; ++i) {
            auto m = AddFlavor(next++, CardType::MERCH);
            // Earnings run from 10 to 390 in steps of 10. About half of the cards are tied to a
            // wrestler through MaxOut.
            m->bonuses.Cash = r.Range(1, 40) * 10;
            if (r.Range(0, 2) == 0)
                m->unlockRequirements.MaxOut = r.Range(1, wrestlers + 1);
        }
        // Singles holders apart from the tag holders: one person defending two titles is booked twice.
        player->SetChamp(Title::WORLD, player->GetWrestlerCard(r.Range(3, wrestlers + 1)));
        player->SetChamp(Title::CONTINENTAL, player->GetWrestlerCard(r.Range(3, wrestlers + 1)));
        // Wrestlers 1 and 2 hold the tag titles and the draws above start at 3, so the world
        // champion and the tag champions are different people in the two title matches below.
        player->tagChampions = {player->GetWrestlerCard(1), player->GetWrestlerCard(2)};

        show->isP4V = payPerView;
        const SegType kinds[] = {SegType::MATCH,    SegType::TAG_MATCH,       SegType::MIC_SPOT,
                                 SegType::SKIT,     SegType::MATCH3,          SegType::TAG3_MATCH,
                                 SegType::TAG2_MATCH, SegType::BATTLE_ROYAL_10, SegType::MATCH};
        // The filter is drawn anew for each segment: one in four on average gets WRESTLERS_ALL.
        for (SegType kind : kinds)
            AddSegment(kind, r.Range(0, 4) == 0 ? CardFilter::WRESTLERS_ALL : CardFilter::ALL);
        // A pay-per-view adds five segments to the nine above: a world and a tag title match, two
        // with narrower filters and the largest battle royal.
        if (payPerView) {
            auto title = AddSegment(SegType::MATCH);
            title->isTitleMatch = true;
            title->titleMatchType = Title::WORLD;
            auto tag = AddSegment(SegType::TAG_MATCH);
            tag->isTitleMatch = true;
            tag->titleMatchType = Title::TAG;
            AddSegment(SegType::MATCH, CardFilter::WRESTLERS_LADIES);
            AddSegment(SegType::MATCH, CardFilter::WRESTLERS_CRUISERWEIGHT);
            AddSegment(SegType::BATTLE_ROYAL_20);
        }
        // The seeded test expects exactly this amount less the price.
        player->SetCash(5000);
    }

    // Text for failure messages: one line per segment with its type number and card ids, a dash
    // for an empty slot.
    std::string Dump() const {
        std::string out;
        for (size_t i = 0; i < show->segments.size(); ++i) {
            out += "\n" + std::to_string(i) + " t" + std::to_string(static_cast<int>(show->segments[i]->segmentType)) + ":";
            for (const auto& c : show->segments[i]->cards)
                out += " " + (c ? std::to_string(c->id) : std::string("-"));
        }
        return out;
    }

    // Gives an empty text for cards other than wrestlers, so it can be appended to any message.
    static std::string Describe(const std::shared_ptr<model::BaseCard>& card) {
        auto w = std::dynamic_pointer_cast<model::WrestlerBaseCard>(card);
        if (!w)
            return "";
        return " male " + std::to_string(w->gender) + " weight " + std::to_string(w->characterWeight) + " char " +
               std::to_string(w->characterNumber) + " status " + std::to_string(static_cast<int>(w->currentCharacterStatus));
    }

    // The candidate lists built for a whole segment at once offer exactly what the test of each card
    // answers.
    void ExpectListsMatchTheTest() {
        for (size_t i = 0; i < show->segments.size(); ++i) {
            // Bind yields the setup with its candidate lists filled, which are then compared with
            // asking CheckCardPlayable about each owned card.
            auto setup = Bind(i);
            for (int slot = 0; slot < setup->SlotCount(); ++slot) {
                std::vector<int32_t> listed, tested;
                for (const auto& c : setup->candidates[static_cast<size_t>(slot)])
                    listed.push_back(c->id);
                for (const auto& c : player->OwnedCards()) {
                    if (setup->CheckCardPlayable(*c, slot))
                        tested.push_back(c->id);
                }
                // Comparing the vectors checks the order too: the lists must follow the order of
                // OwnedCards.
                EXPECT_EQ(listed, tested) << "segment " << i << " slot " << slot;
            }
        }
    }

    // Every slot's card passes the eligibility test of its slot (title holders in their forced slots
    // apart); nobody but a local jobber appears twice; merchandise earnings are the table's sum.
    void ExpectLegal() {
        // Declared outside the loop, so a person booked in two different segments is caught as
        // well as one booked twice in the same segment.
        std::set<int32_t> people;
        for (size_t i = 0; i < show->segments.size(); ++i) {
            const auto& seg = show->segments[i];
            // The setup is put together by hand around the booked segment. SetupTagTeam follows
            // once the segment, its index and the slot layout are in place, and the eligibility
            // test comes after it.
            auto setup = model::booking::MakeSegmentSetup(seg->segmentType, Context());
            setup->segment = seg;
            setup->segmentID = static_cast<int>(i);
            setup->specs = model::booking::SlotLayout(seg->segmentType);
            setup->SetupTagTeam();
            for (size_t k = 0; k < seg->cards.size(); ++k) {
                const auto& card = seg->cards[k];
                // An empty slot passes here; filling every segment is checked with the rich roster
                // below.
                if (!card)
                    continue;
                // In a world title match slot 2 is exempt and slot 3 is tested like the rest; in a
                // tag title match slots 2 and 3 are both exempt.
                const bool holderSlot = seg->isTitleMatch && (k == 2 || (k == 3 && seg->titleMatchType == Title::TAG));
                if (!holderSlot) {
                    EXPECT_TRUE(setup->CheckCardPlayable(*card, static_cast<int>(k)))
                        << "segment " << i << " slot " << k << " card " << card->id << " slot1 " << (seg->cards[1] ? seg->cards[1]->id : 0) << " type " << static_cast<int>(card->cardType) << " filter " << static_cast<int>(seg->segmentFilter)
                        << " title " << seg->isTitleMatch << Describe(card) << " feud "
                        << (std::dynamic_pointer_cast<model::FlavorBaseCard>(seg->cards[1])
                                ? std::dynamic_pointer_cast<model::FlavorBaseCard>(seg->cards[1])->unlockRequirements.CardA + "/" +
                                      std::dynamic_pointer_cast<model::FlavorBaseCard>(seg->cards[1])->unlockRequirements.CardB
                                : "");
                }
                // Stays -1 for cards that are no person and for local jobbers, which may repeat. A
                // manager card that is also a wrestler is looked up by id among the wrestlers, so
                // the same person as manager and as wrestler counts twice and fails.
                int32_t person = -1;
                if (auto w = std::dynamic_pointer_cast<model::WrestlerBaseCard>(card); w && !w->IsLocal())
                    person = w->characterNumber;
                else if (model::booking::IsPartnerManager(*card, loader))
                    person = loader.wrestlers.Get(card->id)->characterNumber;
                if (person >= 0) {
                    // insert reports false in second when the number is already in the set.
                    EXPECT_TRUE(people.insert(person).second) << "person " << person << " twice" << Dump();
                }
                // This lies outside the exemption for title holders, so a holder has to be usable
                // as well.
                if (auto w = std::dynamic_pointer_cast<model::WrestlerBaseCard>(card)) {
                    EXPECT_TRUE(w->IsActiveNow(player->UseNow())) << "unusable wrestler " << w->id << " in segment " << i << " slot " << k;
                }
            }
        }
        int sum = 0;
        for (const auto& c : merch.cards)
            sum += c ? c->bonuses.Cash : 0;
        EXPECT_EQ(show->merchEarnings, sum);
        // Stops before the venue is looked up and read through the pointer when none was booked.
        ASSERT_NE(show->venueCard, 0);
        auto venue = std::dynamic_pointer_cast<model::VenueBaseCard>(player->GetCard(show->venueCard));
        // A venue for both kinds passes either way; the one reserved for the other kind of show
        // fails.
        EXPECT_NE(venue->venueLimit, show->isP4V ? "REG" : "P4V");
    }
};

// Joins the world builder with the seed parameter, while tests without a parameter use
// AutofillWorld directly.
class AutofillSeeds : public AutofillWorld, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(AutofillSeeds, EveryFilledShowIsLegal) {
    {
        const uint64_t seed = GetParam();
        // Even seeds build a pay-per-view and odd ones a regular show.
        Build(seed, seed % 2 == 0);
        // The filling draws from its own generator with another seed, so it does not replay the
        // numbers that built the world: seed 2 fills with 15838.
        model::SeededRandom random(seed * 7919);
        const int price = GetAutofillCost(static_cast<int>(player->OwnedCards().size()), 0, false);
        ASSERT_TRUE(model::booking::Autofill(Context(), random, {price, 5, {}}));
        EXPECT_EQ(player->Cash(), 5000 - price);
        EXPECT_TRUE(show->autofill);
        EXPECT_TRUE(show->autofillmerch);
        ExpectLegal();
        // A second run is free and books the show anew.
        ASSERT_TRUE(model::booking::Autofill(Context(), random, {price, 5, {}}));
        EXPECT_EQ(player->Cash(), 5000 - price);
        ExpectLegal();
        // Runs on the booked show, so the lists and the single test must also agree about people
        // and cards already in use.
        ExpectListsMatchTheTest();
    }
}

// The end is left out, so the seeds are 1 to 80, half of them pay-per-views.
INSTANTIATE_TEST_SUITE_P(ManySeeds, AutofillSeeds, ::testing::Range<uint64_t>(1, 81));

TEST_F(AutofillWorld, ShortOfCashChangesNothing) {
    Build(3, false);
    // Replaces the 5000 from Build, leaving less than the price of 500.
    player->SetCash(100);
    model::SeededRandom random(1);
    EXPECT_FALSE(model::booking::Autofill(Context(), random, {500, 5, {}}));
    EXPECT_EQ(show->venueCard, 0);
    EXPECT_FALSE(show->autofill);
    EXPECT_EQ(player->Cash(), 100);
}

// The price and the show that was paid for are stored together: when the show list's write is
// refused (as by a quit at that moment) the stored cash is untouched, so the autofill is not paid twice.
TEST_F(AutofillWorld, ThePriceIsStoredOnlyWithThePaidShow) {
    Build(3, false);
    model::testing::FailingStore failing;
    // The order matters: the store is attached first so that the 5000 reaches it, and the show key
    // is made to fail after that, so the one refused write is the autofill's.
    player->SetStore(&failing);
    player->SetCash(5000);
    failing.failingKeys = {model::player_keys::kShows};
    model::SeededRandom random(1);
    model::booking::Autofill(Context(), random, {500, 5, {}});
    // Reads the store and not the player, because what would be there after a restart is the
    // point.
    EXPECT_EQ(failing.GetInt(model::player_keys::kCash), 5000);
}

TEST_F(AutofillWorld, RichRosterBooksEverySegment) {
    Build(11, true);
    // Sixty more wrestlers on top of the random roster, so that battle royals of ten and twenty
    // can be filled next to the other segments.
    for (int32_t id = 2000; id < 2060; ++id)
        AddWrestler(id);
    model::SeededRandom random(5);
    ASSERT_TRUE(model::booking::Autofill(Context(), random, {0, 5, {}}));
    ExpectLegal();
    for (const auto& seg : show->segments) {
        if (seg->segmentType == SegType::BATTLE_ROYAL_10) {
            // Ten wrestlers fill slots 2 to 11 and slot 12 stays empty; the larger battle royal
            // reaches slot 21 with twenty.
            EXPECT_NE(seg->cards[11], nullptr);
            EXPECT_EQ(seg->cards[12], nullptr);
        }
        if (seg->segmentType == SegType::BATTLE_ROYAL_20) {
            EXPECT_NE(seg->cards[21], nullptr);
        }
    }
}

// Without a venue the show cannot be ready, and a mic spot or skit without its card stays pending
// with no wrestler drawn for it.
TEST_F(SegmentWorld, AutofillWithoutVenueOrTalkCardLeavesThemPending) {
    // The match has its card and eight wrestlers to choose from, so it can be completed. No mic
    // spot or skit card is owned.
    AddMatch(226);
    for (int32_t id = 1; id <= 8; ++id)
        AddWrestler(id);
    AddSegment(SegType::MATCH);
    auto mic = AddSegment(SegType::MIC_SPOT);
    auto skit = AddSegment(SegType::SKIT);
    model::SeededRandom random(2);
    ASSERT_TRUE(model::booking::Autofill(Context(), random, {0, 5, {}}));
    EXPECT_EQ(show->venueCard, 0);
    EXPECT_FALSE(show->segments[0]->isPendingSetup);
    for (const auto& seg : {mic, skit}) {
        EXPECT_TRUE(seg->isPendingSetup);
        // Every slot has to be empty, wrestlers included, so nobody is used up by a segment that
        // cannot run.
        for (const auto& c : seg->cards)
            EXPECT_EQ(c, nullptr);
    }
    EXPECT_FALSE(model::booking::IsShowReady(show.get(), {}));
}

TEST_F(SegmentWorld, MicSpotGetsExactlyItsMinimum) {
    AddMatch(226);
    for (int32_t id = 1; id <= 8; ++id)
        AddWrestler(id);
    // The card allows two to five speakers, and the eight wrestlers would be enough for five.
    AddMic(400, 2, 5);
    auto mic = AddSegment(SegType::MIC_SPOT);
    model::SeededRandom random(9);
    ASSERT_TRUE(model::booking::Autofill(Context(), random, {0, 5, {}}));
    // Slots 1 and 2 hold the two speakers of the minimum and slot 3 stays empty, yet the segment
    // counts as set up.
    EXPECT_NE(mic->cards[1], nullptr);
    EXPECT_NE(mic->cards[2], nullptr);
    EXPECT_EQ(mic->cards[3], nullptr);
    EXPECT_FALSE(mic->isPendingSetup);
}

}  // namespace
}  // namespace booking_test
