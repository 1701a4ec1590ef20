#pragma once
// Our binary form of saved object graphs.
//
// Layout (little-endian): "RSBF", u16 format version, the shape of the top-level type (u32 length and
// text), then the value. Numbers are fixed-width, flags one byte, texts and lists a u32 count and
// their items, maps a u32 count and key/value pairs, shared pointers a presence byte (cards also a
// kind byte) and the object. An object is a u32 field count, then per saved field its name (u8
// length and text), a u32 payload length and the payload; fields the reader does not know are
// skipped and fields the text lacks keep their defaults, so objects may gain fields between versions.
//
// Every count and length is checked against the bytes that remain, so damaged or hostile input
// fails without allocating beyond its own size.

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/codec/Traits.h"

namespace model {

class BaseCard;

namespace binary {

inline constexpr uint16_t kFormatVersion = 1;
inline constexpr char kMagic[4] = {'R', 'S', 'B', 'F'};

// A growing byte buffer with little-endian primitives.
class Writer {
  public:
    void U8(uint8_t v) { bytes.push_back(v); }
    void U16(uint16_t v) { Fixed(v); }
    void U32(uint32_t v) { Fixed(v); }
    void Raw(const void* data, size_t size);
    void Text(std::string_view text);
    // Room for a u32 filled in later by Patch32.
    size_t Hole32();
    void Patch32(size_t at, uint32_t value);

    template <class T>
    void Fixed(T v) {
        static_assert(std::is_trivially_copyable_v<T>);
        uint8_t raw[sizeof(T)];
        std::memcpy(raw, &v, sizeof(T));
        if constexpr (std::endian::native == std::endian::big)
            std::reverse(raw, raw + sizeof(T));
        bytes.insert(bytes.end(), raw, raw + sizeof(T));
    }

    std::vector<uint8_t> bytes;
    // Set when a saved field has a type the archive cannot write (a programming error).
    bool unsupported = false;
};

// A bounded cursor over input bytes; every read fails once any read has failed.
class Reader {
  public:
    explicit Reader(std::span<const uint8_t> data) : data(data) {}

    size_t Remaining() const { return failed ? 0 : data.size() - pos; }
    bool Ok() const { return !failed; }
    bool Fail() {
        failed = true;
        return false;
    }
    bool U8(uint8_t& v);
    bool U16(uint16_t& v) { return Fixed(v); }
    bool U32(uint32_t& v) { return Fixed(v); }
    // A count of items of at least minItemBytes each, no more than the remaining bytes can hold.
    bool Count(uint32_t& count, size_t minItemBytes);
    bool Text(std::string& out);
    bool Bytes(size_t size, std::span<const uint8_t>& out);

    template <class T>
    bool Fixed(T& v) {
        if (Remaining() < sizeof(T))
            return Fail();
        uint8_t raw[sizeof(T)];
        std::memcpy(raw, data.data() + pos, sizeof(T));
        if constexpr (std::endian::native == std::endian::big)
            std::reverse(raw, raw + sizeof(T));
        std::memcpy(&v, raw, sizeof(T));
        pos += sizeof(T);
        return true;
    }

  private:
    std::span<const uint8_t> data;
    size_t pos = 0;
    bool failed = false;
};

// The shape text of a type: what a reader must expect ("list<card>", "map<i32,list<i32>>", "obj").
template <class T>
std::string Shape() {
    using namespace codec_traits;
    if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_enum_v<T>)
        return "enum" + Shape<std::underlying_type_t<T>>();
    else if constexpr (std::is_integral_v<T>)
        return (std::is_signed_v<T> ? "i" : "u") + std::to_string(sizeof(T) * 8);
    else if constexpr (std::is_floating_point_v<T>)
        return "f" + std::to_string(sizeof(T) * 8);
    else if constexpr (std::is_same_v<T, std::string>)
        return "str";
    else if constexpr (IsVector<T>::value)
        return "list<" + Shape<typename T::value_type>() + ">";
    else if constexpr (IsMap<T>::value)
        return "map<" + Shape<typename T::key_type>() + "," + Shape<typename T::mapped_type>() + ">";
    else if constexpr (IsShared<T>::value) {
        if constexpr (std::is_same_v<typename T::element_type, BaseCard>)
            return "card";
        else
            return "ref<" + Shape<typename T::element_type>() + ">";
    } else
        return "obj";
}

template <class T>
void WriteValue(Writer& w, const T& value);
template <class T>
bool ReadValue(Reader& r, T& value);

// The polymorphic card hook: a kind byte, then the fields of that kind.
void WriteCard(Writer& w, const BaseCard& card);
bool ReadCard(Reader& r, std::shared_ptr<BaseCard>& out);

// The smallest encoding of a T, for bounding counts.
template <class T>
constexpr size_t MinBytes() {
    using namespace codec_traits;
    if constexpr (std::is_arithmetic_v<T>)
        return sizeof(T);
    else if constexpr (std::is_enum_v<T>)
        return sizeof(std::underlying_type_t<T>);
    else if constexpr (IsShared<T>::value)
        return 1;
    else
        return 4;  // texts, lists, maps and objects start with a u32
}

struct FieldWriter {
    Writer& w;
    template <class F>
    void operator()(const char* name, F& field, Persist persist) {
        if (persist != Persist::Saved)
            return;
        if constexpr (codec_traits::kEncodable<F>) {
            size_t len = std::strlen(name);
            assert(len < 256);
            w.U8(static_cast<uint8_t>(len));
            w.Raw(name, len);
            size_t hole = w.Hole32();
            size_t start = w.bytes.size();
            WriteValue(w, field);
            w.Patch32(hole, static_cast<uint32_t>(w.bytes.size() - start));
            ++count;
        } else {
            w.unsupported = true;
            assert(!"saved field of a type the archive cannot write");
        }
    }
    uint32_t count = 0;
};

struct FieldEntry {
    std::string_view name;
    std::span<const uint8_t> payload;
};

struct FieldReader {
    std::vector<FieldEntry>& entries;
    bool ok = true;
    size_t cursor = 0;
    template <class F>
    void operator()(const char* name, F& field, Persist persist) {
        if (!ok || persist != Persist::Saved)
            return;
        if constexpr (codec_traits::kEncodable<F>) {
            const FieldEntry* found = nullptr;
            // Fields are normally in Describe order; fall back to a search.
            if (cursor < entries.size() && entries[cursor].name == name) {
                found = &entries[cursor++];
            } else {
                for (const FieldEntry& e : entries)
                    if (e.name == name)
                        found = &e;
            }
            if (!found)
                return;
            Reader sub(found->payload);
            if (!ReadValue(sub, field) || sub.Remaining() != 0)
                ok = false;
        }
    }
};

template <class T>
void WriteObject(Writer& w, T& object) {
    size_t hole = w.Hole32();
    FieldWriter fields{w};
    object.Describe(fields);
    w.Patch32(hole, fields.count);
}

template <class T>
bool ReadObject(Reader& r, T& object) {
    uint32_t count = 0;
    if (!r.Count(count, 5))
        return false;
    std::vector<FieldEntry> entries;
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t len = 0;
        std::span<const uint8_t> name, payload;
        uint32_t size = 0;
        if (!r.U8(len) || !r.Bytes(len, name) || !r.U32(size) || !r.Bytes(size, payload))
            return false;
        for (const FieldEntry& e : entries)
            if (e.name.size() == len && std::memcmp(e.name.data(), name.data(), len) == 0)
                return r.Fail();
        entries.push_back({std::string_view(reinterpret_cast<const char*>(name.data()), len), payload});
    }
    FieldReader fields{entries};
    object.Describe(fields);
    return fields.ok || r.Fail();
}

template <class T>
void WriteValue(Writer& w, const T& value) {
    using namespace codec_traits;
    if constexpr (std::is_same_v<T, bool>) {
        w.U8(value ? 1 : 0);
    } else if constexpr (std::is_enum_v<T>) {
        w.Fixed(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        w.Fixed(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        w.Text(value);
    } else if constexpr (IsVector<T>::value) {
        w.U32(static_cast<uint32_t>(value.size()));
        for (size_t i = 0; i < value.size(); ++i) {
            const typename T::value_type& item = value[i];
            WriteValue(w, item);
        }
    } else if constexpr (IsMap<T>::value) {
        w.U32(static_cast<uint32_t>(value.size()));
        for (const auto& [k, v] : value) {
            WriteValue(w, k);
            WriteValue(w, v);
        }
    } else if constexpr (IsShared<T>::value) {
        if (!value) {
            w.U8(0);
            return;
        }
        w.U8(1);
        if constexpr (std::is_same_v<typename T::element_type, BaseCard>)
            WriteCard(w, *value);
        else
            WriteObject(w, const_cast<std::remove_const_t<typename T::element_type>&>(*value));
    } else if constexpr (IsDescribedV<T>) {
        WriteObject(w, const_cast<T&>(value));
    } else {
        static_assert(kAlwaysFalse<T>, "type cannot be written");
    }
}

template <class T>
bool ReadValue(Reader& r, T& value) {
    using namespace codec_traits;
    if constexpr (std::is_same_v<T, bool>) {
        uint8_t b = 0;
        if (!r.U8(b))
            return false;
        if (b > 1)
            return r.Fail();
        value = b == 1;
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!r.Fixed(raw))
            return false;
        value = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return r.Fixed(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return r.Text(value);
    } else if constexpr (IsVector<T>::value) {
        uint32_t count = 0;
        if (!r.Count(count, MinBytes<typename T::value_type>()))
            return false;
        value.clear();
        value.reserve(std::min<uint32_t>(count, 4096));  // grows with what actually decodes
        for (uint32_t i = 0; i < count; ++i) {
            typename T::value_type item{};
            if (!ReadValue(r, item))
                return false;
            value.push_back(std::move(item));
        }
        return true;
    } else if constexpr (IsMap<T>::value) {
        uint32_t count = 0;
        if (!r.Count(count, MinBytes<typename T::key_type>() + MinBytes<typename T::mapped_type>()))
            return false;
        value.clear();
        for (uint32_t i = 0; i < count; ++i) {
            typename T::key_type k{};
            typename T::mapped_type v{};
            if (!ReadValue(r, k) || !ReadValue(r, v))
                return false;
            if (!value.emplace(std::move(k), std::move(v)).second)
                return r.Fail();
        }
        return true;
    } else if constexpr (IsShared<T>::value) {
        uint8_t present = 0;
        if (!r.U8(present))
            return false;
        if (present > 1)
            return r.Fail();
        if (present == 0) {
            value.reset();
            return true;
        }
        using E = typename T::element_type;
        if constexpr (std::is_same_v<E, BaseCard>) {
            return ReadCard(r, value);
        } else {
            auto object = std::make_shared<E>();
            if (!ReadObject(r, *object))
                return false;
            value = std::move(object);
            return true;
        }
    } else if constexpr (IsDescribedV<T>) {
        return ReadObject(r, value);
    } else {
        static_assert(kAlwaysFalse<T>, "type cannot be read");
    }
}

// The header and value of a whole graph, without the trailing zeros.
template <class T>
std::vector<uint8_t> Encode(const T& value) {
    Writer w;
    w.Raw(kMagic, sizeof kMagic);
    w.U16(kFormatVersion);
    w.Text(Shape<T>());
    WriteValue(w, value);
    return std::move(w.bytes);
}

// Checks the header of a graph of type T; false for another shape or an unknown version.
bool ReadHeader(Reader& r, const std::string& shape);
// True when every byte after the graph is zero (the buffer's spare room).
bool OnlyZerosLeft(Reader& r);

template <class T>
std::optional<T> Decode(std::span<const uint8_t> bytes) {
    Reader r(bytes);
    if (!ReadHeader(r, Shape<T>()))
        return std::nullopt;
    T value{};
    if (!ReadValue(r, value) || !OnlyZerosLeft(r))
        return std::nullopt;
    return value;
}

}  // namespace binary
}  // namespace model
