#pragma once
// One segment of a show: its template settings, the booking and the computed results.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/core/CardFilter.h"
#include "model/core/Fields.h"

namespace model {

class GameContext;

class BaseCard;
class WrestlerBaseCard;

// A match, mic spot, skit or battle royal of a show.
class Segment {
  public:
    // The kind of segment.
    enum class SegmentType : int32_t {
        MATCH = 0,
        TAG_MATCH = 1,
        MIC_SPOT = 2,
        SKIT = 3,
        MATCH3 = 4,
        TAG3_MATCH = 5,
        BATTLE_ROYAL_10 = 6,
        BATTLE_ROYAL_20 = 7,
        TAG2_MATCH = 8,
    };

    // Which title is at stake in a title match.
    enum class TitleMatchType : int32_t {
        TAG = 0,
        CONTINENTAL = 1,
        WORLD = 2,
        CRUISERWEIGHT = 3,
        LADIES = 4,
        TAG2 = 5,
    };

    // Tournament stage: four first-stage matches, two semi-finals and the final.
    enum class Tournament : int32_t {
        A = 0,
        B = 1,
        C = 2,
        D = 3,
        AB = 4,
        CD = 5,
        FINAL = 6,
    };

    // The kind of a result bonus line.
    enum class BonusType : int32_t {
        Flavor = 0,
        Wrestler = 1,
        GoodBadMatch = 2,
        MatchFlavor = 3,
        TweenerMatch = 4,
    };

    // One bonus line of a segment's rating.
    struct ResultBonus {
        BonusType type = BonusType::Flavor;
        // The favoured side is the good one.
        bool favGood = false;
        // The wrestler or side concerned.
        int32_t wrestlerNum = 0;
        // Id of the card the bonus comes from.
        int32_t cardNumber = 0;
        // Rating points added.
        float value = 0.0f;

        template <class V>
        void Describe(V& v) {
            v("type", type, Persist::Saved);
            v("favGood", favGood, Persist::Saved);
            v("wrestlerNum", wrestlerNum, Persist::Saved);
            v("cardNumber", cardNumber, Persist::Saved);
            v("value", value, Persist::Saved);
        }

        bool operator==(const ResultBonus&) const = default;
    };

    // Id of a segment bought on top of its template show.
    static constexpr int32_t kBoughtSegmentId = 666;
    // The plain match card, pre-set in slot 0 of match-like segments.
    static constexpr int32_t kPlainMatchCardId = 226;

    SegmentType segmentType = SegmentType::MATCH;
    // Which wrestlers may be booked.
    CardFilter segmentFilter = CardFilter::ALL;
    bool isTournamentMatch = false;
    bool isEliminationMatch = false;
    Tournament segmentTournament = Tournament::A;
    bool isTitleMatch = false;
    TitleMatchType titleMatchType = TitleMatchType::TAG;
    // Ids that pre-fill the slots, by slot (0 = empty); after the show the ids of the booked cards.
    std::vector<int32_t> cardIDs;
    // Number within the template show; 666 for a bought segment.
    int32_t id = 0;
    // The player cannot change the segment.
    bool isFixed = false;
    // When not empty, the only card ids that may be booked.
    std::vector<int32_t> availableCardIDs;
    // Title shown with the result.
    std::string segmentTitle;
    // Not yet booked.
    bool isPendingSetup = false;
    // The booked card of each slot (null = empty); made by ProcessCardIDs.
    std::vector<std::shared_ptr<BaseCard>> cards;
    // Slot filled by a storyline programme; same length as cards.
    std::vector<bool> programCards;
    std::vector<std::shared_ptr<WrestlerBaseCard>> team1;
    std::vector<std::shared_ptr<WrestlerBaseCard>> team2;
    std::vector<std::shared_ptr<WrestlerBaseCard>> team3;
    std::vector<int32_t> team1IDs;
    std::vector<int32_t> team2IDs;
    std::vector<int32_t> team3IDs;
    std::vector<std::shared_ptr<WrestlerBaseCard>> favorites;
    std::vector<std::shared_ptr<WrestlerBaseCard>> underdogs;
    // Repeats a segment of the previous show.
    bool Duplicate = false;
    // Winning target of the match (battle royals: index of the winner).
    int32_t matchTarget = 0;
    // The elimination has been played out.
    bool isEliminated = false;
    // Segment of a rival federation's show: no title changes hands.
    bool isFedSegment = false;
    std::vector<std::shared_ptr<WrestlerBaseCard>> winners;
    std::vector<int32_t> winnerIDs;
    // 0 to 40.
    float segmentRating = 0.0f;
    // A mic spot or skit passed its check.
    bool segmentPassed = false;
    std::vector<int32_t> segmentWrestlerRatings;
    // Stat change of each wrestler of a side (skill; mic in mic spots, pop in skits).
    std::vector<int32_t> team1SkillChange;
    std::vector<int32_t> team2SkillChange;
    std::vector<int32_t> team3SkillChange;
    std::vector<bool> team1Injured;
    std::vector<bool> team2Injured;
    std::vector<bool> team3Injured;
    // Results computed.
    bool segmentFinished = false;
    std::vector<ResultBonus> segmentBonuses;
    // A storyline programme feeds this segment.
    bool segmentProgram = false;
    // 0 = no disqualification, 1 to 5 its kind.
    int32_t DisQualify = 0;

    template <class V>
    void Describe(V& v) {
        v("segmentType", segmentType, Persist::Saved);
        v("segmentFilter", segmentFilter, Persist::Saved);
        v("isTournamentMatch", isTournamentMatch, Persist::Saved);
        v("isEliminationMatch", isEliminationMatch, Persist::Saved);
        v("segmentTournament", segmentTournament, Persist::Saved);
        v("isTitleMatch", isTitleMatch, Persist::Saved);
        v("titleMatchType", titleMatchType, Persist::Saved);
        v("cardIDs", cardIDs, Persist::Saved);
        v("id", id, Persist::Saved);
        v("isFixed", isFixed, Persist::Saved);
        v("availableCardIDs", availableCardIDs, Persist::Saved);
        v("segmentTitle", segmentTitle, Persist::Saved);
        v("isPendingSetup", isPendingSetup, Persist::Saved);
        v("cards", cards, Persist::NotSaved);
        v("programCards", programCards, Persist::NotSaved);
        v("team1", team1, Persist::NotSaved);
        v("team2", team2, Persist::NotSaved);
        v("team3", team3, Persist::NotSaved);
        v("team1IDs", team1IDs, Persist::Saved);
        v("team2IDs", team2IDs, Persist::Saved);
        v("team3IDs", team3IDs, Persist::Saved);
        v("favorites", favorites, Persist::NotSaved);
        v("underdogs", underdogs, Persist::NotSaved);
        v("Duplicate", Duplicate, Persist::NotSaved);
        v("matchTarget", matchTarget, Persist::NotSaved);
        v("isEliminated", isEliminated, Persist::NotSaved);
        v("isFedSegment", isFedSegment, Persist::NotSaved);
        v("winners", winners, Persist::NotSaved);
        v("winnerIDs", winnerIDs, Persist::Saved);
        v("segmentRating", segmentRating, Persist::Saved);
        v("segmentPassed", segmentPassed, Persist::Saved);
        v("segmentWrestlerRatings", segmentWrestlerRatings, Persist::Saved);
        v("team1SkillChange", team1SkillChange, Persist::Saved);
        v("team2SkillChange", team2SkillChange, Persist::Saved);
        v("team3SkillChange", team3SkillChange, Persist::Saved);
        v("team1Injured", team1Injured, Persist::Saved);
        v("team2Injured", team2Injured, Persist::Saved);
        v("team3Injured", team3Injured, Persist::Saved);
        v("segmentFinished", segmentFinished, Persist::Saved);
        v("segmentBonuses", segmentBonuses, Persist::NotSaved);
        v("segmentProgram", segmentProgram, Persist::NotSaved);
        v("DisQualify", DisQualify, Persist::Saved);
    }

    // Not a mic spot or a skit.
    bool IsMatchLike() const { return IsMatchLike(segmentType); }
    static bool IsMatchLike(SegmentType type);
    // Number of card slots a segment of this type has.
    static int SlotCount(SegmentType type);

    // Makes the card slots when they do not exist yet and fills each empty slot whose cardIDs entry is
    // 1 or more with the player's card of that id (left empty when the player does not own it).
    // owned answers the player's card of an id, or null.
    void ProcessCardIDs(const std::function<std::shared_ptr<BaseCard>(int32_t id)>& owned);

    // Fraction of five stars for segmentRating.
    float GetStarRating() const;
};

}  // namespace model
