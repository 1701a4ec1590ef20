/*
 * Collects integer writes in memory and later sends them to a store as one group. A linear search
 * keeps one entry per key, and reads look there before asking the store.
 */
#include "model/store/PendingWrites.h"

#include "model/store/KeyValueStore.h"
#include "model/store/Transaction.h"

namespace model {

void PendingWrites::StageInt(const std::string& key, int32_t value) {
    for (auto& entry : entries) {
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    entries.emplace_back(key, value);
}

int32_t PendingWrites::ReadInt(KeyValueStore* store, const std::string& key, int32_t defaultValue) const {
    for (const auto& entry : entries) {
        if (entry.first == key)
            return entry.second;
    }
    return store != nullptr ? store->GetInt(key, defaultValue) : defaultValue;
}

bool PendingWrites::Commit(KeyValueStore& store) {
    if (entries.empty())
        return true;
    bool ok = true;
    {
        Transaction tx(store);
        // SetInt stands before && so that the remaining keys are still tried after one fails.
        for (const auto& [key, value] : entries)
            ok = store.SetInt(key, value) && ok;
        if (!ok)
            tx.Rollback();
        else
            ok = tx.Commit();
    }
    // A failed commit keeps the entries, so a later call can retry them.
    if (ok)
        entries.clear();
    return ok;
}

bool PendingWrites::CommitTo(KeyValueStore* store) {
    return store == nullptr || Commit(*store);
}

}  // namespace model
