#pragma once
// Pixels in memory with their GPU copy made on first draw, plus grey and dissolve variants.

#include <array>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

// How a picture is drawn: as it is, in greys, or partly dissolved away.
enum class Look { Normal, Grey, Dissolve };

// An RGBA picture. Made from PNG bytes or from generated pixels.
class Texture {
  public:
    // Takes ownership of an RGBA32 surface.
    explicit Texture(SDL_Surface* surface);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Decodes PNG (or any format SDL_image reads) bytes; nullptr when they are not a picture.
    static std::shared_ptr<Texture> FromImageBytes(const std::vector<unsigned char>& bytes);
    // A picture from RGBA bytes, row by row.
    static std::shared_ptr<Texture> FromPixels(int width, int height, const std::vector<unsigned char>& rgba);

    int Width() const { return width; }
    int Height() const { return height; }
    // The GPU texture for a renderer in the given look (dissolve amount 0 to 1), made when first asked.
    SDL_Texture* Get(SDL_Renderer* renderer, Look look = Look::Normal, float dissolve = 0);
    // Drops the GPU copies (before the renderer goes away).
    void ReleaseGpu();
    // Reads one pixel (tests): RGBA.
    std::array<unsigned char, 4> PixelAt(int x, int y) const;

    static constexpr int kDissolveSteps = 16;

    // Numbers a GPU texture just made (pictures and text alike) with a serial of its own: a new one may
    // reuse a freed one's address, and the serial tells them apart.
    static void NoteGpuTextureMade(SDL_Texture* texture);
    // The serial of a GPU texture (0 for one not numbered).
    static unsigned long long Serial(SDL_Texture* texture);

  private:
    SDL_Texture* Upload(SDL_Renderer* renderer, SDL_Surface* surface);
    static inline unsigned long long made = 0;
    SDL_Surface* surface;
    int width = 0, height = 0;
    SDL_Renderer* owner = nullptr;
    SDL_Texture* normal = nullptr;
    SDL_Texture* grey = nullptr;
    std::array<SDL_Texture*, kDissolveSteps> dissolve{};
};

}  // namespace engine
