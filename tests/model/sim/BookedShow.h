/*
 * Builds the fixed inputs of a simulated show: a catalogue of generated cards, a player holding
 * its wrestlers, and a show booked from its ids. BuildCatalogue has to run first, since OwnAll
 * walks the catalogue's wrestlers and PayPerView looks up its card ids there. No random number is
 * drawn in these functions, so separate runs start from equal inputs. After play, ClearResults
 * resets the show so that the same booking can run again.
 */
#pragma once
// A catalogue and a fully booked pay-per-view using every segment type, shared by the determinism
// test and the simulation benchmark.

#include <memory>
#include <string>
#include <vector>

#include "model/cards/CardKinds.h"
#include "model/catalogue/DataLoader.h"
#include "model/player/PlayerController.h"
#include "model/show/Segment.h"
#include "model/show/Show.h"

namespace model::booked {

// Fills the catalogue: 30 wrestlers (1 to 30), match cards 226 and 227, mic spot 300, skits 310 and
// 295, venue 271, managers, two tag teams, a couple, a sponsor and three factions.
inline void BuildCatalogue(DataLoader& c) {
    // The loop indexes these lists by id % 4 and id % 6, so shortening either one means changing
    // its modulus too. Wrestler 4 is a Brawler (4 % 4 = 0) with faction text "1,3" (4 % 6 = 4).
    const char* styles[] = {"Brawler", "Technician", "Flyer", "Talker"};
    const char* factions[] = {"0", "1", "2", "3", "1,3", "0"};
    for (int32_t id = 1; id <= 30; ++id) {
        auto w = std::make_shared<WrestlerBaseCard>();
        w->id = id;
        w->stringID = std::to_string(id);
        w->name = "Wrestler " + w->stringID;
        w->cardType = CardType::WRESTLER;
        w->characterNumber = 2000 + id;
        w->wrestlerType = styles[id % 4];
        w->faction = factions[id % 6];
        w->hardcore = id % 5 == 0;
        // Weights stay within 180 to 319; wrestler 4 gets 180 + 148 % 140 = 188.
        w->characterWeight = 180 + (id * 37) % 140;
        // A different modulus for each stat keeps them from rising together. Wrestler 20 gets 15,
        // 15, 18, 4, 30, 27 and 30.
        w->stats =
            Stats{12 + id % 17, 8 + id % 13, 9 + id % 11, 2 + id % 9, 30 + id % 10, 25 + id % 9, 26 + id % 8};
        w->currentStats = w->stats;
        // Cycles through the enum values 0 to 6, so the wrestlers' alignments are mixed.
        w->characterAllignment = static_cast<WrestlerBaseCard::Align>(id % 7);
        w->currentCharacterAllignment = w->characterAllignment;
        c.wrestlers.Add(id, w);
    }
    for (int32_t id : {226, 227}) {
        auto m = std::make_shared<MatchBaseCard>();
        m->id = id;
        m->stringID = std::to_string(id);
        m->cardType = CardType::MATCH;
        m->wrestlerType = id == 226 ? "Brawler" : "Flyer";
        m->bonuses = Bonuses{2, 0, 0, 1, 0, 0};
        m->hardcore = Bonuses{3, 0, 0, 2, 0, 0};
        m->injuryChance = id == 226 ? 4.0f : 9.0f;
        m->costToPlay = 100;
        c.matches.Add(id, m);
    }
    auto mic = std::make_shared<MicSpotBaseCard>();
    mic->id = 300;
    mic->stringID = "300";
    mic->name = "Promo";
    mic->cardType = CardType::MIC_SPOT;
    mic->passCheck = "MEDIUM";
    mic->bonuses.TypeBonusA = "Talker";
    mic->costToPlay = 50;
    c.micSpots.Add(300, mic);
    for (int32_t id : {310, 295}) {
        auto skit = std::make_shared<SkitBaseCard>();
        skit->id = id;
        skit->stringID = std::to_string(id);
        skit->name = "Skit " + skit->stringID;
        skit->cardType = CardType::SKIT;
        skit->wrestlerType = "Talker,Brawler";
        skit->costToPlay = 60;
        c.skits.Add(id, skit);
    }
    auto venue = std::make_shared<VenueBaseCard>();
    venue->id = 271;
    venue->stringID = "271";
    venue->cardType = CardType::VENUE;
    venue->capacity = 15000;
    venue->costToPlay = 900;
    c.venues.Add(271, venue);
    const auto flavor = [&](int32_t id, CardType type, const std::string& cls, const std::string& a,
                            const std::string& b) {
        auto f = std::make_shared<FlavorBaseCard>();
        f->id = id;
        f->stringID = std::to_string(id);
        f->cardType = type;
        f->cardClass = cls;
        f->unlockRequirements.CardA = a;
        f->unlockRequirements.CardB = b;
        // The last field is 250 for the sponsor and 0 for events and teams.
        f->bonuses = Bonuses{2, 2, 2, 2, 0, type == CardType::SPONSOR ? 250 : 0};
        f->wrestlerBonuses = Bonuses{0, 1, 1, 1, 0, 0};
        c.flavors.Add(id, f);
    };
    flavor(600, CardType::EVENT, "", "", "");
    flavor(601, CardType::EVENT, "", "", "");
    // CardA and CardB are wrestler ids as text. PayPerView books the same pairs, 7 with 8, 9 with
    // 10 and 11 with 12, beside these cards, so ids changed here must change there as well.
    flavor(610, CardType::TAG_TEAM, "TagTeam", "7", "8");
    flavor(611, CardType::TAG_TEAM, "TagTeam", "9", "10");
    flavor(612, CardType::TAG_TEAM, "Couples", "11", "12");
    flavor(500, CardType::SPONSOR, "", "", "");
    // The fourth field is the id of the feuding faction: 1 and 2 name each other, 3 names nobody.
    c.factions = {{1, "One", 0, 2, ""}, {2, "Two", 0, 1, ""}, {3, "Three", 0, 0, ""}};
    FedComItem commissioner;
    commissioner.bonuses = {{BonusValue::BonusType::CASH, 150}};
    c.commisioners = {commissioner};
}

// Gives the player every catalogue wrestler.
inline void OwnAll(PlayerController& player, const DataLoader& c) {
    for (const auto& [id, w] : c.wrestlers)
        player.AddCard(w);
}

// A fully booked pay-per-view: world title match, triple threat, tag title match, handicap match,
// three-on-three, mic spot, attack skit and a battle royal of twenty.
inline std::shared_ptr<Show> PayPerView(const DataLoader& c) {
    const auto card = [&](int32_t id) { return c.GetCard(id); };
    // Takes pairs of slot and card id; slots not named stay null. Both lists are sized by the
    // segment type first, so at() throws on a slot beyond that size instead of writing past the
    // end.
    const auto segment = [&](Segment::SegmentType type, std::vector<std::pair<size_t, int32_t>> booked) {
        auto s = std::make_shared<Segment>();
        s->segmentType = type;
        s->cards.assign(static_cast<size_t>(Segment::SlotCount(type)), nullptr);
        s->programCards.assign(s->cards.size(), false);
        for (const auto& [slot, id] : booked)
            s->cards.at(slot) = card(id);
        return s;
    };
    using T = Segment::SegmentType;
    auto show = std::make_shared<Show>();
    show->isP4V = true;
    show->venueCard = 271;
    show->merchEarnings = 300;
    auto title = segment(T::MATCH, {{0, 226}, {1, 500}, {2, 1}, {3, 600}, {4, 2}});
    title->isTitleMatch = true;
    title->titleMatchType = Segment::TitleMatchType::WORLD;
    auto tag = segment(T::TAG_MATCH, {{0, 227}, {2, 7}, {3, 8}, {5, 610}, {6, 9}, {7, 10}, {9, 611}});
    tag->isTitleMatch = true;
    tag->titleMatchType = Segment::TitleMatchType::TAG;
    // The match card takes slot 0, slot 1 stays empty, and wrestlers 11 to 30 fill slots 2 to 21.
    // Wrestlers 11 to 22 are therefore booked a second time, as they also appear in earlier
    // segments.
    std::vector<std::pair<size_t, int32_t>> royal{{0, 226}};
    for (size_t i = 0; i < 20; ++i)
        royal.emplace_back(i + 2, static_cast<int32_t>(11 + i));
    // The order matters to DeterminismTest, which expects the first segment's title to be "Promo",
    // the name of mic spot 300.
    show->segments = {
        segment(T::MIC_SPOT, {{0, 300}, {1, 3}, {2, 4}, {6, 601}}),
        segment(T::MATCH3, {{0, 226}, {2, 5}, {4, 6}, {6, 13}, {7, 601}}),
        tag,
        segment(T::TAG2_MATCH, {{0, 226}, {2, 11}, {3, 12}, {5, 612}, {6, 14}}),
        segment(T::TAG3_MATCH, {{0, 227}, {2, 15}, {3, 16}, {4, 17}, {6, 18}, {7, 19}, {8, 20}}),
        segment(T::SKIT, {{0, 295}, {1, 21}, {2, 22}}),
        segment(T::BATTLE_ROYAL_20, royal),
        title,
    };
    return show;
}

// Makes a played show playable again with the same booking.
inline void ClearResults(Show& show) {
    // Resets only the finished marks, the cost and draw totals and the disqualifications. Ratings,
    // bonus lines and changes to the wrestlers stay as the last run left them, so a replay does
    // not start from fresh wrestlers.
    show.showFinished = false;
    show.matchesCost = show.sponsorCost = show.commishCost = show.totalDraw = 0;
    for (auto& s : show.segments) {
        s->segmentFinished = false;
        s->DisQualify = 0;
    }
}

}  // namespace model::booked
