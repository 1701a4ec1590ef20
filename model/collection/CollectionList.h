#pragma once
// The collection's list rules: the name order, the carousel entries with card versions collapsed, the
// letter and card jumps, and the select button's rules and notices.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/core/CardFilter.h"
#include "model/cards/CardType.h"

namespace model {

class BaseCard;
class PlayerController;

using CardList = std::vector<std::shared_ptr<BaseCard>>;

// Orders names case-insensitively: ASCII letters fold to upper case, every other byte compares by
// value (UTF-8 keeps code point order). Negative, 0 or positive like strcmp.
int CompareNames(std::string_view a, std::string_view b);
// Sorts by name (CompareNames), ties by id ascending; stable.
void SortByName(CardList& cards);

// The carousel entries of a filtered list: one entry per wrestler character (the first card of it),
// a tag team or feud folded into an earlier tag-team-or-feud entry whose id is its regVersion, every
// other card by itself; in list order.
CardList CollapseVersions(const CardList& cards);
// The entry index that stands for the first card of cards with that id; -1 when none.
int32_t EntryIndexFor(int32_t id, const CardList& cards, const CardList& entries);
// The entry the letter slider jumps to: the first entry whose name starts with the letter (upper
// case), else with the nearest earlier letter that has one, else 0.
int32_t LetterTarget(const CardList& entries, int32_t letterIndex);

// The selector facts the select button needs.
struct SelectRequest {
    CardType type = CardType::WRESTLER;
    bool isAward = false;
};
// What pressing the select button does.
enum class SelectOutcome { Nothing, NotEnough, Close, NotActive, Accept };
// The decision for the centred card (none: an empty list); cash is the player's, player answers the
// title holders of an award selector.
SelectOutcome DecideSelect(const SelectRequest& request, const BaseCard* card, int32_t cash,
                           const PlayerController* player);
// The select button's caption.
std::string SelectButtonText(CardType selectorType, bool previousIsShop);
// The notice of an empty list: hasSelector, the segment setup's wrestler filter and whether the
// selector brought no candidates at all.
std::string EmptyListText(bool hasSelector, CardFilter segmentFilter, bool queueEmpty);

}  // namespace model
