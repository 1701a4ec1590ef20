#pragma once
// Bonus segment slots of the weekly shows and the segments added through them: the stored keys, the
// prices and requirements, the paid kinds and the segment each kind makes.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/cards/BaseCard.h"
#include "model/show/Segment.h"
#include "model/show/Show.h"

namespace model {

class KeyValueStore;
class Show;
class WrestlerBaseCard;

namespace booking {

// Bonus slots per weekly show.
inline constexpr int kBonusSlots = 4;

// "AddSegment" + slot (0 to 3) + (week number + 1): slot bought for every show of that week number.
using model::BonusSlotKey;
// Slot button id 1 to 4 (slot + 1): its price in cash and the wrestler cards it needs.
int BonusSlotPrice(int id);
int BonusSlotWrestlersNeeded(int id);
// The slot's button caption, "$100k" … "$400k" or "Sold".
std::string BonusSlotLabel(int slot, bool sold);
// The refusal when the collection is too small for slot id.
std::string BonusSlotRefusal(int id);
// The purchase question for a price and the week number (0 to 2) being booked.
std::string BonusSlotQuestion(int price, int weekNumber);
// The slot bought for a week number.
bool IsBonusSlotBought(KeyValueStore& store, int slot, int weekNumber);
// The slots whose "+" tile the show offers: bought for the week number and not yet used on this show;
// none on the pay-per-view (week 3).
std::vector<int> OpenBonusSlots(KeyValueStore& store, const Show& show, int weekNumber);

// The show already has a title match of that title.
bool HasTitleMatch(const Show& show, Segment::TitleMatchType title);
inline constexpr const char* kTitleExists = "This Title Match already exists on this show.";

// A segment kind that costs a one-time price.
struct PaidSegment {
    std::string_view type;
    int price = 0;
    // A title match of this title; otherwise a battle royal.
    std::optional<Segment::TitleMatchType> title;
    // Battle royals: active wrestler cards needed, ladies only or not.
    int activeNeeded = 0;
    bool ladies = false;
};
// The paid kind of that type text, or null for a free one.
const PaidSegment* FindPaidSegment(std::string_view type);
// Every paid kind, in the add-segment screen's order.
const std::vector<PaidSegment>& PaidSegments();

// What choosing a kind on the add-segment screen leads to.
struct AddVerdict {
    enum class Kind {
        // Not a paid kind: nothing to confirm.
        Free,
        // Refused with the message.
        Refused,
        // Confirm the price with the message.
        Confirm,
    };
    Kind kind = Kind::Free;
    int price = 0;
    std::string message;
};
// The verdict for a type on the show, over the collection's wrestler cards as they are usable now.
AddVerdict CheckAddSegment(std::string_view type, const Show& show,
                           const std::vector<std::shared_ptr<WrestlerBaseCard>>& wrestlers,
                           const CardUse& now = {});

// The new segment of a kind (before Show::AddSegment takes it), or null for a text that names no kind.
std::shared_ptr<Segment> MakeAddedSegment(std::string_view type);

}  // namespace booking
}  // namespace model
