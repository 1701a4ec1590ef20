#pragma once
// A named region of a texture, with borders for nine-slice drawing.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/gfx/Texture.h"

namespace engine {

// Part of a texture drawn as one picture.
class Sprite {
  public:
    Sprite(std::string name, std::shared_ptr<Texture> texture, Rect region, Rect borders = {});
    const std::string& Name() const { return name; }
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    // Pixel rectangle inside the texture.
    Rect Region() const { return region; }
    // Nine-slice borders in pixels: x = left, y = top, w = right, h = bottom.
    Rect Borders() const { return borders; }
    bool HasBorders() const { return borders.x > 0 || borders.y > 0 || borders.w > 0 || borders.h > 0; }
    float Width() const { return region.w; }
    float Height() const { return region.h; }

  private:
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect region;
    Rect borders;
};

}  // namespace engine
