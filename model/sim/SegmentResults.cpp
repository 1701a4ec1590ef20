/*
 * Plays one booked segment and writes the outcome back into it. GetResults picks a handler by
 * segment type and then marks the segment finished, so growth, injuries and title changes are
 * applied once. The singles and tag handlers build sides from fixed card slots, then ask
 * MatchRules for favourite, target, winner and rating in that order; mic spots and skits are rated
 * by TalkRatings, and a battle royal draws its own winner. Stat changes come from a snapshot
 * before the rating call and a difference after it. A rival federation's segment leaves the
 * player's injuries and belts alone.
 */
#include "model/sim/SegmentResults.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "model/cards/FlavorBaseCard.h"
#include "model/cards/MatchBaseCard.h"
#include "model/cards/MicSpotBaseCard.h"
#include "model/cards/SkitBaseCard.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/catalogue/DataLoader.h"
#include "model/core/Random.h"
#include "model/game/GameContext.h"
#include "model/player/Injuries.h"
#include "model/player/PlayerController.h"
#include "model/show/Segment.h"
#include "model/sim/MatchRules.h"
#include "model/sim/SimContext.h"
#include "model/sim/TalkRatings.h"
#include "model/store/PendingWrites.h"

namespace model {

namespace {

using Side = MatchBaseCard::Side;
using Type = Segment::SegmentType;
using Title = Segment::TitleMatchType;

constexpr int32_t kFirstCalendarYear = 1980;

// Gives null for a slot past the end, an empty slot or a card of another type, so callers need one
// test for all three.
template <class T>
std::shared_ptr<T> SlotCard(const Segment& s, size_t slot) {
    return slot < s.cards.size() ? std::dynamic_pointer_cast<T>(s.cards[slot]) : nullptr;
}

// The booked wrestlers of the slots, empty slots left out.
Side Wrestlers(const Segment& s, std::initializer_list<size_t> slots) {
    // Sides are packed, so an index in a side is not a slot number: with slots {2, 3} and only
    // slot 3 booked, that wrestler is at index 0.
    Side side;
    for (size_t slot : slots) {
        if (auto w = SlotCard<WrestlerBaseCard>(s, slot))
            side.push_back(std::move(w));
    }
    return side;
}

// The last slot is included; empty slots are left out as in Wrestlers, so the result holds no
// null.
Side WrestlerRange(const Segment& s, size_t first, size_t last) {
    Side side;
    for (size_t slot = first; slot <= last; ++slot) {
        if (auto w = SlotCard<WrestlerBaseCard>(s, slot))
            side.push_back(std::move(w));
    }
    return side;
}

// Keeps one entry per side entry, with 0 for a null one, because a battle royal's side keeps its
// empty places and the indices must still match.
std::vector<int32_t> Skills(const Side& side) {
    std::vector<int32_t> v;
    v.reserve(side.size());
    for (const auto& w : side)
        v.push_back(w ? w->CurrentSkill() : 0);
    return v;
}

// Current value minus the start, per wrestler.
template <class Stat>
void Change(std::vector<int32_t>& start, const Side& side, Stat stat) {
    // Overwrites the snapshot in place: a start of 40 and a current value of 42 leave 2. The side
    // must be in the same order as when the snapshot was taken.
    for (size_t i = 0; i < start.size() && i < side.size(); ++i)
        start[i] = side[i] ? stat(*side[i]) - start[i] : 0;
}

void SkillChange(std::vector<int32_t>& start, const Side& side) {
    Change(start, side, [](const WrestlerBaseCard& w) { return w.CurrentSkill(); });
}

// The first month of the game by calendar year (slots 2 and 4 of singles matches).
bool FirstMonthByCalendarYear(const GameContext& game) {
    const PlayerController* player = &game.player;
    return player->YearCurrent() == kFirstCalendarYear && player->Month() == 0;
}

// The first month of the game by year index (everyone else).
bool FirstMonthByYearIndex(const GameContext& game) {
    const PlayerController* player = &game.player;
    return player->Year() == 0 && player->Month() == 0;
}

// One injury roll for wrestler index i of a side (the draw is made also for local talent). A rival
// federation's segment marks the injury on its own card only: the player's wrestlers are not touched.
void InjuryRoll(GameContext& game, const Segment& s, const MatchBaseCard& match, const Side& side,
                std::vector<bool>& injured, size_t i) {
    if (i >= side.size() || !side[i])
        return;
    const float v = Random::Value();
    // The chance works as a percentage: at 25, a draw of 0.8 injures because (1 - 0.8) * 100 is
    // 20, while a draw of 0.5 gives 50 and does not.
    if (match.injuryChance >= (1.0f - v) * 100.0f && !side[i]->IsLocal()) {
        injured[i] = true;
        if (!s.isFedSegment)
            Injuries(game.player).SetInjured(side[i]->characterNumber);
    }
}

// Writes a title change: the holder in memory at once, the stored key with the after-show save.
void ChangeTitle(GameContext& game, Title title,
                 const std::vector<std::shared_ptr<WrestlerBaseCard>>& winners) {
    // The winners are read without a check, so the caller must pass at least one for a singles
    // belt and two for TAG. The holder is written even when the champion has kept the title.
    PlayerController* player = &game.player;
    const auto set = [player](std::shared_ptr<WrestlerBaseCard>& slot, const char* key,
                              const std::shared_ptr<WrestlerBaseCard>& card) {
        slot = card;
        player->Pending().StageInt(key, card->id);
    };
    switch (title) {
        case Title::CONTINENTAL:
            set(player->titleChampion, "TitleChampion", winners[0]);
            break;
        case Title::WORLD:
            set(player->worldChampion, "WorldChampion", winners[0]);
            break;
        case Title::CRUISERWEIGHT:
            set(player->cruiserChampion, "CruiserChampion", winners[0]);
            break;
        case Title::LADIES:
            set(player->ladiesChampion, "LadiesChampion", winners[0]);
            break;
        case Title::TAG:
            set(player->tagChampions[0], "TagChampion1", winners[0]);
            set(player->tagChampions[1], "TagChampion2", winners[1]);
            break;
        // No belt changes hands for TAG2.
        case Title::TAG2:
            break;
    }
}

const char* SinglesTitle(const Segment& s) {
    if (!s.isTitleMatch)
        return "Match";
    switch (s.titleMatchType) {
        case Title::CONTINENTAL:
            return "TV Title Match";
        case Title::WORLD:
            return "World Title Match";
        case Title::CRUISERWEIGHT:
            return "Cruiser Title Match";
        case Title::LADIES:
            return "LADIES Title Match";
        default:
            return "Match";
    }
}

// Falls back to a default match card when slot 0 holds none, so the rules always get a card. The
// caller's holder owns it and must outlive the returned reference.
const MatchBaseCard& MatchCard(const Segment& s, std::shared_ptr<MatchBaseCard>& holder) {
    holder = SlotCard<MatchBaseCard>(s, 0);
    if (!holder)
        holder = std::make_shared<MatchBaseCard>();
    return *holder;
}

// Handles two and three single wrestlers. The order matters: injuries are rolled first, the
// favourite decides the target, the target decides the winner, and the rating comes last because
// it changes the skills the earlier steps may read.
void SinglesResults(GameContext& game, Segment& s) {
    std::shared_ptr<MatchBaseCard> holder;
    const MatchBaseCard& match = MatchCard(s, holder);
    const bool triple = s.segmentType == Type::MATCH3;
    s.segmentTitle = SinglesTitle(s);
    s.team1 = Wrestlers(s, {2});
    s.team2 = Wrestlers(s, {4});
    s.team1Injured.assign(s.team1.size(), false);
    s.team2Injured.assign(s.team2.size(), false);
    // In the first month the rolls are skipped altogether, so no random numbers are drawn for them
    // either.
    if (!FirstMonthByCalendarYear(game)) {
        InjuryRoll(game, s, match, s.team1, s.team1Injured, 0);
        InjuryRoll(game, s, match, s.team2, s.team2Injured, 0);
    }
    // Must be taken before RateMatch, which grows the skills; SkillChange later turns these values
    // into differences.
    s.team1SkillChange = Skills(s.team1);
    s.team2SkillChange = Skills(s.team2);

    const auto f3 = SlotCard<FlavorBaseCard>(s, 3);
    const auto f5 = SlotCard<FlavorBaseCard>(s, 5);
    std::shared_ptr<FlavorBaseCard> fFlavor;
    MatchBaseCard::FlavorList uFlavors;
    if (triple) {
        s.team3 = Wrestlers(s, {6});
        s.team3Injured.assign(s.team3.size(), false);
        if (!FirstMonthByYearIndex(game))
            InjuryRoll(game, s, match, s.team3, s.team3Injured, 0);
        const auto f7 = SlotCard<FlavorBaseCard>(s, 7);
        // The result refers to one of the three sides passed in, so comparing addresses tells
        // which side it is, even if two sides hold equal lists. Passing copies would break the
        // comparisons below.
        const Side& fav = MatchRules::GetMatchFavorite(match, game, s.team1, f3, s.team2, f5, s.team3, f7);
        s.underdogs.clear();
        if (&fav == &s.team1) {
            fFlavor = f3;
            // The flavours of the two other sides are listed in the same order as their wrestlers
            // are appended to the underdogs.
            uFlavors = {f5, f7};
            s.underdogs.insert(s.underdogs.end(), s.team2.begin(), s.team2.end());
            s.underdogs.insert(s.underdogs.end(), s.team3.begin(), s.team3.end());
        } else if (&fav == &s.team2) {
            fFlavor = f5;
            uFlavors = {f3, f7};
            s.underdogs.insert(s.underdogs.end(), s.team1.begin(), s.team1.end());
            s.underdogs.insert(s.underdogs.end(), s.team3.begin(), s.team3.end());
        } else {
            fFlavor = f7;
            uFlavors = {f3, f5};
            s.underdogs.insert(s.underdogs.end(), s.team1.begin(), s.team1.end());
            s.underdogs.insert(s.underdogs.end(), s.team2.begin(), s.team2.end());
        }
        // This is a copy, so later steps can use the favourites without depending on which team
        // they came from.
        s.favorites = fav;
    } else {
        const Side& fav = MatchRules::GetMatchFavorite(match, game, s.team1, f3, s.team2, f5);
        const bool first = &fav == &s.team1;
        s.favorites = fav;
        s.underdogs = first ? s.team2 : s.team1;
        fFlavor = first ? f3 : f5;
        uFlavors = {first ? f5 : f3};
    }
    s.matchTarget = MatchRules::GetMatchTarget(match, game, s.favorites, fFlavor, s.underdogs, uFlavors);
    // The segment itself is passed because GetWinner may set DisQualify, which the title check at
    // the end reads.
    s.winners = MatchRules::GetWinner(match, game, s.favorites, s.underdogs, s.matchTarget, s);
    if (triple)
        s.team3SkillChange = Skills(s.team3);
    const int rating = MatchRules::RateMatch(match, game, s.favorites, s.underdogs, fFlavor, uFlavors,
                                             s.segmentWrestlerRatings, s.segmentBonuses);
    if (triple)
        SkillChange(s.team3SkillChange, s.team3);
    // A duplicate segment is rated 0, but RateMatch has already run, so its growth and wrestler
    // ratings stay.
    s.segmentRating = s.Duplicate ? 0.0f : static_cast<float>(rating);
    SkillChange(s.team1SkillChange, s.team1);
    SkillChange(s.team2SkillChange, s.team2);

    const bool singlesTitle = s.titleMatchType == Title::CONTINENTAL || s.titleMatchType == Title::WORLD ||
                              s.titleMatchType == Title::CRUISERWEIGHT || s.titleMatchType == Title::LADIES;
    // A belt moves only on a win without disqualification in the player's own segment. Testing the
    // title type keeps a singles match marked TAG away from ChangeTitle, which would read a second
    // winner.
    if (s.isTitleMatch && singlesTitle && s.DisQualify == 0 && !s.isFedSegment && !s.winners.empty())
        ChangeTitle(game, s.titleMatchType, s.winners);
}

void TagResults(GameContext& game, Segment& s) {
    std::shared_ptr<MatchBaseCard> holder;
    const MatchBaseCard& match = MatchCard(s, holder);
    // A title match of type TAG2 does not count here: it is titled as a plain tag match and moves
    // no belt.
    const bool tagTitle = s.isTitleMatch && s.titleMatchType == Title::TAG;
    s.segmentTitle = tagTitle ? "Tag Title Match" : "Tag Match";
    // Wrestlers of the first side start at slot 2 and those of the second at slot 6, whatever the
    // size of the sides; the default case is the three against three match.
    switch (s.segmentType) {
        case Type::TAG_MATCH:
            s.team1 = Wrestlers(s, {2, 3});
            s.team2 = Wrestlers(s, {6, 7});
            break;
        case Type::TAG2_MATCH:
            s.team1 = Wrestlers(s, {2, 3});
            s.team2 = Wrestlers(s, {6});
            break;
        default:
            s.team1 = Wrestlers(s, {2, 3, 4});
            s.team2 = Wrestlers(s, {6, 7, 8});
            break;
    }
    s.team1Injured.assign(s.team1.size(), false);
    s.team2Injured.assign(s.team2.size(), false);
    if (!FirstMonthByYearIndex(game)) {
        // Each wrestler gets a roll of his own, so both partners of a team can be injured in one
        // match.
        for (size_t i = 0; i < s.team1.size(); ++i)
            InjuryRoll(game, s, match, s.team1, s.team1Injured, i);
        for (size_t i = 0; i < s.team2.size(); ++i)
            InjuryRoll(game, s, match, s.team2, s.team2Injured, i);
    }
    // Slots 5 and 9 hold the sides' flavours in all tag types, also when a side fills fewer
    // wrestler slots.
    const auto f5 = SlotCard<FlavorBaseCard>(s, 5);
    const auto f9 = SlotCard<FlavorBaseCard>(s, 9);
    const Side& fav = MatchRules::GetMatchFavorite(match, game, s.team1, f5, s.team2, f9);
    const bool first = &fav == &s.team1;
    s.favorites = fav;
    s.underdogs = first ? s.team2 : s.team1;
    const auto fFlavor = first ? f5 : f9;
    const MatchBaseCard::FlavorList uFlavors{first ? f9 : f5};
    s.matchTarget = MatchRules::GetMatchTarget(match, game, s.favorites, fFlavor, s.underdogs, uFlavors);
    s.winners = MatchRules::GetWinner(match, game, s.favorites, s.underdogs, s.matchTarget, s);
    // Taken after the winner is known but still before RateMatch, the call that grows the skills.
    s.team1SkillChange = Skills(s.team1);
    s.team2SkillChange = Skills(s.team2);
    const int rating = MatchRules::RateMatch(match, game, s.favorites, s.underdogs, fFlavor, uFlavors,
                                             s.segmentWrestlerRatings, s.segmentBonuses);
    s.segmentRating = s.Duplicate ? 0.0f : static_cast<float>(rating);
    SkillChange(s.team1SkillChange, s.team1);
    SkillChange(s.team2SkillChange, s.team2);
    // Both belts need a holder: a side of one (a handicap match) does not take the titles.
    if (tagTitle && s.DisQualify == 0 && !s.isFedSegment && s.winners.size() >= 2)
        ChangeTitle(game, Title::TAG, s.winners);
}

void MicSpotResults(GameContext& game, Segment& s) {
    auto card = SlotCard<MicSpotBaseCard>(s, 0);
    // Without its card the spot gets no title or rating, yet GetResults still marks it finished.
    if (!card)
        return;
    s.segmentTitle = card->name;
    s.team1 = WrestlerRange(s, 1, 5);
    std::vector<int32_t> start;
    // No null test is needed, as WrestlerRange leaves empty slots out. The snapshot is of mic
    // here, not skill.
    for (const auto& w : s.team1)
        start.push_back(w->CurrentMic());
    const int rating = TalkRatings::RateMicSpot(*card, game, s.team1, SlotCard<FlavorBaseCard>(s, 6),
                                                s.segmentWrestlerRatings, s.segmentBonuses);
    s.segmentRating = s.Duplicate ? 0.0f : static_cast<float>(rating);
    s.segmentPassed = card->lastCheckPassed;
    // Comes after the card's own check, so a spot worth no stars counts as failed even when that
    // check passed.
    if (s.GetStarRating() == 0.0f)
        s.segmentPassed = false;
    Change(start, s.team1, [](const WrestlerBaseCard& w) { return w.CurrentMic(); });
    // The field is named for skill but carries the change in mic for a mic spot, and in pop for a
    // skit.
    s.team1SkillChange = start;
}

// What an attack skit does: how many wrestlers from the front of the side it injures, the duration
// handed to Injuries, and the lowest rating the segment can get.
struct AttackSkit {
    int32_t id;
    int injured;
    int32_t duration;
    float minimum;
};

// Rows must stay in order of id without gaps, because SkitResults finds a row by subtracting the
// first id: 294 - 292 is row 2.
constexpr AttackSkit kAttackSkits[] = {
    {292, 1, 1, 21.0f}, {293, 1, 2, 29.0f}, {294, 2, 1, 21.0f}, {295, 2, 2, 29.0f}, {296, 3, 1, 21.0f},
};

void SkitResults(GameContext& game, Segment& s) {
    auto card = SlotCard<SkitBaseCard>(s, 0);
    if (!card)
        return;
    s.segmentTitle = card->name;
    s.team1 = WrestlerRange(s, 1, 6);
    std::vector<int32_t> start;
    for (const auto& w : s.team1)
        start.push_back(w->CurrentPop());
    const int rating = TalkRatings::RateSkit(*card, game, s.team1, SlotCard<FlavorBaseCard>(s, 7),
                                             s.segmentWrestlerRatings, s.segmentBonuses);
    s.segmentRating = s.Duplicate ? 0.0f : static_cast<float>(rating);
    s.segmentPassed = card->lastCheckPassed;
    // The table lookup has no range test of its own, so CheckFlavorIDs must accept only ids that
    // have a row in kAttackSkits.
    if (DataLoader::CheckFlavorIDs(card->id)) {
        const AttackSkit& attack = kAttackSkits[card->id - kAttackSkits[0].id];
        s.segmentPassed = true;
        s.team1Injured.assign(s.team1.size(), false);
        // These injuries are certain: there is no draw and no exception for local talent or the
        // first month. Skit 294 with one wrestler booked injures just that one.
        for (size_t i = 0; i < static_cast<size_t>(attack.injured) && i < s.team1.size(); ++i) {
            s.team1Injured[i] = true;
            if (!s.isFedSegment)
                Injuries(game.player).SetSkitInjured(s.team1[i]->characterNumber, attack.duration);
        }
        // The minimum is applied after the duplicate rule, so a duplicate of skit 292 goes from 0
        // up to 21.
        s.segmentRating = std::max(attack.minimum, s.segmentRating);
    }
    // Runs after the attack branch, so it can still take back the pass granted there.
    if (s.GetStarRating() == 0.0f)
        s.segmentPassed = false;
    Change(start, s.team1, [](const WrestlerBaseCard& w) { return w.CurrentPop(); });
    s.team1SkillChange = start;
}

void BattleRoyalResults(GameContext&, Segment& s) {
    std::shared_ptr<MatchBaseCard> holder;
    const MatchBaseCard& match = MatchCard(s, holder);
    const size_t n = s.segmentType == Type::BATTLE_ROYAL_10 ? 10 : 20;
    // Unlike in the other handlers, empty places are kept as null, so entry j is always the
    // wrestler of slot j + 2.
    s.team1.assign(n, nullptr);
    for (size_t j = 0; j < n; ++j)
        s.team1[j] = SlotCard<WrestlerBaseCard>(s, j + 2);

    // The highest skill, weight and push among the entrants; each entrant is measured against
    // these, which puts the three stats on one scale.
    int32_t maxSkill = 0;
    int32_t maxWeight = 0;
    int32_t maxPush = 0;
    for (const auto& w : s.team1) {
        if (!w)
            continue;
        maxSkill = std::max(maxSkill, w->CurrentSkill());
        maxWeight = std::max(maxWeight, w->characterWeight);
        maxPush = std::max(maxPush, w->Push());
    }
    // A maximum of 0 gives every entrant a share of 0.
    const auto share = [](int32_t value, int32_t maximum) {
        return maximum == 0 ? 0.0f : static_cast<float>(value) / static_cast<float>(maximum);
    };
    struct Entry {
        float skill = 0, weight = 0, push = 0, fraction = 0, total = 0;
    };
    std::vector<Entry> entries(n);
    size_t c = 0;
    float best = 0.0f;
    for (size_t j = 0; j < n; ++j) {
        const auto& w = s.team1[j];
        if (!w)
            continue;
        Entry& e = entries[j];
        e.skill = share(w->CurrentSkill(), maxSkill);
        e.weight = share(w->characterWeight, maxWeight);
        e.push = share(w->Push(), maxPush);
        // Drawn only for places that are filled, so the number of draws equals the number of
        // entrants.
        e.fraction = Random::Value();
        // With skill 60 of 80, weight 200 of 250, push 5 of 10 and a draw of 0.4, the total is 0.4
        // + 0.75 + 0.8 + 0.5 = 2.45.
        e.total = e.fraction + e.skill + e.weight + e.push;
        if (e.total > best) {
            c = j;
            // Equal totals are settled by push, then skill, then weight, then the draw; if these
            // are equal too, the earlier entrant stays ahead.
            best = e.total;
        } else if (e.total == best) {
            const Entry& w0 = entries[c];
            bool takes = false;
            if (e.push != w0.push)
                takes = e.push > w0.push;
            else if (e.skill != w0.skill)
                takes = e.skill > w0.skill;
            else if (e.weight != w0.weight)
                takes = e.weight > w0.weight;
            else
                takes = e.fraction > w0.fraction;
            // The best total needs no update, since the two are equal.
            if (takes)
                c = j;
        }
    }
    s.segmentTitle = "Battle Royal";
    s.winners.clear();
    // With no entrants the index is still 0 and its place is null, so the winners stay empty.
    if (s.team1[c])
        s.winners.push_back(s.team1[c]);
    // For a battle royal this field holds the winner's index in team1, not a number to roll
    // against: 3 means the wrestler of slot 5.
    s.matchTarget = static_cast<int32_t>(c);
    s.team1SkillChange = Skills(s.team1);
    s.segmentRating =
        static_cast<float>(MatchRules::RateMatch(match, s.team1, s.segmentWrestlerRatings, s.segmentBonuses));
    SkillChange(s.team1SkillChange, s.team1);
}

}  // namespace

void SegmentResults::GetResults(Segment& segment, GameContext& game) {
    if (segment.segmentFinished)
        return;
    const int type = static_cast<int>(segment.segmentType);
    // The type is tested as a number, so a value outside the handled range ends here. Such a
    // segment, or one without cards, is finished with no results.
    if (segment.cards.empty() || type < 0 || type > static_cast<int>(Segment::SegmentType::TAG2_MATCH)) {
        segment.segmentFinished = true;
        return;
    }
    switch (segment.segmentType) {
        case Segment::SegmentType::MATCH:
        case Segment::SegmentType::MATCH3:
            SinglesResults(game, segment);
            break;
        case Segment::SegmentType::TAG_MATCH:
        case Segment::SegmentType::TAG2_MATCH:
        case Segment::SegmentType::TAG3_MATCH:
            TagResults(game, segment);
            break;
        case Segment::SegmentType::MIC_SPOT:
            MicSpotResults(game, segment);
            break;
        case Segment::SegmentType::SKIT:
            SkitResults(game, segment);
            break;
        case Segment::SegmentType::BATTLE_ROYAL_10:
        case Segment::SegmentType::BATTLE_ROYAL_20:
            BattleRoyalResults(game, segment);
            break;
    }
    // Set even when a handler returned early for want of its card, so a later call does not try
    // again.
    segment.segmentFinished = true;
}

}  // namespace model
