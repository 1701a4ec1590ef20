#pragma once
// Checks a catalogue folder against what the game's rules rely on: the named ids with their kinds and
// properties, the reserved no-name ids, cross references between files, and enough cards of every kind
// for every year of the calendar. Reads the XML files directly, so it runs on data before it ships.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace model::content {

// The card kinds as the audit sees them (one per catalogue file family).
enum class AuditKind {
    MaleWrestler,
    FemaleWrestler,
    Match,
    MicSpot,
    Skit,
    Venue,
    TagTeam,
    Couple,
    Sponsor,
    Manager,
    Feud,
    Merch
};

// One card item of the catalogue: its file, kind and raw field texts ("Stats.SkillBase" for nested ones).
struct AuditCard {
    int32_t id = 0;
    AuditKind kind = AuditKind::Match;
    std::string file;
    std::map<std::string, std::string> fields;

    // Field text, "" when absent.
    const std::string& Text(const std::string& name) const;
    // Field as an integer, 0 when absent or not a number.
    int32_t Int(const std::string& name) const;
    bool IsWrestler() const { return kind == AuditKind::MaleWrestler || kind == AuditKind::FemaleWrestler; }
};

// The catalogue folder read into cards, factions, achievements and tips.
struct AuditCatalogue {
    std::vector<AuditCard> cards;  // file order, files in load order
    std::vector<std::map<std::string, std::string>> factions;
    std::vector<std::map<std::string, std::string>> achievements;
    std::vector<std::string> tips;
    std::vector<std::string> problems;  // files that could not be read

    // The card with this id and kind family, or nullptr.
    const AuditCard* Find(int32_t id) const;
};

// Minimum numbers of cards the game needs to fill twenty years of shows.
struct AuditMinimums {
    int wrestlers = 400, characters = 300, women = 90, matches = 30, micSpots = 40, skits = 40, venues = 25,
        tagTeams = 50, couples = 20, sponsors = 30, managers = 40, feuds = 30, merch = 40, factions = 12,
        tips = 50;
    // Fewest mic spots and skits usable in any one calendar year.
    int activePerYear = 8;
};

// Reads the fifteen catalogue files of a folder.
AuditCatalogue ReadCatalogueFolder(const std::string& folder);

// Every rule the data breaks, one line each naming the file or card; empty when the data is sound.
std::vector<std::string> AuditCatalogueData(const AuditCatalogue& cat, const AuditMinimums& min = {});

// Whether a mic spot or skit item is usable in the given calendar year.
bool ActiveInYear(const AuditCard& card, int32_t year);

}  // namespace model::content
