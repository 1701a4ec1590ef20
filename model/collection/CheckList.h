#pragma once
// The checklist of every card of one kind in the catalogue, with the player's owned count.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace model {

class BaseCard;
class DataLoader;
class PlayerController;

// The kinds the checklist cycles through; END is never shown.
enum class CheckType : int32_t {
    WRESTLER = 0,
    VENUE = 1,
    MATCH = 2,
    MIC_SPOT = 3,
    SKIT = 4,
    EVENT = 5,
    SPONSOR = 6,
    MERCH = 7,
    TAG_TEAM = 8,
    END = 9,
};

// The kind after this one (TAG_TEAM wraps to WRESTLER).
CheckType NextCheckType(CheckType type);
// The member name with blanks for underscores ("MIC SPOT").
std::string CheckTypeName(CheckType type);

struct CheckListPage {
    // The cards listed, in catalogue order.
    std::vector<std::shared_ptr<BaseCard>> lines;
    int32_t owned = 0;
    int32_t count = 0;
    // "Collection: owned/count".
    std::string label;
};
// The rows and counts of a kind; tag teams list only their regular versions.
CheckListPage PopulateCheckList(CheckType type, const DataLoader& catalogue, const PlayerController* player);
// The number a row shows before the 1 is added: its place in catalogue order.
int32_t CheckLineNumber(int32_t dataIndex, int32_t count, bool reversed);
// The kind a row shows: "WRESTLER" for ALL, else the member name without underscores.
std::string CheckLineType(const BaseCard& card);

}  // namespace model
