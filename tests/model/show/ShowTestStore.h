/*
 * Holds a SQLite store in memory between Install and Uninstall; SetFlag dereferences it, so
 * Install has to come first.
 */
#pragma once
// A private in-memory store for one test.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/store/KeyValueStore.h"
#include "model/store/SqliteStore.h"

class ShowTestStore {
  public:
    void Install() {
        store = model::SqliteStore::Open(":memory:");
        ASSERT_NE(store, nullptr);
    }
    void Uninstall() { store.reset(); }
    void SetFlag(const std::string& key) { ASSERT_TRUE(store->SetBool(key, true)); }
    // Borrowed pointer, null outside that span; Uninstall leaves earlier copies dangling.
    model::KeyValueStore* Store() const { return store.get(); }

  private:
    std::unique_ptr<model::SqliteStore> store;
};
