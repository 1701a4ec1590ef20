/*
 * Rates the talking segments of a show. Both raters walk the wrestlers in order, roll a
 * performance for each from current and maximum skill, add type and flavor bonuses, grow the
 * wrestler and record the individual rating. The average then takes a penalty if the card's check
 * failed and passes through the variance band. Each call changes the wrestlers and the card, so
 * rating a segment twice would grow the wrestlers twice.
 */
#include "model/sim/TalkRatings.h"

#include <algorithm>
#include <vector>

#include "model/cards/FlavorBaseCard.h"
#include "model/cards/MicSpotBaseCard.h"
#include "model/cards/SkitBaseCard.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/core/Random.h"
#include "model/game/GameContext.h"
#include "model/sim/Performance.h"
#include "model/sim/SimContext.h"

namespace model {

namespace {

using Team = std::vector<std::shared_ptr<WrestlerBaseCard>>;

constexpr int32_t kTalkDivisor = 3;

// Adds the same amount once per focused wrestler: two focused wrestlers at 2 each give 4. Empty
// slots are skipped.
int FocusSum(const GameContext& game, const Team& team, const FlavorBaseCard& flavor, int perWrestler) {
    int sum = 0;
    for (const auto& w : team) {
        if (w && sim::FocusSet(game, flavor.id, w->id))
            sum += perWrestler;
    }
    return sum;
}

}  // namespace

// The unnamed card only selects the overload, and with it the Mic or the Pop bonus.
int TalkRatings::BonusManager(const MicSpotBaseCard&, const GameContext& game, const Team& team,
                              const FlavorBaseCard& flavor) {
    return FocusSum(game, team, flavor, flavor.wrestlerBonuses.Mic);
}

int TalkRatings::BonusManager(const SkitBaseCard&, const GameContext& game, const Team& team,
                              const FlavorBaseCard& flavor) {
    return FocusSum(game, team, flavor, flavor.wrestlerBonuses.Pop);
}

int TalkRatings::RateMicSpot(MicSpotBaseCard& mic, const GameContext& game, const Team& wrestlers,
                             const std::shared_ptr<FlavorBaseCard>& flavorCard,
                             std::vector<int32_t>& wrestlerRatings,
                             std::vector<Segment::ResultBonus>& bonusLines) {
    using BT = Segment::BonusType;
    bonusLines.clear();
    // One rating per slot keeps the indices aligned with the team; an empty slot stays at 0.
    wrestlerRatings.assign(wrestlers.size(), 0);
    int sum = 0;
    bool styled = false;
    for (size_t i = 0; i < wrestlers.size(); ++i) {
        const auto& w = wrestlers[i];
        if (!w)
            continue;
        auto p = sim::PerformanceRoll(w->CurrentMic(), w->MaxMic(), kTalkDivisor);
        if (w->wrestlerType == mic.bonuses.TypeBonusA || w->wrestlerType == mic.bonuses.TypeBonusB) {
            styled = true;
            p.rating += 1;
            p.growth += 1;
            bonusLines.push_back({BT::Wrestler, false, static_cast<int32_t>(i), w->id, 1.0f});
        }
        if (flavorCard) {
            // The manager part is the team's whole sum and goes to each wrestler: a card bonus of
            // 1 with two focused wrestlers at 2 gives everyone 1 + 4 = 5.
            const int x = flavorCard->bonuses.Mic + BonusManager(mic, game, wrestlers, *flavorCard);
            p.rating += x;
            p.growth += x;
            if (x > 0)
                bonusLines.push_back(
                    {BT::Flavor, false, static_cast<int32_t>(i), flavorCard->id, static_cast<float>(x)});
        }
        w->IncreaseMicRating(p.growth);
        wrestlerRatings[i] = p.rating;
        sum += p.rating;
    }
    float average = wrestlers.empty() ? 0.0f : static_cast<float>(sum) / static_cast<float>(wrestlers.size());
    // Called on its own line so that the check runs even when a matching wrestler has already
    // secured the pass.
    const bool passed = mic.GetPassCheck();
    mic.lastCheckPassed = styled || passed;
    // A failed check costs 4 points but stops at 0: 6 becomes 2, and 3 becomes 0.
    if (!mic.lastCheckPassed)
        average = std::max(0.0f, average - 4.0f);
    return sim::VarianceBand(average);
}

int TalkRatings::RateSkit(SkitBaseCard& skit, const GameContext& game, const Team& wrestlers,
                          const std::shared_ptr<FlavorBaseCard>& flavorCard,
                          std::vector<int32_t>& wrestlerRatings,
                          std::vector<Segment::ResultBonus>& bonusLines) {
    using BT = Segment::BonusType;
    bonusLines.clear();
    wrestlerRatings.assign(wrestlers.size(), 0);
    int sum = 0;
    bool styled = false;
    for (size_t i = 0; i < wrestlers.size(); ++i) {
        const auto& w = wrestlers[i];
        if (!w)
            continue;
        auto p = sim::PerformanceRoll(w->CurrentPop(), w->MaxPop(), kTalkDivisor);
        // A substring match, so one skit text can fit several wrestler types.
        if (skit.wrestlerType.find(w->wrestlerType) != std::string::npos) {
            styled = true;
            p.rating += 1;
            p.growth += 1;
            bonusLines.push_back({BT::Wrestler, false, static_cast<int32_t>(i), w->id, 1.0f});
        }
        if (flavorCard) {
            const int x = flavorCard->bonuses.Pop + BonusManager(skit, game, wrestlers, *flavorCard);
            p.rating += x;
            p.growth += x;
            if (x > 0)
                bonusLines.push_back(
                    {BT::Flavor, false, static_cast<int32_t>(i), flavorCard->id, static_cast<float>(x)});
        }
        w->IncreasePopRating(p.growth);
        wrestlerRatings[i] = p.rating;
        sum += p.rating;
    }
    float average = wrestlers.empty() ? 0.0f : static_cast<float>(sum) / static_cast<float>(wrestlers.size());
    // Drawn even when a type matched, so the random sequence advances equally either way. A
    // failure here costs 10 points: 12 becomes 2, and 7 becomes 0.
    const float v = Random::Value();
    skit.lastCheckPassed = styled || v <= 0.5f;
    if (!skit.lastCheckPassed)
        average = std::max(0.0f, average - 10.0f);
    return sim::VarianceBand(average);
}

}  // namespace model
