#pragma once
// The member requirements of tag-team, couple, trio and feud cards that read the game: titles held,
// the members' gender and status.

#include "model/core/CardFilter.h"

namespace model {

class FlavorBaseCard;
class GameContext;

class FlavorRequirements {
  public:
    // A member of A or B holds a title.
    static bool IsChampTeam(const FlavorBaseCard& flavor, const GameContext& game);
    // A member is a woman (A and B first, then the catalogue's trio members).
    static bool IsFemaleFlavor(const FlavorBaseCard& flavor, const GameContext& game);
    // The members of A and B are fit for a segment's wrestler filter.
    static bool IsWrestlersFitFilter(const FlavorBaseCard& flavor, const GameContext& game,
                                     CardFilter filter);
};

}  // namespace model
