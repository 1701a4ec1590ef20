#pragma once
// Reads the catalogue folder for the data tools: the card facts the generators draw from and
// every consistency problem that must stop a bundle from being built.

#include <cstdint>
#include <string>
#include <vector>

namespace datatools {

// What the generators need of one card.
struct CardInfo {
    std::int32_t id = 0;
    std::string file;  // the catalogue file it came from, e.g. "wrestlers.xml"
    std::string kind;  // "Wrestler", "Match", "MicSpot", "Skit", "Venue", "TagTeam", "Couple",
                       // "Sponsor", "Manager", "Feud", "Merch"
    std::string name;
    std::string style;  // wrestler style ("Flyer", "Hulk", ...), match style, or empty
    std::string rarity;
    std::string alignment;  // alignment member name, empty when the kind has none
    std::string status;     // wrestler status member name
    bool female = false;
    int skill = 0, mic = 0, pop = 0;  // printed stats (wrestlers)
};

// One faction as listed.
struct FactionInfo {
    std::int32_t id = 0;
    std::string name;
};

// The catalogue read from a folder of XML files.
class CatalogueScan {
  public:
    // Files every catalogue must hold, in loading order.
    static const std::vector<std::string>& RequiredFiles();
    // Files that may be left out.
    static const std::vector<std::string>& OptionalFiles();

    // Reads every catalogue file of a folder and checks it.
    static CatalogueScan Read(const std::string& folder);

    // Cards in file order (files in loading order).
    std::vector<CardInfo> cards;
    std::vector<FactionInfo> factions;
    // The files found, as (name, full text), in loading order.
    std::vector<std::pair<std::string, std::string>> files;
    // Every problem found, one readable line each; empty when the catalogue can be bundled.
    std::vector<std::string> problems;

    // The card with that id, or nullptr.
    const CardInfo* Find(std::int32_t id) const;
};

}  // namespace datatools
