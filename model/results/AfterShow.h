#pragma once
// The after-show bookkeeping of a played show and the year-end notice.
//
// FinishShow closes a show's books in a fixed order (saved ids, merchandise unlocks, achievements,
// injuries and loans, the show list with the simulation's staged writes, the collection, the cash,
// the month and year) inside one store transaction: a quit or a kill at any moment leaves the saved
// game wholly before or wholly after the show. A year end leaves its notice pending in the store until
// GiveYearUnlocks gives it, so a restart offers it again.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace model {

class DataLoader;
class KeyValueStore;
struct Session;
class PlayerController;
class Show;
class YearEndMessageTable;

namespace after_show_keys {
// The number of year-end notices given so far.
inline constexpr const char* kAutofillYearsCompleted = "AutofillYearsCompleted";
// The calendar years reached by year ends whose notice has not been given yet, oldest first.
inline constexpr const char* kPendingYearUnlocks = "PendingYearUnlocks";
}  // namespace after_show_keys

// The year-end notice: the amounts it shows (paid at the year end), its message and the cards it gives.
struct YearNotice {
    int32_t unlockYear = 0;
    int32_t tokens = 0;
    int32_t gimmickTokens = 0;
    std::string message;
    std::vector<int32_t> cards;
};

class AfterShow {
  public:
    // What the screens do for the bookkeeping. Without them the cards go straight into the collection
    // and nothing is uploaded.
    struct Hooks {
        // Shows a gift of cards with its message; it must add the cards to the collection (and may
        // save it). Runs inside the bookkeeping's transaction.
        std::function<void(const std::string& message, const std::vector<int32_t>& cards)> gift;
        // Uploads the save (after the commit).
        std::function<void()> upload;
    };

    // The bookkeeping of a show that has just been played back, on the player's saved game. False when
    // the store refused it: the player state is then read back from the store, which still holds the
    // game before the show. catalogue may be null (no merchandise unlocks).
    static bool FinishShow(PlayerController& player, Show& show, KeyValueStore& store, const DataLoader* catalogue,
                           Session& session, const Hooks& hooks = {});

    // Draws the survivors of elimination matches the playback did not finish, writes the saved id arrays.
    static void SetUpSegmentID(Show& show);
    // The merchandise cards earned by wrestlers at all three ceilings, once per appearance.
    static std::vector<int32_t> MerchUnlocks(const PlayerController& player, const Show& show,
                                             const DataLoader& catalogue);
    // Month and year advance after a pay-per-view (inside the caller's transaction).
    static void AdvanceMonth(PlayerController& player, KeyValueStore& store, Session& session);

    // The calendar years whose notices wait, oldest first.
    static std::vector<int32_t> PendingYearUnlocks(KeyValueStore& store);
    static bool IsYearUnlock(KeyValueStore& store) { return !PendingYearUnlocks(store).empty(); }
    // The year-unlock cards up to the calendar year reached that the player does not own, in gift order.
    static std::vector<int32_t> YearUnlockCards(int32_t unlockYear, const PlayerController& player);
    // Gives the oldest pending notice: raises "AutofillYearsCompleted", takes the notice off the store
    // and hands it to show (which adds its cards; default: straight into the collection), all in one
    // transaction. Nothing pending: nullopt.
    static std::optional<YearNotice> GiveYearUnlocks(PlayerController& player, KeyValueStore& store,
                                                     const DataLoader* catalogue,
                                                     const std::function<void(const YearNotice&)>& show = {});
};

}  // namespace model
