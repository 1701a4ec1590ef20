/*
 * Finds font files through fontconfig, opens them with SDL_ttf and caches files, fonts, text
 * widths and rendered textures. Get supplies the font that Measure and Render take, and that
 * font's address is part of their cache keys, so the fonts and both caches must be cleared
 * together. Render keeps its textures in order of use and moves the oldest to a retired list,
 * which ReleaseRetired frees later.
 */
#include "engine/gfx/Fonts.h"
#include "engine/gfx/Texture.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace engine {

std::string Fonts::FindFile(FontFace face, bool bold, bool italic) {
    if (face == FontFace::SansBold || face == FontFace::CondensedBold)
        bold = true;
    const char* family = "DejaVu Sans";
    int width = FC_WIDTH_NORMAL;
    if (face == FontFace::Condensed || face == FontFace::CondensedBold) {
        family = "DejaVu Sans Condensed";
        width = FC_WIDTH_CONDENSED;
    } else if (face == FontFace::Mono) {
        family = "DejaVu Sans Mono";
    }
    FcPattern* pattern =
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, reinterpret_cast<const FcChar8*>(family), FC_WEIGHT,
                       FcTypeInteger, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, FC_SLANT, FcTypeInteger,
                       italic ? FC_SLANT_OBLIQUE : FC_SLANT_ROMAN, FC_WIDTH, FcTypeInteger, width,
                       FC_SCALABLE, FcTypeBool, FcTrue, static_cast<char*>(nullptr));
    std::string file;
    if (!pattern)
        return file;
    // Fontconfig needs both substitutions done before FcFontMatch.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // The closest installed face: DejaVu where it is installed, wherever its files live.
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* path = nullptr;
        // The path belongs to the match, so it is copied before the match is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
            file = reinterpret_cast<const char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

TTF_Font* Fonts::Get(FontFace face, bool bold, bool italic, int px) {
    // Clamped before the key is built, so sizes 600 and 512 share one font.
    px = std::clamp(px, 1, 512);
    // The bold faces are their family in bold: one font object serves both names.
    if (face == FontFace::SansBold || face == FontFace::CondensedBold) {
        bold = true;
        face = face == FontFace::SansBold ? FontFace::Sans : FontFace::Condensed;
    }
    // CondensedBold in italic at 20 pixels becomes style "2bi" and key "2bi@20"; the style alone
    // keys the file, as that does not depend on size.
    std::string style = std::to_string(static_cast<int>(face)) + (bold ? "b" : "") + (italic ? "i" : "");
    std::string key = style + "@" + std::to_string(px);
    auto it = fonts.find(key);
    if (it != fonts.end())
        return it->second;
    // SDL_ttf starts on first use. A failure here is not cached, so the next call tries again.
    if (!TTF_WasInit() && TTF_Init() != 0)
        return nullptr;
    auto file = files.find(style);
    if (file == files.end())
        file = files.emplace(style, FindFile(face, bold, italic)).first;
    TTF_Font* f = file->second.empty() ? nullptr : TTF_OpenFont(file->second.c_str(), px);
    if (f)
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    // A null is stored too, so a font that failed to open is not tried again until Shutdown clears
    // the map.
    fonts[key] = f;
    return f;
}

namespace {
std::string PieceKey(TTF_Font* font, const std::string& text) {
    // Each open font has its own address, so the same text in another size or style gets another
    // key.
    return std::to_string(reinterpret_cast<uintptr_t>(font)) + "|" + text;
}
}  // namespace

float Fonts::Measure(TTF_Font* font, const std::string& text) {
    if (!font || text.empty())
        return 0;
    std::string key = PieceKey(font, text);
    auto it = widths.find(key);
    if (it != widths.end())
        return it->second;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    // The width cache has no order of use: past the limit it is emptied and fills again.
    if (widths.size() > kMaxWidths)
        widths.clear();
    widths.emplace(std::move(key), float(w));
    return float(w);
}

int Fonts::Ascent(TTF_Font* font) {
    return font ? TTF_FontAscent(font) : 0;
}

int Fonts::LineSkip(TTF_Font* font) {
    return font ? TTF_FontLineSkip(font) : 0;
}

SDL_Texture* Fonts::Render(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, int* w, int* h) {
    if (!font || text.empty() || !renderer)
        return nullptr;
    // A texture works only with the renderer that made it, so a different renderer starts with an
    // empty cache.
    if (owner != renderer) {
        ReleaseGpu();
        owner = renderer;
    }
    std::string key = PieceKey(font, text);
    auto it = pieces.find(key);
    if (it != pieces.end()) {
        // Splicing moves the node to the front without invalidating the iterator stored in the
        // piece.
        recent.splice(recent.begin(), recent, it->second.order);
        *w = it->second.w;
        *h = it->second.h;
        return it->second.texture;
    }
    // Rendered in white so that a color mod can tint the one texture to any text color.
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s)
        return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    *w = s->w;
    *h = s->h;
    SDL_FreeSurface(s);
    if (!t)
        return nullptr;
    Texture::NoteGpuTextureMade(t);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Makes room before inserting: with 1500 pieces cached, the least recently used one goes.
    while (pieces.size() >= kMaxPieces && !recent.empty()) {
        auto last = pieces.find(recent.back());
        if (last != pieces.end()) {
            retired.push_back(last->second.texture);
            pieces.erase(last);
        }
        recent.pop_back();
    }
    // The key is copied into the list before it is moved into the map, and begin() is then this
    // piece's own node.
    recent.push_front(key);
    pieces.emplace(std::move(key), Piece{t, *w, *h, recent.begin()});
    return t;
}

void Fonts::ReleaseRetired() {
    for (SDL_Texture* t : retired)
        SDL_DestroyTexture(t);
    retired.clear();
}

void Fonts::ReleaseGpu() {
    ReleaseRetired();
    for (auto& [k, p] : pieces)
        SDL_DestroyTexture(p.texture);
    pieces.clear();
    recent.clear();
    owner = nullptr;
}

// Fonts are closed before TTF_Quit. The widths go with them, because a font opened later could get
// an old address and match stale keys.
void Fonts::Shutdown() {
    ReleaseGpu();
    for (auto& [k, f] : fonts) {
        if (f)
            TTF_CloseFont(f);
    }
    fonts.clear();
    files.clear();
    widths.clear();
    if (TTF_WasInit())
        TTF_Quit();
}

}  // namespace engine
