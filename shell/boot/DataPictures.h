#pragma once
// The pictures of the data bundle. The small sets (icons, belts, the editor tables' pictures) are
// loaded when the bundle arrives; card fronts, head shots and battle poses are decoded the first time
// a screen asks for them, so the boot does not hold thousands of textures.

#include <memory>
#include <optional>
#include <string>

#include "model/bundle/Bundle.h"

namespace engine {
class Sprite;
}

namespace shell {

class DataPictures {
  public:
    // Takes the bundle in use (it shares its bytes) and loads the small sets.
    static void SetBundle(const model::Bundle& bundle);
    // Forgets the bundle (a reload).
    static void Clear();
    // The picture of that name without ".png" ("cards/34", "battle/34", "icons/cash"), loaded on first
    // use; nullptr when the bundle holds no such picture.
    static std::shared_ptr<engine::Sprite> Get(const std::string& name);

  private:
    static inline std::optional<model::Bundle> bundle;
};

}  // namespace shell
