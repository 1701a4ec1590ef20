#pragma once
// Pictures drawn at another size than their own, scaled once and kept while they are drawn, so that
// software drawing copies them pixel for pixel: cheaper than scaling them every frame, and the same
// pixels wherever a cut falls (a scaled copy cut by the renderer samples its source afresh, and a
// stretched small picture may then vanish from the cut altogether).

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class ScaledCopies {
  public:
    static constexpr long long kDefaultBudget = 6'000'000;
    // Copies past `pixelBudget` pixels go, least recently drawn first, once they were not drawn last frame.
    explicit ScaledCopies(long long pixelBudget = kDefaultBudget) : budget(pixelBudget) {}
    ~ScaledCopies() { Clear(); }
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // The part (sx, sy, sw, sh) of `texture`, whose serial tells it from a texture made later at the
    // same address, scaled to w x h pixels; nullptr when it cannot be made (it is drawn scaled then).
    // Making one sets the renderer's target back, which drops its cut.
    SDL_Texture* Get(SDL_Renderer* renderer, SDL_Texture* texture, unsigned long long serial, int sx, int sy,
                     int sw, int sh, int w, int h);
    // Ends a frame: over the budget, copies not drawn this frame go.
    void EndFrame();
    // Frees every copy (before the renderer goes away).
    void Clear();
    size_t Count() const { return entries.size(); }
    long long Pixels() const { return pixels; }

  private:
    using Key = std::tuple<SDL_Texture*, unsigned long long, int, int, int, int, int, int>;
    struct Entry {
        SDL_Texture* texture = nullptr;
        long long pixels = 0;
        uint64_t lastFrame = 0;
    };
    std::map<Key, Entry> entries;
    long long budget;
    long long pixels = 0;
    uint64_t frame = 1;
    SDL_Renderer* owner = nullptr;
};

}  // namespace engine
