#pragma once
// Name <-> value tables for the enums the data files write by member name.

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace model {

// The written name of a value in a table of (name, value) pairs; "" when the value has none.
template <class E, size_t N>
constexpr const char* NameIn(const std::pair<const char*, E> (&table)[N], E value) {
    for (const auto& entry : table) {
        if (entry.second == value)
            return entry.first;
    }
    return "";
}

// The value written as name in a table of (name, value) pairs; nothing for an unknown name.
template <class E, size_t N>
constexpr std::optional<E> ValueIn(const std::pair<const char*, E> (&table)[N], std::string_view name) {
    for (const auto& entry : table) {
        if (name == entry.first)
            return entry.second;
    }
    return std::nullopt;
}

}  // namespace model
