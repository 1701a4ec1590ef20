#pragma once
// Pictures by name: single sprites and atlases loaded from memory, and the generated panel shapes.

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/gfx/Sprite.h"

namespace engine {

// The registry of pictures. A name that is not held answers nullptr.
class Sprites {
  public:
    // One entry of an atlas: a sprite name and its pixel rectangle.
    struct AtlasEntry {
        std::string name;
        Rect region;
        Rect borders{};
    };
    // Decodes PNG bytes into a sprite under that name (replacing any former one); false when not a picture.
    static bool Load(const std::string& name, const std::vector<unsigned char>& pngBytes, Rect borders = {});
    // Decodes an atlas picture and registers its entries under the atlas' name.
    static bool LoadAtlas(const std::string& atlasName, const std::vector<unsigned char>& pngBytes,
                          const std::vector<AtlasEntry>& entries);
    // Registers a sprite made elsewhere.
    static void Put(const std::string& name, std::shared_ptr<Sprite> sprite);
    static std::shared_ptr<Sprite> Get(const std::string& name);
    static std::shared_ptr<Sprite> FromAtlas(const std::string& atlasName, const std::string& spriteName);
    static bool Has(const std::string& name) { return Get(name) != nullptr; }
    // A white rounded rectangle for panels and pills, sliced at its corners (cached per radius).
    static std::shared_ptr<Sprite> RoundedRect(int radius);
    // A soft-edged rounded rectangle used as a drop shadow.
    static std::shared_ptr<Sprite> SoftShadow(int radius);
    // A white pixel.
    static std::shared_ptr<Sprite> White();
    // Drops every GPU copy (the renderer is going away).
    static void ReleaseGpu();
    // Forgets every picture.
    static void Clear();

  private:
    static inline std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites;
    static inline std::unordered_map<std::string, std::unordered_map<std::string, std::shared_ptr<Sprite>>>
        atlases;
    static inline std::unordered_map<int, std::shared_ptr<Sprite>> generated;
};

}  // namespace engine
