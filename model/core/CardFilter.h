#pragma once
// The filters of the card collection; segments also use them to restrict their wrestlers.

#include <cstdint>
#include <string_view>

namespace model {

// Collection filter; values are fixed (saved options and segment data use them).
enum class CardFilter : int32_t {
    ALL = 0,
    WRESTLERS = 1,
    EVENTS = 2,
    TAG_TEAMS = 3,
    MIC_SPOTS = 4,
    SKITS = 5,
    MATCHES = 6,
    VENUES = 7,
    SPONSORS = 8,
    MERCH = 9,
    WRESTLERS_ALL = 10,
    WRESTLERS_GOOD = 11,
    WRESTLERS_TWEENER = 12,
    WRESTLERS_BAD = 13,
    WRESTLERS_LADIES = 14,
    WRESTLERS_CRUISERWEIGHT = 15,
    WRESTLERS_MAIN_EVENT = 16,
    WRESTLERS_MIDCARDER = 17,
    WRESTLERS_UPPER_MIDCARD = 18,
    WRESTLERS_OPENER = 19,
    WRESTLERS_JOBBER = 20,
    WRESTLERS_CHAMP = 21,
    WRESTLERS_LEGENDARY = 22,
    WRESTLERS_RASSLER = 23,
    WRESTLERS_SPECIMEN = 24,
    WRESTLERS_LONER = 25,
    WRESTLERS_HULK = 26,
    WRESTLERS_ATHLETE = 27,
    WRESTLERS_SHOWMAN = 28,
    WRESTLERS_BIGMOUTH = 29,
    WRESTLERS_FLYER = 30,
    WRESTLERS_PATRIOT = 31,
    WRESTLERS_GHOULIE = 32,
    WRESTLERS_FAVORITES_1 = 33,
    WRESTLERS_FAVORITES_2 = 34,
    WRESTLERS_HARDCORE = 35,
    WRESTLERS_SOFTCORE = 36,
    WRESTLERS_MEN = 37,
};

// Number of filters.
inline constexpr int32_t kCardFilterCount = 38;

// The member name ("ALL" … "WRESTLERS_MEN").
const char* ToName(CardFilter filter);
// Parses a member name into out; false for an unknown name (out unchanged).
bool FromName(std::string_view name, CardFilter& out);
// The wrestler style ("Rassler" … "Ghoulie") a style filter selects; "" for any other filter.
const char* StyleOfFilter(CardFilter filter);

}  // namespace model
