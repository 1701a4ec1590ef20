/*
 * Reads the XML files of the test catalogue from the source tree into strings, one at a time for
 * the reader tests or all together as the name-to-text map that DataLoader::LoadCatalogue takes.
 */
#pragma once
// The small test catalogue under tests/fixtures/catalogue.

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace model::testing {

inline std::string FixturePath(const std::string& file) {
    // The macro has to be defined by the build as a string.
    return std::string(RINGSIDE_SOURCE_DIR) + "/tests/fixtures/catalogue/" + file;
}

inline std::string ReadFixture(const std::string& file) {
    // Binary mode keeps line endings as stored. A file that cannot be opened yields an empty
    // string, with no error raised here.
    std::ifstream in(FixturePath(file), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every file of the fixture catalogue by name.
inline std::map<std::string, std::string> FixtureCatalogue() {
    // merch.xml is not among the names, so a test that needs merchandise adds its own text.
    std::map<std::string, std::string> files;
    for (const char* name : {"teams.xml", "couples.xml", "sponsors.xml", "events.xml", "feuds.xml",
                             "matches.xml", "micspots.xml", "skits.xml", "venues.xml", "wrestlers.xml",
                             "females.xml", "nyk.xml", "achievements.xml", "factions.xml"}) {
        files[name] = ReadFixture(name);
    }
    return files;
}

}  // namespace model::testing
