/*
 * Keeps typed values in a map and refuses the writes a test picks, so code that saves through the
 * KeyValueStore interface can be run against a failing store. The typed getters and setters share
 * the templates Get and Set, and a refused write or delete ends in Refuse, which reports it and
 * marks an open group as doomed. The group hooks copy the map when a group begins and put that
 * copy back on rollback.
 */
#pragma once
// An in-memory store whose writes to chosen keys fail, to test what a refused write leaves behind.

#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "model/store/KeyValueStore.h"

namespace model::testing {

class FailingStore : public KeyValueStore {
  public:
    using Value = std::variant<int32_t, float, std::string, bool, std::vector<uint8_t>>;

    // Writes to these keys are refused.
    std::set<std::string> failingKeys;
    // Every write and delete is refused (a store gone read-only).
    bool readOnly = false;
    std::map<std::string, Value> values;

    int32_t GetInt(const std::string& key, int32_t d = 0) override { return Get(key, d); }
    float GetFloat(const std::string& key, float d = 0.0f) override { return Get(key, d); }
    std::string GetString(const std::string& key, const std::string& d = "") override { return Get(key, d); }
    bool GetBool(const std::string& key, bool d = false) override { return Get(key, d); }
    std::vector<uint8_t> GetBytes(const std::string& key, const std::vector<uint8_t>& d = {}) override {
        return Get(key, d);
    }
    bool SetInt(const std::string& key, int32_t v) override { return Set(key, v); }
    bool SetFloat(const std::string& key, float v) override { return Set(key, v); }
    bool SetString(const std::string& key, const std::string& v) override { return Set(key, v); }
    bool SetBool(const std::string& key, bool v) override { return Set(key, v); }
    bool SetBytes(const std::string& key, const std::vector<uint8_t>& v) override { return Set(key, v); }
    bool HasKey(const std::string& key) override { return values.count(key) != 0; }
    bool DeleteKey(const std::string& key) override {
        if (readOnly)
            return Refuse("delete: read-only");
        values.erase(key);
        return true;
    }
    bool DeleteAll() override {
        if (readOnly)
            return Refuse("delete: read-only");
        values.clear();
        return true;
    }

  protected:
    bool BeginGroup() override {
        // The whole map is copied, so a rollback also removes keys first written inside the group
        // and brings back deleted ones.
        snapshot = values;
        return true;
    }
    bool CommitGroup() override { return true; }
    void RollbackGroup() override { values = snapshot; }

  private:
    template <class T>
    T Get(const std::string& key, const T& fallback) {
        // A value stored under another type reads as missing: after SetInt("k", 5), GetString("k",
        // "x") gives "x".
        auto it = values.find(key);
        if (it == values.end() || !std::holds_alternative<T>(it->second))
            return fallback;
        return std::get<T>(it->second);
    }
    template <class T>
    bool Set(const std::string& key, const T& value) {
        // Checked before the map is touched, so a refused key keeps its earlier value. failingKeys
        // covers writes only: DeleteKey looks at readOnly alone.
        if (readOnly || failingKeys.count(key) != 0)
            return Refuse("write: " + key + " refused");
        values[key] = value;
        return true;
    }

    bool Refuse(const std::string& reason) {
        // A refused write inside a group rolls the group back, as the real store's does.
        if (openScopes > 0)
            groupDoomed = true;
        ReportFailure(reason);
        return false;
    }

    std::map<std::string, Value> snapshot;
};

}  // namespace model::testing
