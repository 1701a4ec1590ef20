#pragma once
// The ratings of mic spots (mic) and skits (pop).

#include <cstdint>
#include <memory>
#include <vector>

#include "model/show/Segment.h"

namespace model {

class FlavorBaseCard;
class GameContext;
class MicSpotBaseCard;
class SkitBaseCard;
class WrestlerBaseCard;

class TalkRatings {
  public:
    using Team = std::vector<std::shared_ptr<WrestlerBaseCard>>;

    // Sum of flavor's wrestlerBonuses.Mic (a mic spot) or .Pop (a skit) over the wrestlers the manager
    // focuses on.
    static int BonusManager(const MicSpotBaseCard& mic, const GameContext& game, const Team& team,
                            const FlavorBaseCard& flavor);
    static int BonusManager(const SkitBaseCard& skit, const GameContext& game, const Team& team,
                            const FlavorBaseCard& flavor);
    // The segment rating; grows the wrestlers' mic and sets the card's lastCheckPassed.
    static int RateMicSpot(MicSpotBaseCard& mic, const GameContext& game, const Team& wrestlers,
                           const std::shared_ptr<FlavorBaseCard>& flavorCard,
                           std::vector<int32_t>& wrestlerRatings, std::vector<Segment::ResultBonus>& bonuses);
    // The segment rating; grows the wrestlers' pop and sets the card's lastCheckPassed.
    static int RateSkit(SkitBaseCard& skit, const GameContext& game, const Team& wrestlers,
                        const std::shared_ptr<FlavorBaseCard>& flavorCard,
                        std::vector<int32_t>& wrestlerRatings, std::vector<Segment::ResultBonus>& bonuses);
};

}  // namespace model
