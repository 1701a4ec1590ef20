#include "model/store/PendingWrites.h"

#include "model/store/KeyValueStore.h"
#include "model/store/Transaction.h"

namespace model {

namespace {

std::vector<std::pair<std::string, int32_t>>& Entries() {
    static std::vector<std::pair<std::string, int32_t>> entries;
    return entries;
}

}  // namespace

void PendingWrites::StageInt(const std::string& key, int32_t value) {
    for (auto& entry : Entries()) {
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    Entries().emplace_back(key, value);
}

int32_t PendingWrites::ReadInt(KeyValueStore* store, const std::string& key, int32_t defaultValue) {
    for (const auto& entry : Entries()) {
        if (entry.first == key)
            return entry.second;
    }
    return store != nullptr ? store->GetInt(key, defaultValue) : defaultValue;
}

bool PendingWrites::Commit(KeyValueStore& store) {
    if (Entries().empty())
        return true;
    bool ok = true;
    {
        Transaction tx(store);
        for (const auto& [key, value] : Entries())
            ok = store.SetInt(key, value) && ok;
        if (!ok)
            tx.Rollback();
        else
            ok = tx.Commit();
    }
    if (ok)
        Entries().clear();
    return ok;
}

bool PendingWrites::CommitTo(KeyValueStore* store) {
    return store == nullptr || Commit(*store);
}

void PendingWrites::Discard() {
    Entries().clear();
}

bool PendingWrites::Any() {
    return !Entries().empty();
}

const std::vector<std::pair<std::string, int32_t>>& PendingWrites::Staged() {
    return Entries();
}

}  // namespace model
