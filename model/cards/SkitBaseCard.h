#pragma once
// A skit card.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/cards/BaseCard.h"
#include "model/cards/Results.h"
#include "model/show/Segment.h"

namespace model {

class GameContext;

class FlavorBaseCard;
class WrestlerBaseCard;

// Kind SKIT; catalogue fields and the outcome of its last pass check.
class SkitBaseCard : public BaseCard {
  public:
    // A text here (an integer on mic spots and venues).
    std::string year;
    int32_t limit = 0;
    // Fewest wrestlers.
    int32_t wrestlerMin = 0;
    // Most wrestlers.
    int32_t wrestlerMax = 0;
    // The styles that get a bonus.
    std::string wrestlerType;
    std::string passCheck;
    std::string syncEffect;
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

    SkitBaseCard() = default;

    int32_t CostToPlay() const override { return costToPlay; }
    // Inside the active years (always when both are 0).
    bool IsActiveNow(const CardUse& now) const override;
    std::shared_ptr<BaseCard> Clone() const override;

    template <class V>
    void Describe(V& v) {
        BaseCard::Describe(v);
        v("year", year, Persist::NotSaved);
        v("limit", limit, Persist::NotSaved);
        v("wrestlerMin", wrestlerMin, Persist::NotSaved);
        v("wrestlerMax", wrestlerMax, Persist::NotSaved);
        v("wrestlerType", wrestlerType, Persist::NotSaved);
        v("passCheck", passCheck, Persist::NotSaved);
        v("syncEffect", syncEffect, Persist::NotSaved);
        v("result", result, Persist::NotSaved);
        v("firstActiveYear", firstActiveYear, Persist::NotSaved);
        v("lastActiveYear", lastActiveYear, Persist::NotSaved);
        v("costToPlay", costToPlay, Persist::NotSaved);
        v("block", block, Persist::NotSaved);
        v("lastCheckPassed", lastCheckPassed, Persist::Saved);
    }
};

}  // namespace model
