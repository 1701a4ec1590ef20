/*
 * Counts nested scopes on the store itself, so the outermost one begins and ends the group while
 * groupDoomed carries an inner rollback out to it.
 */
#include "model/store/Transaction.h"

#include "model/store/KeyValueStore.h"

namespace model {

Transaction::Transaction(KeyValueStore& s) : store(s) {
    if (store.openScopes == 0) {
        store.groupDoomed = false;
        active = store.BeginGroup();
    } else {
        active = true;
    }
    // A failed start leaves no group: later scopes try again.
    if (active)
        ++store.openScopes;
}

Transaction::~Transaction() {
    // Comparing counts lets a scope opened while an exception is already unwinding still commit
    // when it ends normally.
    if (open)
        Finish(std::uncaught_exceptions() <= exceptionsAtStart);
}

bool Transaction::Commit() {
    if (open)
        Finish(true);
    return committed;
}

void Transaction::Rollback() {
    if (open)
        Finish(false);
}

void Transaction::Finish(bool commit) {
    open = false;
    if (!active) {
        committed = false;
        return;
    }
    if (!commit)
        store.groupDoomed = true;
    // For an inner scope, true is provisional: the outermost one may still roll back or fail to
    // commit.
    if (--store.openScopes > 0) {
        committed = !store.groupDoomed;
        return;
    }
    if (store.groupDoomed) {
        store.RollbackGroup();
        committed = false;
    } else {
        committed = store.CommitGroup();
        if (!committed)
            store.RollbackGroup();
    }
    store.groupDoomed = false;
}

}  // namespace model
