/*
 * Holds one process-wide store pointer, borrowed and never deleted here; null until set.
 */
#include "model/store/KeyValueStore.h"

namespace model {

namespace {
KeyValueStore* current = nullptr;
}

KeyValueStore* KeyValueStore::Current() {
    return current;
}

void KeyValueStore::SetCurrent(KeyValueStore* store) {
    current = store;
}

}  // namespace model
