#pragma once
// A wrestler card: printed values from the catalogue and the player's run-time state of it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/cards/BaseCard.h"
#include "model/cards/Stats.h"
#include "model/show/Segment.h"

namespace model {

class GameContext;
class PlayerController;

// Kind WRESTLER (and ALL for a generated no-name wrestler of a rival).
class WrestlerBaseCard : public BaseCard {
  public:
    // Seven steps from good to evil; All = any (flavour data) or a rival's placeholder.
    enum class Align : int32_t {
        Pure_Good = 0,
        Heroic = 1,
        Honorable = 2,
        Tweener = 3,
        Dirty = 4,
        Despicable = 5,
        Pure_Evil = 6,
        All = 7,
    };
    // Card position; status arithmetic uses these values.
    enum class Status : int32_t {
        Jobber = 0,
        Opener = 1,
        Midcard = 2,
        Upper_Midcard = 3,
        Main_Eventer = 4,
        Legendary = 5,
        Foil = 6,
    };

    // The person behind the card; 9001 and above mark local talent.
    int32_t characterNumber = 0;
    // Printed alignment.
    Align characterAllignment = Align::Pure_Good;
    // Printed status.
    Status characterStatus = Status::Jobber;
    // Rarity label.
    std::string rarity;
    // Label shown on the card front.
    std::string tab;
    // Wrestler style ("All" when the file leaves it empty).
    std::string wrestlerType;
    // Printed stats: starting values, push and ceilings.
    Stats stats;
    // Height label.
    std::string characterHeight;
    // Weight; below 206 the wrestler is a cruiserweight.
    int32_t characterWeight = 0;
    // Home town label.
    std::string characterHome;
    // Finishing move.
    std::string characterFinisher;
    // Line shown when the wrestler wins.
    std::string victoryLine;
    // Gets a match card's hardcore bonuses.
    bool hardcore = false;
    // Comma-separated faction ids in decimal; "0" = none.
    std::string faction;
    // Biography.
    std::string bio;
    // True = male, false = female.
    bool gender = false;
    // Currently injured.
    bool injured = false;
    // Injuries so far.
    int32_t injureCount = 0;
    // Kind of the current or last injury, 1 to 16.
    int32_t injureType = 0;
    // Shows the wrestler is still out.
    int32_t injureDuration = 0;
    // The player's stats: grown values and raised ceilings.
    Stats currentStats;
    // Status the wrestler is used at now.
    Status currentCharacterStatus = Status::Jobber;
    // Highest status reached.
    Status maxCharacterStatus = Status::Jobber;
    // Alignment now.
    Align currentCharacterAllignment = Align::Pure_Good;

    WrestlerBaseCard() = default;

    // False when injured, on loan to a rival, or another gimmick of the person is in use.
    bool IsActiveNow(const CardUse& now) const override;
    std::shared_ptr<BaseCard> Clone() const override;

    // Status steps of the current status above the printed one (negative below it).
    int32_t StatusSteps() const;
    // Used at the highest status reached, where the grown values count.
    bool IsAtMaximum() const { return currentCharacterStatus == maxCharacterStatus; }

    int32_t CurrentSkill() const;
    int32_t MaxSkill() const;
    int32_t CurrentMic() const;
    int32_t MaxMic() const;
    int32_t CurrentPop() const;
    int32_t MaxPop() const;
    // Printed push plus 5 per status step.
    int32_t Push() const;
    // Drawing power: current skill, mic and pop plus push.
    int32_t TotalDraw() const;
    // Printed drawing power.
    int32_t TotalBaseDraw() const;
    // Local talent: character 9001 or above used as a Jobber.
    bool IsLocal() const;
    // The current alignment is align.
    bool CheckFlavorAlign(Align align) const { return currentCharacterAllignment == align; }
    // The current alignment as a coloured label.
    std::string ColorAlign() const;
    // Whether the faction id is one of the entries of the faction list.
    bool InFaction(int32_t factionId) const;

    // Growth rolls after a segment; each may raise its current value by one, up to its ceiling.
    void IncreaseSkillRating(int32_t segmentRating);
    void IncreaseMicRating(int32_t segmentRating);
    void IncreasePopRating(int32_t segmentRating);

    template <class V>
    void Describe(V& v) {
        BaseCard::Describe(v);
        v("characterNumber", characterNumber, Persist::NotSaved);
        v("characterAllignment", characterAllignment, Persist::NotSaved);
        v("characterStatus", characterStatus, Persist::NotSaved);
        v("rarity", rarity, Persist::NotSaved);
        v("tab", tab, Persist::NotSaved);
        v("wrestlerType", wrestlerType, Persist::NotSaved);
        v("stats", stats, Persist::NotSaved);
        v("characterHeight", characterHeight, Persist::NotSaved);
        v("characterWeight", characterWeight, Persist::NotSaved);
        v("characterHome", characterHome, Persist::NotSaved);
        v("characterFinisher", characterFinisher, Persist::NotSaved);
        v("victoryLine", victoryLine, Persist::NotSaved);
        v("hardcore", hardcore, Persist::NotSaved);
        v("faction", faction, Persist::NotSaved);
        v("bio", bio, Persist::NotSaved);
        v("gender", gender, Persist::Saved);
        v("injured", injured, Persist::Saved);
        v("injureCount", injureCount, Persist::Saved);
        v("injureType", injureType, Persist::Saved);
        v("injureDuration", injureDuration, Persist::Saved);
        v("currentStats", currentStats, Persist::Saved);
        v("currentCharacterStatus", currentCharacterStatus, Persist::Saved);
        v("maxCharacterStatus", maxCharacterStatus, Persist::Saved);
        v("currentCharacterAllignment", currentCharacterAllignment, Persist::Saved);
    }
};

// Member names ("Pure_Good" … "All", "Jobber" … "Foil").
const char* ToName(WrestlerBaseCard::Align align);
const char* ToName(WrestlerBaseCard::Status status);
// Parse a member name into out; false for an unknown name (out unchanged).
bool FromName(std::string_view name, WrestlerBaseCard::Align& out);
bool FromName(std::string_view name, WrestlerBaseCard::Status& out);
// The coloured label of an alignment ("<color=#0000FF>Pure Good</color>" …; Tweener and All plain).
std::string AlignLabel(WrestlerBaseCard::Align align);
// Alignments 0 to 2 are good, 3 tweener, 4 to 6 bad.
bool IsGoodAlign(WrestlerBaseCard::Align align);
bool IsBadAlign(WrestlerBaseCard::Align align);

}  // namespace model
