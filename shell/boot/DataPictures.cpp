/*
 * Keeps a copy of the data bundle and turns its PNG entries into named sprites, some at once and
 * the rest when Get first misses. The sprites live in the engine's table, so Clear drops only the
 * bundle.
 */
#include "shell/boot/DataPictures.h"

#include "engine/gfx/Sprites.h"

namespace shell {

void DataPictures::SetBundle(const model::Bundle& b) {
    bundle = b;
    for (const char* folder : {"icons/", "belts/", "pictures/"})
        for (const auto& n : bundle->NamesUnder(folder))
            if (n.size() > 4 && n.compare(n.size() - 4, 4, ".png") == 0)
                if (auto bytes = bundle->Bytes(n))
                    engine::Sprites::Load(n.substr(0, n.size() - 4), *bytes);
}

void DataPictures::Clear() {
    bundle.reset();
}

std::shared_ptr<engine::Sprite> DataPictures::Get(const std::string& name) {
    if (auto sprite = engine::Sprites::Get(name))
        return sprite;
    if (!bundle)
        return nullptr;
    auto bytes = bundle->Bytes(name + ".png");
    if (!bytes || !engine::Sprites::Load(name, *bytes))
        return nullptr;
    return engine::Sprites::Get(name);
}

}  // namespace shell
