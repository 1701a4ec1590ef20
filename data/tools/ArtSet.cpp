/*
 * Turns the scanned cards and editor tables into a list of named paint jobs, then runs it on
 * several threads. The run's digest is compared with the folder's stamp first, and a match ends it
 * there. Otherwise repeated names are dropped and jobs whose cached digest still holds are marked
 * as done. The workers share the job list, an atomic counter and a failure flag, while each has
 * its own painter. Cache, index and stamp are written only after the threads have joined without a
 * failure.
 */
#include "data/tools/ArtSet.h"

#include "data/tools/ArtPainter.h"
#include "data/tools/ToolFiles.h"
#include "model/bundle/Md5.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <thread>

namespace datatools {

namespace {

// One picture to paint.
struct Job {
    // The key defaults to empty, so jobs not tied to a card can leave it out.
    Job(std::string n, std::function<std::unique_ptr<Canvas>(ArtPainter&)> p, std::string k = {})
        : name(std::move(n)), paint(std::move(p)), key(std::move(k)) {}
    std::string name;
    std::function<std::unique_ptr<Canvas>(ArtPainter&)> paint;
    std::string key;  // what the picture is painted from; empty: fixed, or the tables for pictures/
};

// Joins the card fields that decide whether its pictures are repainted. A field that starts to
// affect the painting has to be added here and in InputDigest: without the first the cached
// picture is kept, without the second the stamp ends the run early.
std::string CardKey(const CardInfo& c) {
    return std::to_string(c.id) + "|" + c.kind + "|" + c.name + "|" + c.style + "|" + c.rarity + "|" +
           c.alignment + "|" + c.status + "|" + (c.female ? "f" : "m");
}

bool HasBattlePicture(const CardInfo& c) {
    return c.kind == "Wrestler";
}

}  // namespace

// Cards are hashed in catalogue order, so reordering them changes the digest too; the order of
// index.txt depends on it.
std::string ArtSet::InputDigest(const CatalogueScan& catalogue, const EditorTablesScan& tables) {
    std::string all = "art " + std::to_string(kArtVersion) + "\n" + tables.digestInput;
    for (const CardInfo& c : catalogue.cards) {
        all += std::to_string(c.id) + "|" + c.kind + "|" + c.name + "|" + c.style + "|" + c.rarity + "|" +
               c.alignment + "|" + c.status + "|" + (c.female ? "f" : "m") + "\n";
    }
    return model::Md5::Hex(model::Md5::Of(all));
}

bool ArtSet::Generate(const CatalogueScan& catalogue, const EditorTablesScan& tables,
                      const std::string& fontFolder, const std::string& out, int jobs) {
    const std::string digest = InputDigest(catalogue, tables);
    if (ToolFiles::StampMatches(out, digest))
        return true;
    // These are the folder prefixes of the job names below. They must exist before the workers
    // start, because saving a PNG does not create folders.
    for (const char* sub : {"cards", "battle", "belts", "icons", "pictures"}) {
        if (!ToolFiles::MakeFolders(out + "/" + sub)) {
            std::fprintf(stderr, "ringside-art: cannot create %s/%s\n", out.c_str(), sub);
            return false;
        }
    }

    std::vector<Job> work;
    std::set<std::int32_t> ids;
    // The lambdas capture the card by value, so a job carries what it needs to whichever thread
    // runs it.
    for (const CardInfo& card : catalogue.cards) {
        ids.insert(card.id);
        const std::string id = std::to_string(card.id);
        work.push_back(
            {"cards/" + id + ".png", [card](ArtPainter& p) { return p.Front(card); }, CardKey(card)});
        work.push_back(
            {"cards/" + id + "_head.png", [card](ArtPainter& p) { return p.Head(card); }, CardKey(card)});
        if (HasBattlePicture(card)) {
            work.push_back(
                {"battle/" + id + ".png", [card](ArtPainter& p) { return p.Battle(card); }, CardKey(card)});
        }
    }
    // A number that is also a card id is left out, since both would be the same file: with a card
    // 7, cards/7.png is its front and no loading picture 7 is queued.
    for (int n = 1; n <= kLoadingPictures; ++n) {
        if (ids.count(n) == 0) {
            work.push_back(
                {"cards/" + std::to_string(n) + ".png", [n](ArtPainter& p) { return p.Loading(n); }});
        }
    }
    for (const FedComArt& art : tables.fedcoms) {
        // A commissioner's logo layers use shape 1; a federation's use its own index as the shape.
        const int shape = art.commissioner ? 1 : art.index;
        if (!art.sprite.empty())
            work.push_back(
                {"pictures/" + art.sprite + ".png", [art](ArtPainter& p) { return p.FedComCard(art); }});
        // The array position is the layer number passed to LogoLayer, so the three sprites must
        // stay in this order. An empty name means that layer gets no picture.
        const std::string* layers[] = {&art.spriteA, &art.spriteB, &art.spriteC};
        for (int layer = 0; layer < 3; ++layer) {
            if (layers[layer]->empty())
                continue;
            work.push_back({"pictures/" + *layers[layer] + ".png", [art, shape, layer](ArtPainter& p) {
                                return p.LogoLayer(shape, layer, art.acronym);
                            }});
        }
    }
    for (const ProgrammeArt& programme : tables.programmes) {
        if (!programme.icon.empty()) {
            work.push_back({"pictures/" + programme.icon + ".png",
                            [programme](ArtPainter& p) { return p.ProgrammeIcon(programme); }});
        }
    }
    // The position of a name is the index given to Belt, so the order here must match the
    // numbering there.
    static const char* kBelts[] = {"tag", "tv", "world", "cruiserweight", "ladies"};
    for (int b = 0; b < 5; ++b) {
        work.push_back(
            {std::string("belts/") + kBelts[b] + ".png", [b](ArtPainter& p) { return p.Belt(b); }});
    }
    for (const std::string& icon : ArtPainter::IconNames()) {
        work.push_back({"icons/" + icon + ".png", [icon](ArtPainter& p) { return p.Icon(icon); }});
    }
    work.push_back({"pictures/noname.png", [](ArtPainter& p) { return p.NoName(false); }});
    work.push_back({"pictures/femnoname.png", [](ArtPainter& p) { return p.NoName(true); }});

    // A name given twice (by two tables) is painted once, first come.
    {
        // Insertion succeeds only for the first job of a name, and the surviving order becomes the
        // index order. Without this, two threads could write the same file and the index would
        // list it twice.
        std::set<std::string> seen;
        std::vector<Job> unique;
        for (Job& j : work) {
            if (seen.insert(j.name).second)
                unique.push_back(std::move(j));
        }
        work = std::move(unique);
    }

    // Pictures whose inputs are unchanged since the last run are kept as they are.
    std::map<std::string, std::string> cached;
    // A cache line is the picture name, a tab and its digest; lines without a tab are ignored.
    for (const std::string& line : ToolFiles::Lines(out + "/.cache")) {
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos)
            cached[line.substr(0, tab)] = line.substr(tab + 1);
    }
    // Pictures from the tables have no key of their own, so a change anywhere in the tables'
    // digest input repaints everything under pictures/.
    const std::string tablesKey = model::Md5::Hex(model::Md5::Of(tables.digestInput));
    std::vector<std::string> digests(work.size());
    std::vector<char> todo(work.size(), 1);
    for (std::size_t i = 0; i < work.size(); ++i) {
        std::string key = work[i].key;
        if (key.empty() && work[i].name.rfind("pictures/", 0) == 0)
            key = tablesKey;
        // For belts, icons and loading pictures the key stays empty, so only a new art version
        // makes their digest differ.
        digests[i] = model::Md5::Hex(
            model::Md5::Of("art " + std::to_string(kArtVersion) + "\n" + work[i].name + "\n" + key));
        auto hit = cached.find(work[i].name);
        std::error_code ec;
        // The file must also still exist, so a deleted picture is repainted although its digest
        // matches. The error code overload reports a failed lookup as false instead of throwing.
        if (hit != cached.end() && hit->second == digests[i] &&
            std::filesystem::exists(out + "/" + work[i].name, ec))
            todo[i] = 0;
    }

    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    auto worker = [&]() {
        ArtPainter painter(fontFolder);
        if (!painter.Ready()) {
            std::fprintf(stderr, "ringside-art: cannot open the DejaVu fonts in %s\n", fontFolder.c_str());
            failed = true;
            return;
        }
        // The atomic increment hands each index to one worker only. Once a worker has failed, the
        // others finish their current picture and stop.
        for (std::size_t i = next++; i < work.size() && !failed; i = next++) {
            if (!todo[i])
                continue;
            std::unique_ptr<Canvas> canvas = work[i].paint(painter);
            if (!canvas || !canvas->SavePng(out + "/" + work[i].name)) {
                std::fprintf(stderr, "ringside-art: cannot write %s/%s: %s\n", out.c_str(),
                             work[i].name.c_str(), SDL_GetError());
                failed = true;
            }
        }
    };
    // The calling thread works as well, so jobs = 4 starts three extra threads, and 0 or less
    // still leaves one worker.
    const int threads = std::max(1, jobs);
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(worker);
    worker();
    // The workers refer to locals of this function, so they must all end before it returns.
    for (std::thread& t : pool)
        t.join();
    if (failed)
        return false;

    // Skipped pictures are listed too; otherwise they would be missing from the index and
    // repainted next time.
    std::string index, cache;
    for (std::size_t i = 0; i < work.size(); ++i) {
        index += work[i].name + "\n";
        cache += work[i].name + "\t" + digests[i] + "\n";
    }
    if (!ToolFiles::Write(out + "/.cache", cache))
        return false;
    // The stamp comes last, so it is not written when the cache or the index could not be.
    return ToolFiles::Write(out + "/index.txt", index) && ToolFiles::WriteStamp(out, digest);
}

}  // namespace datatools
