/*
 * Turns tagged text into a list of styled runs in one left-to-right scan. Plain characters gather
 * in a buffer, and a tag that changes the style first flushes them as a run in the style then in
 * force. Colours, sizes and links sit on separate stacks, and bold and italic are depth counts, so
 * tags of different kinds may overlap. Strip runs the same scan and keeps only the characters.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

struct Style {
    Color color;
    bool colored = false;
    float size = 0;
    bool bold = false;
    bool italic = false;
    std::string link;
};

std::string Lower(std::string s) {
    // tolower is undefined for negative values, and bytes above 127 are negative where char is
    // signed, hence the cast.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Unquote(std::string v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

// Expects a lower-case name; out is left alone when there is no match.
bool NamedColor(const std::string& name, Color& out) {
    static const struct {
        const char* name;
        Color color;
    } names[] = {{"white", Color::white},       {"black", Color::black},
                 {"red", Color::red},           {"green", Color::green},
                 {"yellow", Color::yellow},     {"blue", Color(0, 0, 1)},
                 {"orange", Color(1, 0.5f, 0)}, {"purple", Color(0.63f, 0.13f, 0.94f)},
                 {"grey", Color::grey},         {"gray", Color::grey}};
    for (const auto& n : names) {
        if (name == n.name) {
            out = n.color;
            return true;
        }
    }
    return false;
}

// Texts from outside (server messages) must not ask for glyphs of any size at all.
float ClampSize(float size) {
    // clamp would hand NaN back unchanged, so non-finite sizes are caught first. 900 becomes 400
    // and 0 becomes 1.
    return std::isfinite(size) ? std::clamp(size, 1.f, kMaxTextSize) : kMaxTextSize;
}

bool ParseNumber(const std::string& s, float& out) {
    // strtof stops at the terminator of an empty string at once, which the end test below would
    // take for success.
    if (s.empty())
        return false;
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    // The whole string has to be a number: 12px stops at the p and fails. out is overwritten even
    // then.
    return end && *end == '\0';
}

}  // namespace

std::vector<TextRun> RichText::Parse(const std::string& text, float baseSize, bool rich, float unitScale) {
    std::vector<TextRun> runs;
    Style base;
    base.size = baseSize;
    if (!rich) {
        if (!text.empty())
            runs.push_back({text, base.color, false, baseSize, false, false, ""});
        return runs;
    }
    std::vector<Color> colors;  // colour stack; colour entries carry a flag in alpha? keep a parallel stack
    std::vector<bool> colored;
    std::vector<float> sizes;
    int bold = 0, italic = 0;
    std::vector<std::string> links;
    std::string current;

    auto style = [&] {
        TextRun r;
        r.colored = !colored.empty() && colored.back();
        r.color = colors.empty() ? Color::white : colors.back();
        r.size = sizes.empty() ? baseSize : sizes.back();
        r.bold = bold > 0;
        r.italic = italic > 0;
        r.link = links.empty() ? "" : links.back();
        return r;
    };
    // Ends the current run. If its style equals that of the run before, the two are joined, so a
    // stray closing tag between two words still yields one run.
    auto flush = [&] {
        if (current.empty())
            return;
        TextRun r = style();
        r.text = std::move(current);
        current.clear();
        if (!runs.empty()) {
            TextRun& last = runs.back();
            if (last.colored == r.colored && (!r.colored || last.color == r.color) && last.size == r.size &&
                last.bold == r.bold && last.italic == r.italic && last.link == r.link) {
                last.text += r.text;
                return;
            }
        }
        runs.push_back(std::move(r));
    };

    size_t i = 0;
    while (i < text.size()) {
        char ch = text[i];
        if (ch != '<') {
            current += ch;
            ++i;
            continue;
        }
        size_t close = text.find('>', i + 1);
        if (close == std::string::npos) {
            current += text.substr(i);
            break;
        }
        std::string tag = text.substr(i + 1, close - i - 1);
        std::string name = tag, value;
        bool hasValue = false;
        size_t eq = tag.find('=');
        if (eq != std::string::npos) {
            name = tag.substr(0, eq);
            value = Unquote(tag.substr(eq + 1));
            hasValue = true;
        }
        std::string lname = Lower(name);
        bool handled = true;
        // Applying a tag changes the style of what follows, so the text so far is closed off first.
        if (lname == "color") {
            // A value has to start with # or be a known name; otherwise the tag stays as text.
            Color c;
            if (!hasValue) {
                flush();
                // The entry is there so that the matching closing tag pops it and not an outer
                // colour; with colored false, the white is only a filler.
                colors.push_back(Color::white);
                colored.push_back(false);
            } else if (Color::Parse(value, c) && !value.empty() && value[0] == '#') {
                flush();
                colors.push_back(c);
                colored.push_back(true);
            } else if (NamedColor(Lower(value), c)) {
                flush();
                colors.push_back(c);
                colored.push_back(true);
            } else {
                handled = false;
            }
        } else if (!lname.empty() && lname[0] == '#' && !hasValue) {
            Color c;
            if (Color::Parse(lname, c)) {
                flush();
                colors.push_back(c);
                colored.push_back(true);
            } else {
                handled = false;
            }
        } else if (lname == "/color") {
            flush();
            if (!colors.empty()) {
                colors.pop_back();
                colored.pop_back();
            }
        } else if (lname == "size" && hasValue) {
            float cur = sizes.empty() ? baseSize : sizes.back();
            float n = 0;
            std::string v = value;
            // Percent is tried first and is relative to the current size, so unitScale is left
            // out: 50% of 40 gives 20.
            if (!v.empty() && v.back() == '%' && ParseNumber(v.substr(0, v.size() - 1), n)) {
                flush();
                sizes.push_back(ClampSize(cur * n / 100.f));
            } else if (!v.empty() && (v[0] == '+' || v[0] == '-') && ParseNumber(v, n)) {
                // With a current size of 40 and a unitScale of 0.5, +8 gives 44.
                flush();
                sizes.push_back(ClampSize(cur + n * unitScale));
            } else if (ParseNumber(v, n) && n > 0) {
                flush();
                sizes.push_back(ClampSize(n * unitScale));
            } else {
                handled = false;
            }
        } else if (lname == "/size") {
            flush();
            if (!sizes.empty())
                sizes.pop_back();
        } else if (lname == "b" && !hasValue) {
            flush();
            ++bold;
        } else if (lname == "/b") {
            flush();
            // Stopping at 0 keeps a stray closing tag from cancelling the next opening one.
            bold = std::max(0, bold - 1);
        } else if (lname == "i" && !hasValue) {
            flush();
            ++italic;
        } else if (lname == "/i") {
            flush();
            italic = std::max(0, italic - 1);
        } else if (lname == "link") {
            flush();
            // A link without a value still pushes an empty id, so its closing tag pops its own
            // entry.
            links.push_back(value);
        } else if (lname == "/link") {
            flush();
            if (!links.empty())
                links.pop_back();
        } else if (lname == "br" || lname == "br/") {
            // No flush: a line break leaves the style as it is and belongs to the current run.
            current += '\n';
        } else {
            handled = false;
        }
        if (handled) {
            i = close + 1;
        } else {
            // Only the bracket becomes text and the scan resumes right after it, since the failed
            // tag may hold a real one. In 1 < 2 followed by a bold tag, the first bracket pairs
            // with the end of the bold tag, yet the bold tag is still found.
            current += '<';
            ++i;
        }
    }
    flush();
    return runs;
}

// Line-break tags come out as newlines and malformed tags remain. The base size of 1 has no effect
// on the text.
std::string RichText::Strip(const std::string& text) {
    std::string out;
    for (const TextRun& r : Parse(text, 1, true))
        out += r.text;
    return out;
}

}  // namespace engine
