/*
 * Shows a rating by laying a row of lit stars over a row of empty ones and clipping the lit row to
 * a width. The constructor builds both rows without pictures; SetFill fetches the pictures and
 * sets the clip width, so the stars have no sprite until it has run.
 */
#include "shell/widgets/StarRating.h"

#include <algorithm>
#include <string>

#include "engine/gfx/Sprites.h"
#include "engine/ui/Image.h"
#include "shell/Style.h"
#include "shell/boot/DataPictures.h"

namespace shell {

StarRating::StarRating(float size) : starSize(size) {
    sizeDelta = {5 * size, size};
    auto row = [this](engine::Widget* parent, engine::Color colour) {
        for (int i = 0; i < 5; ++i) {
            stars.push_back(parent->Add<engine::Image>("Star" + std::to_string(i), [&](engine::Image& img) {
                img.anchorMin = img.anchorMax = img.pivot = {0, 0};
                img.anchoredPosition = {static_cast<float>(i) * starSize, 0};
                img.sizeDelta = {starSize, starSize};
                img.preserveAspect = true;
                img.color = colour;
                img.raycastTarget = false;
            }));
        }
    };
    row(this, engine::Color::white);
    lit = Add<engine::Widget>("Lit", [this](engine::Widget& w) {
        w.anchorMin = w.anchorMax = w.pivot = {0, 0};
        w.sizeDelta = {0, starSize};
        w.clipChildren = true;
    });
    // Added after the empty row, so it lies on top of it, and entries 5 to 9 of stars are the lit
    // ones, as SetFill expects.
    row(lit, engine::Color::white);
}

void StarRating::SetFill(float f) {
    // The pictures arrive with the data bundle, after the screens are built.
    auto full = DataPictures::Get("icons/star");
    auto empty = DataPictures::Get("icons/star_empty");
    for (size_t i = 0; i < stars.size(); ++i) {
        // The first five are the empty row, the others the lit one.
        auto sprite = i < 5 ? empty : full;
        stars[i]->sprite = sprite ? sprite : engine::Sprites::RoundedRect(40);
        if (!sprite)
            stars[i]->color = i < 5 ? Style::outline : Style::gold;
    }
    // Values outside 0 to 1 are clamped. With stars of 96, a fill of 0.5 clips at 240: two and a
    // half stars.
    fill = std::clamp(f, 0.f, 1.f);
    lit->sizeDelta.x = 5 * starSize * fill;
}

}  // namespace shell
