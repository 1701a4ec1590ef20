#pragma once
// Parses the inline tags of rich text into styled runs.
// Tags: <color=#hex> (or <color="#hex">, a few colour names), bare <color> (the label's own colour),
// <#hex>, </color>, <size=N> (also +N, -N, N%), </size>, <b>, </b>, <i>, </i>, <link="id">, </link>, <br>.
// Unknown or malformed tags stay as plain text; closing tags with nothing open are dropped.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A stretch of text in one style.
struct TextRun {
    std::string text;
    Color color;
    bool colored = false;  // false: the label's own colour
    float size = 0;
    bool bold = false;
    bool italic = false;
    std::string link;
    bool operator==(const TextRun&) const = default;
};

// Largest size a <size> tag may set, in reference units.
constexpr float kMaxTextSize = 400;

// The rich-text parser.
class RichText {
  public:
    // Splits text into runs; with rich off the whole text is one run of the base style. Sizes given
    // in units (<size=90>, <size=+8>) are multiplied by unitScale, so a text shrunk to fit keeps its
    // proportions.
    static std::vector<TextRun> Parse(const std::string& text, float baseSize, bool rich = true,
                                      float unitScale = 1);
    // The text without its tags.
    static std::string Strip(const std::string& text);
};

}  // namespace engine
