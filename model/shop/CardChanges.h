#pragma once
// The changes a player makes to an owned wrestler card from its back: a turn (alignment), a status
// within the reached range, the upgrade to the next status and the gimmick switch or unlock. The
// previews the back shows while a slider moves, the dialogs' questions, and the changes themselves,
// which re-check their precondition when confirmed, pay, and save the collection.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/cards/WrestlerBaseCard.h"

namespace model {

class DataLoader;
class PlayerController;

namespace card_changes {
inline constexpr int32_t kAlignPricePerStep = 5000;
inline constexpr int32_t kStatusPricePerStep = 25000;
inline constexpr int32_t kGimmickSwitchPrice = 10000;
inline constexpr const char* kNotEnoughCash = "You don't have enough <color=#00ba46>Game Cash</color> for this!";
inline constexpr const char* kNotEnoughTokens = "You don't have enough <color=#d29314>Tokens</color> for this!";
inline constexpr const char* kNotEnoughGimmicks = "You don't have enough Gimmick Tokens for this!";
inline constexpr const char* kGimmickNeedsUpgrade =
    "Wrestler STATUS must be upgraded at least one time before Gimmick change is available to use!";
inline constexpr const char* kMaxOutFirst =
    "You must MAX out Skill, Mic and Pop before you can Upgrade this Wrestler to the next STATUS level!";
}  // namespace card_changes

// "Cost: <color=#FF0000>$" + thousands + "k</color>".
std::string CostPreview(int32_t thousands);

// Steps between the wrestler's current alignment and a target alignment.
int32_t AlignSteps(const WrestlerBaseCard& wrestler, int32_t target);
// Steps between the wrestler's current status and a target status.
int32_t StatusSteps(const WrestlerBaseCard& wrestler, int32_t target);

// What the back shows while its alignment slider stands on a value.
struct AlignPreview {
    // Set while the tutorial runs: the slider goes back to this value.
    std::optional<int32_t> resetTo;
    std::string price;
    std::string label;
    bool buttonShown = false;
};
AlignPreview PreviewAlign(const WrestlerBaseCard& wrestler, int32_t value, bool tutorial);

// What the back shows while its status slider stands on a value.
struct StatusPreview {
    // Outside the reached range: the slider moves one step back towards it.
    std::optional<int32_t> moveTo;
    std::string price;
    std::string label;
    bool buttonShown = false;
    // The wrestler can move nowhere: the max-out notice is shown.
    bool maxOutNotice = false;
};
// sliderLive: the slider is active and enabled.
StatusPreview PreviewStatus(const WrestlerBaseCard& wrestler, int32_t value, bool sliderLive);

// Skill, mic and pop at their ceilings at the highest status reached, below Legendary.
bool IsUpgrade(const WrestlerBaseCard& wrestler);
// A status the wrestler may be set to: from its printed status up to its highest.
bool InStatusRange(const WrestlerBaseCard& wrestler, int32_t status);

// The dialogs' questions and prices.
std::string AlignQuestion(const WrestlerBaseCard& wrestler, int32_t align);
std::string AlignCost(const WrestlerBaseCard& wrestler, int32_t align);
std::string StatusQuestion(const WrestlerBaseCard& wrestler, int32_t status);
std::string StatusCost(const WrestlerBaseCard& wrestler, int32_t status);
std::string PromoteQuestion(const WrestlerBaseCard& wrestler);
// owned: a switch to a card the player has; else an unlock.
std::string GimmickQuestion(const WrestlerBaseCard& gimmick, bool owned);

// How a confirmed change ended.
enum class ChangeResult {
    // Applied, paid and saved.
    Done,
    // Nothing to do (already applied, out of range, not the player's card): nothing changed.
    Nothing,
    NotEnoughCash,
    NotEnoughTokens,
    NotEnoughGimmicks,
    // The gimmick unlock before the first upgrade.
    NeedsUpgrade,
};
// The refusal's pop-up text; "" for Done and Nothing.
std::string RefusalMessage(ChangeResult result);

// The confirmed changes. Each one re-checks what it needs, so a second press of a confirm changes
// nothing. wrestler must be the player's own card.
ChangeResult ChangeAlign(PlayerController& player, WrestlerBaseCard& wrestler, int32_t align);
ChangeResult ChangeStatus(PlayerController& player, WrestlerBaseCard& wrestler, int32_t status);
// Also checks the four upgrade achievements (not saved).
ChangeResult Promote(PlayerController& player, WrestlerBaseCard& wrestler);

// Whether the back's gimmick control may open the dialog: the unlock waits for the first upgrade of
// the wrestler shown (inUse).
ChangeResult CheckGimmick(const PlayerController& player, const WrestlerBaseCard& inUse,
                          const WrestlerBaseCard& gimmick);
// The card the gimmick dialog offers: the player's own copy when owned, else the catalogue's.
std::shared_ptr<WrestlerBaseCard> GimmickOffer(const PlayerController& player,
                                               const std::shared_ptr<WrestlerBaseCard>& gimmick);
// Switches to an owned gimmick (10000 cash) or unlocks one (a gimmick token: the card joins the
// collection and the achievements progress and are saved); then the card is the one in use, the
// character's titles pass to it and the gimmick map is saved. inUse is the wrestler whose back offered
// it. unlocked is set to the card that joined the collection.
ChangeResult BuyGimmick(PlayerController& player, const WrestlerBaseCard& inUse,
                        const std::shared_ptr<WrestlerBaseCard>& gimmick,
                        std::shared_ptr<WrestlerBaseCard>* unlocked = nullptr);

}  // namespace model
