/*
 * Builds a rival's weekly show, plays it and keeps the result for the rest of that rival week.
 * WeeklyShow is the way in: it answers from the cache in RivalState or makes sure the rivals'
 * monthly state exists, clones the month's show template, and hands the clone to BookRivalShow and
 * then PlayRivalShow. Booking fills the segments with copies of catalogue cards and invented
 * wrestlers, reading the champions and characters from OtherFed. Playing needs those filled slots,
 * and writes title changes back to the same OtherFed and to the store.
 */
#include "model/rivalshows/RivalShow.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "model/cards/FlavorBaseCard.h"
#include "model/cards/MatchBaseCard.h"
#include "model/cards/MicSpotBaseCard.h"
#include "model/cards/SkitBaseCard.h"
#include "model/cards/VenueBaseCard.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/catalogue/DataLoader.h"
#include "model/core/Random.h"
#include "model/game/GameContext.h"
#include "model/session/Session.h"
#include "model/player/PlayerController.h"
#include "model/results/AfterShow.h"
#include "model/rivals/RivalText.h"
#include "model/show/Show.h"
#include "model/sim/ShowResults.h"
#include "model/store/KeyValueStore.h"

namespace model::rivals {

namespace {

using Type = Segment::SegmentType;
using Title = Segment::TitleMatchType;
using Wrestlers = std::vector<std::shared_ptr<WrestlerBaseCard>>;

// Exclusive limit for wrestlers drawn into a cruiserweight title match: a weight of 205 passes,
// 206 does not.
constexpr int32_t kCruiserLimit = 206;

// Clones a card and casts the clone back to the argument's type; null stays null, so callers can
// pass a failed lookup straight through.
template <class T>
std::shared_ptr<T> CopyOf(const std::shared_ptr<T>& card) {
    return card ? std::static_pointer_cast<T>(card->Clone()) : nullptr;
}

// A feud or tag-team card with the text ids of its two member lists.
struct Candidate {
    std::shared_ptr<FlavorBaseCard> card;
    // The items of CardA followed by those of CardB, so one search covers both sides.
    std::vector<std::string> names;
};

bool Mentions(const Candidate& c, const std::string& textId) {
    return std::find(c.names.begin(), c.names.end(), textId) != c.names.end();
}

// Works by character and not by card, because one character can have several catalogue cards and
// would otherwise still be drawn through another of them.
void RemoveCharacter(Wrestlers& list, int32_t character) {
    std::erase_if(list, [character](const auto& w) { return w->characterNumber == character; });
}

// A random card of a list, or null for an empty one.
std::shared_ptr<WrestlerBaseCard> Pick(const Wrestlers& list, RandomSource& random) {
    if (list.empty())
        return nullptr;
    // Relies on Range leaving out its upper bound; otherwise the index could run one past the end.
    return list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
}

// Returns a new list that shares the card pointers. Taking a card out of the result leaves the
// source list as it was, so callers remove a chosen wrestler from the source themselves.
Wrestlers Where(const Wrestlers& list, const auto& test) {
    Wrestlers out;
    std::copy_if(list.begin(), list.end(), std::back_inserter(out), [&](const auto& w) { return test(*w); });
    return out;
}

// The per-segment pools of unused invented-wrestler indexes.
struct Pools {
    std::vector<int32_t> men;
    std::vector<int32_t> women;
    Pools() {
        for (int32_t i = 0; i < kNoNameMen; ++i)
            men.push_back(i);
        for (int32_t i = 0; i < kNoNameWomen; ++i)
            women.push_back(i);
    }
    // Tests the female range first because its ids also lie above kNoNameMale. Id 1000017 strikes
    // out woman 2, id 1000003 strikes out man 3, and a catalogue id below 1000000 changes nothing.
    void Use(int32_t cardId) {
        if (cardId >= kNoNameFemale)
            std::erase(women, cardId - kNoNameFemale);
        else if (cardId >= kNoNameMale)
            std::erase(men, cardId - kNoNameMale);
    }
    // An unused index (any index once the pool is empty), taken out of the pool.
    int32_t Draw(bool female, RandomSource& random) {
        auto& pool = female ? women : men;
        const int32_t index = pool.empty()
                                  ? random.Range(0, female ? kNoNameWomen : kNoNameMen)
                                  : pool[static_cast<size_t>(random.Range(0, static_cast<int>(pool.size())))];
        // Does nothing when the pool was already empty and the index came from the full range.
        std::erase(pool, index);
        return index;
    }
};

// Whether step 6 fills slot i of a segment when it is empty.
bool Fills(const Segment& s, size_t i) {
    // Slot 0 takes the main card and the other listed slots take wrestlers. Slots not listed stay
    // as booking left them: 1 in a match, or 5 and 9 in a tag match, hold a feud or team card if
    // step 5 placed one.
    switch (s.segmentType) {
        case Type::MATCH:
            return i == 0 || i == 2 || i == 4;
        case Type::MATCH3:
            return i == 0 || i == 2 || i == 4 || i == 6;
        case Type::TAG_MATCH:
            return i == 0 || i == 2 || i == 3 || i == 6 || i == 7;
        case Type::TAG3_MATCH:
            return i == 0 || (i >= 2 && i <= 4) || (i >= 6 && i <= 8);
        case Type::TAG2_MATCH:
            return i == 0 || i == 2 || i == 3 || i == 6;
        case Type::MIC_SPOT:
        case Type::SKIT: {
            if (i == 0)
                return true;
            // The main card decides how many wrestlers appear, so slot 0 has to be filled before
            // this is asked about later slots. A wrestlerMin of 2 fills slots 1 and 2; with no
            // main card both casts give null and no wrestler is booked.
            int32_t needed = 0;
            if (const auto* mic = dynamic_cast<const MicSpotBaseCard*>(s.cards[0].get()))
                needed = mic->wrestlerMin;
            else if (const auto* skit = dynamic_cast<const SkitBaseCard*>(s.cards[0].get()))
                needed = skit->wrestlerMin;
            return static_cast<int32_t>(i) <= needed;
        }
        case Type::BATTLE_ROYAL_10:
        case Type::BATTLE_ROYAL_20:
            return false;
    }
    return false;
}

template <class Dict, size_t N>
std::shared_ptr<BaseCard> FixedCard(const Dict& dict, const std::array<int32_t, N>& ids, RandomSource& random) {
    // The id is drawn before the lookup, so this draw is used up even when the catalogue lacks the
    // card.
    const int32_t id = ids[static_cast<size_t>(random.Range(0, static_cast<int>(N)))];
    if (auto card = dict.Get(id))
        return CopyOf(card);
    // A catalogue without that fixed card: any card of the kind.
    if (dict.Size() == 0)
        return nullptr;
    return CopyOf(dict.At(static_cast<size_t>(random.Range(0, static_cast<int>(dict.Size())))).second);
}

std::shared_ptr<BaseCard> MainCard(const Segment& s, const DataLoader& catalogue, RandomSource& random) {
    switch (s.segmentType) {
        case Type::MIC_SPOT:
            return FixedCard(catalogue.micSpots, kRivalMicSpots, random);
        case Type::SKIT:
            return FixedCard(catalogue.skits, kRivalSkits, random);
        default:
            break;
    }
    const size_t count = catalogue.matches.Size();
    // A draw above 0.9 picks from the whole match catalogue; otherwise the usual rival match card
    // is used, or the first match card if that one is absent. The draw comes before the count
    // test, so it is consumed even for an empty catalogue, which yields null.
    if (random.Value() > 0.9f && count > 0)
        return CopyOf(catalogue.matches.At(static_cast<size_t>(random.Range(0, static_cast<int>(count)))).second);
    if (auto usual = catalogue.matches.Get(kRivalMatchCard))
        return CopyOf(usual);
    return count > 0 ? CopyOf(catalogue.matches.At(0).second) : nullptr;
}

// The rival's copy of a member of a feud or tag team: from the booking lists when it is there.
std::shared_ptr<WrestlerBaseCard> Member(const std::string& textId, const Wrestlers& featured, const Wrestlers& rest,
                                         const DataLoader& catalogue) {
    // Hands out the very copy that stands in the lists, featured before rest, and leaves its
    // removal to the caller. A member that an earlier feud or team has already taken out is found
    // by neither search, so its text id is read as a card id and a fresh copy is made.
    for (const auto* list : {&featured, &rest}) {
        for (const auto& w : *list) {
            if (w->stringID == textId)
                return w;
        }
    }
    const auto card = catalogue.wrestlers.Get(ParseId(textId));
    return card ? RivalCopy(*card) : nullptr;
}

}  // namespace

// Clones the card and sets its running values back to its base stats, status and alignment, with
// no injury. Changes made to the copy during a show therefore start from the card's base values.
std::shared_ptr<WrestlerBaseCard> RivalCopy(const WrestlerBaseCard& card) {
    auto copy = std::static_pointer_cast<WrestlerBaseCard>(card.Clone());
    copy->currentStats = card.stats;
    copy->currentCharacterStatus = card.characterStatus;
    copy->maxCharacterStatus = card.characterStatus;
    copy->currentCharacterAllignment = card.characterAllignment;
    copy->injured = false;
    copy->injureCount = 0;
    copy->injureType = 0;
    copy->injureDuration = 0;
    return copy;
}

// Packs gender and index into the card id: woman 2 becomes 1000017, man 2 becomes 1000002.
// Pools::Use and PlayRivalShow undo this sum, so the three must stay in step. The name lookup
// counts rivals from 0, hence rival - 1.
std::shared_ptr<WrestlerBaseCard> NoNameCard(const DataLoader& catalogue, int rival, int32_t index, bool female) {
    auto card = std::make_shared<WrestlerBaseCard>();
    card->id = (female ? kNoNameFemale : kNoNameMale) + index;
    card->name = RivalState::NoNameName(catalogue, rival - 1, index, female);
    card->characterNumber = kNoNameCharacter;
    card->currentCharacterAllignment = WrestlerBaseCard::Align::All;
    // The result lines name an invented man as a man.
    card->gender = !female;
    return card;
}

// For an invented champion the stored id is an index into the name table, and the Ladies slot
// alone reads the female one. Null comes back when the catalogue lacks the card; booking then
// treats the slot as empty and fills it in step 6.
std::shared_ptr<WrestlerBaseCard> GetChamp(const OtherFed& fed, int rival, int slot, const DataLoader& catalogue) {
    const ActivityWrestler& holder = fed.champs[static_cast<size_t>(slot)];
    if (holder.isNoName)
        return NoNameCard(catalogue, rival, holder.id, slot == Ladies);
    const auto card = catalogue.wrestlers.Get(holder.id);
    return card ? RivalCopy(*card) : nullptr;
}

// Expects rival to be 1 or 2. The featured and rest lists are shared by the steps and shrink as
// wrestlers are placed, so the order sets priority: champions first, then feuds and teams, then
// whatever slots are still open. Moving a random draw changes every booking that follows it.
void BookRivalShow(Show& show, const OtherFed& fed, int rival, const DataLoader& catalogue,
                   const PlayerController& player, KeyValueStore& store, RandomSource& random) {
    // A battle royal has no slots in a rival's booking: it is not part of the rival's show.
    std::erase_if(show.segments, [](const auto& seg) {
        // Null segments go too, which lets the later loops dereference each entry unchecked.
        return !seg || seg->segmentType == Type::BATTLE_ROYAL_10 || seg->segmentType == Type::BATTLE_ROYAL_20;
    });

    // 1. Venue.
    if (catalogue.venues.Size() > 0)
        show.venueCard =
            catalogue.venues.At(static_cast<size_t>(random.Range(0, static_cast<int>(catalogue.venues.Size())))).first;

    // 2. Featured and rest lists, of the show's own copies.
    const ShopOffers offers(store);
    // Featured receives the cards on offer in the shop and the lent wrestlers, and step 6 prefers
    // it; rest receives the remaining cards of the roster.
    Wrestlers featured;
    Wrestlers rest;
    std::vector<std::pair<int32_t, std::shared_ptr<WrestlerBaseCard>>> byCharacter;
    for (const auto& [id, w] : catalogue.wrestlers)
        byCharacter.emplace_back(w->characterNumber, w);
    // The lists follow the order of charNumbers, then catalogue order within a character. Cards
    // are sorted by their own id, so one character can have a card in featured and another in
    // rest.
    for (int32_t c : fed.charNumbers) {
        for (const auto& [character, w] : byCharacter) {
            if (character != c)
                continue;
            (offers.Holds(w->id) ? featured : rest).push_back(RivalCopy(*w));
        }
    }
    for (const auto& loan : rival == 1 ? player.Fed1RosterCards : player.Fed2RosterCards) {
        if (!loan)
            continue;
        // The loan only supplies the id. The copy is made from the catalogue card, so it carries
        // the catalogue's base stats.
        if (const auto card = catalogue.wrestlers.Get(loan->id))
            featured.push_back(RivalCopy(*card));
    }

    // 3. Feud and tag-team candidates.
    std::unordered_set<std::string> men;
    // Only men's text ids are collected, so a feud or team that names a woman fails the membership
    // test below.
    for (const auto* list : {&featured, &rest}) {
        for (const auto& w : *list) {
            if (w->gender)
                men.insert(w->stringID);
        }
    }
    std::vector<Candidate> feuds;
    std::vector<Candidate> teams;
    for (const auto& [id, card] : catalogue.flavors) {
        if ((card->cardType != CardType::FEUD && card->cardType != CardType::TAG_TEAM) || card->regVersion != 0)
            continue;
        Candidate c{card, SplitList(card->unlockRequirements.CardA)};
        const auto b = SplitList(card->unlockRequirements.CardB);
        c.names.insert(c.names.end(), b.begin(), b.end());
        // The empty check is needed because all_of is true for an empty range, which would let in
        // a card that names nobody.
        if (c.names.empty() ||
            !std::all_of(c.names.begin(), c.names.end(), [&](const auto& t) { return men.count(t) != 0; }))
            continue;
        (card->cardType == CardType::FEUD ? feuds : teams).push_back(std::move(c));
    }

    // Clears the character from both lists, since its cards may be spread over them. Null is
    // accepted so that callers can pass a member or a pick that was not found.
    const auto takeOut = [&](const std::shared_ptr<WrestlerBaseCard>& w) {
        if (!w)
            return;
        RemoveCharacter(featured, w->characterNumber);
        RemoveCharacter(rest, w->characterNumber);
    };

    // 4. Slots and champions.
    for (const auto& seg : show.segments) {
        Segment& s = *seg;
        // Starts from empty slots whatever the template held. The champion writes below index
        // slots 2 and 3 directly, so a title segment's type must have at least four slots.
        s.cards.assign(static_cast<size_t>(Segment::SlotCount(s.segmentType)), nullptr);
        s.programCards.assign(s.cards.size(), false);
        if (!s.isTitleMatch)
            continue;
        switch (s.titleMatchType) {
            case Title::TAG:
                s.cards[2] = GetChamp(fed, rival, Tag1, catalogue);
                s.cards[3] = GetChamp(fed, rival, Tag2, catalogue);
                break;
            case Title::CONTINENTAL:
                s.cards[2] = GetChamp(fed, rival, TV, catalogue);
                break;
            case Title::WORLD:
                s.cards[2] = GetChamp(fed, rival, World, catalogue);
                break;
            case Title::CRUISERWEIGHT:
                s.cards[2] = GetChamp(fed, rival, Cruiser, catalogue);
                break;
            case Title::LADIES:
                s.cards[2] = GetChamp(fed, rival, Ladies, catalogue);
                break;
            // No champion is seated for this title, so its wrestler slots are left to step 6.
            case Title::TAG2:
                break;
        }
        // Slot 3 holds a champion only in a TAG title match; elsewhere it is null and is skipped.
        for (size_t slot : {size_t{2}, size_t{3}}) {
            const auto holder = std::dynamic_pointer_cast<WrestlerBaseCard>(s.cards[slot]);
            if (!holder)
                continue;
            takeOut(holder);
            // A holder without a text id cannot be named by a feud or team card, so there is
            // nothing to strike from the candidates.
            if (holder->stringID.empty())
                continue;
            // Drops feuds and teams that involve a champion, who already has a title match on this
            // show.
            for (auto* list : {&feuds, &teams})
                std::erase_if(*list, [&](const Candidate& c) { return Mentions(c, holder->stringID); });
        }
    }

    // 5. Feuds and tag teams.
    for (const auto& seg : show.segments) {
        Segment& s = *seg;
        if (s.isTitleMatch)
            continue;
        // Feuds and teams are men only: a ladies segment takes none.
        if (s.segmentFilter == CardFilter::WRESTLERS_LADIES)
            continue;
        const bool singles = s.segmentType == Type::MATCH || s.segmentType == Type::MATCH3;
        const bool tag = s.segmentType == Type::TAG_MATCH;
        auto& candidates = singles ? feuds : teams;
        // The random draw stands last, so it is consumed only when the segment could take a
        // candidate. A draw above 0.5 leaves the segment to step 6.
        if ((!singles && !tag) || candidates.empty() || random.Value() > 0.5f)
            continue;
        const auto at = static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())));
        // Copied before the erase, which would leave a reference pointing at another candidate or
        // past the end. Erasing keeps a feud or team from being used twice in a show.
        const Candidate chosen = candidates[at];
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
        const auto& req = chosen.card->unlockRequirements;
        const auto a = SplitList(req.CardA);
        const auto b = SplitList(req.CardB);
        // Only the first name of each side is booked: with CardA "12,15" and CardB "20", wrestlers
        // 12 and 20 are used. An empty side gives null, and step 6 fills that slot.
        const auto first = a.empty() ? nullptr : Member(a[0], featured, rest, catalogue);
        const auto second = b.empty() ? nullptr : Member(b[0], featured, rest, catalogue);
        if (singles) {
            s.cards[1] = CopyOf(std::static_pointer_cast<BaseCard>(chosen.card));
            s.cards[2] = first;
            s.cards[4] = second;
        } else {
            // The partners go to slots 2 and 3 with their team card in 5, or to 6 and 7 with the
            // card in 9. The opposing pair is still open and is drawn in step 6.
            const bool teamOne = random.Value() > 0.5f;
            s.cards[teamOne ? 2 : 6] = first;
            s.cards[teamOne ? 3 : 7] = second;
            s.cards[teamOne ? 5 : 9] = CopyOf(std::static_pointer_cast<BaseCard>(chosen.card));
        }
        takeOut(first);
        takeOut(second);
    }

    // 6. Main cards and wrestlers.
    for (const auto& seg : show.segments) {
        Segment& s = *seg;
        // Fresh pools for each segment keep invented wrestlers from repeating within it while
        // numbers last; the same one may turn up again in another segment.
        Pools pools;
        const bool talk = s.segmentType == Type::MIC_SPOT || s.segmentType == Type::SKIT;
        for (size_t i = 0; i < s.cards.size(); ++i) {
            // Slots run upwards, so an invented champion in slot 2 is struck from the pool before
            // the challenger's slot is drawn. Champion 1000004, for example, removes man 4.
            if (s.cards[i]) {
                pools.Use(s.cards[i]->id);
                continue;
            }
            if (i == 0) {
                s.cards[0] = MainCard(s, catalogue, random);
                continue;
            }
            if (!Fills(s, i))
                continue;
            std::shared_ptr<WrestlerBaseCard> chosen;
            bool female = false;
            if (s.segmentFilter == CardFilter::WRESTLERS_LADIES) {
                female = true;
                auto women = Where(featured, [](const WrestlerBaseCard& w) { return !w.gender; });
                if (women.empty())
                    women = Where(rest, [](const WrestlerBaseCard& w) { return !w.gender; });
                chosen = Pick(women, random);
                takeOut(chosen);
            } else if (s.isTitleMatch && s.titleMatchType == Title::CRUISERWEIGHT) {
                // Applies to the slots still open; a champion seated in step 4 is not weighed
                // again.
                const auto light = [](const WrestlerBaseCard& w) {
                    return w.gender && w.characterWeight < kCruiserLimit;
                };
                auto lights = Where(featured, light);
                if (lights.empty())
                    lights = Where(rest, light);
                chosen = Pick(lights, random);
                takeOut(chosen);
            } else {
                const float v = random.Value();
                // With three featured cards, a draw of 0.7 uses featured and 0.3 uses rest. From
                // six featured cards on, either draw uses featured.
                const bool useFeatured = v > 0.5f ? !featured.empty() : featured.size() >= 6;
                Wrestlers& list = useFeatured ? featured : rest;
                // Mic spots and skits take either gender, while matches reaching this branch take
                // men only. No second list is tried here: an empty selection leads to an invented
                // wrestler.
                chosen = Pick(talk ? list : Where(list, [](const WrestlerBaseCard& w) { return w.gender; }), random);
                if (chosen)
                    RemoveCharacter(list, chosen->characterNumber);
                // Only a talk segment draws a gender for its invented wrestler; in a match it
                // stays a man.
                if (!chosen && talk)
                    female = random.Value() > 0.5f;
            }
            if (!chosen) {
                const int32_t index = pools.Draw(female, random);
                chosen = NoNameCard(catalogue, rival, index, female);
            }
            // Champions seated in step 4 have left through the continue above and keep their
            // stats. The zeroes go into the show's own copy, so the catalogue card keeps its
            // values.
            if (s.isTitleMatch) {
                chosen->currentStats.SkillBase = 0;
                chosen->currentStats.Push = 0;
            }
            s.cards[i] = chosen;
        }
        s.isFedSegment = true;
    }
}

// Runs the simulation on a booked show, then turns its winners into champions before storing them.
// Expects rival to be 1 or 2 and fed to be that rival's state.
void PlayRivalShow(GameContext& game, Show& show, OtherFed& fed, int rival, RandomSource& random) {
    {
        // The braces end the loan before the loop below draws from the generator directly.
        const BorrowedRandom lend(random);
        ShowResults::GenerateShowResults(show, game);
    }
    float ratings = 0;
    for (const auto& seg : show.segments) {
        Segment& s = *seg;
        // A title can change hands only with one of these three codes; with any other value the
        // champion stays, whoever is listed as winner.
        const bool clean = s.DisQualify == 0 || s.DisQualify == 2 || s.DisQualify == 5;
        if (s.isTitleMatch && clean) {
            // The holder as stored: an invented wrestler by its index in its name table.
            const auto holderOf = [](const std::shared_ptr<WrestlerBaseCard>& w, bool female,
                                     ActivityWrestler& slot) {
                if (!w)
                    return;
                if (w->id < kNoNameMale) {
                    slot = {w->id, false};
                    return;
                }
                // Reverses NoNameCard and ignores an id from the wrong table. In a ladies match
                // 1000017 gives woman 2, while man 1000003 gives -12 and is refused; in a men's
                // match woman 1000015 gives 15, just past the last man.
                const int32_t index = w->id - (female ? kNoNameFemale : kNoNameMale);
                if (index >= 0 && index < (female ? kNoNameWomen : kNoNameMen))
                    slot = {index, true};
            };
            // A missing winner becomes null, which holderOf ignores, so the title stays where it
            // was. A successful defence simply writes the same holder again.
            const auto winner = [&](size_t i) { return i < s.winners.size() ? s.winners[i] : nullptr; };
            auto& champs = fed.champs;
            switch (s.titleMatchType) {
                case Title::TAG:
                    // Both partners must be present; otherwise neither half of the tag title is
                    // touched.
                    if (s.winners.size() >= 2) {
                        holderOf(winner(0), false, champs[Tag1]);
                        holderOf(winner(1), false, champs[Tag2]);
                    }
                    break;
                case Title::CONTINENTAL:
                    holderOf(winner(0), false, champs[TV]);
                    break;
                case Title::WORLD:
                    holderOf(winner(0), false, champs[World]);
                    break;
                case Title::CRUISERWEIGHT:
                    holderOf(winner(0), false, champs[Cruiser]);
                    break;
                case Title::LADIES:
                    holderOf(winner(0), true, champs[Ladies]);
                    break;
                case Title::TAG2:
                    break;
            }
        }
        // Clears the skill changes and injuries the simulation left on the segment but keeps the
        // containers' sizes, so readers can still index them by wrestler.
        for (auto* changes : {&s.team1SkillChange, &s.team2SkillChange, &s.team3SkillChange})
            std::fill(changes->begin(), changes->end(), 0);
        for (auto* hurt : {&s.team1Injured, &s.team2Injured, &s.team3Injured})
            std::fill(hurt->begin(), hurt->end(), false);
        // Replaces any rating from the simulation with a whole number from 3 to 14. The show gets
        // the plain average: segments of 4, 9 and 11 give 24 / 3 = 8.
        s.segmentRating = static_cast<float>(random.Range(3, 15));
        ratings += s.segmentRating;
    }
    // The test for an empty show avoids a division by zero.
    show.showRating = show.segments.empty() ? 0.0f : ratings / static_cast<float>(show.segments.size());
    // Written once after the loop, so all title changes of the show are in it. Without a store the
    // new champions live only in fed.
    if (game.store)
        game.store->SetString(ChampsKey(rival - 1), EncodeChamps(fed.champs));
    const BorrowedRandom lend(random);
    AfterShow::SetUpSegmentID(show);
}

// Returns null for a rival other than 1 or 2, without a store, or when the month has no show for
// this week. Those exits come before the cache is written, so an earlier entry remains.
std::shared_ptr<Show> WeeklyShow(GameContext& game, int rival, RandomSource& random) {
    if ((rival != 1 && rival != 2) || game.store == nullptr)
        return nullptr;
    RivalState& state = game.rivals;
    const DataLoader& catalogue = game.catalogue;
    const PlayerController& player = game.player;
    KeyValueStore& store = *game.store;
    auto& cached = state.weeklyShows[static_cast<size_t>(rival - 1)];
    const int week = RivalWeek(player);
    // Repeat calls in the same week get the same object and use no random draws, so the result
    // does not change between views.
    if (cached.show && cached.week == week)
        return cached.show;
    // Must precede booking, which reads the champions and characters generated here.
    state.EnsureGenerated(catalogue, player, store, game.session, random);

    const auto& months = catalogue.showTemplates.months;
    const int month = player.Month();
    if (month < 0 || static_cast<size_t>(month) >= months.size() || months[static_cast<size_t>(month)].weeks.empty())
        return nullptr;
    const auto& programmes = months[static_cast<size_t>(month)].weeks;
    // Chooses between the first two programmes at most: one programme always gives index 0, and
    // five give 0 or 1.
    const auto& programme =
        programmes[static_cast<size_t>(random.Range(0, std::min(2, static_cast<int>(programmes.size()))))];
    if (static_cast<size_t>(week - 1) >= programme.shows.size() || !programme.shows[static_cast<size_t>(week - 1)])
        return nullptr;
    // Weeks count from 1 and the shows from 0. Cloning keeps the booking and the results out of
    // the catalogue's template.
    auto show = programme.shows[static_cast<size_t>(week - 1)]->Clone(week - 1, RivalFederation(player.Federation(), rival));
    // The cache shares the pointer, so the booking and results added below show up in the cached
    // entry too.
    cached = {show, week};
    OtherFed& fed = state.otherFeds[static_cast<size_t>(rival - 1)];
    BookRivalShow(*show, fed, rival, catalogue, player, store, random);
    PlayRivalShow(game, *show, fed, rival, random);
    return show;
}

}  // namespace model::rivals
