#pragma once
// Opening the player's saved game at start. A file the game may not write stops the game with a clear
// message; a damaged one is kept under a backup name and replaced by a fresh store only when the player
// agrees (the boot then brings back the cloud save, when the account has one).

#include <functional>
#include <memory>
#include <string>

#include "model/store/SqliteStore.h"

namespace shell {

struct SavedGame {
    // The open store; nullptr when the game cannot go on.
    std::unique_ptr<model::SqliteStore> store;
    // For the player when store is nullptr, or what happened to a damaged save when it is not.
    std::string message;
    // Where a damaged save was kept, "" when none was.
    std::string backup;

    // Asks the player a yes-or-no question (the message says what "yes" does); true for yes.
    using Consent = std::function<bool(const std::string& question)>;

    static SavedGame Open(const std::string& path, const Consent& consent);
};

}  // namespace shell
