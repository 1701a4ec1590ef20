#pragma once
// A dictionary that keeps insertion order: the catalogue's file order is visible to the player.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace model {

// Entries of shared objects in insertion order, with an index by key.
template <class K, class T>
class OrderedDictionary {
  public:
    using Ptr = std::shared_ptr<T>;
    using Entry = std::pair<K, Ptr>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // Adds value under key at the end; false (nothing changed) when key is already present.
    bool Add(const K& key, Ptr value) {
        if (index.count(key) != 0)
            return false;
        index.emplace(key, entries.size());
        entries.emplace_back(key, std::move(value));
        return true;
    }

    // Sets the value under key, appending a new key at the end.
    void Set(const K& key, Ptr value) {
        auto it = index.find(key);
        if (it == index.end()) {
            Add(key, std::move(value));
        } else {
            entries[it->second].second = std::move(value);
        }
    }

    // Appends every entry of other in its order; when any key of other is already present (or
    // repeated in other) nothing is added and that key is answered.
    std::optional<K> Merge(const OrderedDictionary& other) {
        for (const auto& [key, value] : other.entries) {
            if (index.count(key) != 0)
                return key;
        }
        for (const auto& [key, value] : other.entries)
            Add(key, value);
        return std::nullopt;
    }

    // Removes key; false when absent. Later entries keep their order.
    bool Remove(const K& key) {
        auto it = index.find(key);
        if (it == index.end())
            return false;
        size_t at = it->second;
        index.erase(it);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
        for (size_t i = at; i < entries.size(); ++i)
            index[entries[i].first] = i;
        return true;
    }

    // The value under key, or nullptr.
    Ptr Get(const K& key) const {
        auto it = index.find(key);
        return it == index.end() ? nullptr : entries[it->second].second;
    }

    bool Contains(const K& key) const { return index.count(key) != 0; }
    size_t Size() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }
    void Clear() {
        entries.clear();
        index.clear();
    }

    // The entry at a position in insertion order (position must be below Size()).
    const Entry& At(size_t position) const { return entries.at(position); }
    // Position of key in insertion order, or nothing.
    std::optional<size_t> IndexOf(const K& key) const {
        auto it = index.find(key);
        if (it == index.end())
            return std::nullopt;
        return it->second;
    }

    // Keys in insertion order.
    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(entries.size());
        for (const auto& entry : entries)
            keys.push_back(entry.first);
        return keys;
    }
    // Values in insertion order.
    std::vector<Ptr> Values() const {
        std::vector<Ptr> values;
        values.reserve(entries.size());
        for (const auto& entry : entries)
            values.push_back(entry.second);
        return values;
    }

    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

    void Reserve(size_t count) {
        entries.reserve(count);
        index.reserve(count);
    }

  private:
    std::vector<Entry> entries;
    std::unordered_map<K, size_t> index;
};

// A catalogue dictionary: card id -> card, in file order.
template <class T>
using CardDictionary = OrderedDictionary<int32_t, T>;

}  // namespace model
