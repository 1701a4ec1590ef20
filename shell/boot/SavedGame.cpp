/*
 * Opens the store at a path and settles what happens when that fails. Only a Damaged failure leads
 * on to moving the file aside, asking the player and opening again; other failures return at once
 * with a message. The caller can go on only if store is set, and message may be filled in either
 * way.
 */
#include "shell/boot/SavedGame.h"

namespace shell {

SavedGame SavedGame::Open(const std::string& path, const Consent& consent) {
    SavedGame result;
    std::string error;
    auto failure = model::SqliteStore::OpenFailure::None;
    result.store = model::SqliteStore::Open(path, &error, &failure);
    if (result.store)
        return result;
    if (failure != model::SqliteStore::OpenFailure::Damaged) {
        result.message = "Your saved game " + path + " cannot be opened for saving: " + error +
                         ". The game stops so that nothing is lost.";
        return result;
    }
    std::string why;
    result.backup = model::SqliteStore::SetAside(path, &why);
    if (result.backup.empty()) {
        result.message = "Your saved game " + path + " is damaged (" + error +
                         ") and could not be moved aside: " + why + ". The game stops so that nothing is lost.";
        return result;
    }
    std::string kept = "Your saved game was damaged (" + error + "). It has been kept as " + result.backup + ".";
    // The file has already been moved when the question is asked, so backup is filled in whatever
    // the answer.
    if (!consent(kept + " Start again from your cloud save, or from a new game if this account has none?")) {
        result.message = kept + " The game stops; nothing was started in its place.";
        return result;
    }
    result.store = model::SqliteStore::Open(path, &error);
    if (!result.store) {
        result.message = kept + " A new saved game could not be started: " + error;
        return result;
    }
    result.message = kept;
    return result;
}

}  // namespace shell
