#pragma once
// The compact JSON text of described objects, written straight from their field lists without
// building a document. The text is byte for byte what dumping the document of JsonArchive.h gives:
// the same members in the same order, the same number forms and the same string escapes.

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "model/codec/JsonArchive.h"

namespace model {

class BaseCard;

namespace json_archive {

// Appends the text as a JSON string, escaped as the document writer escapes it (invalid UTF-8 becomes
// U+FFFD).
void AppendString(std::string& out, std::string_view text);
// Appends a double as the document writer prints it ("null" when not finite).
void AppendDouble(std::string& out, double value);
// Appends a card as the object of its kind.
void AppendCard(std::string& out, const BaseCard& card);

template <class T>
void AppendValue(std::string& out, const T& value);

// Lists of integers or enumerations (not flags).
template <class T>
struct IsIntegerList : std::false_type {};
template <class E, class A>
struct IsIntegerList<std::vector<E, A>>
    : std::bool_constant<(std::is_integral_v<E> || std::is_enum_v<E>)&&!std::is_same_v<E, bool>> {};
template <class T>
inline constexpr bool kIsIntegerList = IsIntegerList<T>::value;

struct MemberAppender {
    std::string& out;
    bool first = true;
    template <class F>
    void operator()(const char* name, F& field, Persist persist) {
        if constexpr (codec_traits::kEncodable<F>) {
            if (persist != Persist::Saved)
                return;
            // Field names are plain identifiers: nothing in them needs escaping.
            out += first ? "\"" : ",\"";
            first = false;
            out += name;
            out += "\":";
            AppendValue(out, field);
        }
    }
};

template <class T>
void AppendObject(std::string& out, T& object) {
    out += '{';
    MemberAppender members{out};
    object.Describe(members);
    out += '}';
}

template <class T>
void AppendValue(std::string& out, const T& value) {
    using namespace codec_traits;
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        AppendValue(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        char buffer[24];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
        out.append(buffer, end);
    } else if constexpr (std::is_same_v<T, float>) {
        AppendDouble(out, FloatToDouble(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        AppendDouble(out, static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendString(out, value);
    } else if constexpr (kIsIntegerList<T>) {
        // Numbers gathered in a local buffer and appended in runs.
        char buffer[256];
        char* at = buffer;
        *at++ = '[';
        for (size_t i = 0; i < value.size(); ++i) {
            if (at > buffer + sizeof buffer - 24) {
                out.append(buffer, at);
                at = buffer;
            }
            if (i != 0)
                *at++ = ',';
            if constexpr (std::is_enum_v<typename T::value_type>)
                at = std::to_chars(at, buffer + sizeof buffer,
                                   static_cast<std::underlying_type_t<typename T::value_type>>(value[i]))
                         .ptr;
            else
                at = std::to_chars(at, buffer + sizeof buffer, value[i]).ptr;
        }
        *at++ = ']';
        out.append(buffer, at);
    } else if constexpr (IsVector<T>::value) {
        out += '[';
        for (size_t i = 0; i < value.size(); ++i) {
            if (i != 0)
                out += ',';
            const typename T::value_type& item = value[i];
            AppendValue(out, item);
        }
        out += ']';
    } else if constexpr (IsMap<T>::value) {
        out += '[';
        bool first = true;
        for (const auto& [k, v] : value) {
            if (!first)
                out += ',';
            first = false;
            out += '[';
            AppendValue(out, k);
            out += ',';
            AppendValue(out, v);
            out += ']';
        }
        out += ']';
    } else if constexpr (IsShared<T>::value) {
        if (!value)
            out += "null";
        else if constexpr (std::is_same_v<typename T::element_type, BaseCard>)
            AppendCard(out, *value);
        else
            AppendObject(out, const_cast<std::remove_const_t<typename T::element_type>&>(*value));
    } else if constexpr (IsDescribedV<T>) {
        AppendObject(out, const_cast<T&>(value));
    } else {
        static_assert(kAlwaysFalse<T>, "type cannot be written");
    }
}

// The document form of the wrapper {"Items":[...]}, compact (indent -1) or indented: the reference
// that the streaming writer matches, and the writer of the indented form.
template <class T>
std::string DumpWrapperDocument(const std::vector<T>& items, int indent) {
    Json wrapper = Json::object();
    wrapper["Items"] = ToValue(items);
    return wrapper.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// The compact wrapper {"Items":[...]} written straight from the items.
template <class T>
std::string WriteWrapper(const std::vector<T>& items) {
    std::string out = "{\"Items\":";
    AppendValue(out, items);
    out += '}';
    return out;
}

}  // namespace json_archive
}  // namespace model
