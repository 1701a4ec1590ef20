/*
 * Breaks styled runs into positioned lines in three passes. The runs are first cut into words,
 * spaces and breaks, which are measured and appended to the last line, with x holding the width
 * used so far on it. A second pass gives each line its height, baseline and top, and finds the
 * width of the widest. The last pass shifts pieces sideways for the alignment, which has to wait
 * until that width is known.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Token {
    enum Kind { Word, Space, Break } kind;
    std::string text;
    // Index into the runs given to Build, through which a token finds its font and style.
    size_t run;
};

// A token stays within one run, so it can be measured with a single font. The run "a  b\n" gives a
// word, a space token of two blanks, a word and a break.
std::vector<Token> Tokenize(const std::vector<TextRun>& runs) {
    std::vector<Token> out;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& s = runs[r].text;
        size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '\n') {
                out.push_back({Token::Break, "", r});
                ++i;
            } else if (s[i] == ' ' || s[i] == '\t') {
                size_t j = i;
                while (j < s.size() && (s[j] == ' ' || s[j] == '\t'))
                    ++j;
                // Each tab becomes one blank, so only blanks have to be looked for when a line's
                // end is trimmed.
                std::string sp(j - i, ' ');
                out.push_back({Token::Space, sp, r});
                i = j;
            } else {
                size_t j = i;
                while (j < s.size() && s[j] != '\n' && s[j] != ' ' && s[j] != '\t')
                    ++j;
                out.push_back({Token::Word, s.substr(i, j - i), r});
                i = j;
            }
        }
    }
    return out;
}

// Byte length of the UTF-8 character starting at s[i].
size_t CharLen(const std::string& s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The top bits of the lead byte give the length: 0xC3 shifted right by 5 is 6, so two bytes. A
    // stray or invalid byte counts as one, so a caller stepping by this length moves forward.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    // A character cut off at the end of the string is limited to the bytes that are left.
    return std::min(n, s.size() - i);
}

}  // namespace

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, FontFace face, float maxWidth, bool wrap,
                             float lineSpacing, HAlign align) {
    TextLayout layout;
    std::vector<TTF_Font*> fonts(runs.size());
    for (size_t r = 0; r < runs.size(); ++r) {
        fonts[r] =
            Fonts::Get(face, runs[r].bold, runs[r].italic, static_cast<int>(std::lround(runs[r].size)));
    }
    // The first run's size, or 12 without runs, sets the height of lines that hold no pieces.
    float baseSize = runs.empty() ? 12 : runs.front().size;
    TTF_Font* baseFont = Fonts::Get(face, false, false, static_cast<int>(std::lround(baseSize)));
    bool wrapping = wrap && maxWidth > 0;

    // One line exists from the start, so lines.back() is valid below and empty text still has the
    // height of a line.
    layout.lines.emplace_back();
    float x = 0;
    auto addPiece = [&](const std::string& text, size_t run, float w) {
        Line& line = layout.lines.back();
        const TextRun& tr = runs[run];
        if (!line.pieces.empty()) {
            Piece& last = line.pieces.back();
            // Neighbours of the same font, colour and link grow into one piece, so a plain line
            // ends up as a single piece to draw. Its width is the sum of the separately measured
            // parts.
            if (last.font == fonts[run] && last.colored == tr.colored &&
                (!tr.colored || last.color == tr.color) && last.link == tr.link) {
                last.text += text;
                last.width += w;
                x += w;
                return;
            }
        }
        Piece p;
        p.text = text;
        p.font = fonts[run];
        p.x = x;
        p.width = w;
        p.ascent = float(Fonts::Ascent(fonts[run]));
        p.color = tr.color;
        p.colored = tr.colored;
        p.link = tr.link;
        p.size = tr.size;
        p.bold = tr.bold;
        p.italic = tr.italic;
        line.pieces.push_back(std::move(p));
        x += w;
    };
    auto newLine = [&] {
        // Trailing spaces take no room at a line's end.
        Line& line = layout.lines.back();
        // Pieces made only of blanks are dropped, then the last remaining one is cut and measured
        // again: "ab  " becomes "ab". A line of blanks alone ends up empty and takes the base
        // font's height.
        while (!line.pieces.empty()) {
            Piece& last = line.pieces.back();
            size_t keep = last.text.find_last_not_of(' ');
            if (keep == std::string::npos) {
                line.pieces.pop_back();
                continue;
            }
            if (keep + 1 < last.text.size()) {
                last.text.resize(keep + 1);
                last.width = Fonts::Measure(last.font, last.text);
            }
            break;
        }
        layout.lines.emplace_back();
        x = 0;
    };

    for (const Token& t : Tokenize(runs)) {
        if (t.kind == Token::Break) {
            newLine();
            continue;
        }
        TTF_Font* f = fonts[t.run];
        float w = Fonts::Measure(f, t.text);
        if (t.kind == Token::Space) {
            if (x == 0 && wrapping && !layout.lines.back().pieces.empty())
                continue;
            addPiece(t.text, t.run, w);
            continue;
        }
        // With a width of 200, a word 30 wide at x = 180 would end at 210 and moves down. The test
        // for x > 0 keeps a word that already starts the line from leaving an empty line above it.
        if (wrapping && x > 0 && x + w > maxWidth + 0.5f)
            newLine();
        // A word this wide has already been moved to a fresh line if anything stood before it, so
        // x is 0 here.
        if (wrapping && w > maxWidth + 0.5f) {
            // A word wider than the box breaks between characters.
            std::string part;
            float pw = 0;
            for (size_t i = 0; i < t.text.size();) {
                size_t n = CharLen(t.text, i);
                std::string next = part + t.text.substr(i, n);
                float nw = Fonts::Measure(f, next);
                // An empty part takes the next character whatever its width, so a box narrower
                // than one character still gets one per line and the loop goes on.
                if (!part.empty() && x + nw > maxWidth + 0.5f) {
                    addPiece(part, t.run, pw);
                    newLine();
                    part = t.text.substr(i, n);
                    pw = Fonts::Measure(f, part);
                } else {
                    part = std::move(next);
                    pw = nw;
                }
                i += n;
            }
            // The rest of the word stays on the open line, and the tokens after it continue there.
            if (!part.empty())
                addPiece(part, t.run, pw);
            continue;
        }
        addPiece(t.text, t.run, w);
    }

    float y = 0;
    for (Line& line : layout.lines) {
        float skip = 0, ascent = 0;
        for (const Piece& p : line.pieces) {
            // The tallest piece sets the line's height and the greatest ascent its baseline, so
            // mixed sizes share one baseline.
            skip = std::max(skip, float(Fonts::LineSkip(p.font)));
            ascent = std::max(ascent, p.ascent);
        }
        if (line.pieces.empty()) {
            skip = float(Fonts::LineSkip(baseFont));
            ascent = float(Fonts::Ascent(baseFont));
        }
        line.height = skip * lineSpacing;
        line.baseline = ascent;
        line.y = y;
        y += line.height;
        // Pieces run from left to right starting at 0, so the end of the last one is the line's
        // width. This holds only before the shift below.
        line.width = line.pieces.empty() ? 0 : line.pieces.back().x + line.pieces.back().width;
        layout.width = std::max(layout.width, line.width);
    }
    layout.height = y;
    float box = wrapping ? maxWidth : layout.width;
    for (Line& line : layout.lines) {
        float shift = align == HAlign::Left     ? 0
                      : align == HAlign::Center ? (box - line.width) / 2
                                                : box - line.width;
        for (Piece& p : line.pieces)
            p.x += shift;
    }
    return layout;
}

}  // namespace engine
