#pragma once
// Five stars filled from the left by a rating of 0 to 1.

#include <vector>

#include "engine/ui/Widget.h"

namespace engine {
class Image;
}

namespace shell {

class StarRating : public engine::Widget {
  public:
    // starSize is the side of one star; the widget is five stars wide.
    explicit StarRating(float starSize = 96);
    void SetFill(float fill);
    float Fill() const { return fill; }

  private:
    engine::Widget* lit = nullptr;
    std::vector<engine::Image*> stars;
    float starSize;
    float fill = 0;
};

}  // namespace shell
