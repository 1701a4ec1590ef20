#pragma once
// Texts and counters of the shell's small screens: the rate prompt, the achievement rows, the tips
// pager and the checklist and roster rows.

#include <cstdint>
#include <string>

namespace model {

class Achievement;
class BaseCard;
class KeyValueStore;
class WrestlerBaseCard;

namespace menu {

inline constexpr const char* kRateUsShows = "RateUsShows";
inline constexpr const char* kLater = "Later";
inline constexpr const char* kFeedback = "Feedback";

// One more show for the rate prompt's counter (a show of the player's that has been played out).
void CountRatedShow(KeyValueStore& store);
// The prompt shows when the player has neither rated nor declined, and 8 shows have passed (48 after a
// "Later").
bool ShouldShowRatePrompt(KeyValueStore& store);
// The answers of the native rate pop-up, in its button order; Dismiss is closing it without a button.
enum class RateAnswer { Rate = 0, Decline = 1, Later = 2, Dismiss = 3 };
// The prompt was shown: the counter restarts, the answer is stored.
void RatePromptShown(KeyValueStore& store, RateAnswer answer);

// The rich text of an achievement row.
std::string AchievementLabel(const Achievement& a);
// The same text without colours, measured for the row's height.
std::string AchievementMeasureText(const Achievement& a);
// The row offers its claim button: complete and not claimed.
bool ShowsClaim(const Achievement& a);
// The claim pop-up's message.
std::string AchievementClaimMessage(const Achievement& a);
// Extra height of a row that shows its claim button.
inline constexpr float kClaimRowExtra = 55;

// The tips pager: the next and previous index (wrapping) and the page label "3/12".
int32_t NextTip(int32_t current, int32_t count);
int32_t PreviousTip(int32_t current, int32_t count);
std::string TipPage(int32_t current, int32_t count);

// The type column of a checklist row ("WRESTLER" for ALL, else the kind without "_").
std::string ChecklistType(const BaseCard& card);
// The status column of a rival roster row: the base status's member name.
std::string RosterStatus(const WrestlerBaseCard& card);

}  // namespace menu
}  // namespace model
