/*
 * Decides when the rate prompt is due and builds the texts and page numbers of the small screens.
 * The prompt keeps its state in three integers of the key-value store: CountRatedShow raises the
 * show counter, ShouldShowRatePrompt tests it, and RatePromptShown restarts it and records the
 * answer. The other functions keep no state and work from their arguments alone.
 */
#include "model/menu/Prompts.h"

#include <algorithm>

#include "model/achievements/Achievement.h"
#include "model/cards/BaseCard.h"
#include "model/cards/CardType.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/store/KeyValueStore.h"

namespace model::menu {

void CountRatedShow(KeyValueStore& store) {
    const int32_t n = store.GetInt(kRateUsShows, 0);
    // The counter stops at INT32_MAX, where adding one would overflow a signed integer.
    if (n < INT32_MAX)
        store.SetInt(kRateUsShows, n + 1);
}

bool ShouldShowRatePrompt(KeyValueStore& store) {
    if (store.GetInt(kFeedback, 0) != 0)
        return false;
    const int32_t shows = store.GetInt(kRateUsShows, 0);
    const int32_t later = store.GetInt(kLater, 0);
    // RatePromptShown zeroes the counter, so the 48 shows run from the last prompt and not from
    // the first show.
    return (shows >= 8 && later == 0) || (shows >= 48 && later == 1);
}

void RatePromptShown(KeyValueStore& store, RateAnswer answer) {
    store.SetInt(kRateUsShows, 0);
    // Dismiss takes the else branch, so closing the pop-up without a button waits as long as
    // "Later" does.
    if (answer == RateAnswer::Rate || answer == RateAnswer::Decline)
        store.SetInt(kFeedback, 1);
    else
        store.SetInt(kLater, 1);
}

bool ShowsClaim(const Achievement& a) {
    return a.IsComplete() && !a.claimed;
}

std::string AchievementLabel(const Achievement& a) {
    const bool complete = a.IsComplete();
    std::string s = (a.claimed ? "<color=#AFAFAF>" : "<color=#00ba46>") + std::string("$") +
                    std::to_string(a.reward) + "</color>";
    s += "\n" + std::string(!complete || a.claimed ? "<color=#AFAFAF>" : "<color>") + a.name + "</color>";
    if (!complete) {
        // A goal of 0 or 1 gets no progress line; a goal of 5 with 3 done adds "3/5".
        if (a.goal >= 2) {
            s += "\n<size=30><i><color=#AFAFAF>" + std::to_string(a.current) + "/" + std::to_string(a.goal) +
                 "</color></i></size>";
        }
    } else {
        s += "\n<size=30>" + std::string(a.claimed ? "<i><color=#AFAFAF>" : "<i><color>") + a.description +
             "</color></i></size>";
    }
    if (a.claimed)
        s += "\n<color=#549CFD>Achieved!</color>";
    return s;
}

std::string AchievementMeasureText(const Achievement& a) {
    // The line breaks, sizes and italics must match AchievementLabel, or the measured height no
    // longer fits the row.
    std::string s = "$" + std::to_string(a.reward) + "\n" + a.name;
    if (!a.IsComplete()) {
        if (a.goal >= 2)
            s += "\n<size=30><i>" + std::to_string(a.current) + "/" + std::to_string(a.goal) + "</i></size>";
    } else {
        s += "\n<size=30><i>" + a.description + "</i></size>";
    }
    if (a.claimed)
        s += "\nAchieved!";
    return s;
}

std::string AchievementClaimMessage(const Achievement& a) {
    return a.name + "\n<i>" + a.description + "</i>\n<color=#549CFD>Achieved!</color>";
}

int32_t NextTip(int32_t current, int32_t count) {
    if (count <= 0)
        return 0;
    // With 12 tips, 10 gives 11 and 11 wraps to 0.
    return current + 1 >= count ? 0 : current + 1;
}

int32_t PreviousTip(int32_t current, int32_t count) {
    if (count <= 0)
        return 0;
    // With 12 tips, 0 wraps to 11.
    return current - 1 < 0 ? count - 1 : current - 1;
}

std::string TipPage(int32_t current, int32_t count) {
    return std::to_string(current + 1) + "/" + std::to_string(count);
}

std::string ChecklistType(const BaseCard& card) {
    if (card.cardType == CardType::ALL)
        return "WRESTLER";
    std::string name = ToName(card.cardType);
    std::erase(name, '_');
    return name;
}

std::string RosterStatus(const WrestlerBaseCard& card) {
    return ToName(card.characterStatus);
}

}  // namespace model::menu
