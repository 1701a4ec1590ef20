#pragma once
// The merchandise table of the show being booked: a row of slots (5, and 5 more per bought expansion)
// holding owned merchandise cards, whose cash bonuses are the show's merchandise earnings. A card tied
// to a wrestler may be placed only while he is booked on the show. The placements live here, the show
// keeps only their sum.

#include <memory>
#include <string>
#include <vector>

namespace model {

class BaseCard;
class FlavorBaseCard;
class KeyValueStore;
class PlayerController;
class Show;

namespace booking {

class MerchTable {
  public:
    // The table's slots (none until first built); an empty slot is null.
    std::vector<std::shared_ptr<FlavorBaseCard>> cards;
    bool built = false;
    // Filled slots, as of the last MerchEarnings.
    int merchCount = 0;
    // The merchandise that may still be placed, in collection order.
    std::vector<std::shared_ptr<BaseCard>> placeable;
    // Per slot: its pick button can be pressed (the list was not empty at its turn).
    std::vector<bool> pressable;
    // The show the table belongs to.
    std::shared_ptr<Show> show;

    // Builds the slots when there are none (spots of them) and rebuilds the placeable list.
    void SetData(int spots, const PlayerController& player, std::shared_ptr<Show> forShow);
    // A merchandise card not yet on the table, untied or tied to a wrestler booked on the show.
    bool CheckCardPlayable(const BaseCard& card) const;
    // Puts a card into a slot; the card it held may be placed again.
    void UpdateMerch(int index, const std::shared_ptr<BaseCard>& card);
    // Empties the first slot holding the card tied to wrestler id; the show's earnings and the count
    // follow at once.
    void ClearID(int id);
    // Puts the card of a slot back into the placeable list.
    void AddCurrentMerch(int index);
    // No slots.
    void Clear();
    // Counts the filled slots and writes their cash bonuses to the show; answers the sum.
    int MerchEarnings();
    // Adds slots for a bought expansion, keeping the placed cards.
    void Grow(int by);
    // Empty table rebuilt and filled with the placeable cards of the highest cash bonus first.
    void Fill(int spots, const PlayerController& player, std::shared_ptr<Show> forShow);
    // Redraws which slot can be opened and takes the placed cards out of the placeable list.
    void CheckButtons();
};

// The expansion keys "AddMerchTable0" to "AddMerchTable3".
std::string MerchExpansionKey(int index);
// The price of expansion id (1 to 4): id × 100000.
int MerchExpansionPrice(int id);
// The label of expansion button i (0 to 3), bought or not.
std::string MerchExpansionLabel(int index, bool bought);
// The confirmation of an expansion purchase.
std::string MerchExpansionQuestion(int price);
// Buys the expansion of this price: false (nothing changes) when the cash is short.
bool BuyMerchExpansion(KeyValueStore& store, PlayerController& player, int price);
// The table's own autofill fee for a show that has not had it.
inline constexpr int kMerchAutofillPrice = 100;

}  // namespace booking
}  // namespace model
