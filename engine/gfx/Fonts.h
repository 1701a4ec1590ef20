#pragma once
// Fonts on SDL_ttf (the DejaVu family, found through fontconfig), width measuring and a cache of rendered
// text pieces.

#include <list>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// The game's type faces.
enum class FontFace { Sans, SansBold, Condensed, CondensedBold, Mono };

// Opens fonts by face, style and pixel size, and caches what it renders.
class Fonts {
  public:
    // The file of the installed face closest to the one asked for, "" when there is none.
    static std::string FindFile(FontFace face, bool bold, bool italic);
    // A font, or nullptr when its file cannot be opened.
    static TTF_Font* Get(FontFace face, bool bold, bool italic, int pixelSize);
    // Width in pixels of a UTF-8 text in a font.
    static float Measure(TTF_Font* font, const std::string& text);
    static int Ascent(TTF_Font* font);
    static int LineSkip(TTF_Font* font);
    // White text rendered once and kept (least recently used pieces go first); size in w and h. A piece
    // pushed out stays usable until ReleaseRetired (a frame's calls are made after it is listed).
    static SDL_Texture* Render(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, int* w,
                               int* h);
    // Pieces currently cached.
    static size_t CachedPieces() { return pieces.size(); }
    // Frees the pieces pushed out of the cache (after a frame is drawn).
    static void ReleaseRetired();
    // Drops the rendered pieces (the renderer is going away).
    static void ReleaseGpu();
    // Closes every font.
    static void Shutdown();

  private:
    struct Piece {
        SDL_Texture* texture;
        int w, h;
        std::list<std::string>::iterator order;
    };
    // Font files by face and style, looked up once.
    static inline std::unordered_map<std::string, std::string> files;
    static inline std::unordered_map<std::string, TTF_Font*> fonts;
    static inline std::unordered_map<std::string, float> widths;
    static inline std::unordered_map<std::string, Piece> pieces;
    static inline std::list<std::string> recent;
    static inline std::vector<SDL_Texture*> retired;
    static inline SDL_Renderer* owner = nullptr;
    static constexpr size_t kMaxPieces = 1500;
    static constexpr size_t kMaxWidths = 50000;
};

}  // namespace engine
