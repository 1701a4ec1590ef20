#pragma once
// A wrestler silhouette built from capsules: a pose per style, proportions per build.

#include "data/tools/Canvas.h"

#include <string>

namespace datatools {

// One posed figure, ready to be filled.
class Figure {
  public:
    // Builds the figure for a style, standing with its pelvis at (x, y), `height` pixels tall.
    // mirror turns it to face the other way; the variation nudges the limbs.
    Figure(const std::string& style, bool female, float x, float y, float height, bool mirror,
           const Variation& v);

    Sdf body;    // the whole silhouette
    Sdf trunks;  // ring gear at the hips
    Sdf boots;   // boots
    Vec head;    // head centre
    float headRadius = 0;
    Vec hand;  // the right hand (props such as a microphone)
    bool glowingEyes = false;
    // Bounding box of the figure in pixels.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

}  // namespace datatools
