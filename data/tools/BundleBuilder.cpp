/*
 * Gathers the catalogue files, pictures and sounds into two in-memory bundles and writes them out
 * only once the inputs have passed their checks. Catalogue problems end the build at once, while
 * picture and sound problems are collected together so that one run reports them all. The finished
 * data bundle is read back to obtain its digest, which gives the version in the manifest. The same
 * bytes then go to each platform folder, followed by the single sound bundle.
 */
#include "data/tools/BundleBuilder.h"

#include "data/tools/CatalogueScan.h"
#include "data/tools/ToolFiles.h"
#include "model/bundle/Bundle.h"
#include "model/bundle/BundleWriter.h"
#include "model/bundle/Manifest.h"
#include "model/bundle/Md5.h"

#include <set>

namespace datatools {

namespace {

// Adds every file listed in a folder's index.txt; reports what is missing or badly named.
bool AddListed(model::BundleWriter& writer, const std::string& folder, const char* what,
               std::vector<std::string>& problems, std::set<std::string>* names) {
    const std::vector<std::string> listed = ToolFiles::Lines(folder + "/index.txt");
    // An empty list counts as a missing index, so a folder with no entries is refused as well.
    if (listed.empty()) {
        problems.push_back(std::string("missing required file ") + folder + "/index.txt (run the " + what +
                           " generator first)");
        return false;
    }
    bool ok = true;
    // A bad entry does not end the loop, so one call reports the problems of the whole list.
    for (const std::string& name : listed) {
        std::string content;
        // The name is checked before it becomes part of a path to read.
        if (!model::Bundle::IsValidName(name)) {
            problems.push_back(std::string(what) + " index names a bad entry \"" + name + "\"");
            ok = false;
        } else if (!ToolFiles::Read(folder + "/" + name, content)) {
            problems.push_back("missing required file " + folder + "/" + name);
            ok = false;
        } else if (!writer.AddText(name, content)) {
            problems.push_back(std::string(what) + " index lists \"" + name + "\" twice");
            ok = false;
        } else if (names != nullptr) {
            // Only entries that were really added reach this set, which Build then uses to check
            // the cards.
            names->insert(name);
        }
    }
    return ok;
}

}  // namespace

bool BundleBuilder::Build(const Options& options, std::vector<std::string>& problems) {
    const CatalogueScan scan = CatalogueScan::Read(options.catalogue);
    problems.insert(problems.end(), scan.problems.begin(), scan.problems.end());
    if (!scan.problems.empty())
        return false;
    // An unset function tests false, and the check is then skipped.
    if (options.gameReader) {
        const std::vector<std::string> refused = options.gameReader(scan.files);
        problems.insert(problems.end(), refused.begin(), refused.end());
        if (!refused.empty())
            return false;
    }

    model::BundleWriter data;
    for (const auto& [name, text] : scan.files)
        data.AddText(name, text);
    std::set<std::string> pictures;
    bool ok = AddListed(data, options.art, "picture", problems, &pictures);
    // Skipped when the listing already failed: an unreadable picture is absent from the set and
    // would be reported a second time.
    if (ok) {
        // Every card needs its front and head picture.
        for (const CardInfo& c : scan.cards) {
            // Card 12, for example, needs cards/12.png and cards/12_head.png. Battle pictures are
            // not checked here.
            for (const std::string& name :
                 {"cards/" + std::to_string(c.id) + ".png", "cards/" + std::to_string(c.id) + "_head.png"}) {
                if (pictures.count(name) == 0) {
                    problems.push_back("missing required picture " + name + " for card " +
                                       std::to_string(c.id));
                    ok = false;
                }
            }
        }
    }
    model::BundleWriter sound;
    // The call stands before "&& ok" so that sound problems are still collected when the pictures
    // have failed.
    ok = AddListed(sound, options.sound, "sound", problems, nullptr) && ok;
    if (!ok)
        return false;

    const std::vector<std::uint8_t> bytes = data.Finish();
    // Read back what was written: the version is its content digest, and a bundle the game could
    // not read is never published.
    const std::optional<model::Bundle> check = model::Bundle::Read(bytes);
    if (!check) {
        problems.push_back("the written data bundle does not read back");
        return false;
    }
    // The version depends on the content digest alone, so unchanged content keeps its version.
    const std::uint32_t version = model::Manifest::VersionFromDigest(check->DigestHex());
    const std::string content(bytes.begin(), bytes.end());
    for (const std::string& platform : options.platforms) {
        const std::string folder = options.out + "/" + platform;
        // The order matters: the manifest is written only after its data file, so a failed data
        // write does not leave a new manifest announcing it. Platforms finished before a failure
        // keep their new files.
        if (!ToolFiles::MakeFolders(folder) || !ToolFiles::Write(folder + "/data", content) ||
            !ToolFiles::Write(folder + "/data.manifest", model::Manifest::Format(version))) {
            problems.push_back("cannot write the bundle into " + folder);
            return false;
        }
    }
    if (!sound.WriteFile(options.out + "/sound")) {
        problems.push_back("cannot write " + options.out + "/sound");
        return false;
    }
    return true;
}

}  // namespace datatools
