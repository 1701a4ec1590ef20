/*
 * Reads a few stored flags to choose what the menu offers, and prepares the player, rivals and
 * session for a fresh start. Both starts reset the player before the rivals; the plus variant
 * first deletes a fixed list of keys.
 */
#include "model/menu/MainMenu.h"

#include "model/rivals/RivalState.h"
#include "model/session/Session.h"
#include "model/player/PlayerController.h"
#include "model/store/KeyValueStore.h"
#include "model/store/Transaction.h"

namespace model::menu {

// The size must match the entries: a short list would leave null pointers for DeleteKey.
const std::array<const char*, 24> kNewGamePlusKeys = {
    "Level",          "Federation",      "Commissioner",      "Year",          "Month",
    "MyModernShows",  "CloudShows",      "CanRedeemTVRating", "TVRating",      "Fed1",
    "Fed2",           "Fed3",            "Fed1RosterCards",   "Fed2RosterCards", "FedChamps0",
    "FedChamps1",     "MyAwards",        "MyModernCalendar",  "TitleChampion", "WorldChampion",
    "LadiesChampion", "CruiserChampion", "TagChampion1",      "TagChampion2",
};

bool CanContinue(KeyValueStore& store) {
    return store.GetBool(kIsGameStarted, false);
}

void MarkGameStarted(KeyValueStore& store) {
    // Reading first avoids another write each time the calendar is shown.
    if (!store.GetBool(kIsGameStarted, false))
        store.SetBool(kIsGameStarted, true);
}

bool OffersNewGamePlus(KeyValueStore& store) {
    return store.GetBool(kIsTutorialComplete, false);
}

NextScreen NextStep(KeyValueStore& store) {
    // Commissioner 0 is a real choice, so only the -1 default means none is chosen.
    if (store.GetInt(player_keys::kCommissioner, -1) >= 0)
        return NextScreen::Calendar;
    return store.GetBool(kIsGameStarted, false) ? NextScreen::FederationAt1980 : NextScreen::Welcome;
}

void StartNewGame(PlayerController& player, KeyValueStore& store, rivals::RivalState& rivals, Session& session) {
    player.NewGame();
    rivals.Reset(session);
    // A tutorial left half-way starts again from its first step.
    session.isTutorial = false;
    session.index = 0;
    // Written after NewGame(), which clears the store and would otherwise wipe it.
    store.SetInt(player_keys::kFavoriteSortOption, 0);
}

void StartNewGamePlus(PlayerController& player, KeyValueStore& store, Session& session, rivals::RivalState& rivals) {
    {
        // Groups the deletions into one commit. The block closes the transaction before
        // NewGamePlus() starts its own work.
        Transaction transaction(store);
        for (const char* key : kNewGamePlusKeys)
            store.DeleteKey(key);
        transaction.Commit();
    }
    player.NewGamePlus();
    session.showID = -1;
    session.isFedGenerated = false;
    rivals.Reset(session);
    // Set last, so the game counts as started whatever the resets above wrote.
    store.SetBool(kIsGameStarted, true);
}

}  // namespace model::menu
