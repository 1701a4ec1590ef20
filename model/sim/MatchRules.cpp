/*
 * Decides who wins a match and how good it was. GetMatchFavorite compares the sides' push,
 * GetMatchTarget turns the gap between favourite and underdog into a number, and GetWinner rolls
 * against it; each result is passed in to the next step by the caller, so the order matters.
 * RateMatch averages the wrestlers' performance rolls, and its longer form adds bonuses for
 * alignment, teams and factions. No state is kept here, but GetWinner may write to the segment and
 * RateMatch passes skill growth to the wrestlers, so a repeated call is not free of effects.
 */
#include "model/sim/MatchRules.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/cards/FlavorBaseCard.h"
#include "model/cards/MatchBaseCard.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/catalogue/DataLoader.h"
#include "model/core/Random.h"
#include "model/game/GameContext.h"
#include "model/sim/Performance.h"
#include "model/sim/SimContext.h"

namespace model {

namespace {

using Side = MatchBaseCard::Side;
using Align = WrestlerBaseCard::Align;

constexpr int32_t kPlainMatchCard = 226;
constexpr int32_t kSkillDivisor = 4;
constexpr size_t kBattleRoyalGrowers = 6;

int FlavorPush(const GameContext& game, const MatchBaseCard& match, const Side& side,
               const std::shared_ptr<FlavorBaseCard>& flavor) {
    return flavor ? flavor->bonuses.Push + MatchRules::BonusManager(match, game, side, *flavor) : 0;
}

// Index of the favoured side among values; ties at the top go to one draw over all sides.
size_t FavoriteIndex(const std::vector<int>& values) {
    if (values.size() == 2) {
        if (values[0] != values[1])
            return values[0] > values[1] ? 0 : 1;
        return Random::Value() < 0.5f ? 0 : 1;
    }
    // Looks for a value strictly above all others: {7, 5, 5} gives 0 without a draw, while {7, 7,
    // 5} has none and goes on to the draw.
    for (size_t i = 0; i < values.size(); ++i) {
        bool above = true;
        for (size_t j = 0; j < values.size(); ++j) {
            if (j != i && values[i] <= values[j])
                above = false;
        }
        if (above)
            return i;
    }
    const float v = Random::Value();
    return v < 0.33f ? 0 : v < 0.66f ? 1 : 2;
}

// Faction numbers of a side's wrestlers in order; a piece that names no faction counts as 0.
std::vector<int> FactionNumbers(const Side& side, size_t factionCount) {
    // Holds one number for each comma-separated piece, not for each wrestler: with five factions,
    // a wrestler with "2, x,9" gives 2, 0, 0. An empty text still gives one 0, so only a side
    // without wrestlers yields an empty list.
    std::vector<int> numbers;
    for (const auto& w : side) {
        if (!w)
            continue;
        std::string_view text = w->faction;
        size_t start = 0;
        while (true) {
            const size_t comma = text.find(',', start);
            const std::string_view raw =
                text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
            std::string_view piece = raw;
            while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t'))
                piece.remove_prefix(1);
            while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t'))
                piece.remove_suffix(1);
            int value = 0;
            const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
            if (ec != std::errc() || end != piece.data() + piece.size() || value < 0 ||
                static_cast<size_t>(value) > factionCount)
                value = 0;
            numbers.push_back(value);
            if (comma == std::string_view::npos)
                break;
            start = comma + 1;
        }
    }
    return numbers;
}

// (number, count) pairs, highest count first; equal counts keep the order of first appearance.
std::vector<std::pair<int, int>> GroupByCount(const std::vector<int>& numbers) {
    std::vector<std::pair<int, int>> groups;
    for (int n : numbers) {
        auto it = std::find_if(groups.begin(), groups.end(), [n](const auto& g) { return g.first == n; });
        if (it == groups.end())
            groups.emplace_back(n, 1);
        else
            ++it->second;
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return groups;
}

// Gives 8 for a feud, 4 for different factions without one, and 0 otherwise. A side of several
// wrestlers counts only when they all share a faction, while a lone wrestler is tried with each
// faction listed for them.
int FactionBonus(const GameContext& game, const Side& favorite, const Side& underdog) {
    const DataLoader* catalogue = &game.catalogue;
    const auto& factions = catalogue->factions;
    // Numbers are checked against the list when parsed: 1..size name a faction.
    const auto faction = [&](int number) -> const BaseFaction& {
        // Faction numbers start at 1 and the list at 0. Number 0 means no faction and has to be
        // skipped before this call, as 0 - 1 would index far outside the list.
        return factions[static_cast<size_t>(number - 1)];
    };
    const auto fD = GroupByCount(FactionNumbers(favorite, factions.size()));
    const auto uD = GroupByCount(FactionNumbers(underdog, factions.size()));
    const int nF = static_cast<int>(favorite.size());
    const int nU = static_cast<int>(underdog.size());
    // The code below reads the first group of each side, which does not exist for a side without
    // wrestlers.
    if (fD.empty() || uD.empty())
        return 0;
    if (nF >= 2 && nU >= 2) {
        // A group as large as the side stands for a shared faction: two wrestlers with "3" give
        // (3, 2), and 2 equals nF. With "3" and "5" the largest count is 1 and the bonus is 0.
        if (fD[0].second == nF && uD[0].second == nU && fD[0].first != 0 && uD[0].first != 0) {
            const BaseFaction& p = faction(fD[0].first);
            const BaseFaction& q = faction(uD[0].first);
            if (p.feud == q.id)
                return 8;
            return p.id == q.id ? 0 : 4;
        }
        return 0;
    }
    if (nF == 1 && nU == 1) {
        // The pairings of the two wrestlers' factions are tried in turn. A feud returns at once,
        // while a mere difference only notes 4, since a later faction may still turn up a feud.
        int b = 0;
        for (const auto& [p, count] : fD) {
            if (p == 0)
                continue;
            bool feud = false;
            bool differs = false;
            for (const auto& [q, qCount] : uD) {
                if (q == 0)
                    continue;
                if (faction(q).feud == p)
                    feud = true;
                if (q != p)
                    differs = true;
            }
            if (feud)
                return 8;
            if (differs)
                b = 4;
        }
        return b;
    }
    // One side of several wrestlers who all share its first faction, against one wrestler.
    const auto versusOne = [&](const std::vector<std::pair<int, int>>& many, int nMany,
                               const std::vector<std::pair<int, int>>& one) {
        // The callers put the larger side first, so this serves both orders. That side must share
        // faction p; then the lone wrestler's factions are searched, with a feud again beating a
        // difference.
        if (many[0].second != nMany || many[0].first == 0)
            return 0;
        const int p = many[0].first;
        bool differs = false;
        for (const auto& [q, count] : one) {
            if (q == 0)
                continue;
            if (faction(q).feud == p)
                return 8;
            if (q != p)
                differs = true;
        }
        return differs ? 4 : 0;
    };
    if (nF >= 2 && nU == 1)
        return versusOne(fD, nF, uD);
    if (nF == 1 && nU >= 2)
        return versusOne(uD, nU, fD);
    return 0;
}

bool HoldsPair(const Side& side, const FlavorBaseCard& card) {
    bool a = false;
    bool b = false;
    for (const auto& w : side) {
        if (!w)
            continue;
        a = a || w->stringID == card.unlockRequirements.CardA;
        b = b || w->stringID == card.unlockRequirements.CardB;
    }
    return a && b;
}

// +4 when both sides hold a tag team, or both a couple (not necessarily the same card).
int TagTeamBonus(const GameContext& game, const Side& favorite, const Side& underdog) {
    const DataLoader* catalogue = &game.catalogue;
    // The flags outlive each card, because the two sides can qualify through different cards. A
    // tag team on one side and a couple on the other do not add up to the bonus.
    bool favTag = false;
    bool undTag = false;
    bool favCouple = false;
    bool undCouple = false;
    for (const auto& [id, card] : catalogue->flavors) {
        if (!card || card->cardType != CardType::TAG_TEAM)
            continue;
        if (card->cardClass == "TagTeam") {
            favTag = favTag || HoldsPair(favorite, *card);
            undTag = undTag || HoldsPair(underdog, *card);
        } else if (card->cardClass == "Couples") {
            favCouple = favCouple || HoldsPair(favorite, *card);
            undCouple = undCouple || HoldsPair(underdog, *card);
        }
        if ((favTag && undTag) || (favCouple && undCouple))
            return 4;
    }
    return 0;
}

// Team skill of a tag-team flavour card, or 0.
int TeamSkill(const std::shared_ptr<FlavorBaseCard>& flavor) {
    return flavor && flavor->cardType == CardType::TAG_TEAM ? flavor->bonuses.Skill : 0;
}

}  // namespace

int MatchRules::BonusManager(const MatchBaseCard&, const GameContext& game, const Side& team,
                             const FlavorBaseCard& flavor) {
    int sum = 0;
    for (const auto& w : team) {
        if (w && sim::FocusSet(game, flavor.id, w->id))
            sum += flavor.wrestlerBonuses.Push;
    }
    return sum;
}

int MatchRules::GetCombinedPush(const MatchBaseCard& match, const GameContext& game, const Side& team) {
    int push = 0;
    for (const auto& w : team) {
        if (!w)
            continue;
        push += w->Push();
        if (w->wrestlerType == match.wrestlerType)
            push += match.bonuses.Push;
        if (w->hardcore)
            push += match.hardcore.Push;
        push += sim::TitlePush(game, *w);
    }
    if (team.size() >= 2 && team[0] && team[1] && team[0]->faction == team[1]->faction)
        push += 2;
    return push;
}

// Returns a reference to one of the arguments, not a copy, so both teams must outlive the result.
// Equal totals are settled by a random draw, so two calls with the same input may disagree.
const Side& MatchRules::GetMatchFavorite(const MatchBaseCard& match, const GameContext& game,
                                         const Side& team1, const std::shared_ptr<FlavorBaseCard>& flavor1,
                                         const Side& team2, const std::shared_ptr<FlavorBaseCard>& flavor2) {
    const int a = GetCombinedPush(match, game, team1) + FlavorPush(game, match, team1, flavor1);
    const int b = GetCombinedPush(match, game, team2) + FlavorPush(game, match, team2, flavor2);
    return FavoriteIndex({a, b}) == 0 ? team1 : team2;
}

const Side& MatchRules::GetMatchFavorite(const MatchBaseCard& match, const GameContext& game,
                                         const Side& team1, const std::shared_ptr<FlavorBaseCard>& flavor1,
                                         const Side& team2, const std::shared_ptr<FlavorBaseCard>& flavor2,
                                         const Side& team3, const std::shared_ptr<FlavorBaseCard>& flavor3) {
    const int a = GetCombinedPush(match, game, team1) + FlavorPush(game, match, team1, flavor1);
    const int b = GetCombinedPush(match, game, team2) + FlavorPush(game, match, team2, flavor2);
    const int c = GetCombinedPush(match, game, team3) + FlavorPush(game, match, team3, flavor3);
    const size_t index = FavoriteIndex({a, b, c});
    return index == 0 ? team1 : index == 1 ? team2 : team3;
}

// Each flavour card in the underdog's list is counted against the whole underdog side. With f = 12
// and u = 7 the target is 20 - 12 + 7 = 15. GetWinner needs a roll above it, so a stronger
// favourite means a lower target.
int MatchRules::GetMatchTarget(const MatchBaseCard& match, const GameContext& game, const Side& favorite,
                               const std::shared_ptr<FlavorBaseCard>& flavor1, const Side& underdog,
                               const FlavorList& flavor2) {
    const int f = GetCombinedPush(match, game, favorite) + FlavorPush(game, match, favorite, flavor1);
    int u = GetCombinedPush(match, game, underdog);
    for (const auto& c : flavor2)
        u += FlavorPush(game, match, underdog, c);
    return 20 - f + u;
}

Side MatchRules::GetWinner(const MatchBaseCard& match, const GameContext& game, const Side& favorite,
                           const Side& underdog, int target, Segment& segment) {
    const int x = Random::RangeInclusive(1, 20);
    const int y = Random::RangeInclusive(1, 20);
    const float v = Random::Value();
    // A tournament or elimination match, the tutorial and other match cards leave DisQualify as it
    // was. The value does not affect who wins below.
    if (v >= 0.95f && match.id == kPlainMatchCard && !segment.isTournamentMatch &&
        !segment.isEliminationMatch && !game.session.isTutorial)
        segment.DisQualify = Random::RangeInclusive(1, 5);
    // The sum runs from 2 to 40. At an even target of 20, 210 of the 400 combinations favour the
    // favourite; at 15 it is 295. A target below 2 makes the favourite certain, one of 40 or more
    // the underdog.
    if (x + y > target)
        return favorite;
    // In a MATCH3 only one wrestler of the underdog side wins, drawn at random. An empty side is
    // returned as it is, since there would be nothing to draw from.
    if (segment.segmentType == Segment::SegmentType::MATCH3 && !underdog.empty()) {
        const int index = Random::RangeInclusive(0, static_cast<int>(underdog.size()) - 1);
        return Side{underdog[static_cast<size_t>(index)]};
    }
    return underdog;
}

// Both output lists are replaced, not extended. wrestlerRatings gets the favourites first, then
// the underdogs, with empty slots left out, so its positions match the sides only when all slots
// are filled.
int MatchRules::RateMatch(const MatchBaseCard& match, const GameContext& game, const Side& favorite,
                          const Side& underdog, const std::shared_ptr<FlavorBaseCard>& fFlavor,
                          const FlavorList& uFlavors, std::vector<int32_t>& wrestlerRatings,
                          std::vector<Segment::ResultBonus>& bonusLines) {
    using BT = Segment::BonusType;
    bonusLines.clear();
    std::vector<int32_t> ratings;
    int sum = 0;
    const auto rateSide = [&](const Side& side, int teamSkill) {
        for (const auto& w : side) {
            if (!w)
                continue;
            const auto p =
                sim::PerformanceRoll(match.EffectiveSkill(*w) + teamSkill, w->MaxSkill(), kSkillDivisor);
            w->IncreaseSkillRating(p.growth);
            ratings.push_back(p.rating);
            sum += p.rating;
        }
    };

    const int sf = TeamSkill(fFlavor);
    if (sf > 0)
        bonusLines.push_back({BT::Flavor, false, 0, fFlavor->id, static_cast<float>(sf)});
    rateSide(favorite, sf);

    int su = 0;
    for (const auto& c : uFlavors) {
        if (!c || c->cardType != CardType::TAG_TEAM)
            continue;
        su = c->bonuses.Skill;
        if (su > 0)
            bonusLines.push_back({BT::Flavor, false, 1, c->id, static_cast<float>(su)});
    }
    rateSide(underdog, su);

    wrestlerRatings = ratings;
    // Guards against dividing by zero when nobody was rated. Float keeps the fraction: rolls of 10
    // and 13 give 11.5 before the bonuses.
    float average = ratings.empty() ? 0.0f : static_cast<float>(sum) / static_cast<float>(ratings.size());

    // Alignment.
    std::vector<Align> fAligns;
    std::vector<Align> uAligns;
    const auto collect = [](const Side& side, std::vector<Align>& out) {
        for (const auto& w : side) {
            if (w && std::find(out.begin(), out.end(), w->currentCharacterAllignment) == out.end())
                out.push_back(w->currentCharacterAllignment);
        }
    };
    collect(favorite, fAligns);
    collect(underdog, uAligns);
    if (!fAligns.empty() && !uAligns.empty()) {
        const auto value = [](Align a) { return static_cast<int>(a); };
        constexpr int kTweener = static_cast<int>(Align::Tweener);
        if (fAligns.size() == 1 && uAligns.size() == 1) {
            const int f = value(fAligns[0]);
            const int u = value(uAligns[0]);
            // 6 - f mirrors the value around 3, so 1 pairs with 5, 2 with 4 and 3 with itself. A
            // pair that does not mirror, such as 1 and 4, gets no bonus, as the mixed case below
            // is not tried for it.
            if (u == 6 - f) {
                average += 3.0f;
                bonusLines.push_back(
                    {f == kTweener ? BT::TweenerMatch : BT::GoodBadMatch, f < kTweener, 0, 0, 3.0f});
            }
        } else {
            // Used when at least one side is mixed. A Tweener is neither below nor above, so one
            // on either side stops the bonus.
            const auto all = [&](const std::vector<Align>& aligns, bool below) {
                return std::all_of(aligns.begin(), aligns.end(), [&](Align a) {
                    return below ? value(a) < kTweener : value(a) > kTweener;
                });
            };
            if (all(fAligns, true) && all(uAligns, false)) {
                average += 1.0f;
                bonusLines.push_back({BT::GoodBadMatch, true, 0, 0, 1.0f});
            } else if (all(fAligns, false) && all(uAligns, true)) {
                average += 1.0f;
                bonusLines.push_back({BT::GoodBadMatch, false, 0, 0, 1.0f});
            }
        }
    }

    // Collects the team and faction bonuses into one line: a tag bonus of 4 and a feud of 8 raise
    // the average by 12 and give a single entry of 12.
    int matchFlavor = 0;
    if (favorite.size() >= 2 && underdog.size() >= 2) {
        const int tag = TagTeamBonus(game, favorite, underdog);
        average += static_cast<float>(tag);
        matchFlavor = tag;
    }
    const int faction = FactionBonus(game, favorite, underdog);
    average += static_cast<float>(faction);
    matchFlavor += faction;
    if (matchFlavor > 0)
        bonusLines.push_back({BT::MatchFlavor, false, 0, 0, static_cast<float>(matchFlavor)});
    return sim::VarianceBand(average);
}

// Rates a match without sides: there is no alignment, team or faction bonus, so bonusLines ends up
// empty. wrestlerRatings keeps the positions of wrestlers, unlike the other overload, with 0 for
// an empty slot.
int MatchRules::RateMatch(const MatchBaseCard& match, const Side& wrestlers,
                          std::vector<int32_t>& wrestlerRatings,
                          std::vector<Segment::ResultBonus>& bonusLines) {
    bonusLines.clear();
    const size_t n = wrestlers.size();
    wrestlerRatings.assign(n, 0);
    std::vector<int32_t> order(n);
    for (size_t i = 0; i < n; ++i)
        order[i] = static_cast<int32_t>(i);
    // The order decides who gains skill, so it is shuffled to keep the first places in the list
    // from being favoured.
    MatchBaseCard::Shuffle(order);
    int sum = 0;
    size_t walked = 0;
    for (int32_t index : order) {
        const auto& w = wrestlers[static_cast<size_t>(index)];
        if (!w)
            continue;
        const auto p = sim::PerformanceRoll(match.EffectiveSkill(*w), w->MaxSkill(), kSkillDivisor);
        // walked counts filled slots only and rises after this test, so with ten wrestlers the
        // first six of the shuffled order grow while all ten are rated.
        if (walked < kBattleRoyalGrowers)
            w->IncreaseSkillRating(p.growth);
        ++walked;
        wrestlerRatings[static_cast<size_t>(index)] = p.rating;
        sum += p.rating;
    }
    if (walked == 0)
        return 0;
    // The cast drops the fraction: a sum of 47 over 5 wrestlers is 9.4 and returns 9.
    return static_cast<int>(static_cast<float>(sum) / static_cast<float>(walked));
}

}  // namespace model
