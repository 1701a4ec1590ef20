/*
 * Works out tutorial progress and gifts from the player's owned cards, finished shows and a few
 * stored flags, so no separate step counter has to be saved. ResumeStep reads that progress,
 * SetupShows creates the shows it later inspects, and the gift functions use flags to pay out
 * once. The remaining functions are fixed lookups that turn an event or platform into data for the
 * caller.
 */
#include "model/tutorial/Tutorial.h"

#include "model/catalogue/DataLoader.h"
#include "model/content/RequiredIds.h"
#include "model/player/PlayerController.h"
#include "model/show/Calendar.h"
#include "model/show/Show.h"
#include "model/store/KeyValueStore.h"

namespace model::tutorial {

bool IsComplete(KeyValueStore& store) {
    return store.GetBool(player_keys::kIsTutorialComplete, false);
}

namespace {

// The index check comes first because a fresh player may have fewer shows than n; a null entry
// counts as not finished.
bool Finished(const PlayerController& player, size_t n) {
    return player.MyShows.size() > n && player.MyShows[n] && player.MyShows[n]->showFinished;
}

// The flag is set before the caller has added the amount, so a caller that drops the result loses
// the gift: the next call returns 0.
int32_t TakeOnce(KeyValueStore& store, const char* key, int32_t amount) {
    const bool given = store.GetBool(key, false);
    store.SetBool(key, true);
    return given ? 0 : amount;
}

}  // namespace

// Tests the latest milestone first. Earlier ones stay true as the player advances, so with shows 0
// and 1 finished the answer is 16; the reverse order would send that player back to 2.
int ResumeStep(const PlayerController& player, int current) {
    if (player.IsOwned(kShopWrestler))
        return kResumeAfterShopWrestler;
    if (Finished(player, 2))
        return kResumeAfterThirdShow;
    if (Finished(player, 1))
        return kResumeAfterSecondShow;
    if (Finished(player, 0))
        return kResumeAfterFirstShow;
    if (player.IsOwned(kStartingMatch))
        return kResumeAfterStartingCards;
    return current;
}

const std::vector<int32_t>& FirstCards() {
    return content::TutorialFirstCards();
}

const std::vector<int32_t>& FirstCardsAtOnce() {
    static const std::vector<int32_t> ids = {297, 298, 289, 292};
    return ids;
}

bool AddFirstCardsAtOnce(PlayerController& player, const DataLoader& catalogue) {
    for (int32_t id : FirstCardsAtOnce())
        player.AddCard(catalogue.GetCard(id));
    return player.SaveMyCards();
}

const std::vector<int32_t>& ManagerCards() {
    static const std::vector<int32_t> ids = {251};
    return ids;
}

const std::vector<int32_t>& MicCards() {
    static const std::vector<int32_t> ids = {297, 298};
    return ids;
}

const std::vector<int32_t>& SkitCards() {
    static const std::vector<int32_t> ids = {289, 292};
    return ids;
}

int32_t TakeShopCash(KeyValueStore& store) {
    return TakeOnce(store, kIsShopCash, kShopCash);
}

int32_t TakeShopToken(KeyValueStore& store) {
    return TakeOnce(store, kIsShopToken, kShopToken);
}

// Only reads the token flag; TakeShopToken sets it. Until that is called, a repeated check keeps
// answering one step with the gift.
ShopCheck CheckShop(const PlayerController& player, KeyValueStore& store) {
    if (!player.IsOwned(kShopWrestler))
        return {};
    if (store.GetBool(kIsShopToken, false))
        return {2, false};
    return {1, true};
}

// Copying the Show copies only its segment pointers, so each non-null segment is then cloned;
// otherwise playing the copy would alter the template.
std::shared_ptr<Show> CopyShow(const Show& show) {
    auto copy = std::make_shared<Show>(show);
    for (auto& seg : copy->segments) {
        if (seg)
            seg = std::make_shared<Segment>(*seg);
    }
    return copy;
}

// Appends at the end, while Finished looks the tutorial shows up at indexes 0 to 2, so this
// expects an empty show list and should run once.
bool SetupShows(PlayerController& player, const std::vector<std::shared_ptr<Show>>& templates) {
    for (size_t n = 0; n < templates.size(); ++n) {
        if (std::shared_ptr<Week> week = player.GetWeek(static_cast<int>(n)))
            week->showTypeID = 0;
        if (templates[n])
            player.MyShows.push_back(CopyShow(*templates[n]));
    }
    // Both saves run before the results are combined; joining the calls with && would skip the
    // shows whenever the calendar failed.
    const bool calendar = player.SaveMyCalendar();
    const bool shows = player.SaveMyShows();
    return calendar && shows;
}

std::optional<SegmentEvent> SegmentEventOf(TutorialTable::CustomEvent e) {
    using Ev = TutorialTable::CustomEvent;
    // Values follow the field order of SegmentEvent. FindMicSpot, for instance, locks tile 4,
    // unlocks none, ends on tile 3 at focus position 2, scrolls to 0.15 in 0.5 seconds and replays
    // the intro.
    switch (e) {
        case Ev::FindTitleMatch:
            return SegmentEvent{{}, {}, 3, 3, 0.25f, 1.f, false};
        case Ev::FindMicSpot:
            return SegmentEvent{{4}, {}, 3, 2, 0.15f, 0.5f, true};
        case Ev::FindMatch:
            return SegmentEvent{{}, {4}, 4, 2, 0.15f, 0.5f, false};
        case Ev::FindSkit:
            return SegmentEvent{{3, 4}, {}, 2, 2, 0.5f, 0.5f, true};
        case Ev::FindTagMatch:
            return SegmentEvent{{}, {3}, 3, 2, 0.3f, 0.5f, false};
        case Ev::FindMatch2:
            return SegmentEvent{{}, {4}, 4, 2, 0.1f, 0.5f, false};
        default:
            return std::nullopt;
    }
}

bool ShowsLoginHint(const std::string& lastAccount, const std::string& accountName) {
    return lastAccount.empty() && accountName.empty();
}

std::string LoginHint(const std::string& platformName) {
    const std::string service = platformName == "Android" ? "Google Play" : "GameCenter";
    return "Please login to " + service + " to save your data externally. If you choose not to use " + service +
           ", your data is at risk of being lost.";
}

}  // namespace model::tutorial
