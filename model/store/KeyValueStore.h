#pragma once
// The saved game: a flat store of typed values under case-sensitive text keys.
//
// Every read names a default that answers for a missing key; a value stored under another type, or
// one that cannot be read back, counts as missing. Every write is durable when it returns, except
// inside a Transaction, whose writes become durable together when the outermost scope ends.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace model {

class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    // Typed reads: the stored value, or the default when missing or unreadable.
    virtual int32_t GetInt(const std::string& key, int32_t defaultValue = 0) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue = false) = 0;
    virtual std::vector<uint8_t> GetBytes(const std::string& key,
                                          const std::vector<uint8_t>& defaultValue = {}) = 0;

    // Typed writes; false when the value could not be stored (the store keeps its previous value).
    virtual bool SetInt(const std::string& key, int32_t value) = 0;
    virtual bool SetFloat(const std::string& key, float value) = 0;
    virtual bool SetString(const std::string& key, const std::string& value) = 0;
    virtual bool SetBool(const std::string& key, bool value) = 0;
    virtual bool SetBytes(const std::string& key, const std::vector<uint8_t>& value) = 0;

    // Whether a value of any type is stored under the key.
    virtual bool HasKey(const std::string& key) = 0;
    // Removes one key; true when it is gone afterwards.
    virtual bool DeleteKey(const std::string& key) = 0;
    // Removes every key; true when the store is empty afterwards.
    virtual bool DeleteAll() = 0;

    // Called with the store's reason whenever a write, a delete or a commit fails (never for a read),
    // so that the game can tell the player. One listener at a time; owner names it for the removal.
    void SetFailureListener(const void* owner, std::function<void(const std::string& reason)> listener) {
        failureOwner = owner;
        failureListener = std::move(listener);
    }
    // Removes the listener, if owner's is the one installed.
    void RemoveFailureListener(const void* owner) {
        if (failureOwner != owner)
            return;
        failureOwner = nullptr;
        failureListener = nullptr;
    }

  protected:
    friend class Transaction;
    // Starts the atomic group of writes (the outermost Transaction only).
    virtual bool BeginGroup() = 0;
    // Makes the group's writes durable together.
    virtual bool CommitGroup() = 0;
    // Drops the group's writes.
    virtual void RollbackGroup() = 0;
    // Tells the failure listener (implementations call it for every write that did not go through).
    void ReportFailure(const std::string& reason) const {
        if (failureListener)
            failureListener(reason);
    }

    // How many Transaction scopes are open on this store.
    int openScopes = 0;
    // Set when an inner scope rolled back: the outermost one rolls back too.
    bool groupDoomed = false;

  private:
    const void* failureOwner = nullptr;
    std::function<void(const std::string& reason)> failureListener;
};

}  // namespace model
