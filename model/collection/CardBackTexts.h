#pragma once
// What the back of each card kind shows: the texts computed from the card, the catalogue and the
// player's state. The card views only put these into their labels.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/cards/WrestlerBaseCard.h"
#include "model/show/Segment.h"

namespace model {

class DataLoader;
class FlavorBaseCard;
class MatchBaseCard;
class MicSpotBaseCard;
class PlayerController;
class SkitBaseCard;
class VenueBaseCard;

// A member name with blanks for underscores (Upper_Midcard -> Upper Midcard).
std::string DisplayName(WrestlerBaseCard::Align align);
std::string DisplayName(WrestlerBaseCard::Status status);
// A float as general decimal: up to 7 significant digits, no trailing zeros.
std::string GeneralFloat(float value);

// The play cost: "$" and the cost in red, or "FREE" in the template's colour.
struct CostText {
    std::string text;
    bool red = false;
};
CostText CostTextOf(int32_t cost);

struct BonusTexts {
    std::string skill, mic, pop, push;
};

// Tag team and feud back.
struct FlavorBackTexts {
    // The two pictured wrestlers (first CardB, then CardA); none where the catalogue lacks one.
    std::shared_ptr<WrestlerBaseCard> wrestler1, wrestler2;
    BonusTexts bonuses;
    bool clap = false;
    std::string description;
    std::string alignment;
};
// segmentType is the type of the segment set up last; a manager slot of a match shows +0 and +1 push.
FlavorBackTexts FlavorBack(const FlavorBaseCard& card, const DataLoader& catalogue,
                           const PlayerController* player, Segment::SegmentType segmentType, bool selectorSet,
                           int32_t optionIndex);

// Manager back.
struct ManagerBackTexts {
    BonusTexts bonuses;
    std::string description;
    std::string alignment;
};
ManagerBackTexts ManagerBack(const FlavorBaseCard& card);

struct MatchBackTexts {
    BonusTexts bonuses;
    std::string injury;
    CostText cost;
    std::string wrestlerType;
    std::string flavorText;
};
MatchBackTexts MatchBack(const MatchBaseCard& card);

struct MicSpotBackTexts {
    std::string alignment;
    std::string minWrestlers, maxWrestlers;
    CostText cost;
    std::string flavorText;
};
MicSpotBackTexts MicSpotBack(const MicSpotBaseCard& card);

struct SkitBackTexts {
    std::string wrestlerType;
    std::string minWrestlers, maxWrestlers;
    std::string minTag, maxTag;
    std::string victims;
    bool star = false;
    float starFill = 0;
    CostText cost;
    std::string flavorText;
};
SkitBackTexts SkitBack(const SkitBaseCard& card);

struct SponsorBackTexts {
    std::string cost;
    std::string flavorText;
};
// browsing: the collection serves no selector.
SponsorBackTexts SponsorBack(const FlavorBaseCard& card, bool browsing);

struct VenueBackTexts {
    CostText cost;
    std::string capacity;
    std::string flavorText;
    // Empty for a limit the back has no text for (the template's stands).
    std::optional<std::string> usage;
};
VenueBackTexts VenueBack(const VenueBaseCard& card);

// "Cruiserweight" below 206 lbs, "Light Heavy" below 245, else "Heavyweight"; "" for a woman.
std::string WeightClass(bool male, int32_t weight);
// "Injured for N Shows" ("Show" for one).
std::string InjuryLine(int32_t duration);

struct WrestlerBackTexts {
    bool owned = false;
    // Current values and ceilings, push in both; skill, mic, pop in the scheme colour at the ceiling.
    std::string skill, mic, pop, push;
    std::string maxSkill, maxMic, maxPop, maxPush;
    bool skillAtMax = false, micAtMax = false, popAtMax = false;
    std::string status;
    bool statusRed = false;
    std::string total;
    std::string style;
    std::string winLoss;
    std::string alignName;
    WrestlerBaseCard::Align align = WrestlerBaseCard::Align::Tweener;
    std::string statusName;
    std::string klass;
    bool klassShown = false;
    std::string home, height, weight, bio;
    bool hardcore = false;
    // Card 32's picture is mirrored.
    bool mirrored = false;
    // The faction entries of the wrestler ("0" none) and their shown names.
    std::vector<std::string> factionEntries;
    std::vector<std::string> factionNames;
    // The tag teams and couples the wrestler belongs to, with their headers.
    std::vector<std::string> teams;
    std::vector<std::string> types;
    std::string teamHeader, teamName;
    // The other gimmick on offer, whether the player owns it and its line.
    std::shared_ptr<WrestlerBaseCard> gimmick;
    bool gimmickOwned = false;
    std::string gimmickInfo;
};
// The texts of a wrestler's back; owned is the player's card of that id, or none.
WrestlerBackTexts WrestlerBack(const WrestlerBaseCard& card, const DataLoader& catalogue,
                               const PlayerController* player);
// The shown name of a faction entry: "None" for "0" or an entry the catalogue lacks.
std::string FactionName(const std::string& entry, const DataLoader& catalogue);
// The id of the card in use for a character: the gimmick map's entry when the catalogue holds it,
// else fallback.
int32_t CardInUse(int32_t characterNumber, int32_t fallback, const DataLoader& catalogue,
                  const PlayerController* player);
// The leading integer of a member list ("12,13" -> 12); 0 when there is none.
int32_t FirstMemberId(const std::string& list);

}  // namespace model
