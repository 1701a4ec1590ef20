/*
 * Tilts and scales each live cell and finds the nearest one in a single pass.
 */
#include "shell/Carousel.h"

#include <algorithm>
#include <cmath>

namespace shell {

int ApplyCarousel(engine::ListView& list, const CarouselShape& shape) {
    auto cells = list.ActiveCells();
    float centre = list.CanvasCenter().x;
    int nearest = -1;
    float best = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        engine::ListCell* cell = cells[i];
        float dx = cell->CanvasCenter().x - centre;
        float distance = std::fabs(dx);
        if (nearest < 0 || distance < best) {
            nearest = static_cast<int>(i);
            best = distance;
        }
        // With the default shape, 220 units from the centre give 17.5 degrees; 440 or more give
        // 35.
        cell->tiltY = std::clamp(dx * shape.tiltPerUnit, -shape.maxTilt, shape.maxTilt);
        float a = cell->TiltYAngle();
        // Brings an angle read as 342.5 back to 17.5, so both sides shrink alike.
        if (a > shape.maxTilt)
            a = 360 - a;
        float s = (1 - shape.scaleLoss * std::fabs(a)) * shape.screenFactor * shape.baseScale;
        cell->scale = {s, s};
    }
    return nearest;
}

}  // namespace shell
