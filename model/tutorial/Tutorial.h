#pragma once
// The rules of the first-play tutorial that need no screen: the step a restarted tutorial resumes at,
// its gifts and the bookkeeping that gives each of them once per saved game, the tutorial shows, and
// the login hint at its end.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/tables/TutorialTable.h"

namespace model {
class DataLoader;
class KeyValueStore;
class PlayerController;
class Show;
}  // namespace model

namespace model::tutorial {

// Stored flags: the shop step's cash gift and the token gift have been given.
inline constexpr const char* kIsShopCash = "IsShopCash";
inline constexpr const char* kIsShopToken = "IsShopToken";
inline constexpr int32_t kShopCash = 5000;
inline constexpr int32_t kShopToken = 1;
// The wrestler the tutorial has the player buy in the shop, the plain match card of the starting
// cards, and the card the collection step shows.
inline constexpr int32_t kShopWrestler = 34;
inline constexpr int32_t kStartingMatch = 226;
inline constexpr int32_t kCollectionCard = 22;

// The steps a restarted tutorial may begin at, besides 0.
inline constexpr int kResumeAfterShopWrestler = 34;
inline constexpr int kResumeAfterThirdShow = 24;
inline constexpr int kResumeAfterSecondShow = 16;
inline constexpr int kResumeAfterFirstShow = 10;
inline constexpr int kResumeAfterStartingCards = 2;

// "IsTutorialComplete" is set.
bool IsComplete(KeyValueStore& store);
// The step the tutorial starts or resumes at, by the player's progress (first match wins): the shop
// wrestler owned, then the third, second and first tutorial shows finished, then the starting cards
// given; `current` otherwise (0 in a fresh game).
int ResumeStep(const PlayerController& player, int current);

// The starting cards the first gift hands over through the pop-up, in order.
const std::vector<int32_t>& FirstCards();
// The mic spots and skits the first gift puts straight into the collection (then saved).
const std::vector<int32_t>& FirstCardsAtOnce();
bool AddFirstCardsAtOnce(PlayerController& player, const DataLoader& catalogue);
const std::vector<int32_t>& ManagerCards();
const std::vector<int32_t>& MicCards();
const std::vector<int32_t>& SkitCards();

// The shop step's cash: kShopCash the first time for this saved game, 0 after; the flag is set.
int32_t TakeShopCash(KeyValueStore& store);
// The token gift: kShopToken the first time for this saved game, 0 after; the flag is set.
int32_t TakeShopToken(KeyValueStore& store);

// What the shop check does to the step index: nothing while the shop wrestler is not owned;
// otherwise one step on with the token gift, or two (past the token step) once it was given.
struct ShopCheck {
    int advance = 0;
    bool giveToken = false;
};
ShopCheck CheckShop(const PlayerController& player, KeyValueStore& store);

// Gives weeks 0, 1, 2 … of the current month the tutorial shows: each week gets show type 0 and a
// copy of its template appended to the show list, so playing a show never changes the templates.
// Saves the calendar and the shows; false when the store refused either.
bool SetupShows(PlayerController& player, const std::vector<std::shared_ptr<Show>>& templates);
// A copy of a show that shares no segment with it (cards stay shared, as everywhere).
std::shared_ptr<Show> CopyShow(const Show& show);

// What an event that points at a segment tile of the show setup does: the tiles whose buttons it
// makes unusable and usable, the tile whose button ends the step and the focus position that button
// takes, where the segment list scrolls to and in how long (after a short delay), and whether the
// show's intro announcement plays again.
struct SegmentEvent {
    std::vector<int> lock;
    std::vector<int> unlock;
    int segment = 0;
    size_t position = 0;
    float scrollTo = 0;
    float scrollSeconds = 0;
    bool intro = false;
};
inline constexpr float kScrollDelay = 0.25f;
// The segment event of an event, or none for the others.
std::optional<SegmentEvent> SegmentEventOf(TutorialTable::CustomEvent e);

// The end of the tutorial asks to sign in only a player who never uploaded and is not signed in.
bool ShowsLoginHint(const std::string& lastAccount, const std::string& accountName);
// The hint's text for the platform ("Android" names its game service, any other the other one).
std::string LoginHint(const std::string& platformName);

}  // namespace model::tutorial
