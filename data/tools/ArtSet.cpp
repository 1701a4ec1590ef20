#include "data/tools/ArtSet.h"

#include "data/tools/ArtPainter.h"
#include "data/tools/ToolFiles.h"
#include "model/bundle/Md5.h"

#include <atomic>
#include <cstdio>
#include <functional>
#include <set>
#include <thread>

namespace datatools {

namespace {

// One picture to paint.
struct Job {
    std::string name;
    std::function<std::unique_ptr<Canvas>(ArtPainter&)> paint;
};

bool HasBattlePicture(const CardInfo& c) {
    return c.kind == "Wrestler";
}

}  // namespace

std::string ArtSet::InputDigest(const CatalogueScan& catalogue) {
    std::string all = "art " + std::to_string(kArtVersion) + "\n";
    for (const CardInfo& c : catalogue.cards) {
        all += std::to_string(c.id) + "|" + c.kind + "|" + c.name + "|" + c.style + "|" + c.rarity + "|" +
               c.alignment + "|" + c.status + "|" + (c.female ? "f" : "m") + "\n";
    }
    return model::Md5::Hex(model::Md5::Of(all));
}

bool ArtSet::Generate(const CatalogueScan& catalogue, const std::string& fontFolder, const std::string& out,
                      int jobs) {
    const std::string digest = InputDigest(catalogue);
    if (ToolFiles::StampMatches(out, digest))
        return true;
    for (const char* sub : {"cards", "battle", "logos", "belts", "icons", "pictures"}) {
        if (!ToolFiles::MakeFolders(out + "/" + sub)) {
            std::fprintf(stderr, "ringside-art: cannot create %s/%s\n", out.c_str(), sub);
            return false;
        }
    }

    std::vector<Job> work;
    std::set<std::int32_t> ids;
    for (const CardInfo& card : catalogue.cards) {
        ids.insert(card.id);
        const std::string id = std::to_string(card.id);
        work.push_back({"cards/" + id + ".png", [card](ArtPainter& p) { return p.Front(card); }});
        work.push_back({"cards/" + id + "_head.png", [card](ArtPainter& p) { return p.Head(card); }});
        if (HasBattlePicture(card)) {
            work.push_back({"battle/" + id + ".png", [card](ArtPainter& p) { return p.Battle(card); }});
        }
    }
    for (int n = 1; n <= kLoadingPictures; ++n) {
        if (ids.count(n) == 0) {
            work.push_back(
                {"cards/" + std::to_string(n) + ".png", [n](ArtPainter& p) { return p.Loading(n); }});
        }
    }
    static const char* kLayers[] = {"A", "B", "C"};
    for (int f = 0; f < 4; ++f) {
        const std::string base = "logos/fed" + std::to_string(f);
        for (int layer = 0; layer < 3; ++layer) {
            work.push_back({base + "_" + kLayers[layer] + ".png",
                            [f, layer](ArtPainter& p) { return p.LogoLayer(f, layer); }});
        }
        work.push_back({base + ".png", [f](ArtPainter& p) { return p.LogoPreview(f, 0); }});
        for (int s = 0; s < 3; ++s) {
            work.push_back({base + "_scheme" + std::to_string(s) + ".png",
                            [f, s](ArtPainter& p) { return p.LogoPreview(f, s); }});
        }
    }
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

    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    auto worker = [&]() {
        ArtPainter painter(fontFolder);
        if (!painter.Ready()) {
            std::fprintf(stderr, "ringside-art: cannot open the DejaVu fonts in %s\n", fontFolder.c_str());
            failed = true;
            return;
        }
        for (std::size_t i = next++; i < work.size() && !failed; i = next++) {
            std::unique_ptr<Canvas> canvas = work[i].paint(painter);
            if (!canvas || !canvas->SavePng(out + "/" + work[i].name)) {
                std::fprintf(stderr, "ringside-art: cannot write %s/%s: %s\n", out.c_str(),
                             work[i].name.c_str(), SDL_GetError());
                failed = true;
            }
        }
    };
    const int threads = std::max(1, jobs);
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool)
        t.join();
    if (failed)
        return false;

    std::string index;
    for (const Job& j : work)
        index += j.name + "\n";
    return ToolFiles::Write(out + "/index.txt", index) && ToolFiles::WriteStamp(out, digest);
}

}  // namespace datatools
