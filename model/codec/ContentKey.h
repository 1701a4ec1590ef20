#pragma once
// The content key of a described object: every saved field's exact value (the fields the JSON text
// is made of), packed as bytes with counts before texts and lists so that two different contents
// never give the same key. Two objects with equal keys write the same JSON text. The key only lives
// in memory; it is not a stored format.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "model/codec/JsonWriter.h"

namespace model {

class BaseCard;

namespace content_key {

// The bytes of a key as they are appended; grows by doubling, written through raw copies.
class KeyBuffer {
  public:
    void Clear() { used = 0; }
    void Put(const void* data, size_t n) {
        if (n == 0)
            return;  // an empty list's data may be null
        if (bytes.size() - used < n)
            Grow(n);
        std::memcpy(bytes.data() + used, data, n);
        used += n;
    }
    template <class T>
    void PutRaw(const T& value) {
        Put(&value, sizeof(T));
    }
    void PutByte(char c) { Put(&c, 1); }
    std::string_view View() const { return {bytes.data(), used}; }

  private:
    void Grow(size_t n) { bytes.resize(std::max(bytes.size() * 2, used + n + 256)); }

    std::string bytes;
    size_t used = 0;
};

template <class T>
void Append(KeyBuffer& key, const T& value);

// Appends the kind of the card and its fields.
void AppendCard(KeyBuffer& key, const BaseCard& card);

struct FieldAppender {
    KeyBuffer& key;
    template <class F>
    void operator()(const char*, F& field, Persist persist) {
        if constexpr (codec_traits::kEncodable<F>) {
            if (persist == Persist::Saved)
                Append(key, field);
        }
    }
};

template <class T>
void AppendObject(KeyBuffer& key, T& object) {
    FieldAppender fields{key};
    object.Describe(fields);
}

template <class T>
void Append(KeyBuffer& key, const T& value) {
    using namespace codec_traits;
    if constexpr (std::is_same_v<T, bool>) {
        key.PutByte(value ? '\1' : '\0');
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        key.PutRaw(value);  // floats by their bits: any change of value changes the key
    } else if constexpr (std::is_same_v<T, std::string>) {
        key.PutRaw(static_cast<uint64_t>(value.size()));
        key.Put(value.data(), value.size());
    } else if constexpr (IsVector<T>::value) {
        using E = typename T::value_type;
        key.PutRaw(static_cast<uint64_t>(value.size()));
        if constexpr (std::is_same_v<E, bool>) {
            // Eight flags a byte.
            for (size_t i = 0; i < value.size(); i += 8) {
                unsigned char packed = 0;
                for (size_t b = 0; b < 8 && i + b < value.size(); ++b)
                    packed = static_cast<unsigned char>(packed | (value[i + b] ? 1u << b : 0u));
                key.PutByte(static_cast<char>(packed));
            }
        } else if constexpr (std::is_arithmetic_v<E> || std::is_enum_v<E>) {
            key.Put(value.data(), value.size() * sizeof(E));
        } else {
            for (size_t i = 0; i < value.size(); ++i) {
                const E& item = value[i];
                Append(key, item);
            }
        }
    } else if constexpr (IsMap<T>::value) {
        key.PutRaw(static_cast<uint64_t>(value.size()));
        for (const auto& [k, v] : value) {
            Append(key, k);
            Append(key, v);
        }
    } else if constexpr (IsShared<T>::value) {
        if (!value) {
            key.PutByte('\0');
        } else {
            key.PutByte('\1');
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
