#pragma once
// The card carousels' look on a horizontal recycling list: each live cell turns about the vertical axis
// by its distance from the list's centre and shrinks with the turn; the cell nearest the centre is the
// selected one.

#include "engine/ui/ListView.h"

namespace shell {

struct CarouselShape {
    // Largest turn in degrees, and the turn per unit of distance from the centre.
    float maxTilt = 35;
    float tiltPerUnit = 35.f / 440.f;
    // Scale lost per degree of turn.
    float scaleLoss = 0.004f;
    // The screen's own factor and the scale of the upright cell.
    float screenFactor = 1;
    float baseScale = 0.9f;
};

// Tilts and scales the list's live cells; answers the index among ActiveCells() of the cell nearest
// the centre (the first of equals), or -1 when none is live.
int ApplyCarousel(engine::ListView& list, const CarouselShape& shape);

}  // namespace shell
