#pragma once
// The JSON form of described objects: one member per saved field, named as the field and in field
// order; numbers in decimal (floats always with a point), flags as true/false, enumerations as their
// integer values, texts as strings, lists as arrays, maps as arrays of [key, value] pairs, absent
// references as null. Reading is lenient like the writer's counterpart must be: a member that is
// missing or of the wrong JSON type leaves its field at its default, unknown members are ignored.

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "model/codec/Traits.h"

namespace model {

class BaseCard;

namespace json_archive {

using Json = nlohmann::ordered_json;

template <class T>
Json ToValue(const T& value);
template <class T>
void FromValue(const Json& j, T& value);

// The polymorphic card hook: the fields of the card's kind; read back by its "cardType" member.
Json CardToValue(const BaseCard& card);
std::shared_ptr<BaseCard> CardFromValue(const Json& j);

// A float as the shortest decimal that reads back to it.
double FloatToDouble(float f);

struct MemberWriter {
    // The object's members as a plain list: field names are unique, so no lookup per member.
    Json::object_t& members;
    template <class F>
    void operator()(const char* name, F& field, Persist persist) {
        if constexpr (codec_traits::kEncodable<F>) {
            if (persist == Persist::Saved) {
                using List = typename Json::object_t::Container;
                static_cast<List&>(members).emplace_back(name, ToValue(field));
            }
        }
    }
};

struct MemberReader {
    const Json& object;
    // Members are normally in field order; the next one is tried before a search.
    Json::const_iterator next = object.begin();
    template <class F>
    void operator()(const char* name, F& field, Persist persist) {
        if constexpr (codec_traits::kEncodable<F>) {
            if (persist != Persist::Saved)
                return;
            auto it = next != object.end() && next.key() == name ? next : object.find(name);
            if (it == object.end())
                return;
            next = std::next(it);
            FromValue(*it, field);
        }
    }
};

template <class T>
Json ObjectToValue(T& object) {
    Json j = Json::object();
    MemberWriter members{j.get_ref<Json::object_t&>()};
    object.Describe(members);
    return j;
}

template <class T>
void ObjectFromValue(const Json& j, T& object) {
    if (!j.is_object())
        return;
    MemberReader members{j};
    object.Describe(members);
}

template <class T>
Json ToValue(const T& value) {
    using namespace codec_traits;
    if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_integral_v<T>) {
        return value;
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatToDouble(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<double>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (IsVector<T>::value) {
        Json a = Json::array();
        for (size_t i = 0; i < value.size(); ++i) {
            const typename T::value_type& item = value[i];
            a.push_back(ToValue(item));
        }
        return a;
    } else if constexpr (IsMap<T>::value) {
        Json a = Json::array();
        for (const auto& [k, v] : value)
            a.push_back(Json::array({ToValue(k), ToValue(v)}));
        return a;
    } else if constexpr (IsShared<T>::value) {
        if (!value)
            return nullptr;
        if constexpr (std::is_same_v<typename T::element_type, BaseCard>)
            return CardToValue(*value);
        else
            return ObjectToValue(const_cast<std::remove_const_t<typename T::element_type>&>(*value));
    } else if constexpr (IsDescribedV<T>) {
        return ObjectToValue(const_cast<T&>(value));
    } else {
        static_assert(kAlwaysFalse<T>, "type cannot be written");
    }
}

// Reads an integer of type I from a JSON integer within its range; false otherwise.
template <class I>
bool ReadInteger(const Json& j, I& out) {
    if (j.is_number_unsigned()) {
        uint64_t v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<I>::max()))
            return false;
        out = static_cast<I>(v);
        return true;
    }
    if (j.is_number_integer()) {
        int64_t v = j.get<int64_t>();
        if constexpr (std::is_signed_v<I>) {
            if (v < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
                v > static_cast<int64_t>(std::numeric_limits<I>::max()))
                return false;
        } else {
            if (v < 0 || static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<I>::max()))
                return false;
        }
        out = static_cast<I>(v);
        return true;
    }
    return false;
}

template <class T>
void FromValue(const Json& j, T& value) {
    using namespace codec_traits;
    if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean())
            value = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (ReadInteger(j, raw))
            value = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(j, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (j.is_number()) {
            double d = j.get<double>();
            if constexpr (std::is_same_v<T, float>) {
                if (d >= -std::numeric_limits<float>::max() && d <= std::numeric_limits<float>::max())
                    value = static_cast<float>(d);
            } else {
                value = static_cast<T>(d);
            }
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_string())
            value = j.get<std::string>();
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array())
            return;
        T items;
        items.reserve(j.size());
        for (const Json& e : j) {
            typename T::value_type item{};
            FromValue(e, item);
            items.push_back(std::move(item));
        }
        value = std::move(items);
    } else if constexpr (IsMap<T>::value) {
        if (!j.is_array())
            return;
        T items;
        for (const Json& e : j) {
            if (!e.is_array() || e.size() != 2)
                continue;
            typename T::key_type k{};
            typename T::mapped_type v{};
            FromValue(e[0], k);
            FromValue(e[1], v);
            items[std::move(k)] = std::move(v);
        }
        value = std::move(items);
    } else if constexpr (IsShared<T>::value) {
        using E = typename T::element_type;
        if (!j.is_object()) {
            value.reset();
            return;
        }
        if constexpr (std::is_same_v<E, BaseCard>) {
            value = CardFromValue(j);
        } else {
            auto object = std::make_shared<E>();
            ObjectFromValue(j, *object);
            value = std::move(object);
        }
    } else if constexpr (IsDescribedV<T>) {
        ObjectFromValue(j, value);
    } else {
        static_assert(kAlwaysFalse<T>, "type cannot be read");
    }
}

// True when the text nests arrays and objects no deeper than maxDepth (outside strings).
bool NestingWithin(const std::string& text, size_t maxDepth);

}  // namespace json_archive
}  // namespace model
