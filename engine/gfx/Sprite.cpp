/*
 * Takes over the name and texture handle by move and copies both rectangles.
 */
#include "engine/gfx/Sprite.h"

namespace engine {

Sprite::Sprite(std::string name_, std::shared_ptr<Texture> texture_, Rect region_, Rect borders_)
    : name(std::move(name_)), texture(std::move(texture_)), region(region_), borders(borders_) {}

}  // namespace engine
