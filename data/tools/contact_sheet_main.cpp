// ringside-contact-sheet: lays a few dozen generated pictures out on one PNG for review.
//   ringside-contact-sheet --art <folder painted by ringside-art> --out <sheet.png> [--count <n>]

#include "data/tools/Canvas.h"
#include "data/tools/ToolFiles.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// Builds one PNG contact sheet from the pictures named in the art folder's index.txt. Index names
// are sorted into groups by path, thinned to an even sample, then laid out as a grid of large card
// cells above rows of small square cells. The sheet's size is worked out from the sampled lists,
// so sampling has to finish before the canvas is made. It exits with 2 on missing arguments and 1
// when no cards are listed or the PNG cannot be saved; a single unreadable picture only leaves its
// cell empty.
int main(int argc, char** argv) {
    std::string art, out;
    int count = 40;
    // Arguments are read in flag and value pairs, so a last flag without a value is ignored, and
    // so is an unknown pair.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--art") == 0)
            art = argv[i + 1];
        else if (std::strcmp(argv[i], "--out") == 0)
            out = argv[i + 1];
        else if (std::strcmp(argv[i], "--count") == 0)
            count = std::atoi(argv[i + 1]);
    }
    if (art.empty() || out.empty()) {
        std::fprintf(stderr,
                     "usage: ringside-contact-sheet --art <folder> --out <sheet.png> [--count <n>]\n");
        return 2;
    }
    // Card fronts first (not the loading fillers, which come after the cards in the index),
    // then one row of logos, belts and icons.
    // Card fronts spread evenly over the whole index (so every kind shows), a few heads and
    // battle poses, then the other pictures (belts, icons, federation and programme pictures).
    std::vector<std::string> all, fronts, heads, battles, extras;
    for (const std::string& name : datatools::ToolFiles::Lines(art + "/index.txt")) {
        const bool card = name.rfind("cards/", 0) == 0;
        const bool head = name.find("_head") != std::string::npos;
        if (card && !head)
            all.push_back(name);
        if (head)
            heads.push_back(name);
        if (name.rfind("battle/", 0) == 0 && battles.size() < 4)
            battles.push_back(name);
        if (name.rfind("belts/", 0) == 0 || name.rfind("icons/", 0) == 0 || name.rfind("pictures/", 0) == 0)
            extras.push_back(name);
    }
    // A zero, negative or non-numeric count becomes 1. With no cards, wanted is 0 and the loop
    // below never divides by it.
    const std::size_t wanted = std::min(all.size(), static_cast<std::size_t>(std::max(1, count)));
    for (std::size_t i = 0; i < wanted; ++i)
        fronts.push_back(all[i * all.size() / wanted]);
    std::vector<std::string> someHeads;
    for (std::size_t i = 0; i < std::min<std::size_t>(10, heads.size()); ++i)
        someHeads.push_back(heads[i * heads.size() / std::min<std::size_t>(10, heads.size())]);
    heads = someHeads;
    extras.insert(extras.begin(), battles.begin(), battles.end());
    // Inserted after the battles so that heads end up first; the cut to 80 then drops names from
    // the tail, sparing heads and battles.
    extras.insert(extras.begin(), heads.begin(), heads.end());
    if (extras.size() > 80)
        extras.resize(80);
    if (fronts.empty()) {
        std::fprintf(stderr, "ringside-contact-sheet: no card pictures listed in %s/index.txt\n",
                     art.c_str());
        return 1;
    }
    const int cols = 10, cw = 150, ch = 210, gap = 12, small = 72;
    // Rounds up, so 40 fronts take 4 rows and 41 take 5.
    const int rows = (static_cast<int>(fronts.size()) + cols - 1) / cols;
    const int extraRows = (static_cast<int>(extras.size()) + 19) / 20;
    const int width = cols * (cw + gap) + gap;
    const int height = rows * (ch + gap) + gap + extraRows * (small + gap) + gap;
    datatools::Canvas sheet(width, height);
    sheet.VerticalGradient(datatools::Rgb::Hex(0x1B2240), datatools::Rgb::Hex(0x0E1220));
    int placed = 0;
    auto place = [&](const std::string& name, int x, int y, int w, int h) {
        SDL_Surface* pic = IMG_Load((art + "/" + name).c_str());
        if (pic == nullptr) {
            std::fprintf(stderr, "ringside-contact-sheet: cannot read %s: %s\n", name.c_str(),
                         IMG_GetError());
            return;
        }
        // Keep the picture's shape inside the cell.
        int dw = w, dh = pic->h * w / pic->w;
        if (dh > h) {
            dh = h;
            dw = pic->w * h / pic->h;
        }
        SDL_Rect dst{x + (w - dw) / 2, y + (h - dh) / 2, dw, dh};
        SDL_SetSurfaceBlendMode(pic, SDL_BLENDMODE_BLEND);
        SDL_BlitScaled(pic, nullptr, sheet.Surface(), &dst);
        SDL_FreeSurface(pic);
        ++placed;
    };
    for (std::size_t i = 0; i < fronts.size(); ++i) {
        int c = static_cast<int>(i) % cols, r = static_cast<int>(i) / cols;
        place(fronts[i], gap + c * (cw + gap), gap + r * (ch + gap), cw, ch);
    }
    const int ey = gap + rows * (ch + gap);
    for (std::size_t i = 0; i < extras.size(); ++i) {
        int c = static_cast<int>(i) % 20, r = static_cast<int>(i) / 20;
        // The column step is 80, not 84, so that 20 small cells end at 1604, within the 1632 width
        // set by the cards.
        place(extras[i], gap + c * (small + 8), ey + r * (small + gap), small, small);
    }
    const bool ok = sheet.SavePng(out);
    IMG_Quit();
    SDL_Quit();
    if (!ok) {
        std::fprintf(stderr, "ringside-contact-sheet: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("%d pictures on %s\n", placed, out.c_str());
    return 0;
}
