#pragma once
// The year-end awards: six slots, the computer's suggestion from the year's results and the rule that
// the tag-team award and the partner award never name one wrestler.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace model {

class BaseCard;
class PlayerController;
class WrestlerBaseCard;

namespace awards {

// The slots, in award order.
enum Slot : int { kMatchMan = 0, kTagWinner = 1, kTagPartner = 2, kPopular = 3, kHated = 4, kMatchWoman = 5 };
inline constexpr int kSlotCount = 6;

// The six holders being chosen. A slot is empty (no card, holder 0) until a card is picked for it.
class AwardSlots {
  public:
    // Puts a card into a slot. Picking for the partner slot the holder of the tag-team slot empties
    // the tag-team slot, and the other way round. A slot outside 0..5 or no card changes nothing.
    void Pick(int slot, std::shared_ptr<BaseCard> card);
    // Empties every slot.
    void Clear();
    // Empties one slot.
    void Empty(int slot);

    const std::shared_ptr<BaseCard>& Card(int slot) const;
    // Card id of each slot's holder; 0 = empty.
    const std::array<int32_t, kSlotCount>& Holders() const { return holders; }
    // Every slot holds a card: the awards can be given.
    bool Ready() const;

  private:
    std::array<int32_t, kSlotCount> holders{};
    std::array<std::shared_ptr<BaseCard>, kSlotCount> cards{};
};

// The ranking values of a wrestler in year index y. FromRecords reads the player's finished shows
// (the player must outlive the points).
struct AwardPoints {
    std::function<float(const WrestlerBaseCard&, int32_t year)> match;
    std::function<float(const WrestlerBaseCard&, int32_t year)> tag;
    std::function<float(const WrestlerBaseCard&, int32_t year, const WrestlerBaseCard& partner)> team;
    std::function<float(const WrestlerBaseCard&, int32_t year)> popular;
    std::function<float(const WrestlerBaseCard&, int32_t year)> hated;

    static AwardPoints FromRecords(const PlayerController& player);
};

// The suggestion: fills the slots from the wrestlers (collection order) by successive stable sorts,
// each on the order the step before left. Fewer than two wrestlers suggest nothing. `pick` puts a
// card into a slot (the screen routes it through its selectors); it must apply the slot rule of
// AwardSlots::Pick.
void Suggest(std::vector<std::shared_ptr<WrestlerBaseCard>> wrestlers, int32_t year, const AwardPoints& points,
             const std::function<void(int slot, const std::shared_ptr<WrestlerBaseCard>&)>& pick);
// The same into slots (emptied first).
void Suggest(const std::vector<std::shared_ptr<WrestlerBaseCard>>& wrestlers, int32_t year,
             const AwardPoints& points, AwardSlots& slots);

// Stores the holders under the player's current year index. False when a slot is empty or the year
// already has its awards (nothing changes), or when the store refused the write.
bool Confirm(PlayerController& player, const AwardSlots& slots);

// The candidates of a slot: the owned wrestlers, men only for slot 0, women only for slot 5.
std::vector<std::shared_ptr<BaseCard>> Candidates(const PlayerController& player, int slot);

}  // namespace awards
}  // namespace model
