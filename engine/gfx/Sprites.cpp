/*
 * Keeps sprites by name, by atlas and, for generated shapes, by a number, building each shape on
 * first request. Loading makes the texture before touching the stored sprites, so a failed load
 * leaves the earlier ones in place. Lookups hand out shared pointers, so a sprite still held
 * elsewhere outlives its replacement or Clear.
 */
#include "engine/gfx/Sprites.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Sprites::Load(const std::string& name, const std::vector<unsigned char>& bytes, Rect borders) {
    auto tex = Texture::FromImageBytes(bytes);
    if (!tex)
        return false;
    sprites[name] =
        std::make_shared<Sprite>(name, tex, Rect{0, 0, float(tex->Width()), float(tex->Height())}, borders);
    return true;
}

bool Sprites::LoadAtlas(const std::string& atlasName, const std::vector<unsigned char>& bytes,
                        const std::vector<AtlasEntry>& entries) {
    auto tex = Texture::FromImageBytes(bytes);
    if (!tex)
        return false;
    auto& atlas = atlases[atlasName];
    // Reloading an atlas drops its former entries, even those the new list does not name.
    atlas.clear();
    for (const auto& e : entries) {
        // Entries outside the picture are clipped to it; empty ones are skipped.
        float x = std::clamp(e.region.x, 0.f, float(tex->Width()));
        float y = std::clamp(e.region.y, 0.f, float(tex->Height()));
        // The width is limited to what remains right of x: in a picture 100 wide, x 90 and w 20
        // give w 10, while x 120 becomes 100 with w 0 and is skipped.
        float w = std::clamp(e.region.w, 0.f, tex->Width() - x);
        float h = std::clamp(e.region.h, 0.f, tex->Height() - y);
        if (w <= 0 || h <= 0)
            continue;
        atlas[e.name] = std::make_shared<Sprite>(e.name, tex, Rect{x, y, w, h}, e.borders);
    }
    return true;
}

void Sprites::Put(const std::string& name, std::shared_ptr<Sprite> sprite) {
    sprites[name] = std::move(sprite);
}

std::shared_ptr<Sprite> Sprites::Get(const std::string& name) {
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : it->second;
}

std::shared_ptr<Sprite> Sprites::FromAtlas(const std::string& atlasName, const std::string& spriteName) {
    auto a = atlases.find(atlasName);
    if (a == atlases.end())
        return nullptr;
    auto s = a->second.find(spriteName);
    return s == a->second.end() ? nullptr : s->second;
}

namespace {
std::shared_ptr<Sprite> MakeRounded(int radius, float softness) {
    radius = std::clamp(radius, 1, 256);
    int pad = static_cast<int>(std::ceil(softness));
    // Radius 8 without softness gives size 18 and borders of 8, leaving two middle pixels to
    // stretch; softness 12 pads each side by 12, giving size 42 and borders of 20.
    int size = radius * 2 + 2 + pad * 2;
    std::vector<unsigned char> px(size * size * 4, 255);
    float c0 = pad + radius, c1 = size - pad - radius;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float fx = x + 0.5f, fy = y + 0.5f;
            // The nearest point of the inner square is the centre of the corner arc, so d is
            // negative inside the shape and positive outside.
            float cx = std::clamp(fx, c0, c1), cy = std::clamp(fy, c0, c1);
            float d = std::sqrt((fx - cx) * (fx - cx) + (fy - cy) * (fy - cy)) - radius;
            float a = softness > 0 ? std::clamp(0.5f - d / (2 * softness), 0.f, 1.f)
                                   : std::clamp(0.5f - d, 0.f, 1.f);
            // Squaring makes the shadow fade faster: on the outline, where d is 0, alpha falls
            // from 0.5 to 0.25.
            if (softness > 0)
                a = a * a;
            px[(y * size + x) * 4 + 3] = static_cast<unsigned char>(a * 255);
        }
    }
    auto tex = Texture::FromPixels(size, size, px);
    float b = radius + pad;
    return std::make_shared<Sprite>("", tex, Rect{0, 0, float(size), float(size)}, Rect{b, b, b, b});
}
}  // namespace

std::shared_ptr<Sprite> Sprites::RoundedRect(int radius) {
    auto& s = generated[radius];
    if (!s)
        s = MakeRounded(radius, 0);
    return s;
}

std::shared_ptr<Sprite> Sprites::SoftShadow(int radius) {
    // Negative keys keep shadows apart from rounded rectangles of the same radius: 8 is stored
    // under -9, and 0 under -1.
    auto& s = generated[-radius - 1];
    if (!s)
        s = MakeRounded(radius, 12);
    return s;
}

std::shared_ptr<Sprite> Sprites::White() {
    auto& s = generated[0];
    if (!s)
        s = std::make_shared<Sprite>("", Texture::FromPixels(1, 1, {255, 255, 255, 255}), Rect{0, 0, 1, 1});
    return s;
}

void Sprites::ReleaseGpu() {
    for (auto& [n, s] : sprites)
        s->GetTexture()->ReleaseGpu();
    for (auto& [a, m] : atlases) {
        // Sprites of one atlas share a texture, so its ReleaseGpu is called once for each of them.
        for (auto& [n, s] : m)
            s->GetTexture()->ReleaseGpu();
    }
    for (auto& [k, s] : generated)
        s->GetTexture()->ReleaseGpu();
}

void Sprites::Clear() {
    sprites.clear();
    atlases.clear();
    generated.clear();
}

}  // namespace engine
