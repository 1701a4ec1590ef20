#pragma once
// The two computer-run rival federations: the fixed split of the wrestler catalogue between them,
// their monthly news and champions, their weekly shows (cached per rival week number) and the activity
// board's view of them. One object for the run, held by the game context; every draw comes from the
// generator an operation is given.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/core/Fields.h"

namespace model {

class DataLoader;
class KeyValueStore;
class PlayerController;
class RandomSource;
struct Session;
class Show;
class WrestlerBaseCard;

namespace rivals {

// Title slots of a rival.
enum ChampSlot : int { World = 0, Tag1 = 1, Tag2 = 2, Cruiser = 3, TV = 4, Ladies = 5, kChampSlots = 6 };

// A champion or news subject: a catalogue card, or (isNoName) the index of an invented wrestler in the
// rival's name table.
struct ActivityWrestler {
    int32_t id = 0;
    bool isNoName = false;

    template <class V>
    void Describe(V& v) {
        v("id", id, Persist::Saved);
        v("isNoName", isNoName, Persist::Saved);
    }
    bool operator==(const ActivityWrestler&) const = default;
};

// One rival's monthly state.
struct OtherFed {
    std::array<ActivityWrestler, kChampSlots> champs{};
    ActivityWrestler mic;
    ActivityWrestler skit;
    // Card id of the rival's wrestler on offer in the player's shop (the rumoured departure); 0 none.
    int32_t shop = 0;
    int32_t couple = 0;
    int32_t trio = 0;
    int32_t manager = 0;
    int32_t feud = 0;
    int32_t micLabel = 0;
    int32_t skitLabel = 0;
    std::string managerLabel;
    // The rival's wrestler characters, in split order.
    std::vector<int32_t> charNumbers;

    bool operator==(const OtherFed&) const = default;
};

// The card ids of invented wrestlers: male index i is kNoNameMale + i (i < 15), female kNoNameFemale + i.
inline constexpr int32_t kNoNameMale = 1000000;
inline constexpr int32_t kNoNameFemale = 1000015;
inline constexpr int32_t kNoNameMen = 15;
inline constexpr int32_t kNoNameWomen = 5;
// The character number every invented wrestler carries.
inline constexpr int32_t kNoNameCharacter = 1000000;

// The federation (0 to 3) that rival 1 or 2 is for a player of federation playerFed: the two
// lowest-numbered federations other than the player's, in order. -1 for a rival outside 1 and 2.
int RivalFederation(int playerFed, int rival);

// The stored key of a rival's champions ("FedChamps0", "FedChamps1"); fed is the rival index 0 or 1.
std::string ChampsKey(int fed);
// The stored champions in our binary form; the inverse refuses anything but six entries and puts a
// default entry in place of an out-of-range no-name index or a card id the catalogue's wrestlers lack.
std::string EncodeChamps(const std::array<ActivityWrestler, kChampSlots>& champs);
std::optional<std::array<ActivityWrestler, kChampSlots>> DecodeChamps(const std::string& text,
                                                                      const DataLoader& catalogue);

// The card ids of the shop's offers a rival wrestler can be on: "StoreIDs0" to "StoreIDs4" and
// "StoreExclusiveIDs0" (-1 where a key is missing), read once.
struct ShopOffers {
    std::array<int32_t, 6> ids{};
    explicit ShopOffers(KeyValueStore& store);
    // A card id above 0 on offer.
    bool Holds(int32_t cardId) const;
};

// The rival week number (1 to 3) of the player's progress: the week of the month of the last show
// played (its pay-per-view counts as 3), 1 before any.
int RivalWeek(const PlayerController& player);

// Everything of the rivals that lives for the run.
class RivalState {
  public:
    std::array<OtherFed, 2> otherFeds;
    // The split has run for this state.
    bool isSplit = false;
    // Each rival's characters as the split placed them (the catalogue's alone); a generation takes the
    // player's characters of the moment out of these into the rivals' charNumbers.
    std::array<std::vector<int32_t>, 2> split;

    // The rival the session views (its currentFed 1 or 2: the activity board's tab, which also tells the
    // catalogue whose invented wrestlers its lookups answer), or null.
    OtherFed* SelectedFed(const Session& session);
    const OtherFed* SelectedFed(const Session& session) const;

    // A new game: both rivals empty, the split to run again, the weekly shows forgotten, the own tab.
    void Reset(Session& session);

    // The roster split: every character of the wrestler catalogue to one rival, by its first card, in
    // 24 buckets of gender, weight class and status tier, alternating within each bucket.
    void GetData(const DataLoader& catalogue);

    // Regenerates both rivals (rosters less the player's characters, champions, news) and marks the
    // state current; runs the split first when it has not run. Writes "FedChamps0" and "FedChamps1".
    void GenerateOtherFeds(const DataLoader& catalogue, const PlayerController& player, KeyValueStore& store,
                           Session& session, RandomSource& random);
    // Generates when the state is stale (session.isFedGenerated false).
    void EnsureGenerated(const DataLoader& catalogue, const PlayerController& player, KeyValueStore& store,
                         Session& session, RandomSource& random);

    // The catalogue wrestler cards of a rival's roster (fed 0 or 1): its characters' cards in catalogue
    // order, each character cut off at its first card on offer in the shop, then the lent wrestlers.
    std::vector<std::shared_ptr<WrestlerBaseCard>> Roster(int fed, const DataLoader& catalogue,
                                                          const PlayerController& player,
                                                          KeyValueStore& store) const;

    // The generation steps for rival fed (0 or 1) over its roster, as GenerateOtherFeds runs them.
    void GenerateChampions(int fed, const std::vector<std::shared_ptr<WrestlerBaseCard>>& notOwned,
                           const DataLoader& catalogue, KeyValueStore& store, RandomSource& random);
    void GenerateMic(int fed, const std::vector<std::shared_ptr<WrestlerBaseCard>>& notOwned, RandomSource& random);
    void GenerateSkit(int fed, const std::vector<std::shared_ptr<WrestlerBaseCard>>& notOwned,
                      RandomSource& random);
    void GenerateCouple(int fed, const std::vector<std::shared_ptr<WrestlerBaseCard>>& notOwned,
                        const DataLoader& catalogue, RandomSource& random);
    void GenerateTrio(int fed, const std::vector<std::shared_ptr<WrestlerBaseCard>>& notOwned,
                      const DataLoader& catalogue, RandomSource& random);
    void GenerateManager(int fed, const std::vector<std::shared_ptr<WrestlerBaseCard>>& notOwned,
                         const DataLoader& catalogue, const PlayerController& player, RandomSource& random);
    void GenerateFeud(int fed, const std::vector<std::shared_ptr<WrestlerBaseCard>>& notOwned,
                      const DataLoader& catalogue, RandomSource& random);
    void GenerateLeave(int fed, const DataLoader& catalogue, KeyValueStore& store);

    // The shared choice rule of champions, mic spot and skit over a sorted candidate list.
    static ActivityWrestler Choose(const std::vector<std::shared_ptr<WrestlerBaseCard>>& candidates, int noNames,
                                   RandomSource& random);

    // The name of an invented wrestler of rival fed (0 or 1): male index, or female index when female.
    static std::string NoNameName(const DataLoader& catalogue, int fed, int32_t index, bool female);
    // The name of a champion or news subject of rival fed; slot Ladies names a female invented wrestler.
    static std::string NameOf(const DataLoader& catalogue, int fed, const ActivityWrestler& w, bool female = false);

    // ---- The weekly shows ----
    // A rival's cached show and the rival week number it was built for.
    struct CachedShow {
        std::shared_ptr<Show> show;
        int week = 0;
    };
    std::array<CachedShow, 2> weeklyShows;
};

}  // namespace rivals
}  // namespace model
