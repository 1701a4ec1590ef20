/*
 * Loads a folder of XML card files into one flat list of cards, a numbered list of factions, the
 * raw file texts and a list of readable problems. Read drives it all: it parses each file into a
 * document map, builds the cards and factions from that map, then walks the same documents again
 * to check the references between them. The second walk relies on the finished lists, so the order
 * of the passes matters. Problems are collected rather than thrown, so one run reports as many as
 * it can find, and a file that fails to parse simply drops out of the later passes.
 */
#include "data/tools/CatalogueScan.h"

#include <pugixml.hpp>

#include <charconv>
#include <fstream>
#include <set>
#include <sstream>
#include <unordered_map>

namespace datatools {

namespace {

// The file name doubles as the key into the parsed documents. A file with no row here, such as
// nyk.xml, is loaded and kept but yields no cards.
struct FileKind {
    const char* file;
    const char* kind;
};

// Card files in loading order with the kind of card each holds.
const FileKind kCardFiles[] = {
    {"teams.xml", "TagTeam"},  {"couples.xml", "Couple"},     {"sponsors.xml", "Sponsor"},
    {"events.xml", "Manager"}, {"feuds.xml", "Feud"},         {"merch.xml", "Merch"},
    {"matches.xml", "Match"},  {"micspots.xml", "MicSpot"},   {"skits.xml", "Skit"},
    {"venues.xml", "Venue"},   {"wrestlers.xml", "Wrestler"}, {"females.xml", "Wrestler"},
};

// Ids the game's rules name, with the kind each must be (empty: any kind).
struct RequiredId {
    // Both ends are included and a single id repeats itself, so {292, 296} stands for five ids and
    // {226, 226} for one.
    std::int32_t first, last;
    // Must not be null, because the check reads its first character to tell "any kind" from a
    // named one.
    const char* kind;
};
const RequiredId kRequiredIds[] = {
    {226, 226, "Match"},  {189, 189, "Match"},  {34, 34, "Wrestler"},   {252, 270, ""},
    {274, 282, ""},       {271, 271, "Venue"},  {273, 273, "Venue"},    {292, 296, "Skit"},
    {46, 46, "Wrestler"}, {2, 2, "Wrestler"},   {130, 130, "Wrestler"}, {49, 49, "Wrestler"},
    {8, 8, "Wrestler"},   {27, 27, "Wrestler"},
};

// Binary mode keeps the bytes exactly as stored, so parser offsets match the file on disk. On
// failure out is left untouched.
bool ReadWhole(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// A missing element and an empty one both come back as an empty string, as pugixml lets calls on
// null nodes through. Callers therefore cannot tell the two apart.
std::string Child(const pugi::xml_node& item, const char* name) {
    return item.child(name).text().as_string();
}

// Parses a whole decimal integer (blanks around allowed); false for anything else.
bool ParseInt(std::string text, std::int32_t& value) {
    // The text is taken by value so it can be trimmed in place; from_chars itself does not skip
    // leading blanks.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\t'))
        text.erase(text.begin());
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\n' || text.back() == '\t' || text.back() == '\r'))
        text.pop_back();
    if (text.empty())
        return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The pointer test is what refuses trailing text: "12a" converts without an error code but
    // stops before the end. In that case value already holds 12, so callers must not use it after
    // a false result. Numbers too large for 32 bits fail through the error code.
    return ec == std::errc() && ptr == text.data() + text.size();
}

// Splits a comma-separated id list; entries that are not integers are reported.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : text) {
        if (c == ',') {
            parts.push_back(current);
            current.clear();
        } else if (c != ' ') {
            current.push_back(c);
        }
    }
    // A comma promises another entry, so "5," gives "5" and an empty part, which callers then
    // report as bad. Text without a comma or any other character gives no parts at all.
    if (!current.empty() || !parts.empty())
        parts.push_back(current);
    return parts;
}

}  // namespace

// Read uses this list twice: to report absent files and to decide whether the required ids can be
// checked. The static is built once, so the reference stays valid for callers to keep.
const std::vector<std::string>& CatalogueScan::RequiredFiles() {
    static const std::vector<std::string> files = {
        "teams.xml", "couples.xml", "sponsors.xml",  "events.xml",  "matches.xml", "micspots.xml",
        "skits.xml", "venues.xml",  "wrestlers.xml", "females.xml", "nyk.xml",     "factions.xml"};
    return files;
}

// Read stays silent about the absence of these files because they do not appear in RequiredFiles.
// A new optional file must also be added to the order list in Read, or it will not be loaded.
const std::vector<std::string>& CatalogueScan::OptionalFiles() {
    static const std::vector<std::string> files = {"achievements.xml", "feuds.xml", "merch.xml"};
    return files;
}

// Linear search. The pointer refers into cards, so it goes stale when that vector grows.
const CardInfo* CatalogueScan::Find(std::int32_t id) const {
    for (const CardInfo& c : cards) {
        if (c.id == id)
            return &c;
    }
    return nullptr;
}

CatalogueScan CatalogueScan::Read(const std::string& folder) {
    CatalogueScan scan;
    // Covers required and optional files together. This order fixes the order of the files list.
    const std::vector<std::string> order = {"teams.xml", "couples.xml",      "sponsors.xml",  "events.xml",
                                            "feuds.xml", "merch.xml",        "matches.xml",   "micspots.xml",
                                            "skits.xml", "venues.xml",       "wrestlers.xml", "females.xml",
                                            "nyk.xml",   "achievements.xml", "factions.xml"};
    // Keeps every usable document alive until Read returns, since the nodes handed out below point
    // into it. Absence from this map is how later passes know to skip a file.
    std::unordered_map<std::string, pugi::xml_document> docs;
    for (const std::string& file : order) {
        std::string text;
        bool required = false;
        for (const std::string& r : RequiredFiles())
            required = required || r == file;
        if (!ReadWhole(folder + "/" + file, text)) {
            if (required)
                scan.problems.push_back("missing required file " + file);
            continue;
        }
        pugi::xml_document& doc = docs[file];
        // load_buffer parses its own copy of the bytes, which is why text can be moved into the
        // files list afterwards.
        pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
        if (!parsed) {
            scan.problems.push_back(file + ": not well-formed XML (" + parsed.description() + " at byte " +
                                    std::to_string(parsed.offset) + ")");
            // Dropping the document keeps the later passes away from a partial tree and also
            // switches off the required id check. The doc reference is dead from here on.
            docs.erase(file);
        } else if (std::string(doc.document_element().name()) != "data-set") {
            scan.problems.push_back(file + ": root element is not data-set");
            docs.erase(file);
        }
        // Reached for rejected files as well, so the list holds the text of each file that could
        // be read, whether or not it parsed.
        scan.files.emplace_back(file, std::move(text));
    }

    // Cards, with one id space across every kind (pictures and sounds are named by id).
    std::unordered_map<std::int32_t, std::string> seenIn;
    for (const FileKind& fk : kCardFiles) {
        auto it = docs.find(fk.file);
        if (it == docs.end())
            continue;
        for (pugi::xml_node item : it->second.document_element().children("card")) {
            CardInfo card;
            card.file = fk.file;
            card.kind = fk.kind;
            card.name = Child(item, "Name");
            if (!ParseInt(Child(item, "Card"), card.id)) {
                scan.problems.push_back(std::string(fk.file) + ": card \"" + card.name +
                                        "\" has no valid id (Card element)");
                continue;
            }
            // Must come before the id is recorded in seenIn, or a placeholder would claim an id
            // and make a real card look like a duplicate.
            if (card.kind == "Wrestler" && card.name == "?")
                continue;  // placeholder, not a card
            // emplace keeps the existing entry when the id is taken, so the first card in loading
            // order wins and where names the file that holds it.
            auto [where, fresh] = seenIn.emplace(card.id, fk.file);
            if (!fresh) {
                scan.problems.push_back("duplicate card id " + std::to_string(card.id) + " in " + fk.file +
                                        " (already in " + where->second + ")");
                continue;
            }
            if (card.kind == "Wrestler") {
                card.style = Child(item, "Type");
                card.rarity = Child(item, "Rarity");
                // The element name is spelled this way for wrestlers and "Alignment" for the kinds
                // below; each is a lookup key that has to match the XML.
                card.alignment = Child(item, "Allignment");
                card.status = Child(item, "Status");
                card.female = std::string(fk.file) == "females.xml";
                pugi::xml_node stats = item.child("Stats");
                // as_int gives 0 for a missing or non-numeric stat, and no problem is recorded for
                // it.
                card.skill = stats.child("SkillBase").text().as_int();
                card.mic = stats.child("MicBase").text().as_int();
                card.pop = stats.child("PopBase").text().as_int();
            } else if (card.kind == "Match" || card.kind == "Skit") {
                card.style = Child(item, "WrestlerType");
            } else if (card.kind == "TagTeam" || card.kind == "Couple" || card.kind == "Manager" ||
                       card.kind == "Sponsor" || card.kind == "Feud" || card.kind == "Merch") {
                card.alignment = Child(item, "Alignment");
            }
            scan.cards.push_back(std::move(card));
        }
    }

    // Factions must be numbered 1..n in file order (faction numbers are positions).
    if (auto it = docs.find("factions.xml"); it != docs.end()) {
        std::int32_t expected = 1;
        for (pugi::xml_node item : it->second.document_element().children("card")) {
            FactionInfo f;
            f.name = Child(item, "Name");
            // The second test catches gaps, repeats and wrong order alike. If the third faction
            // carries id 5, it is reported and then stored as 3, so the list stays numbered 1..n
            // and later entries are still compared with their own position.
            if (!ParseInt(Child(item, "Card"), f.id) || f.id != expected) {
                scan.problems.push_back("factions.xml: faction \"" + f.name + "\" has id " +
                                        Child(item, "Card") + ", expected " + std::to_string(expected) +
                                        " (factions must be numbered 1..n in order)");
                f.id = expected;
            }
            scan.factions.push_back(f);
            ++expected;
        }
    }
    const auto factionCount = static_cast<std::int32_t>(scan.factions.size());
    // A separate walk, because a faction may feud with one listed after it and the count is only
    // known once the first walk has ended. Empty text and 0 both pass.
    if (auto it = docs.find("factions.xml"); it != docs.end()) {
        for (pugi::xml_node item : it->second.document_element().children("card")) {
            std::int32_t feud = 0;
            std::string text = Child(item, "Feud");
            if (!text.empty() && (!ParseInt(text, feud) || feud < 0 || feud > factionCount)) {
                scan.problems.push_back("factions.xml: faction \"" + Child(item, "Name") +
                                        "\" feuds with unknown faction " + text);
            }
        }
    }

    // Looks in the finished card list, which is why references are checked in a second walk:
    // teams.xml is read before wrestlers.xml, so its members are not known during the first.
    auto isWrestler = [&](std::int32_t id) {
        const CardInfo* c = scan.Find(id);
        return c != nullptr && c->kind == "Wrestler";
    };
    auto checkMembers = [&](const std::string& file, std::int32_t cardId, const char* field,
                            const std::string& list) {
        for (const std::string& part : SplitList(list)) {
            std::int32_t member = 0;
            if (!ParseInt(part, member)) {
                // An entry of 0 passes as naming nobody; other numbers must belong to a wrestler
                // card, so the id of a venue is reported too.
                scan.problems.push_back(file + ": card " + std::to_string(cardId) + " " + field +
                                        " has a bad entry \"" + part + "\"");
            } else if (member != 0 && !isWrestler(member)) {
                scan.problems.push_back(file + ": card " + std::to_string(cardId) + " " + field +
                                        " names wrestler " + part + ", which the catalogue lacks");
            }
        }
    };

    for (const FileKind& fk : kCardFiles) {
        auto it = docs.find(fk.file);
        if (it == docs.end())
            continue;
        const std::string kind = fk.kind;
        // Walks the XML rather than scan.cards, because the member and faction lists are not
        // copied into CardInfo. Duplicates and placeholders left out of the list are therefore
        // checked here as well.
        for (pugi::xml_node item : it->second.document_element().children("card")) {
            std::int32_t id = 0;
            // Already reported while the cards were read, so it is passed over quietly.
            if (!ParseInt(Child(item, "Card"), id))
                continue;
            if (kind == "Wrestler") {
                std::string list = Child(item, "Faction");
                // A wrestler without a Faction element counts as "0", which is in range. With two
                // factions listed, "0,3" reports only the 3.
                for (const std::string& part : SplitList(list.empty() ? "0" : list)) {
                    std::int32_t f = 0;
                    if (!ParseInt(part, f) || f < 0 || f > factionCount) {
                        scan.problems.push_back(std::string(fk.file) + ": wrestler " + std::to_string(id) +
                                                " belongs to unknown faction \"" + part + "\"");
                    }
                }
                continue;
            }
            pugi::xml_node unlock = item.child("UnlockRequirements");
            if (!unlock)
                continue;
            if (kind == "TagTeam" || kind == "Couple" || kind == "Feud") {
                checkMembers(fk.file, id, "CardA", Child(unlock, "CardA"));
                checkMembers(fk.file, id, "CardB", Child(unlock, "CardB"));
                checkMembers(fk.file, id, "CardC", Child(unlock, "CardC"));
            }
            std::string maxOut = Child(unlock, "MaxOut");
            std::int32_t target = 0;
            // The short-circuit order matters: target is only looked up after it has parsed, and 0
            // means no wrestler is named.
            if (!maxOut.empty() && (!ParseInt(maxOut, target) || (target != 0 && !isWrestler(target)))) {
                scan.problems.push_back(std::string(fk.file) + ": card " + std::to_string(id) +
                                        " MaxOut names wrestler " + maxOut + ", which the catalogue lacks");
            }
        }
    }

    // The ids the rules name, but only once the card files are all there.
    bool allCardFiles = true;
    // Tests the parsed documents, not just the files on disk. Without this guard one broken file
    // would add a "missing" line for each required id it should have supplied.
    for (const std::string& r : RequiredFiles())
        allCardFiles = allCardFiles && docs.count(r) > 0;
    if (allCardFiles) {
        for (const RequiredId& r : kRequiredIds) {
            for (std::int32_t id = r.first; id <= r.last; ++id) {
                const CardInfo* c = scan.Find(id);
                if (c == nullptr) {
                    scan.problems.push_back("missing required card id " + std::to_string(id) +
                                            (*r.kind ? std::string(" (") + r.kind + ")" : std::string()));
                } else if (*r.kind && c->kind != r.kind) {
                    // The card exists but in the wrong file: id 226 found among the venues gives
                    // "must be a Match card, found in venues.xml".
                    scan.problems.push_back("required card id " + std::to_string(id) + " must be a " +
                                            r.kind + " card, found in " + c->file);
                }
            }
        }
    }
    return scan;
}

}  // namespace datatools
