#pragma once
// A scope that groups writes to a store into one atomic commit.
//
//     {
//         Transaction tx(store);
//         store.SetString("MyModernCards", cards);
//         store.SetInt("MyCardsCount", count);
//     }   // both are stored, or (on an exception) neither
//
// The scope commits when it ends normally and rolls back when it ends by an exception or after
// Rollback(). Nested scopes join the outermost one: an inner rollback makes the whole group roll back.

#include <exception>

namespace model {

class KeyValueStore;

class Transaction {
  public:
    // Opens a scope on the store (starts the group when it is the outermost).
    explicit Transaction(KeyValueStore& store);
    // Commits or rolls back as described above.
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Ends the scope now, committing; false when the commit failed or the group rolled back.
    bool Commit();
    // Ends the scope now, dropping the group's writes.
    void Rollback();

    // False when the group could not be started (writes then go straight to the store).
    bool Active() const { return active; }

  private:
    void Finish(bool commit);

    KeyValueStore& store;
    int exceptionsAtStart = std::uncaught_exceptions();
    bool open = true;
    bool active = false;
    bool committed = false;
};

}  // namespace model
