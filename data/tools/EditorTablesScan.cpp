/*
 * Extracts from two JSON tables the names of the pictures and clips that have to be generated,
 * checking that each can serve as a bundle entry name. Read handles federations.json first, falls
 * back to four built-in federations if that yields nothing, then handles show_names.json, which
 * has no fallback. A rejected name is blanked and reported while its entry stays in the list, so
 * users of the result must expect empty names. The raw text of both tables is gathered along the
 * way for digests.
 */
#include "data/tools/EditorTablesScan.h"

#include "data/tools/ToolFiles.h"
#include "model/bundle/Bundle.h"

#include <nlohmann/json.hpp>

namespace datatools {

namespace {

// A missing key and a value of another type both give an empty string, so a number in place of a
// name is treated as no name.
std::string Text(const nlohmann::json& item, const char* key) {
    auto it = item.find(key);
    return it != item.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A table-given name must be usable as a plain bundle entry name.
bool Usable(const std::string& name, std::vector<std::string>& problems, const std::string& file) {
    // An absent name is normal and returns false without a problem; only a name that is present
    // but unfit is reported.
    if (name.empty())
        return false;
    // The name is tested inside a full entry path, since that is the form the validity rule
    // applies to. Clip names go through the same picture-shaped test.
    if (!model::Bundle::IsValidName("pictures/" + name + ".png")) {
        problems.push_back(file + ": picture or clip name \"" + name + "\" is not a plain name");
        return false;
    }
    return true;
}

}  // namespace

EditorTablesScan EditorTablesScan::Read(const std::string& folder) {
    EditorTablesScan scan;
    std::string text;
    // The empty check comes first because an empty folder would otherwise turn into
    // "/federations.json" at the file system root.
    if (!folder.empty() && ToolFiles::Read(folder + "/federations.json", text)) {
        // Added before parsing, so even a table that turns out to be malformed changes the digest.
        scan.digestInput += text;
        // The false turns exceptions off; a syntax error then shows up as a discarded value.
        nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) {
            scan.problems.push_back("federations.json: not valid JSON");
        } else {
            for (const char* list : {"federations", "commissioners"}) {
                auto items = doc.find(list);
                if (items == doc.end() || !items->is_array())
                    continue;
                // Restarts for each list, so a federation and a commissioner can share an index
                // and are told apart by the flag. Skipped non-objects use up no number.
                int index = 0;
                for (const nlohmann::json& item : *items) {
                    if (!item.is_object())
                        continue;
                    FedComArt art;
                    art.commissioner = std::string(list) == "commissioners";
                    art.index = index++;
                    art.name = Text(item, "name");
                    art.acronym = Text(item, "acronym");
                    art.sprite = Text(item, "sprite");
                    art.spriteA = Text(item, "spriteA");
                    art.spriteB = Text(item, "spriteB");
                    art.spriteC = Text(item, "spriteC");
                    // Goes through pointers so that an unfit name can be cleared in the entry
                    // itself.
                    for (std::string* name : {&art.sprite, &art.spriteA, &art.spriteB, &art.spriteC}) {
                        if (!Usable(*name, scan.problems, "federations.json"))
                            name->clear();
                    }
                    scan.fedcoms.push_back(art);
                }
            }
        }
    }
    // Also applies when the file exists but is invalid or lists no objects. The first default gets
    // the sprites fed_0, fed_0_a, fed_0_b and fed_0_c.
    if (scan.fedcoms.empty()) {
        static const char* kAcronyms[] = {"NGL", "TVW", "MGF", "SCPW"};
        for (int f = 0; f < 4; ++f) {
            FedComArt art;
            art.index = f;
            art.acronym = kAcronyms[f];
            art.name = art.acronym;
            const std::string base = "fed_" + std::to_string(f);
            art.sprite = base;
            art.spriteA = base + "_a";
            art.spriteB = base + "_b";
            art.spriteC = base + "_c";
            scan.fedcoms.push_back(art);
        }
    }
    if (!folder.empty() && ToolFiles::Read(folder + "/show_names.json", text)) {
        scan.digestInput += text;
        nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
        // Looks up the key only in an object; anything else falls to end() and is rejected by the
        // next test.
        auto months = doc.is_object() ? doc.find("months") : doc.end();
        if (doc.is_discarded() || !doc.is_object() || months == doc.end() || !months->is_array()) {
            scan.problems.push_back("show_names.json: no months list");
        } else {
            int m = 0;
            for (const nlohmann::json& month : *months) {
                auto programmes = month.is_object() ? month.find("programmes") : month.end();
                if (month.is_object() && programmes != month.end() && programmes->is_array()) {
                    int p = 0;
                    for (const nlohmann::json& item : *programmes) {
                        if (!item.is_object())
                            continue;
                        ProgrammeArt art{m, p++, Text(item, "name"), Text(item, "icon"), Text(item, "sound")};
                        if (!Usable(art.icon, scan.problems, "show_names.json"))
                            art.icon.clear();
                        if (!Usable(art.sound, scan.problems, "show_names.json"))
                            art.sound.clear();
                        scan.programmes.push_back(art);
                    }
                }
                // Counts every element, even one without programmes, so month is the position in
                // the array. By contrast, p counts only the object entries within a month.
                ++m;
            }
        }
    }
    return scan;
}

}  // namespace datatools
