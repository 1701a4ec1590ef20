/*
 * Builds the card catalogue from the texts of the data files, then answers lookups and counts from
 * it. LoadCatalogue runs the readers into local dictionaries, checks them and moves them into the
 * members, so it has to succeed before GetCard or CardTypeCount can find catalogue cards. An id
 * that no dictionary holds may still give a generated wrestler, whose name depends on the
 * session's current rival and on rivalNames, which LoadCatalogue does not fill.
 */
#include "model/catalogue/DataLoader.h"

#include <chrono>
#include <functional>

#include "model/catalogue/BaseNYK.h"
#include "model/catalogue/CatalogueError.h"
#include "model/catalogue/FactionCardCollection.h"
#include "model/catalogue/FlavorCardCollection.h"
#include "model/catalogue/MatchCardCollection.h"
#include "model/catalogue/MicSpotCardCollection.h"
#include "model/catalogue/SkitCardCollection.h"
#include "model/catalogue/VenueCardCollection.h"
#include "model/catalogue/WrestlerCardCollection.h"
#include "model/tables/RivalNames.h"
#include "model/session/Session.h"

namespace model {

namespace {
// The start time is set on the first call, so seconds count from then and not from program start.
// A steady clock keeps the value from jumping when the system time is changed.
double SteadySecondsSinceStart() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

// Being a plain function pointer, the clock can be replaced by another function of the same form.
double (*DataLoader::realtimeClock)() = SteadySecondsSinceStart;

namespace {

using Files = std::map<std::string, std::string>;

// The answer refers into files and is valid only as long as that map. A file that is present but
// empty passes here and is left to its reader.
const std::string& Required(const Files& files, const std::string& name) {
    auto it = files.find(name);
    if (it == files.end())
        throw CatalogueError(name, "", "", "missing from the data bundle");
    return it->second;
}

// nullptr lets the caller skip an absent file instead of failing.
const std::string* Optional(const Files& files, const std::string& name) {
    auto it = files.find(name);
    return it == files.end() ? nullptr : &it->second;
}

// Merges the cards of a later file; a repeated id names that file.
template <class T>
void MergeInto(CardDictionary<T>& into, const CardDictionary<T>& later, const std::string& file) {
    // Merge adds nothing when it meets a repeated id, and answers that id. If teams.xml and
    // couples.xml both hold card 310, the error names couples.xml, the file merged later.
    if (auto duplicate = into.Merge(later)) {
        std::string id = std::to_string(*duplicate);
        throw CatalogueError(file, id, "Card", "duplicate id " + id + " (already read from an earlier file)");
    }
}

}  // namespace

// Replaces the whole catalogue or, when a reader or check throws, none of it. Repeated ids are
// looked for within the flavour files and within the two wrestler files, not between different
// kinds of card.
void DataLoader::LoadCatalogue(const std::map<std::string, std::string>& files) {
    // Read into locals so a failure leaves the catalogue as it was.
    auto readFlavors = [&](const std::string& file, const std::string& cardClass) {
        return FlavorCardCollection::Load(file, Required(files, file), cardClass);
    };
    // The merge order is also the order of the final dictionary: teams, couples, sponsors, events,
    // then feuds and merch when present.
    CardDictionary<FlavorBaseCard> newFlavors = readFlavors("teams.xml", "TagTeam");
    MergeInto(newFlavors, readFlavors("couples.xml", "Couples"), "couples.xml");
    MergeInto(newFlavors, readFlavors("sponsors.xml", "Sponsor"), "sponsors.xml");
    MergeInto(newFlavors, readFlavors("events.xml", "Event"), "events.xml");
    if (const std::string* feuds = Optional(files, "feuds.xml")) {
        MergeInto(newFlavors, FlavorCardCollection::Load("feuds.xml", *feuds, "Feud"), "feuds.xml");
    }
    if (const std::string* merch = Optional(files, "merch.xml")) {
        MergeInto(newFlavors, FlavorCardCollection::Load("merch.xml", *merch, "Merchandise"), "merch.xml");
    }
    auto newMatches = MatchCardCollection::Load("matches.xml", Required(files, "matches.xml"), false);
    auto newMicSpots = MicSpotCardCollection::Load("micspots.xml", Required(files, "micspots.xml"));
    auto newSkits = SkitCardCollection::Load("skits.xml", Required(files, "skits.xml"), false);
    auto newVenues = VenueCardCollection::Load("venues.xml", Required(files, "venues.xml"), false);
    auto newWrestlers =
        WrestlerCardCollection::Load("wrestlers.xml", Required(files, "wrestlers.xml"), true, false);
    // Both wrestler files share one dictionary, with the cards of females.xml placed after those
    // of wrestlers.xml.
    MergeInto(newWrestlers,
              WrestlerCardCollection::Load("females.xml", Required(files, "females.xml"), false, false),
              "females.xml");
    auto newNyks = BaseNYK::Load("nyk.xml", Required(files, "nyk.xml"));
    auto newAchievements =
        AchievementCollection::Load("achievements.xml", Required(files, "achievements.xml"));
    auto newFactions = FactionCardCollection::Load("factions.xml", Required(files, "factions.xml"));
    // The factions screen and the wrestlers' faction lists index factions by id - 1.
    for (size_t i = 0; i < newFactions.size(); ++i) {
        // Ids 1, 2, 4 fail on the third pass: i is 2, 3 is expected, and the error names item 4.
        const int32_t expected = static_cast<int32_t>(i) + 1;
        if (newFactions[i].id != expected) {
            throw CatalogueError(
                "factions.xml", std::to_string(newFactions[i].id), "Card",
                "faction ids must run 1, 2, 3 ... in file order; expected " + std::to_string(expected));
        }
    }

    // Work that can fail belongs above this line, since from here on the old catalogue is being
    // overwritten. Cards that others still hold by shared_ptr stay alive, but GetCard no longer
    // answers those objects.
    flavors = std::move(newFlavors);
    matches = std::move(newMatches);
    micSpots = std::move(newMicSpots);
    skits = std::move(newSkits);
    venues = std::move(newVenues);
    wrestlers = std::move(newWrestlers);
    nyks = std::move(newNyks);
    achievements = std::move(newAchievements);
    factions = std::move(newFactions);
}

// Answers the catalogue's own object, not a copy, so a change made through it is seen by every
// holder. The kinds are tried in a fixed order, and an id present in two of them gives the earlier
// kind.
std::shared_ptr<BaseCard> DataLoader::GetCard(int32_t id) const {
    if (auto card = flavors.Get(id))
        return card;
    if (auto card = matches.Get(id))
        return card;
    if (auto card = micSpots.Get(id))
        return card;
    if (auto card = skits.Get(id))
        return card;
    if (auto card = venues.Get(id))
        return card;
    if (auto card = wrestlers.Get(id))
        return card;
    // Answers nullptr when the id is not a generated one or no rival is current.
    return GenerateNoName(id);
}

std::shared_ptr<WrestlerBaseCard> DataLoader::GenerateNoName(int32_t id) const {
    // Without a session the rival is 0, which NoName refuses, so the result is nullptr.
    return NoName(session ? session->currentFed : 0, id);
}

std::shared_ptr<WrestlerBaseCard> DataLoader::NoName(int32_t rival, int32_t id) const {
    // These tests guard the array indexing below and have to stay ahead of it.
    if (!RivalNames::IsGeneratedId(id) || rival < 1 || rival > RivalNames::kRivals)
        return nullptr;
    // Rivals count from 1 and rows from 0, so rival 3 uses row 2.
    const auto row = static_cast<size_t>(rival - 1);
    // Each call makes a new card that is not stored, so two calls with one id give separate
    // objects and changes to one do not reach the other. Fields not set below keep their defaults,
    // such as zero stats and Jobber status.
    auto card = std::make_shared<WrestlerBaseCard>();
    card->id = id;
    card->cardType = CardType::ALL;
    // kFirstFemaleId splits the generated ids into two runs, each with its own name table;
    // subtracting the run's first id gives a column that starts at 0.
    if (id < RivalNames::kFirstFemaleId) {
        card->gender = true;
        card->name = rivalNames.names[row][static_cast<size_t>(id - RivalNames::kFirstId)];
    } else {
        card->gender = false;
        card->name = rivalNames.fenames[row][static_cast<size_t>(id - RivalNames::kFirstFemaleId)];
    }
    return card;
}

// Generated wrestlers are not included, as they are in none of the dictionaries.
int32_t DataLoader::CardsCount() const {
    return static_cast<int32_t>(flavors.Size() + matches.Size() + micSpots.Size() + skits.Size() +
                                venues.Size() + wrestlers.Size());
}

// Counts the cards behind one filter. The gender filter narrows only the wrestler counts that pass
// true to countWrestlers; the other counts ignore it. Wrestlers are judged by printed alignment
// and status, so changes during play do not move the numbers.
int32_t DataLoader::CardTypeCount(CardFilter type, CardFilter gender, const std::vector<int32_t>* favorites,
                                  const std::vector<int32_t>* favorites2) const {
    using Align = WrestlerBaseCard::Align;
    using Status = WrestlerBaseCard::Status;
    auto passesGender = [gender](const WrestlerBaseCard& w) {
        if (gender == CardFilter::WRESTLERS_MEN)
            return w.gender;
        if (gender == CardFilter::WRESTLERS_LADIES)
            return !w.gender;
        return true;
    };
    // genderFilter is false for the two filters that are themselves a gender; otherwise asking for
    // men while the gender filter is set to ladies would give 0.
    auto countWrestlers = [&](const std::function<bool(const WrestlerBaseCard&)>& test, bool genderFilter) {
        int32_t count = 0;
        for (const auto& [id, w] : wrestlers) {
            if ((!genderFilter || passesGender(*w)) && test(*w))
                ++count;
        }
        return count;
    };
    auto countFlavors = [&](CardType kind) {
        int32_t count = 0;
        for (const auto& [id, f] : flavors) {
            if (f->cardType == kind)
                ++count;
        }
        return count;
    };
    auto withStatus = [&](Status status) {
        return countWrestlers([status](const WrestlerBaseCard& w) { return w.characterStatus == status; },
                              true);
    };
    auto withStyle = [&](CardFilter filter) {
        const std::string style = StyleOfFilter(filter);
        // Capturing style by reference works because the count finishes before this local goes out
        // of scope.
        return countWrestlers([&style](const WrestlerBaseCard& w) { return w.wrestlerType == style; }, true);
    };
    // A stored favourite the catalogue lacks is not counted.
    auto favoritesIn = [this](const std::vector<int32_t>* ids) {
        int32_t count = 0;
        if (ids == nullptr)
            return count;
        for (int32_t id : *ids) {
            // GetCard also makes generated wrestlers, so such an id counts while a rival is
            // current. An id listed twice is counted twice.
            if (GetCard(id))
                ++count;
        }
        return count;
    };

    switch (type) {
        case CardFilter::WRESTLERS:
            // Takes every wrestler whatever the gender filter, unlike WRESTLERS_ALL below.
            return static_cast<int32_t>(wrestlers.Size());
        case CardFilter::EVENTS:
            return countFlavors(CardType::EVENT);
        case CardFilter::TAG_TEAMS:
            return countFlavors(CardType::TAG_TEAM);
        case CardFilter::SPONSORS:
            return countFlavors(CardType::SPONSOR);
        case CardFilter::MERCH:
            return countFlavors(CardType::MERCH);
        case CardFilter::MIC_SPOTS:
            return static_cast<int32_t>(micSpots.Size());
        case CardFilter::SKITS:
            return static_cast<int32_t>(skits.Size());
        case CardFilter::MATCHES:
            return static_cast<int32_t>(matches.Size());
        case CardFilter::VENUES:
            return static_cast<int32_t>(venues.Size());
        case CardFilter::WRESTLERS_ALL:
            return countWrestlers([](const WrestlerBaseCard&) { return true; }, true);
        case CardFilter::WRESTLERS_GOOD:
            return countWrestlers(
                [](const WrestlerBaseCard& w) { return IsGoodAlign(w.characterAllignment); }, true);
        case CardFilter::WRESTLERS_TWEENER:
            return countWrestlers(
                [](const WrestlerBaseCard& w) { return w.characterAllignment == Align::Tweener; }, true);
        case CardFilter::WRESTLERS_BAD:
            return countWrestlers([](const WrestlerBaseCard& w) { return IsBadAlign(w.characterAllignment); },
                                  true);
        case CardFilter::WRESTLERS_LADIES:
            return countWrestlers([](const WrestlerBaseCard& w) { return !w.gender; }, false);
        case CardFilter::WRESTLERS_MEN:
            return countWrestlers([](const WrestlerBaseCard& w) { return w.gender; }, false);
        case CardFilter::WRESTLERS_CRUISERWEIGHT:
            // A weight of 205 counts and 206 does not.
            return countWrestlers([](const WrestlerBaseCard& w) { return w.characterWeight < 206; }, true);
        case CardFilter::WRESTLERS_JOBBER:
            return withStatus(Status::Jobber);
        case CardFilter::WRESTLERS_OPENER:
            return withStatus(Status::Opener);
        case CardFilter::WRESTLERS_MIDCARDER:
            return withStatus(Status::Midcard);
        case CardFilter::WRESTLERS_UPPER_MIDCARD:
            return withStatus(Status::Upper_Midcard);
        case CardFilter::WRESTLERS_MAIN_EVENT:
            return withStatus(Status::Main_Eventer);
        case CardFilter::WRESTLERS_LEGENDARY:
            return withStatus(Status::Legendary);
        case CardFilter::WRESTLERS_RASSLER:
        case CardFilter::WRESTLERS_SPECIMEN:
        case CardFilter::WRESTLERS_LONER:
        case CardFilter::WRESTLERS_HULK:
        case CardFilter::WRESTLERS_ATHLETE:
        case CardFilter::WRESTLERS_SHOWMAN:
        case CardFilter::WRESTLERS_BIGMOUTH:
        case CardFilter::WRESTLERS_FLYER:
        case CardFilter::WRESTLERS_PATRIOT:
        case CardFilter::WRESTLERS_GHOULIE:
            return withStyle(type);
        case CardFilter::WRESTLERS_HARDCORE:
            return countWrestlers([](const WrestlerBaseCard& w) { return w.hardcore; }, true);
        case CardFilter::WRESTLERS_CHAMP:
            // A fixed answer that depends on neither the catalogue nor the gender filter.
            return 6;
        case CardFilter::WRESTLERS_FAVORITES_1:
            return favoritesIn(favorites);
        case CardFilter::WRESTLERS_FAVORITES_2:
            return favoritesIn(favorites2);
        default:
            // Filters without a case of their own get the size of the whole catalogue.
            return CardsCount();
    }
}

// Both ends are included: 292 and 296 pass, 291 and 297 do not. CheckFlavorIDs repeats these
// bounds as its own numbers, so a change here does not carry over to it.
bool DataLoader::CheckMinMaxIDs(int32_t id) {
    return id >= 292 && id <= 296;
}

bool DataLoader::CheckFlavorIDs(int32_t id) {
    return id >= 292 && id <= 296;
}

}  // namespace model
