#pragma once
// The content key of a described object: every saved field's exact value (the fields the JSON text
// is made of), packed as bytes with counts before texts and lists so that two different contents
// never give the same key. Two objects with equal keys write the same JSON text. The key only lives
// in memory; it is not a stored format.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "model/codec/JsonWriter.h"

namespace model {

class BaseCard;

namespace content_key {

template <class T>
void Append(std::string& key, const T& value);

// Appends the kind of the card and its fields.
void AppendCard(std::string& key, const BaseCard& card);

template <class T>
void AppendRaw(std::string& key, const T& value) {
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    key.append(raw, sizeof(T));
}

struct FieldAppender {
    std::string& key;
    template <class F>
    void operator()(const char*, F& field, Persist persist) {
        if constexpr (codec_traits::kEncodable<F>) {
            if (persist == Persist::Saved)
                Append(key, field);
        }
    }
};

template <class T>
void AppendObject(std::string& key, T& object) {
    FieldAppender fields{key};
    object.Describe(fields);
}

template <class T>
void Append(std::string& key, const T& value) {
    using namespace codec_traits;
    if constexpr (std::is_same_v<T, bool>) {
        key += value ? '\1' : '\0';
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        AppendRaw(key, value);  // floats by their bits: any change of value changes the key
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendRaw(key, static_cast<uint64_t>(value.size()));
        key += value;
    } else if constexpr (IsVector<T>::value) {
        AppendRaw(key, static_cast<uint64_t>(value.size()));
        for (size_t i = 0; i < value.size(); ++i) {
            const typename T::value_type& item = value[i];
            Append(key, item);
        }
    } else if constexpr (IsMap<T>::value) {
        AppendRaw(key, static_cast<uint64_t>(value.size()));
        for (const auto& [k, v] : value) {
            Append(key, k);
            Append(key, v);
        }
    } else if constexpr (IsShared<T>::value) {
        if (!value) {
            key += '\0';
        } else {
            key += '\1';
            if constexpr (std::is_same_v<typename T::element_type, BaseCard>)
                AppendCard(key, *value);
            else
                AppendObject(key, const_cast<std::remove_const_t<typename T::element_type>&>(*value));
        }
    } else if constexpr (IsDescribedV<T>) {
        AppendObject(key, const_cast<T&>(value));
    } else {
        static_assert(kAlwaysFalse<T>, "type has no content key");
    }
}

}  // namespace content_key
}  // namespace model
