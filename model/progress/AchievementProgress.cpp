/*
 * Turns the player's present state into progress counts on the achievements. CheckBased works from
 * the collection, the purchase flags in the store and the title holders, and sets counts outright,
 * so repeating it is harmless. CheckPlayer works from the last show or the year just ended, and
 * some of its cases add to the count, so it must run once per show or year. Both leave a complete
 * or claimed achievement alone, so later losses cannot undo it. Only CheckAchievements saves;
 * after the single-achievement checks the caller has to.
 */
#include "model/progress/AchievementProgress.h"

#include <algorithm>
#include <string>

#include "model/cards/CardKinds.h"
#include "model/player/PlayerController.h"
#include "model/show/Show.h"
#include "model/store/KeyValueStore.h"

namespace model {

using T = AchievementType;
using Status = WrestlerBaseCard::Status;
using Type = Segment::SegmentType;

namespace {

// Without a store the answer is 0, which the callers then write as the progress.
int32_t CountFlags(KeyValueStore* store, const std::vector<std::string>& keys) {
    if (!store)
        return 0;
    return static_cast<int32_t>(std::count_if(
        keys.begin(), keys.end(), [store](const std::string& key) { return store->GetBool(key, false); }));
}

// The twelve flags of bought bonus segment slots.
std::vector<std::string> SegmentFlagKeys() {
    // Builds "AddSegment01" to "AddSegment33": the first digit runs 0 to 3, the second 1 to 3. A
    // changed format would no longer find flags already stored.
    std::vector<std::string> keys;
    for (int i = 0; i <= 3; ++i) {
        for (int w = 1; w <= 3; ++w)
            keys.push_back("AddSegment" + std::to_string(i) + std::to_string(w));
    }
    return keys;
}

// The four flags of bought merchandise-table expansions.
std::vector<std::string> MerchFlagKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i <= 3; ++i)
        keys.push_back("AddMerchTable" + std::to_string(i));
    return keys;
}

template <class Test>
int32_t CountWrestlers(const PlayerController& player, Test test) {
    int32_t n = 0;
    for (const auto& w : player.GetWrestlers()) {
        if (w && test(*w))
            ++n;
    }
    return n;
}

int32_t CountKind(const PlayerController& player, CardType type) {
    return static_cast<int32_t>(player.GetCardType(type).size());
}

// Relies on the Status enumerators being declared from lowest to highest; reordering them changes
// the counts below.
bool Above(Status a, Status b) {
    return static_cast<int32_t>(a) > static_cast<int32_t>(b);
}

// Counts set flags, not people: a wrestler flagged in two segments adds 2.
int32_t Injuries(const Show& show) {
    int32_t n = 0;
    for (const auto& s : show.segments) {
        if (!s)
            continue;
        for (const auto* list : {&s->team1Injured, &s->team2Injured, &s->team3Injured})
            n += static_cast<int32_t>(std::count(list->begin(), list->end(), true));
    }
    return n;
}

// Whole stars (0 to 5) of a segment.
int32_t Stars(const Segment& s) {
    // The cast drops the fraction, so a rating of 0.79 gives 3.95 and counts as 3 stars.
    return static_cast<int32_t>(s.GetStarRating() * 5.0f);
}

// Starts from the best value so far, so the result never falls below it and stays the same when no
// segment passes the test.
template <class Test>
int32_t BestStars(const Show& show, int32_t best, Test test) {
    for (const auto& s : show.segments) {
        if (s && test(s->segmentType))
            best = std::max(best, Stars(*s));
    }
    return best;
}

bool OnASide(const Segment& s, int32_t id) {
    for (const auto* team : {&s.team1IDs, &s.team2IDs, &s.team3IDs}) {
        if (std::find(team->begin(), team->end(), id) != team->end())
            return true;
    }
    return false;
}

// Some owned wrestler is on a side in every finished show of the year that has just ended.
bool WorkedEveryShow(const PlayerController& player) {
    // Expects the year index to have moved on already: at year 1 the range is shows 0 to 47, at
    // year 3 it is 96 to 143. The 64-bit type keeps the product from overflowing.
    const int64_t first = (static_cast<int64_t>(player.Year()) - 1) * 48;
    const int64_t last = std::min<int64_t>(first + 48, static_cast<int64_t>(player.MyShows.size()));
    for (const auto& w : player.GetWrestlers()) {
        if (!w)
            continue;
        bool everyShow = true;
        for (int64_t i = std::max<int64_t>(first, 0); i < last && everyShow; ++i) {
            const auto& show = player.MyShows[static_cast<size_t>(i)];
            // Missing and unfinished shows are passed over instead of counting as an absence.
            if (!show || !show->showFinished)
                continue;
            everyShow = std::any_of(show->segments.begin(), show->segments.end(),
                                    [&](const auto& s) { return s && OnASide(*s, w->id); });
        }
        if (everyShow)
            return true;
    }
    return false;
}

// Pay-per-views rated 29 or more, newest first among the last 48 entries, up to the first below 29.
int32_t GoodPayPerViewRun(const PlayerController& player) {
    const auto& shows = player.MyShows;
    // The comparison keeps the unsigned subtraction from wrapping on short lists. With 50 shows,
    // stop is 2 and the loop reads indexes 49 down to 2.
    const size_t stop = shows.size() > 48 ? shows.size() - 48 : 0;
    int32_t run = 0;
    for (size_t i = shows.size(); i > stop; --i) {
        const auto& show = shows[i - 1];
        // Ordinary shows between pay-per-views do not break the run. Pay-per-views rated 31, 29,
        // 28 and 35, newest first, give 2.
        if (!show || !show->isP4V)
            continue;
        if (show->showRating < 29.0f)
            break;
        ++run;
    }
    return run;
}

}  // namespace

void AchievementProgress::CheckBased(Achievement& a, const PlayerController& p, KeyValueStore* store) {
    if (a.IsComplete() || a.claimed)
        return;
    int32_t& current = a.current;
    switch (a.type) {
        case T::GotAPrice:
            if (p.IsOwned(34))
                current = 1;
            break;
        case T::RaiseStakes:
            if (CountKind(p, CardType::MATCH) >= 2)
                current = 1;
            break;
        case T::StackedCard:
            current = CountFlags(store, SegmentFlagKeys());
            break;
        case T::Bestseller:
            current = CountFlags(store, MerchFlagKeys());
            break;
        case T::TitleScene:
        case T::TalentedTop:
        case T::Starstruck:
            // Both sides are needed: a wrestler whose characterStatus is already above
            // Upper_Midcard does not count. The three types receive the same number.
            current = CountWrestlers(p, [](const WrestlerBaseCard& w) {
                return !Above(w.characterStatus, Status::Upper_Midcard) &&
                       Above(w.maxCharacterStatus, Status::Upper_Midcard);
            });
            break;
        case T::Legends:
        case T::AllTime:
            current = CountWrestlers(p, [](const WrestlerBaseCard& w) {
                return !Above(w.characterStatus, Status::Main_Eventer) &&
                       Above(w.maxCharacterStatus, Status::Main_Eventer);
            });
            break;
        case T::PuroDojo:
        case T::PowerPlant:
        case T::PerformanceCentre:
            // Any difference between the two statuses counts, whatever the level.
            current = CountWrestlers(
                p, [](const WrestlerBaseCard& w) { return w.maxCharacterStatus != w.characterStatus; });
            break;
        case T::RagsToRiches:
            current = CountWrestlers(p, [](const WrestlerBaseCard& w) {
                return w.id >= 9001 && w.maxCharacterStatus == Status::Legendary;
            });
            break;
        case T::Match1:
        case T::Match2:
            current = CountKind(p, CardType::MATCH);
            break;
        case T::MicSpot1:
        case T::MicSpot2:
            current = CountKind(p, CardType::MIC_SPOT);
            break;
        case T::Skit1:
        case T::Skit2:
            current = CountKind(p, CardType::SKIT);
            break;
        case T::DualChampion:
        case T::TripleCrown:
            // Set afresh each time, so it drops again when titles are lost before the achievement
            // is complete.
            current = p.MaxChampTitles();
            break;
        default:
            break;
    }
}

void AchievementProgress::CheckPlayer(Achievement& a, const PlayerController& p) {
    if (a.IsComplete() || a.claimed)
        return;
    int32_t& current = a.current;
    // The year-end checks do not read the last show.
    switch (a.type) {
        case T::Workhorse:
            // In year 0 no year has ended yet, so there is nothing to judge.
            if (p.Year() >= 1 && WorkedEveryShow(p))
                ++current;
            return;
        case T::Completionist:
            current = p.Year();
            return;
        case T::InjuryProne:
            for (const auto& w : p.GetWrestlers()) {
                // current refers to the achievement's own field, so this sees the value set in the
                // previous pass and stops once it suffices.
                if (a.IsComplete())
                    break;
                if (w)
                    current = std::max(current, w->injureCount);
            }
            return;
        case T::CruiseControl:
            // Recounted from the show list each time; a newest pay-per-view below the limit brings
            // it back to 0.
            current = GoodPayPerViewRun(p);
            return;
        default:
            break;
    }
    // The cases below read the last show; those above return first, so they work without one.
    if (p.MyShows.empty() || !p.MyShows.back())
        return;
    const Show& last = *p.MyShows.back();
    switch (a.type) {
        case T::FightingChampion:
        case T::IronGrip:
            for (const auto& s : last.segments) {
                // Segments without a WORLD title match leave the streak untouched.
                if (!s || !s->isTitleMatch || s->titleMatchType != Segment::TitleMatchType::WORLD)
                    continue;
                // The first id of team 1 is taken as the defending champion. The empty checks
                // protect the index 0 reads, and a match without a winner ends the streak: 3
                // becomes 0.
                const bool retained =
                    !s->team1IDs.empty() && !s->winnerIDs.empty() && s->team1IDs[0] == s->winnerIDs[0];
                current = retained ? current + 1 : 0;
            }
            break;
        case T::Medic:
            // Adds up over all shows, whereas BodyCount below keeps just the last show's number.
            current += Injuries(last);
            break;
        case T::BodyCount:
            current = Injuries(last);
            break;
        case T::MasterOnTheMic:
            current = BestStars(last, current, [](Type t) { return t == Type::MIC_SPOT; });
            break;
        case T::UnforgetableSkit:
            current = BestStars(last, current, [](Type t) { return t == Type::SKIT; });
            break;
        case T::MatchOfTheCentury:
            current = BestStars(last, current, [](Type t) {
                return t == Type::MATCH || t == Type::TAG_MATCH || t == Type::MATCH3 ||
                       t == Type::TAG3_MATCH || t == Type::TAG2_MATCH;
            });
            break;
        case T::Booking101:
            // A single empty segment, or one rated under 21, fails the whole show; exactly 21
            // passes.
            if (std::all_of(last.segments.begin(), last.segments.end(),
                            [](const auto& s) { return s && s->segmentRating >= 21.0f; }))
                ++current;
            break;
        case T::Starcade:
            if (last.isP4V && last.showRating >= 37.0f)
                ++current;
            break;
        default:
            break;
    }
}

// ---- The player's checks ----

void AchievementProgress::CheckAchievements() {
    for (const auto& [type, achievement] : player.MyAchievements) {
        if (achievement)
            CheckBased(*achievement, player, player.StoreInUse());
    }
    // One save covers the whole loop. If the store refuses it, the progress stays in memory and
    // the next save writes it again.
    player.SaveMyAchievements();
}

// Does nothing when the player does not have the achievement.
void AchievementProgress::CheckBasedAchievement(AchievementType achievement) {
    if (auto a = player.MyAchievements.Get(achievement))
        CheckBased(*a, player, player.StoreInUse());
}

void AchievementProgress::CheckPlayerAchievement(AchievementType achievement) {
    if (auto a = player.MyAchievements.Get(achievement))
        CheckPlayer(*a, player);
}

// Nothing is derived from state here: every call counts as one more event, so call it once per
// event.
void AchievementProgress::CheckProgressAchievement(AchievementType achievement) {
    if (auto a = player.MyAchievements.Get(achievement))
        a->AddProgress();
}

int32_t AchievementProgress::NotClaimed(const PlayerController& player) {
    int32_t n = 0;
    for (const auto& [type, achievement] : player.MyAchievements) {
        if (achievement && achievement->IsComplete() && !achievement->claimed)
            ++n;
    }
    return n;
}

}  // namespace model
