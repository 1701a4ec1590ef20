#pragma once
// Training (one base stat +1 for cash, priced by the wrestler's status, with the merchandise gift when
// all three stats reach their ceilings) and the injury clinic (1000 cash per show the injury lasts):
// the lists the two shop tabs show, their prices and texts, and the paid actions.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/cards/WrestlerBaseCard.h"

namespace model {

class DataLoader;
class PlayerController;

namespace training {
inline constexpr int32_t kHealPerShow = 1000;
inline constexpr const char* kMerchUnlocked = "YOU'VE JUST UNLOCKED A MERCH CARD!";
}  // namespace training

enum class TrainStat { Skill, Mic, Pop };

using WrestlerList = std::vector<std::shared_ptr<WrestlerBaseCard>>;

// The cash per training and its label. Jobbers train at half an Opener's price ("$2.5k"), Foils at a
// Legendary's ("$60k"): every status has its own, never-free price.
struct TrainingPrice {
    int32_t price = 0;
    std::string label;
};
TrainingPrice TrainingPriceFor(WrestlerBaseCard::Status status);

// The stat may still grow: its current value is below its ceiling.
bool Trainable(const WrestlerBaseCard& wrestler, TrainStat stat);
bool AnyTrainable(const WrestlerBaseCard& wrestler);

// The training tab's wrestlers: owned, with a trainable stat, by name then id.
WrestlerList TrainableWrestlers(const PlayerController& player);
// The clinic's wrestlers: owned and injured, in collection order.
WrestlerList InjuredWrestlers(const PlayerController& player);
// One card per person, the first of each in list order.
WrestlerList OnePerPerson(const WrestlerList& cards);
// The cell of the person of card id (-1 when the card is not in cards).
int32_t PersonIndex(int32_t id, const WrestlerList& cards, const WrestlerList& people);

// The preview of a training: the three stat texts, the total and the confirmation.
struct TrainPreview {
    std::string skill, mic, pop, total, text;
};
TrainPreview PreviewTraining(const WrestlerBaseCard& wrestler, TrainStat stat, const std::string& priceLabel);

// How a training or a healing ended.
enum class ClinicResult { Done, Nothing, NotEnough };

struct TrainOutcome {
    ClinicResult result = ClinicResult::Nothing;
    // The merchandise card the training unlocked (0 none): the pop-up gives it.
    int32_t merchGift = 0;
};
// One point of a stat for the wrestler's price: re-checks that the stat is trainable and the cash
// covers it; saves the collection and the achievements.
TrainOutcome Train(PlayerController& player, const DataLoader& catalogue, WrestlerBaseCard& wrestler, TrainStat stat);
// The merchandise card tied to a fully trained wrestler that the player does not own yet; 0 none.
int32_t MerchUnlockFor(const WrestlerBaseCard& wrestler, const DataLoader& catalogue, const PlayerController& player);

int32_t HealCost(const WrestlerBaseCard& wrestler);
// "Clear INJURY status from <name> for the cost of <color=#FF0000>$<cost></color>?".
std::string HealQuestion(const WrestlerBaseCard& wrestler);
// Heals every card of the person for the cost; re-checks the injury and the cash; saves the collection.
ClinicResult Heal(PlayerController& player, WrestlerBaseCard& wrestler);

}  // namespace model
