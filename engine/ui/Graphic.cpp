/*
 * Works out a graphic's drawing colour, applying the grey look before the inherited alpha.
 */
#include "engine/ui/Graphic.h"

namespace engine {

Color Graphic::DrawColor(float alpha) const {
    Color c = color;
    if (look == Look::Grey) {
        float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        c = {l, l, l, c.a};
    }
    c.a *= alpha;
    return c;
}

}  // namespace engine
