#pragma once
// Paints the game's pictures from card data: card fronts, head shots, battle poses, loading
// pictures, federation logo layers, title belts, icons.

#include "data/tools/Canvas.h"
#include "data/tools/CatalogueScan.h"
#include "data/tools/EditorTablesScan.h"
#include "data/tools/Figure.h"

#include <memory>
#include <string>

namespace datatools {

// Picture sizes (card pictures keep the 5 : 7 card shape).
constexpr int kCardWidth = 240;
constexpr int kCardHeight = 336;
constexpr int kHeadSize = 128;
constexpr int kBattleWidth = 200;
constexpr int kBattleHeight = 280;

// Paints pictures with its own fonts (one painter per thread).
class ArtPainter {
  public:
    // Opens the fonts from a folder holding the DejaVu files.
    explicit ArtPainter(const std::string& fontFolder);
    ~ArtPainter();
    ArtPainter(const ArtPainter&) = delete;
    ArtPainter& operator=(const ArtPainter&) = delete;

    // Whether the fonts could be opened.
    bool Ready() const;

    // The card front: background, subject, frame by kind or alignment, name banner, rarity gem.
    std::unique_ptr<Canvas> Front(const CardInfo& card);
    // The head shot of a wrestler (any card gets one, drawn from its subject).
    std::unique_ptr<Canvas> Head(const CardInfo& card);
    // The battle picture: the wrestler alone on a transparent ground, facing right.
    std::unique_ptr<Canvas> Battle(const CardInfo& card);
    // A loading-screen picture for a number that no card holds.
    std::unique_ptr<Canvas> Loading(int number);
    // One white layer (0 ground, 1 emblem, 2 lettering) of a logo, tinted in play. The shape
    // (0..3) picks the outline and emblem.
    std::unique_ptr<Canvas> LogoLayer(int shape, int layer, const std::string& lettering);
    // A logo in full colour for one colour scheme (0..2), for previews.
    std::unique_ptr<Canvas> LogoPreview(int shape, int scheme, const std::string& lettering);
    // The card picture of a federation (its logo in the ring lights) or a commissioner (a portrait).
    std::unique_ptr<Canvas> FedComCard(const FedComArt& art);
    // The icon of a pay-per-view programme.
    std::unique_ptr<Canvas> ProgrammeIcon(const ProgrammeArt& programme);
    // A title belt: 0 tag, 1 TV, 2 world, 3 cruiserweight, 4 ladies.
    std::unique_ptr<Canvas> Belt(int index);
    // A small interface icon by name (see IconNames).
    std::unique_ptr<Canvas> Icon(const std::string& name);
    // The no-name wrestler picture (female when set).
    std::unique_ptr<Canvas> NoName(bool female);

    // Names of the icons Icon paints.
    static const std::vector<std::string>& IconNames();
    // The alignment colour of an alignment member name (good, tweener, bad), STYLE colours.
    static Rgb AlignmentColour(const std::string& alignment);
    // Scheme colours used by the logo previews.
    static Rgb SchemeColour(int scheme, int part);

  private:
    TTF_Font* title_ = nullptr;  // DejaVu Sans Bold, large
    TTF_Font* name_ = nullptr;   // DejaVu Sans Condensed Bold, card names
    TTF_Font* small_ = nullptr;  // DejaVu Sans Condensed Bold, small labels
    TTF_Font* huge_ = nullptr;   // DejaVu Sans Bold, logo lettering

    void Background(Canvas& c, const CardInfo& card, const Variation& v, bool ring);
    void Subject(Canvas& c, const CardInfo& card, const Variation& v, float scale, float cx, float cy);
    void PaintFigure(Canvas& c, const Figure& f, const Rgb& rim, const Rgb& gear, const Rgb& boots,
                     bool glow);
    void Frame(Canvas& c, const CardInfo& card, const Variation& v);
};

}  // namespace datatools
