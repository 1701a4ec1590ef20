#pragma once
// Loans of the player's wrestlers to the rivals: the 25 slots of each rival (5 open, four blocks of 5
// bought for good), who may be lent, the loan's draws, its labels and its return, and the rival's
// whole roster list.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/cards/WrestlerBaseCard.h"
#include "model/player/Roster.h"

namespace model {

class BaseCard;
class DataLoader;
class KeyValueStore;
class PlayerController;
class RandomSource;

namespace rivals {

class RivalState;

inline constexpr int kLoanSlots = 25;
inline constexpr int kOpenSlots = 5;
inline constexpr int kBlockSlots = 5;
inline constexpr int kBlocks = 4;
inline constexpr int32_t kLoanShows = 48;
// The player needs this many wrestler cards to start lending (unless one is already lent there).
inline constexpr size_t kWrestlersToSend = 60;

// The player's loan list of rival 1 or 2.
std::vector<std::shared_ptr<Roster>>& LoansOf(PlayerController& player, int rival);
const std::vector<std::shared_ptr<Roster>>& LoansOf(const PlayerController& player, int rival);

// "AddRosterTable" + rival + block, the flag of a bought block.
std::string BlockKey(int rival, int block);
bool BlockBought(KeyValueStore& store, int rival, int block);
// 5 plus 5 for every block bought.
int VisibleSlots(KeyValueStore& store, int rival);
// The caption of a block's button.
std::string BlockLabel(bool bought, int block);
// The confirmation of a block purchase; price in cash units.
std::string BlockConfirmText(int32_t price, const std::string& acronym);
// The price of block 0 to 3: 100000, 200000 ...
int32_t BlockPrice(int block);
// Takes the block's price and marks it bought, together; false (nothing changed) when the cash is
// short, false too when the store refused them.
bool BuyBlock(PlayerController& player, KeyValueStore& store, int rival, int block);

// The send button of a rival's first page: 60 wrestler cards owned, or a wrestler already lent there.
bool CanSend(const PlayerController& player, int rival);

// May the card be lent to rival 1 or 2: a wrestler, no title holder's character, not a Jobber, active
// now (uninjured, not lent, the gimmick in use) and of no character already lent to that rival.
bool CheckCardPlayable(const BaseCard& card, const PlayerController& player, int rival);
// The owned cards that may be lent, in collection order.
std::vector<std::shared_ptr<BaseCard>> LoanCandidates(const PlayerController& player, int rival);

// The two stats federation fed (0 to 2) trains: skill, mic, pop.
enum class Trained { Skill, Mic, Pop };
bool Trains(int fed, Trained stat);
// The confirmation texts: the training chances of federation fed and the reward of a status.
std::string TrainingText(int fed);
std::string RewardText(WrestlerBaseCard::Status status);
std::string LoanConfirmText(const std::string& acronym, int fed, WrestlerBaseCard::Status status);
// The cash reward range (both ends included) of a current status, and one draw from it.
std::pair<int32_t, int32_t> CashRange(WrestlerBaseCard::Status status);
int32_t GetCash(WrestlerBaseCard::Status status, RandomSource& random);

// Lends the card to rival 1 or 2 (federation fed) in slot: a new loan of 48 shows with its draws in
// the order reward, skill, mic, pop, reveal threshold, then saves both lists. Null when the slot is
// outside the list.
std::shared_ptr<Roster> AddRoster(PlayerController& player, int rival, int fed, int slot,
                                  const WrestlerBaseCard& card, RandomSource& random);
// Ends a finished loan: the owned card gains its bonuses (within its base and ceiling), the cash is
// paid, the slot empties, and the lists and the collection are saved, all in one transaction. A card
// no longer owned still pays and frees the slot. False when the slot holds no finished loan.
bool ReturnRoster(PlayerController& player, int rival, int slot);

// Counts every loan of both rivals down by one show and saves both lists (false when the store
// refused them).
bool UpdateOtherFeds(PlayerController& player);

// The cash a loan has earned so far (the whole reward at 0 shows).
int32_t EarnedSoFar(const Roster& loan);
// A filled slot's label; blackText writes "ready to return" in black.
std::string SlotLabel(const Roster& loan, bool blackText);

// A rival's whole roster, as its list screen shows it: the lent wrestlers, the rival's catalogue
// wrestlers by character, then its twenty invented wrestlers.
std::vector<std::shared_ptr<WrestlerBaseCard>> RosterList(const RivalState& state, int rival,
                                                          const DataLoader& catalogue,
                                                          const PlayerController& player);

}  // namespace rivals
}  // namespace model
