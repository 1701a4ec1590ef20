/*
 * Renders part of a texture at a requested size into a target texture and keeps the result in a
 * map, where later requests with the same key find it. Get stamps an entry with the current frame
 * number when making or returning it; EndFrame uses the stamps to choose what to drop, then
 * advances the number, so it belongs after the frame's drawing. The copies belong to one renderer,
 * and a request with another one empties the map first.
 */
#include "engine/gfx/ScaledCopies.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace engine {

SDL_Texture* ScaledCopies::Get(SDL_Renderer* renderer, SDL_Texture* texture, unsigned long long serial, int sx,
                               int sy, int sw, int sh, int w, int h) {
    if (!renderer || !texture || w <= 0 || h <= 0 || sw <= 0 || sh <= 0)
        return nullptr;
    if (owner != renderer) {
        Clear();
        owner = renderer;
    }
    const Key key{texture, serial, sx, sy, sw, sh, w, h};
    auto it = entries.find(key);
    if (it != entries.end()) {
        it->second.lastFrame = frame;
        return it->second.texture;
    }
    // One picture larger than the whole budget is drawn scaled each time instead.
    const long long size = static_cast<long long>(w) * h;
    if (size > budget)
        return nullptr;
    SDL_Texture* out = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!out)
        return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, out) != 0) {
        SDL_DestroyTexture(out);
        return nullptr;
    }
    // The source's pixels as they are, scaled the renderer's way, alpha included.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    // These settings are saved and put back because other draws use the same texture. Left in
    // force, a tint would be baked into a copy whose key does not mention it.
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(texture, &mode);
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    // The draw colour and blend mode set here stay on the renderer after the call.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    const SDL_Rect src{sx, sy, sw, sh};
    const bool copied = SDL_RenderCopy(renderer, texture, &src, nullptr) == 0;
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_SetRenderTarget(renderer, target);
    if (!copied) {
        SDL_DestroyTexture(out);
        return nullptr;
    }
    SDL_SetTextureBlendMode(out, mode);
    entries.emplace(key, Entry{out, size, frame});
    pixels += size;
    return out;
}

void ScaledCopies::EndFrame() {
    if (pixels > budget) {
        std::vector<std::map<Key, Entry>::iterator> old;
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            // Copies used this frame are not candidates, so the total can stay above the budget.
            // With a budget of 6,000,000 and 7,000,000 held, dropping old copies of 800,000 and
            // then 500,000 leaves 5,700,000 and ends the loop.
            if (it->second.lastFrame != frame)
                old.push_back(it);
        }
        std::sort(old.begin(), old.end(),
                  [](const auto& x, const auto& y) { return x->second.lastFrame < y->second.lastFrame; });
        for (auto it : old) {
            if (pixels <= budget)
                break;
            pixels -= it->second.pixels;
            SDL_DestroyTexture(it->second.texture);
            entries.erase(it);
        }
    }
    ++frame;
}

void ScaledCopies::Clear() {
    for (auto& [key, entry] : entries)
        SDL_DestroyTexture(entry.texture);
    entries.clear();
    pixels = 0;
    owner = nullptr;
}

}  // namespace engine
