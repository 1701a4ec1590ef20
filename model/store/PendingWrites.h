#pragma once
// The store writes a show's simulation makes (title holder keys, the earnings-doubling counter) are
// held here instead of going to the store at once. The after-show save commits them in the same store
// transaction as the shows, the cards and the cash, so a quit at any moment leaves the saved game
// wholly before or wholly after the show. Reads of a staged key see the staged value. The player state
// owns one; the show run stages into it.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace model {

class KeyValueStore;

class PendingWrites {
  public:
    // Stages an integer write (replaces an earlier staged value of the key, keeping its place).
    void StageInt(const std::string& key, int32_t value);
    // The staged value of key, else the store's (defaultValue without a store).
    int32_t ReadInt(KeyValueStore* store, const std::string& key, int32_t defaultValue) const;
    // Writes every staged value to the store inside one transaction (joining an open one) and clears
    // them; false (and kept staged) when the store refused a write.
    bool Commit(KeyValueStore& store);
    // Commit to a store that may be missing; true when there was nothing to write or no store.
    bool CommitTo(KeyValueStore* store);
    // Forgets the staged writes (a new game, tests).
    void Discard() { entries.clear(); }
    // Anything staged.
    bool Any() const { return !entries.empty(); }
    // The staged writes, in staging order.
    const std::vector<std::pair<std::string, int32_t>>& Staged() const { return entries; }

  private:
    std::vector<std::pair<std::string, int32_t>> entries;
};

}  // namespace model
