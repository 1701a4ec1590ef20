#pragma once
// A private in-memory store installed as the game's store for one test.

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
        model::KeyValueStore::SetCurrent(store.get());
    }
    void Uninstall() {
        model::KeyValueStore::SetCurrent(nullptr);
        store.reset();
    }
    void SetFlag(const std::string& key) { ASSERT_TRUE(store->SetBool(key, true)); }

  private:
    std::unique_ptr<model::SqliteStore> store;
};
