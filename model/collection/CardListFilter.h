#pragma once
// The filters of the card collection: the test of every CardFilter, the two ways a filter run turns
// the candidate list into the shown list, the "Collection: n/m" counter with its corrections for the
// player's alignment and status changes, the resets of both modes and the six list handlers.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/core/CardFilter.h"
#include "model/cards/CardType.h"
#include "model/cards/WrestlerBaseCard.h"

namespace model {

class BaseCard;
class DataLoader;
class KeyValueStore;
class PlayerController;

// Keeps all cards, those usable now, or the others.
enum class ActiveFilter : int32_t { ALL = 0, ACTIVE = 1, INACTIVE = 2 };

const char* ToName(ActiveFilter filter);
bool FromName(std::string_view name, ActiveFilter& out);

using CardList = std::vector<std::shared_ptr<BaseCard>>;

// Whether a card passes a filter on its own (the single path). The title holders and the favourites
// lists come from player (none: no holder, empty lists). A value outside the enum passes nothing.
bool PassesFilter(const BaseCard& card, CardFilter filter, const PlayerController* player);
// Whether the filter is a step of the multi path (the wrestler tests); the others leave the list as
// it is there.
bool IsMultiStep(CardFilter filter);
// now: what the player's game makes a card usable (PlayerController::UseNow).
bool PassesActive(const BaseCard& card, ActiveFilter active, const CardUse& now);

// Counter corrections over the owned wrestlers (every version) whose gender passes the gender filter
// (WRESTLERS_MEN, WRESTLERS_LADIES, anything else: all): owned cards that moved into or out of a group
// since the data file printed them.
int32_t GetPromotedAlignCount(CardFilter group, CardFilter gender, const PlayerController* player);
int32_t GetDemotedAlignCount(CardFilter group, CardFilter gender, const PlayerController* player);
int32_t GetPromoteStatusCount(WrestlerBaseCard::Status status, CardFilter gender,
                              const PlayerController* player);
int32_t GetDemoteStatusCount(WrestlerBaseCard::Status status, CardFilter gender,
                             const PlayerController* player);
// The status a status filter stands for; false for the other filters.
bool StatusOf(CardFilter filter, WrestlerBaseCard::Status& out);

// The filters a selector of a card type offers, in order (the first is applied); nothing for the
// types the screen has no list for.
std::vector<CardFilter> SelectorFilters(CardType type, const std::vector<CardType>& hideTypes);
// The entry of the filter list that stands for a filter (ALL 0, WRESTLERS 1, WRESTLERS_MEN 2,
// WRESTLERS_LADIES 3, EVENTS to MERCH their value + 2); -1 for any other.
int32_t FilterBoxIndex(CardFilter filter);
// The label of a filter-list entry: the member name with blanks for underscores.
std::string FilterLabel(CardFilter filter);

// Stored key of the favourites option: 0 neither list, 1 the first, 2 the second, 3 both.
inline constexpr const char* kFavoriteSortOption = "FavoriteSortOption";

// The filter state of the collection screen and its runs.
class CardListFilter {
  public:
    // What a run produced: the list to show and the counter's text.
    struct Result {
        CardList cards;
        std::string label;
        int32_t shown = 0;
        int32_t total = 0;
    };
    // Which path a handler asks for.
    enum class Run { None, Single, Multi };

    CardFilter currentFilter = CardFilter::ALL;
    CardFilter genderFilter = CardFilter::ALL;
    ActiveFilter currentActive = ActiveFilter::ALL;
    CardFilter currentCategory = CardFilter::ALL;
    CardFilter currentStatus = CardFilter::ALL;
    CardFilter currentStyle = CardFilter::ALL;
    // Favourites flags of the multi path.
    bool favorite = false;
    bool favorite2 = false;
    // The active list is shown (select mode for every type but ALL): a run ends with the jump to
    // the selector's card.
    bool activeShown = false;

    // The single path over the candidates.
    Result ApplyFilter(const CardList& queue, const DataLoader& catalogue,
                       const PlayerController* player) const;
    // The multi path (wrestler selectors).
    Result ApplyMultiFilter(const CardList& queue, const DataLoader& catalogue,
                            const PlayerController* player) const;
    // One step of the multi path: keeps the cards that pass a multi-step filter and sets the
    // correction that filter brings.
    static CardList GetMultiFilter(CardFilter category, const CardList& queueCards,
                                   const PlayerController* player, CardFilter gender, int32_t& statusCount,
                                   int32_t& alignCount);

    // Flags from the stored option (an unknown value leaves them).
    void ResetFavoriteOption(KeyValueStore& store);
    // Collection mode: everything back to ALL, flags from the option.
    void ResetFilter(KeyValueStore& store);
    // Select mode for a selector of a type; answers the filters offered (the filter list's entries
    // in order) and which path starts it.
    std::vector<CardFilter> ResetSelectorFilter(CardType type, const std::vector<CardType>& hideTypes,
                                                KeyValueStore& store);
    static Run PathFor(CardType selectorType) {
        return selectorType == CardType::WRESTLER ? Run::Multi : Run::Single;
    }

    // The handlers of the six lists, each given the label of the entry nearest the list's centre.
    Run SwitchActive(const std::string& label);
    Run SwitchFilter(const std::string& label);
    Run SwitchWrestlers(const std::string& label);
    Run SwitchCategoryWrestlers(const std::string& label);
    Run SwitchStatusWrestlers(const std::string& label);
    Run SwitchStyleWrestlers(const std::string& label);
    // Turns a favourites flag over (only once the tutorial is complete); Multi when it did.
    Run SwitchFavorite(KeyValueStore& store);
    Run SwitchFavorite2(KeyValueStore& store);

  private:
    Result Finish(CardList list, CardFilter countFilter, CardFilter countGender, const PlayerController* player,
                  int32_t statusCount,
                  int32_t alignCount, const DataLoader& catalogue) const;
};

// Blanks to underscores.
std::string LabelToMember(std::string_view label);

}  // namespace model
