#pragma once
// A mic spot card.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/cards/BaseCard.h"
#include "model/cards/Results.h"
#include "model/cards/TypesBonus.h"
#include "model/show/Segment.h"

namespace model {

class GameContext;

class FlavorBaseCard;
class WrestlerBaseCard;

// Kind MIC_SPOT; catalogue fields and the outcome of its last pass check.
class MicSpotBaseCard : public BaseCard {
  public:
    int32_t year = 0;
    int32_t limit = 0;
    // Fewest wrestlers.
    int32_t wrestlerMin = 0;
    // Most wrestlers.
    int32_t wrestlerMax = 0;
    // "EASY", "MEDIUM" or "HARD".
    std::string passCheck;
    std::string syncEffect;
    // Two styles that get a bonus.
    TypesBonus bonuses;
    // Pass and fail lines.
    Results result;
    // First calendar year the card can be used; 0 with lastActiveYear 0 = always.
    int32_t firstActiveYear = 0;
    // Last such year.
    int32_t lastActiveYear = 0;
    // Booking cost.
    int32_t costToPlay = 0;
    // Used by the booking checks.
    std::string block;
    // Outcome of the card's last pass check.
    bool lastCheckPassed = false;

    MicSpotBaseCard() = default;

    int32_t CostToPlay() const override { return costToPlay; }
    // Inside the active years (always when both are 0).
    bool IsActiveNow(const CardUse& now) const override;
    std::shared_ptr<BaseCard> Clone() const override;

    // The card's pass check: "EASY" passes, "MEDIUM" and "HARD" draw once, anything else fails.
    bool GetPassCheck() const;

    template <class V>
    void Describe(V& v) {
        BaseCard::Describe(v);
        v("year", year, Persist::NotSaved);
        v("limit", limit, Persist::NotSaved);
        v("wrestlerMin", wrestlerMin, Persist::NotSaved);
        v("wrestlerMax", wrestlerMax, Persist::NotSaved);
        v("passCheck", passCheck, Persist::NotSaved);
        v("syncEffect", syncEffect, Persist::NotSaved);
        v("bonuses", bonuses, Persist::NotSaved);
        v("result", result, Persist::NotSaved);
        v("firstActiveYear", firstActiveYear, Persist::NotSaved);
        v("lastActiveYear", lastActiveYear, Persist::NotSaved);
        v("costToPlay", costToPlay, Persist::NotSaved);
        v("block", block, Persist::NotSaved);
        v("lastCheckPassed", lastCheckPassed, Persist::Saved);
    }
};

// Whether the calendar year lies in [first, last]; always true when both are 0.
bool IsInActiveYears(int32_t firstActiveYear, int32_t lastActiveYear, int32_t year);

}  // namespace model
