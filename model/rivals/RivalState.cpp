/*
 * Decides who belongs to the two rival federations, who holds their titles and what else they
 * show. GetData deals the catalogue's characters out once into split; GenerateOtherFeds then
 * derives each rival's list from split without the player's own characters, builds a roster and
 * hands it to the Generate methods one after another. Of the results only the champions are
 * written to the store here, to be read back at the next generation. The session carries the flag
 * that tells EnsureGenerated whether this has been done. Here fed is 0 or 1, whereas
 * session.currentFed is 1 or 2.
 */
#include "model/rivals/RivalState.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>
#include <unordered_set>

#include "model/cards/FlavorBaseCard.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/catalogue/DataLoader.h"
#include "model/codec/Helper.h"
#include "model/core/Random.h"
#include "model/session/Session.h"
#include "model/player/PlayerController.h"
#include "model/rivals/RivalText.h"
#include "model/show/Show.h"
#include "model/store/KeyValueStore.h"

namespace model::rivals {

namespace {

using Status = WrestlerBaseCard::Status;
using Wrestlers = std::vector<std::shared_ptr<WrestlerBaseCard>>;

constexpr int32_t kCruiserLimit = 206;

// Six tiers, 0 to 5, with Foil sharing the top one. GetData adds the tier to multiples of 6, so a
// seventh would run into the next group of buckets.
int StatusTier(Status s) {
    switch (s) {
        case Status::Legendary:
        case Status::Foil:
            return 0;
        case Status::Main_Eventer:
            return 1;
        case Status::Upper_Midcard:
            return 2;
        case Status::Midcard:
            return 3;
        case Status::Opener:
            return 4;
        case Status::Jobber:
            return 5;
    }
    return 5;
}

// The catalogue's wrestler cards by character, each list in catalogue order.
std::unordered_map<int32_t, Wrestlers> CardsByCharacter(const DataLoader& catalogue) {
    std::unordered_map<int32_t, Wrestlers> out;
    for (const auto& [id, w] : catalogue.wrestlers)
        out[w->characterNumber].push_back(w);
    return out;
}

// Highest first, and equal values keep their roster order. The order matters because Choose picks
// from the first ten only. The list is taken by value, so the caller's roster stays as it was.
Wrestlers SortedBy(Wrestlers list, int32_t Stats::*field) {
    std::stable_sort(list.begin(), list.end(), [field](const auto& a, const auto& b) {
        return a->stats.*field > b->stats.*field;
    });
    return list;
}

std::unordered_set<std::string> TextIds(const Wrestlers& roster) {
    std::unordered_set<std::string> out;
    for (const auto& w : roster)
        out.insert(w->stringID);
    return out;
}

int CountTextId(const Wrestlers& roster, const std::string& textId) {
    return static_cast<int>(std::count_if(roster.begin(), roster.end(),
                                          [&](const auto& w) { return w->stringID == textId; }));
}

const std::vector<std::shared_ptr<Roster>>& LoansTo(const PlayerController& player, int fed) {
    return fed == 0 ? player.Fed1RosterCards : player.Fed2RosterCards;
}

}  // namespace

std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    // start may equal the size, after a closing comma or for an empty text; substr allows that and
    // gives an empty item, which is dropped. The text "12, ,7," gives 12 and 7.
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const size_t end = comma == std::string::npos ? text.size() : comma;
        std::string item = text.substr(start, end - start);
        const auto first = item.find_first_not_of(" \t");
        const auto last = item.find_last_not_of(" \t");
        item = first == std::string::npos ? std::string() : item.substr(first, last - first + 1);
        if (!item.empty())
            out.push_back(std::move(item));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return out;
}

int32_t ParseId(const std::string& text) {
    int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be the number: an empty text, 12a, a leading space or a value too
    // large for 32 bits all give 0.
    return ec == std::errc() && ptr == text.data() + text.size() ? value : 0;
}

int RivalFederation(int playerFed, int rival) {
    if (rival < 1 || rival > 2)
        return -1;
    // Counts through federations 0 to 3 and passes over the player's: for player 1, rival 1 is
    // federation 0 and rival 2 is federation 2.
    int found = 0;
    for (int f = 0; f < 4; ++f) {
        if (f == playerFed)
            continue;
        if (++found == rival)
            return f;
    }
    return -1;
}

std::string ChampsKey(int fed) {
    return "FedChamps" + std::to_string(fed);
}

std::string EncodeChamps(const std::array<ActivityWrestler, kChampSlots>& champs) {
    return Helper::Serialize(std::vector<ActivityWrestler>(champs.begin(), champs.end()));
}

std::optional<std::array<ActivityWrestler, kChampSlots>> DecodeChamps(const std::string& text,
                                                                      const DataLoader& catalogue) {
    const auto decoded = Helper::Deserialize<std::vector<ActivityWrestler>>(text);
    if (!decoded || decoded->size() != static_cast<size_t>(kChampSlots))
        return std::nullopt;
    std::array<ActivityWrestler, kChampSlots> out{};
    for (int slot = 0; slot < kChampSlots; ++slot) {
        const ActivityWrestler& w = (*decoded)[static_cast<size_t>(slot)];
        const int32_t limit = slot == Ladies ? kNoNameWomen : kNoNameMen;
        // A single bad holder costs only its own slot. An invented wrestler's id is an index into
        // the names, with a smaller limit for the ladies' slot; any other must be a card the
        // catalogue still has.
        const bool valid = w.isNoName ? (w.id >= 0 && w.id < limit) : catalogue.wrestlers.Contains(w.id);
        out[static_cast<size_t>(slot)] = valid ? w : ActivityWrestler{};
    }
    return out;
}

ShopOffers::ShopOffers(KeyValueStore& store) {
    for (int i = 0; i < 5; ++i)
        ids[static_cast<size_t>(i)] = store.GetInt("StoreIDs" + std::to_string(i), -1);
    ids[5] = store.GetInt("StoreExclusiveIDs0", -1);
}

bool ShopOffers::Holds(int32_t cardId) const {
    return cardId > 0 && std::find(ids.begin(), ids.end(), cardId) != ids.end();
}

int RivalWeek(const PlayerController& player) {
    const auto& shows = player.MyShows;
    if (shows.empty())
        return 1;
    const bool lastFinished = shows.back() && shows.back()->showFinished;
    const size_t played = lastFinished ? shows.size() : shows.size() - 1;
    if (played == 0)
        return 1;
    // The weeks go 1, 2, 3, 3 and start over: 4 shows played give 3 % 4 + 1 = 4, cut to 3, and 5
    // give 1. A last show still unfinished is not counted in played.
    return std::min(3, static_cast<int>((played - 1) % 4) + 1);
}

// ---- RivalState ----

OtherFed* RivalState::SelectedFed(const Session& session) {
    const int fed = session.currentFed;
    return fed == 1 || fed == 2 ? &otherFeds[static_cast<size_t>(fed - 1)] : nullptr;
}

const OtherFed* RivalState::SelectedFed(const Session& session) const {
    const int fed = session.currentFed;
    return fed == 1 || fed == 2 ? &otherFeds[static_cast<size_t>(fed - 1)] : nullptr;
}

// Champions in the store are left alone, so the next generation reads them again. With isSplit
// false, EnsureGenerated generates anew even when the session's flag is still set.
void RivalState::Reset(Session& session) {
    otherFeds = {};
    isSplit = false;
    split = {};
    weeklyShows = {};
    session.currentFed = 0;
}

void RivalState::GetData(const DataLoader& catalogue) {
    split = {};
    // One flag for each mix of sex, weight class and tier: 2 * 2 * 6 = 24. Flipping it at each
    // character deals a bucket out in turn, the first to rival 0, the second to rival 1, so the
    // two differ by at most one character per bucket.
    std::array<bool, 24> flags{};
    std::unordered_set<int32_t> placed;
    for (const auto& [id, w] : catalogue.wrestlers) {
        if (!placed.insert(w->characterNumber).second)
            continue;
        // A man of 220 who is a Main_Eventer lands in 0 + 6 + 1 = 7, a woman of 150 who is an
        // Opener in 12 + 0 + 4 = 16. A character's first card in the catalogue decides.
        const int bucket =
            (w->gender ? 0 : 12) + (w->characterWeight < kCruiserLimit ? 0 : 6) + StatusTier(w->characterStatus);
        bool& flag = flags[static_cast<size_t>(bucket)];
        flag = !flag;
        split[flag ? 0 : 1].push_back(w->characterNumber);
    }
    otherFeds[0].charNumbers = split[0];
    otherFeds[1].charNumbers = split[1];
    isSplit = true;
}

Wrestlers RivalState::Roster(int fed, const DataLoader& catalogue, const PlayerController& player,
                             KeyValueStore& store) const {
    const ShopOffers offers(store);
    const auto byCharacter = CardsByCharacter(catalogue);
    Wrestlers roster;
    for (int32_t c : otherFeds[static_cast<size_t>(fed)].charNumbers) {
        const auto it = byCharacter.find(c);
        if (it == byCharacter.end())
            continue;
        for (const auto& card : it->second) {
            // A card on offer ends its character's turn: with cards 10, 11 and 12 and 11 in the
            // shop, only 10 joins the roster.
            if (offers.Holds(card->id))
                break;
            roster.push_back(card);
        }
    }
    for (const auto& loan : LoansTo(player, fed)) {
        if (!loan)
            continue;
        // A loan of a card the catalogue lacks stands on no roster.
        if (auto card = catalogue.wrestlers.Get(loan->id))
            roster.push_back(std::move(card));
    }
    return roster;
}

void RivalState::GenerateOtherFeds(const DataLoader& catalogue, const PlayerController& player, KeyValueStore& store,
                                   Session& session, RandomSource& random) {
    if (!isSplit)
        GetData(catalogue);
    std::unordered_set<int32_t> owned;
    for (const auto& w : player.GetWrestlers())
        owned.insert(w->characterNumber);
    // The lists are filtered from split each time and split itself is left whole, so a character
    // the player no longer owns returns to its rival at the next generation.
    for (size_t f = 0; f < otherFeds.size(); ++f) {
        std::vector<int32_t> kept;
        std::unordered_set<int32_t> seen;
        for (int32_t c : split[f]) {
            if (owned.count(c) == 0 && seen.insert(c).second)
                kept.push_back(c);
        }
        otherFeds[f].charNumbers = std::move(kept);
    }
    // Rival 0 has to come first, because GenerateManager for rival 1 leaves out the manager rival
    // 0 has. The methods share one random source, so moving a call changes what the later ones
    // draw.
    for (int fed = 0; fed < 2; ++fed) {
        const Wrestlers roster = Roster(fed, catalogue, player, store);
        GenerateChampions(fed, SortedBy(roster, &Stats::Push), catalogue, store, random);
        GenerateMic(fed, SortedBy(roster, &Stats::MicBase), random);
        GenerateSkit(fed, SortedBy(roster, &Stats::PopBase), random);
        GenerateCouple(fed, roster, catalogue, random);
        GenerateTrio(fed, roster, catalogue, random);
        GenerateManager(fed, roster, catalogue, player, random);
        GenerateFeud(fed, roster, catalogue, random);
        GenerateLeave(fed, catalogue, store);
    }
    session.isFedGenerated = true;
}

void RivalState::EnsureGenerated(const DataLoader& catalogue, const PlayerController& player, KeyValueStore& store,
                                 Session& session, RandomSource& random) {
    if (!session.isFedGenerated || !isSplit)
        GenerateOtherFeds(catalogue, player, store, session, random);
}

ActivityWrestler RivalState::Choose(const Wrestlers& candidates, int noNames, RandomSource& random) {
    bool noName = candidates.empty();
    // With one to five candidates a second draw follows when the first fails, so an invented
    // wrestler comes up in 0.02 + 0.98 * 0.5 = 0.51 of cases, against 0.02 for longer lists. An
    // empty list takes neither draw.
    if (!noName && random.Value() > 0.98f)
        noName = true;
    else if (!noName && candidates.size() <= 5 && random.Value() > 0.5f)
        noName = true;
    if (noName)
        return {random.Range(0, noNames), true};
    const int top = std::min(10, static_cast<int>(candidates.size()));
    return {candidates[static_cast<size_t>(random.Range(0, top))]->id, false};
}

// A stored holder keeps the title while still a candidate; other titles are filled anew. The slots
// are decided in a fixed order over work, which shrinks on the way, and the result is stored even
// when nothing changed.
void RivalState::GenerateChampions(int fed, const Wrestlers& notOwned, const DataLoader& catalogue,
                                   KeyValueStore& store, RandomSource& random) {
    auto& champs = otherFeds[static_cast<size_t>(fed)].champs;
    champs = DecodeChamps(store.GetString(ChampsKey(fed), ""), catalogue)
                 .value_or(std::array<ActivityWrestler, kChampSlots>{});
    Wrestlers work = notOwned;
    const auto removeCharacter = [&](int32_t c) {
        std::erase_if(work, [c](const auto& w) { return w->characterNumber == c; });
    };
    const auto decide = [&](int slot, const Wrestlers& candidates, int noNames) {
        ActivityWrestler& holder = champs[static_cast<size_t>(slot)];
        if (holder.isNoName)
            return;
        // Holders are matched by card id, so another card of the same character does not keep the
        // title. A man newly chosen for an earlier title is gone from work, so a title stored for
        // him further on is decided again.
        if (std::any_of(candidates.begin(), candidates.end(), [&](const auto& w) { return w->id == holder.id; }))
            return;
        holder = Choose(candidates, noNames, random);
        if (holder.isNoName || slot == TV)
            return;
        const auto chosen = std::find_if(candidates.begin(), candidates.end(),
                                         [&](const auto& w) { return w->id == holder.id; });
        // candidates can be work itself, and erasing makes chosen invalid; the character number is
        // passed by value, so it is read before that happens.
        if (chosen != candidates.end())
            removeCharacter((*chosen)->characterNumber);
    };
    const auto where = [&](auto test) {
        Wrestlers out;
        std::copy_if(work.begin(), work.end(), std::back_inserter(out), test);
        return out;
    };
    decide(Ladies, where([](const auto& w) { return !w->gender; }), kNoNameWomen);
    std::erase_if(work, [](const auto& w) { return !w->gender; });
    decide(World, work, 13);
    decide(Tag1, work, 13);
    decide(Tag2, work, 13);
    decide(Cruiser, where([](const auto& w) { return w->characterWeight < kCruiserLimit; }), kNoNameMen);
    decide(TV, where([](const auto& w) {
               return w->characterStatus != Status::Main_Eventer && w->characterStatus != Status::Legendary;
           }),
           kNoNameMen);
    store.SetString(ChampsKey(fed), EncodeChamps(champs));
}

void RivalState::GenerateMic(int fed, const Wrestlers& notOwned, RandomSource& random) {
    OtherFed& f = otherFeds[static_cast<size_t>(fed)];
    f.mic = Choose(notOwned, kNoNameMen, random);
    f.micLabel = random.Range(0, 6);
}

void RivalState::GenerateSkit(int fed, const Wrestlers& notOwned, RandomSource& random) {
    OtherFed& f = otherFeds[static_cast<size_t>(fed)];
    f.skit = Choose(notOwned, 5, random);
    bool woman = false;
    if (!f.skit.isNoName) {
        for (const auto& w : notOwned) {
            if (w->id == f.skit.id) {
                woman = !w->gender;
                break;
            }
        }
    }
    const float v = random.Value();
    // The highest label is the rare one: a man draws from 0 to 4, and from 0 to 5 only when v is
    // above 0.8, so label 5 comes in about 0.2 / 6 = 3% of cases. For a woman both ranges end one
    // lower; an invented wrestler counts as a man.
    const int k = woman ? (v > 0.8f ? 5 : 4) : (v > 0.8f ? 6 : 5);
    f.skitLabel = random.Range(0, k);
}

void RivalState::GenerateCouple(int fed, const Wrestlers& notOwned, const DataLoader& catalogue,
                                RandomSource& random) {
    std::vector<int32_t> candidates;
    for (const auto& [id, card] : catalogue.flavors) {
        if (card->cardType != CardType::TAG_TEAM || card->regVersion != 0)
            continue;
        const auto& req = card->unlockRequirements;
        // The two text ids together must match exactly two roster cards, so a pair with a further
        // card of either one is passed over.
        if (CountTextId(notOwned, req.CardA) + CountTextId(notOwned, req.CardB) != 2)
            continue;
        const auto a = catalogue.wrestlers.Get(ParseId(req.CardA));
        const auto b = catalogue.wrestlers.Get(ParseId(req.CardB));
        if (a && b && a->gender != b->gender)
            candidates.push_back(id);
    }
    if (!candidates.empty())
        otherFeds[static_cast<size_t>(fed)].couple =
            candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
}

void RivalState::GenerateTrio(int fed, const Wrestlers& notOwned, const DataLoader& catalogue, RandomSource& random) {
    std::vector<int32_t> candidates;
    for (const auto& [id, card] : catalogue.flavors) {
        if (card->cardType != CardType::TAG_TEAM || card->regVersion != 0)
            continue;
        const auto members = SplitList(card->unlockRequirements.CardC);
        // The first three names are read through begin() + 3 below, so shorter lists must leave
        // here; names after the third are ignored.
        if (members.size() < 3)
            continue;
        const int count = static_cast<int>(std::count_if(notOwned.begin(), notOwned.end(), [&](const auto& w) {
            return std::find(members.begin(), members.begin() + 3, w->stringID) != members.begin() + 3;
        }));
        if (count == 3)
            candidates.push_back(id);
    }
    if (!candidates.empty())
        otherFeds[static_cast<size_t>(fed)].trio =
            candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
}

void RivalState::GenerateManager(int fed, const Wrestlers& notOwned, const DataLoader& catalogue,
                                 const PlayerController& player, RandomSource& random) {
    const auto onRoster = TextIds(notOwned);
    // Rival 1 leaves out the manager rival 0 has, so that the two do not share one; 0 means none
    // is taken.
    const int32_t taken = fed == 1 ? otherFeds[0].manager : 0;
    std::vector<std::shared_ptr<FlavorBaseCard>> candidates;
    for (const auto& [id, card] : catalogue.flavors) {
        if (card->cardType != CardType::EVENT || player.IsOwned(id) || (taken != 0 && id == taken))
            continue;
        const auto focus = SplitList(card->managerFocus);
        if (std::any_of(focus.begin(), focus.end(), [&](const auto& t) { return onRoster.count(t) != 0; }))
            candidates.push_back(card);
    }
    if (candidates.empty())
        return;
    const auto& picked = candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
    std::string wrestler;
    // The sentence names the first focus wrestler found on the roster, in the order of
    // managerFocus; the break after the search ends the loop there even if later ones are present
    // too.
    for (const auto& t : SplitList(picked->managerFocus)) {
        if (onRoster.count(t) == 0)
            continue;
        for (const auto& w : notOwned) {
            if (w->stringID == t) {
                wrestler = w->name;
                break;
            }
        }
        break;
    }
    OtherFed& f = otherFeds[static_cast<size_t>(fed)];
    f.managerLabel = ManagerSentence(picked->name, wrestler, random.Value() > 0.5f);
    f.manager = picked->id;
}

void RivalState::GenerateFeud(int fed, const Wrestlers& notOwned, const DataLoader& catalogue, RandomSource& random) {
    const auto onRoster = TextIds(notOwned);
    std::vector<int32_t> candidates;
    for (const auto& [id, card] : catalogue.flavors) {
        if (card->cardType != CardType::FEUD || card->regVersion != 0)
            continue;
        const auto a = SplitList(card->unlockRequirements.CardA);
        const auto b = SplitList(card->unlockRequirements.CardB);
        // all_of is true for an empty list, so a card with an empty side would pass as a feud if
        // it were not dropped here.
        if (a.empty() || b.empty())
            continue;
        const auto all = [&](const std::vector<std::string>& list) {
            return std::all_of(list.begin(), list.end(), [&](const auto& t) { return onRoster.count(t) != 0; });
        };
        if (all(a) && all(b))
            candidates.push_back(id);
    }
    if (!candidates.empty())
        otherFeds[static_cast<size_t>(fed)].feud =
            candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
}

void RivalState::GenerateLeave(int fed, const DataLoader& catalogue, KeyValueStore& store) {
    OtherFed& f = otherFeds[static_cast<size_t>(fed)];
    f.shop = 0;
    // Tests the character list and not the result of Roster, since Roster leaves out the very
    // cards that are on offer.
    const auto fits = [&](int32_t id) {
        if (id <= 0)
            return false;
        const auto card = std::dynamic_pointer_cast<WrestlerBaseCard>(catalogue.GetCard(id));
        return card && card->cardType == CardType::WRESTLER && card->IsShopActive() &&
               std::find(f.charNumbers.begin(), f.charNumbers.end(), card->characterNumber) != f.charNumbers.end();
    };
    // The last fitting place of the five wins: with places 0 and 3 fitting, the card of place 3 is
    // kept. The exclusive offer is asked only when none of them fits.
    for (int i = 0; i < 5; ++i) {
        const int32_t id = store.GetInt("StoreIDs" + std::to_string(i), -1);
        if (fits(id))
            f.shop = id;
    }
    if (f.shop == 0) {
        const int32_t id = store.GetInt("StoreExclusiveIDs0", -1);
        if (fits(id))
            f.shop = id;
    }
}

std::string RivalState::NoNameName(const DataLoader& catalogue, int fed, int32_t index, bool female) {
    if (fed < 0 || fed > 1 || index < 0)
        return "";
    const auto& t = catalogue.rivalNames;
    if (female)
        return index < kNoNameWomen ? t.fenames[static_cast<size_t>(fed)][static_cast<size_t>(index)] : "";
    return index < kNoNameMen ? t.names[static_cast<size_t>(fed)][static_cast<size_t>(index)] : "";
}

// female picks the name table of an invented wrestler and has no effect on a catalogue card.
std::string RivalState::NameOf(const DataLoader& catalogue, int fed, const ActivityWrestler& w, bool female) {
    if (w.isNoName)
        return NoNameName(catalogue, fed, w.id, female);
    const auto card = catalogue.wrestlers.Get(w.id);
    return card ? card->name : "";
}

}  // namespace model::rivals
