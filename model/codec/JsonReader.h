#pragma once
// A direct reader of the compact JSON text that the writer makes: members in field order, every saved
// field present, no spaces. It fills the objects as it goes, without a document. Any other text (an
// older layout, missing or extra members, spaces, a value of an unexpected type, invalid JSON) makes
// it give up, and the caller reads that text with the lenient document reader instead; so whatever
// this reader accepts, it reads exactly as the document reader would.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/codec/JsonWriter.h"

namespace model::json_archive {

// A cursor over the text; every read answers false once the text left the expected form.
class FastReader {
  public:
    FastReader(std::string_view text, size_t maxDepth)
        : at(text.data()), end(text.data() + text.size()), maxDepth(maxDepth) {}

    bool AtEnd() const { return at == end; }
    // Consumes c when it is the next character.
    bool Take(char c) {
        if (at == end || *at != c)
            return false;
        ++at;
        return true;
    }
    bool Peek(char c) const { return at != end && *at == c; }
    // Consumes the exact characters.
    bool Literal(std::string_view s) {
        if (static_cast<size_t>(end - at) < s.size() || std::memcmp(at, s.data(), s.size()) != 0)
            return false;
        at += s.size();
        return true;
    }
    // Consumes "name": with a plain name.
    bool Key(const char* name);
    // Opens an array or object, within the nesting limit.
    bool Open(char c) {
        if (depth >= maxDepth || !Take(c))
            return false;
        ++depth;
        return true;
    }
    bool Close(char c) {
        if (!Take(c))
            return false;
        --depth;
        return true;
    }

    // A JSON integer (no fraction or exponent) that fits in 64 bits.
    bool Integer(int64_t& value);
    // A JSON number with a fraction or an exponent, as the nearest double.
    bool Fraction(double& value);
    bool Bool(bool& value);
    // A JSON string of valid UTF-8 with its escapes resolved; escaped surrogates are left to the
    // document reader.
    bool String(std::string& value);

  private:
    const char* at;
    const char* end;
    size_t depth = 0;
    size_t maxDepth;
};

template <class T>
bool ReadFast(FastReader& r, T& value);

struct MemberFastReader {
    FastReader& r;
    bool ok = true;
    bool first = true;
    template <class F>
    void operator()(const char* name, F& field, Persist persist) {
        if constexpr (codec_traits::kEncodable<F>) {
            if (!ok || persist != Persist::Saved)
                return;
            ok = (first || r.Take(',')) && r.Key(name) && ReadFast(r, field);
            first = false;
        }
    }
};

template <class T>
bool ReadFastObject(FastReader& r, T& object) {
    if (!r.Open('{'))
        return false;
    MemberFastReader members{r};
    object.Describe(members);
    return members.ok && r.Close('}');
}

template <class T>
bool ReadFast(FastReader& r, T& value) {
    using namespace codec_traits;
    if constexpr (std::is_same_v<T, bool>) {
        return r.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadFast(r, raw))
            return false;
        value = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        int64_t v = 0;
        if (!r.Integer(v))
            return false;
        if constexpr (sizeof(T) < sizeof(int64_t) || std::is_signed_v<T>) {
            if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                v > static_cast<int64_t>(std::numeric_limits<T>::max()))
                return false;
        } else if (v < 0) {
            return false;
        }
        value = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (r.Literal("null"))
            return true;  // how a number that is not finite is written; the field keeps its value
        double d = 0;
        if (!r.Fraction(d))
            return false;
        if constexpr (std::is_same_v<T, float>) {
            if (!(d >= -std::numeric_limits<float>::max() && d <= std::numeric_limits<float>::max()))
                return false;
        }
        value = static_cast<T>(d);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return r.String(value);
    } else if constexpr (IsVector<T>::value) {
        if (!r.Open('['))
            return false;
        T items;
        if (!r.Peek(']')) {
            do {
                typename T::value_type item{};
                if (!ReadFast(r, item))
                    return false;
                items.push_back(std::move(item));
            } while (r.Take(','));
        }
        if (!r.Close(']'))
            return false;
        value = std::move(items);
        return true;
    } else if constexpr (IsShared<T>::value) {
        using E = typename T::element_type;
        if constexpr (std::is_same_v<E, BaseCard>) {
            return false;  // cards are read by their kind member: the document reader does that
        } else {
            if (r.Literal("null")) {
                value.reset();
                return true;
            }
            auto object = std::make_shared<E>();
            if (!ReadFastObject(r, *object))
                return false;
            value = std::move(object);
            return true;
        }
    } else if constexpr (IsDescribedV<T>) {
        return ReadFastObject(r, value);
    } else {
        return false;  // maps and anything else: the document reader
    }
}

// The items of {"Items":[...]} in the writer's exact form; nothing when the text is in any other form.
template <class T>
std::optional<std::vector<T>> ReadWrapperFast(std::string_view text, size_t maxDepth) {
    FastReader r(text, maxDepth);
    std::vector<T> items;
    if (!r.Open('{') || !r.Key("Items") || !ReadFast(r, items) || !r.Close('}') || !r.AtEnd())
        return std::nullopt;
    return items;
}

// The items of {"Items":[...]} through the lenient document reader: an object without Items (or with
// null) answers an empty array; nothing for a text that is not a JSON object, whose Items is not an
// array, or that nests deeper than maxDepth. May throw (memory).
template <class T>
std::optional<std::vector<T>> ReadWrapperDocument(const std::string& text, size_t maxDepth) {
    if (!NestingWithin(text, maxDepth))
        return std::nullopt;
    auto parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        return std::nullopt;
    std::vector<T> items;
    auto it = parsed.find("Items");
    if (it == parsed.end() || it->is_null())
        return items;
    if (!it->is_array())
        return std::nullopt;
    FromValue(*it, items);
    return items;
}

}  // namespace model::json_archive
