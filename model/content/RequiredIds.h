#pragma once
// The card ids the game's rules name, with the kind and properties each rule needs.
// The catalogue generator, the bundle builder and the content tests all check the data against this list.

#include <cstdint>
#include <string>
#include <vector>

namespace model::content {

// What a named id must be in the catalogue.
enum class RequiredKind {
    Wrestler,        // any wrestler card
    MaleWrestler,    // a wrestler from the male file
    FemaleWrestler,  // a wrestler from the female file
    Match,
    MicSpot,
    Skit,
    Venue,
    Manager,  // flavour card of the class "Event"
    Feud,     // flavour card of the class "Feud"
};

// One named id and the reason the game needs it.
struct RequiredId {
    int32_t id;
    RequiredKind kind;
    std::string why;
};

// Shape of an attack skit: attackers and victims.
struct AttackSkitShape {
    int32_t id;
    int32_t wrestlerMin;
    int32_t wrestlerMax;
};

// Every id the rules name, each once, in ascending id order.
const std::vector<RequiredId>& RequiredIds();

// The five attack skits and their slot counts.
const std::vector<AttackSkitShape>& AttackSkits();

// The year-unlock cards in the order the year-end notice gifts them.
std::vector<int32_t> YearUnlockIds();

// The calendar year in which a year-unlock card is gifted; 0 for any other id.
int32_t YearUnlockYear(int32_t id);

// The tutorial's first gifts, in the order they are given.
const std::vector<int32_t>& TutorialFirstCards();

// Shop wrestlers released only while card 252 is owned.
const std::vector<int32_t>& ReleasedShopWrestlers();

// Fixed mic spots and skits of the rivals' shows.
const std::vector<int32_t>& RivalMicSpots();
const std::vector<int32_t>& RivalSkits();

// Feuds whose sides are matched in reverse in a handicap match (one wrestler in CardA, two in CardB).
const std::vector<int32_t>& RevertFeuds();

// The default title holders.
inline constexpr int32_t kWorldChampion = 2;
inline constexpr int32_t kContinentalChampion = 46;
inline constexpr int32_t kCruiserChampion = 49;
inline constexpr int32_t kLadiesChampion = 130;
inline constexpr int32_t kTagChampion1 = 8;
inline constexpr int32_t kTagChampion2 = 27;

// Heaviest weight the cruiserweight title accepts.
inline constexpr int32_t kCruiserWeightLimit = 205;

inline constexpr int32_t kPlainMatch = 226;
inline constexpr int32_t kRivalMatch = 189;
inline constexpr int32_t kFirstShopWrestler = 34;
inline constexpr int32_t kFirstYearUnlock = 252;

// Ids of the rivals' generated no-name wrestlers; no catalogue card may use them.
inline constexpr int32_t kNoNameFirst = 1000000;
inline constexpr int32_t kNoNameLast = 1000019;

// Printable name of a kind.
const char* KindName(RequiredKind kind);

}  // namespace model::content
