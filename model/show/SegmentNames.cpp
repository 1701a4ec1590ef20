/*
 * Translates three segment enumerations to and from text. Each has one constant table, and the
 * public functions pass theirs to the shared templates NameOf and Parse, so both directions agree.
 */
#include "model/show/SegmentNames.h"

#include <array>
#include <utility>

namespace model {

namespace {

// Scans the table by value, so row order does not matter. The view returned points at a string
// literal and stays valid for the whole run.
template <class E, size_t N>
std::string_view NameOf(const std::array<std::pair<E, std::string_view>, N>& table, E value) {
    for (const auto& [member, name] : table) {
        if (member == value)
            return name;
    }
    return {};
}

// The comparison is exact and case-sensitive: "TAG_MATCH" is found, "tag_match" gives nullopt.
template <class E, size_t N>
std::optional<E> Parse(const std::array<std::pair<E, std::string_view>, N>& table, std::string_view text) {
    for (const auto& [member, name] : table) {
        if (name == text)
            return member;
    }
    return std::nullopt;
}

using ST = Segment::SegmentType;
// A new enumeration member needs a row here and a larger size. Without the row it has no name and
// cannot be parsed.
constexpr std::array<std::pair<ST, std::string_view>, 9> kSegmentTypes{{
    {ST::MATCH, "MATCH"},
    {ST::TAG_MATCH, "TAG_MATCH"},
    {ST::MIC_SPOT, "MIC_SPOT"},
    {ST::SKIT, "SKIT"},
    {ST::MATCH3, "MATCH3"},
    {ST::TAG3_MATCH, "TAG3_MATCH"},
    {ST::BATTLE_ROYAL_10, "BATTLE_ROYAL_10"},
    {ST::BATTLE_ROYAL_20, "BATTLE_ROYAL_20"},
    {ST::TAG2_MATCH, "TAG2_MATCH"},
}};

using TT = Segment::TitleMatchType;
// These names are separate from the segment types: "TAG" parses here, but as a segment type only
// "TAG_MATCH" does.
constexpr std::array<std::pair<TT, std::string_view>, 6> kTitles{{
    {TT::TAG, "TAG"},
    {TT::CONTINENTAL, "CONTINENTAL"},
    {TT::WORLD, "WORLD"},
    {TT::CRUISERWEIGHT, "CRUISERWEIGHT"},
    {TT::LADIES, "LADIES"},
    {TT::TAG2, "TAG2"},
}};

using TS = Segment::Tournament;
constexpr std::array<std::pair<TS, std::string_view>, 7> kStages{{
    {TS::A, "A"},
    {TS::B, "B"},
    {TS::C, "C"},
    {TS::D, "D"},
    {TS::AB, "AB"},
    {TS::CD, "CD"},
    {TS::FINAL, "FINAL"},
}};

}  // namespace

std::string_view SegmentTypeName(Segment::SegmentType type) {
    return NameOf(kSegmentTypes, type);
}
std::optional<Segment::SegmentType> ParseSegmentType(std::string_view name) {
    return Parse(kSegmentTypes, name);
}

std::string_view TitleMatchTypeName(Segment::TitleMatchType type) {
    return NameOf(kTitles, type);
}
std::optional<Segment::TitleMatchType> ParseTitleMatchType(std::string_view name) {
    return Parse(kTitles, name);
}

std::string_view TournamentName(Segment::Tournament stage) {
    return NameOf(kStages, stage);
}
std::optional<Segment::Tournament> ParseTournament(std::string_view name) {
    return Parse(kStages, name);
}

}  // namespace model
