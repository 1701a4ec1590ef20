/*
 * Keeps a decoded picture as an RGBA32 surface in memory and builds GPU copies from it on demand.
 * Image bytes and raw pixels both end in the constructor, which converts the surface. Get then
 * uploads a look the first time it is asked for and hands back the kept texture afterwards. The
 * GPU copies belong to one renderer at a time, so asking with another one frees them and starts
 * again. The surface outlives them, so Get can rebuild whatever ReleaseGpu drops.
 */
#include "engine/gfx/Texture.h"

#include <cstdint>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
// Takes over s: it is either returned as it is or freed after conversion, so callers must not use
// it afterwards. A failed conversion gives nullptr with s already freed.
SDL_Surface* ToRgba(SDL_Surface* s) {
    if (!s)
        return nullptr;
    if (s->format->format == SDL_PIXELFORMAT_RGBA32)
        return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return c;
}

// A fixed per-pixel noise value in [0, 1) for the dissolve look.
float Noise(int x, int y) {
    // The hash depends on the coordinates alone, so a pixel cleared at one dissolve step is also
    // cleared at the later ones and the holes only grow.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffff) / 65536.f;
}
}  // namespace

Texture::Texture(SDL_Surface* s) : surface(ToRgba(s)) {
    if (surface) {
        width = surface->w;
        height = surface->h;
    }
}

Texture::~Texture() {
    ReleaseGpu();
    if (surface)
        SDL_FreeSurface(surface);
}

std::shared_ptr<Texture> Texture::FromImageBytes(const std::vector<unsigned char>& bytes) {
    if (bytes.empty())
        return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw)
        return nullptr;
    // The 1 makes SDL_image close rw, also when decoding fails.
    SDL_Surface* s = IMG_Load_RW(rw, 1);
    if (!s)
        return nullptr;
    auto t = std::make_shared<Texture>(s);
    // The constructor can't report a failed conversion, so a missing surface is caught here.
    if (!t->surface)
        return nullptr;
    return t;
}

std::shared_ptr<Texture> Texture::FromPixels(int w, int h, const std::vector<unsigned char>& rgba) {
    // A 2 by 2 picture needs 2 * 2 * 4 = 16 bytes; surplus bytes are ignored.
    if (w <= 0 || h <= 0 || rgba.size() < static_cast<size_t>(w) * h * 4)
        return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s)
        return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y) {
        // Copied row by row because the surface's pitch may be wider than w * 4.
        std::memcpy(static_cast<unsigned char*>(s->pixels) + y * s->pitch, rgba.data() + y * w * 4, w * 4);
    }
    SDL_UnlockSurface(s);
    return std::make_shared<Texture>(s);
}

void Texture::NoteGpuTextureMade(SDL_Texture* texture) {
    // The number itself is stored in the user data pointer, which must not be dereferenced.
    // Counting starts at 1, which leaves 0 for textures without a serial.
    if (texture)
        SDL_SetTextureUserData(texture, reinterpret_cast<void*>(static_cast<uintptr_t>(++made)));
}

unsigned long long Texture::Serial(SDL_Texture* texture) {
    return texture ? static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(SDL_GetTextureUserData(texture))) : 0;
}

SDL_Texture* Texture::Upload(SDL_Renderer* renderer, SDL_Surface* s) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        NoteGpuTextureMade(t);
    }
    return t;
}

SDL_Texture* Texture::Get(SDL_Renderer* renderer, Look look, float amount) {
    if (!surface || !renderer)
        return nullptr;
    if (owner != renderer) {
        ReleaseGpu();
        owner = renderer;
    }
    // An amount of 0 shares the normal copy, since even step 0 below would clear about a sixteenth
    // of the pixels.
    if (look == Look::Normal || (look == Look::Dissolve && amount <= 0)) {
        if (!normal)
            normal = Upload(renderer, surface);
        return normal;
    }
    SDL_Surface* copy = nullptr;
    SDL_Texture** slot = nullptr;
    int step = 0;
    if (look == Look::Grey) {
        if (grey)
            return grey;
        slot = &grey;
    } else {
        // Amounts are rounded down to one of 16 kept variants. 0.5 gives step 8 and a cut of 9/16;
        // 1 gives 16, clamped to 15, whose cut of 1 is above every noise value and clears the
        // whole picture.
        step = std::clamp(static_cast<int>(amount * kDissolveSteps), 0, kDissolveSteps - 1);
        if (dissolve[step])
            return dissolve[step];
        slot = &dissolve[step];
    }
    // The pixels are changed in a copy, because surface is the source for the other looks and for
    // PixelAt.
    copy = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!copy)
        return nullptr;
    SDL_LockSurface(copy);
    for (int y = 0; y < copy->h; ++y) {
        auto* row = static_cast<unsigned char*>(copy->pixels) + y * copy->pitch;
        for (int x = 0; x < copy->w; ++x) {
            unsigned char* px = row + x * 4;
            if (look == Look::Grey) {
                auto l = static_cast<unsigned char>(0.299f * px[0] + 0.587f * px[1] + 0.114f * px[2]);
                px[0] = px[1] = px[2] = l;
            } else {
                float cut = (step + 1) / static_cast<float>(kDissolveSteps);
                float n = Noise(x, y);
                if (n < cut) {
                    // Alpha is left alone in the rim, so transparent parts of the picture don't
                    // light up.
                    px[3] = 0;
                } else if (n < cut + 0.04f) {
                    px[0] = 255;  // a warm rim where the picture burns away
                    px[1] = 170;
                    px[2] = 40;
                }
            }
        }
    }
    SDL_UnlockSurface(copy);
    *slot = Upload(renderer, copy);
    SDL_FreeSurface(copy);
    // After a failed upload the slot is still null, so the next call tries again.
    return *slot;
}

void Texture::ReleaseGpu() {
    if (normal)
        SDL_DestroyTexture(normal);
    if (grey)
        SDL_DestroyTexture(grey);
    for (auto& d : dissolve) {
        if (d)
            SDL_DestroyTexture(d);
        d = nullptr;
    }
    normal = grey = nullptr;
    owner = nullptr;
}

std::array<unsigned char, 4> Texture::PixelAt(int x, int y) const {
    if (!surface || x < 0 || y < 0 || x >= width || y >= height)
        return {0, 0, 0, 0};
    const auto* px = static_cast<const unsigned char*>(surface->pixels) + y * surface->pitch + x * 4;
    return {px[0], px[1], px[2], px[3]};
}

}  // namespace engine
