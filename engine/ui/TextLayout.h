#pragma once
// Lays styled runs out into lines: word wrapping, line heights and horizontal placement.

#include <string>
#include <vector>

#include "engine/gfx/Fonts.h"
#include "engine/ui/RichText.h"

namespace engine {

// Horizontal placement of lines.
enum class HAlign { Left, Center, Right };

// Text laid out in reference units from the top-left of its block.
struct TextLayout {
    // A piece of one style on one line.
    struct Piece {
        std::string text;
        TTF_Font* font = nullptr;
        float x = 0;
        float width = 0;
        float ascent = 0;
        Color color;
        bool colored = false;
        std::string link;
        // The style it was measured in, to render it again at the screen's pixel size.
        float size = 0;
        bool bold = false;
        bool italic = false;
    };
    struct Line {
        std::vector<Piece> pieces;
        float y = 0;  // top of the line
        float height = 0;
        float baseline = 0;  // from the top of the line
        float width = 0;
    };
    std::vector<Line> lines;
    float width = 0;
    float height = 0;

    // Lays runs out; maxWidth <= 0 or wrap=false keeps lines as the text breaks them.
    static TextLayout Build(const std::vector<TextRun>& runs, FontFace face, float maxWidth, bool wrap,
                            float lineSpacing, HAlign align);
};

}  // namespace engine
