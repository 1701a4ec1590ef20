/*
 * Builds the texts and flags shown on the back of each kind of card. Every builder fills a plain
 * result from the card it is given and keeps no state between calls. The flavor and wrestler backs
 * also look up other cards, preferring the player's own copy to the catalogue's; the player may be
 * null, and then catalogue values are used.
 */
#include "model/collection/CardBackTexts.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "model/cards/FlavorBaseCard.h"
#include "model/cards/MatchBaseCard.h"
#include "model/cards/MicSpotBaseCard.h"
#include "model/cards/SkitBaseCard.h"
#include "model/cards/VenueBaseCard.h"
#include "model/catalogue/DataLoader.h"
#include "model/player/PlayerController.h"
#include "model/records/WrestlerRecords.h"

namespace model {

namespace {

using Align = WrestlerBaseCard::Align;

std::string Plus(int32_t v) {
    return "+" + std::to_string(v);
}

BonusTexts BonusesOf(const Bonuses& b) {
    return {Plus(b.Skill), Plus(b.Mic), Plus(b.Pop), Plus(b.Push)};
}

std::string Spaced(std::string s) {
    std::replace(s.begin(), s.end(), '_', ' ');
    return s;
}

// The player's card of a catalogue wrestler when owned (it carries the current state), else the
// catalogue's.
std::shared_ptr<WrestlerBaseCard> MemberWrestler(int32_t id, const DataLoader& catalogue,
                                                 const PlayerController* player) {
    if (player) {
        if (auto owned = player->GetWrestlerCard(id))
            return owned;
    }
    return catalogue.wrestlers.Get(id);
}

// Pieces are neither trimmed nor dropped: "1, 2" gives "1" and " 2", and an empty text gives one
// empty piece.
std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        out.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return out;
}

}  // namespace

std::string DisplayName(Align align) {
    return Spaced(ToName(align));
}

std::string DisplayName(WrestlerBaseCard::Status status) {
    return Spaced(ToName(status));
}

// Up to seven significant digits without trailing zeros: 5.0 gives "5" and 12.5 gives "12.5".
// Seven digits also hide the float's rounding error, so 0.1f prints as "0.1".
std::string GeneralFloat(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
    return buf;
}

// The flag is false only for a cost of zero, which is shown as a word without a dollar sign.
CostText CostTextOf(int32_t cost) {
    if (cost == 0)
        return {"FREE", false};
    return {"$" + std::to_string(cost), true};
}

// Reads the number at the front of a list, after leading spaces: " 12,40" gives 12. Text that does
// not start with a number, or a number too large for int32_t, gives 0, which callers treat as no
// member.
int32_t FirstMemberId(const std::string& list) {
    int32_t id = 0;
    const char* begin = list.data();
    while (begin < list.data() + list.size() && *begin == ' ')
        ++begin;
    auto [ptr, ec] = std::from_chars(begin, list.data() + list.size(), id);
    return ec == std::errc() ? id : 0;
}

FlavorBackTexts FlavorBack(const FlavorBaseCard& card, const DataLoader& catalogue,
                           const PlayerController* player, Segment::SegmentType segmentType, bool selectorSet,
                           int32_t optionIndex) {
    using ST = Segment::SegmentType;
    FlavorBackTexts t;
    auto a = MemberWrestler(FirstMemberId(card.unlockRequirements.CardA), catalogue, player);
    auto b = MemberWrestler(FirstMemberId(card.unlockRequirements.CardB), catalogue, player);
    // The order is crossed: the first wrestler shown comes from CardB and the second from CardA,
    // whereas the alignment line below names CardA first. Either may be null.
    t.wrestler1 = b;
    t.wrestler2 = a;
    // In these slots a fixed +1 Push replaces the card's own bonuses. For TAG2_MATCH that holds
    // only with the selector set and option 9.
    bool managerSlot = segmentType == ST::MATCH || segmentType == ST::MATCH3 ||
                       (segmentType == ST::TAG2_MATCH && selectorSet && optionIndex == 9);
    t.bonuses = managerSlot ? BonusTexts{"+0", "+0", "+0", "+1"} : BonusesOf(card.bonuses);
    // Looks at the card's own Push, even when the fixed bonuses are shown instead.
    t.clap = card.bonuses.Push > 5;
    t.description = card.flavorText;
    t.alignment = "FANS: " + (a ? a->ColorAlign() : std::string("None")) + " & " +
                  (b ? b->ColorAlign() : std::string("None"));
    return t;
}

ManagerBackTexts ManagerBack(const FlavorBaseCard& card) {
    return {BonusesOf(card.bonuses), card.flavorText, AlignLabel(card.characterAlignment)};
}

MatchBackTexts MatchBack(const MatchBaseCard& card) {
    MatchBackTexts t;
    const Bonuses& b = card.bonuses;
    t.bonuses = BonusesOf(b);
    // The chance is printed as stored, without scaling: 2.5 gives "Injury Chance: 2.5%".
    t.injury = "Injury Chance: " + GeneralFloat(card.injuryChance) + "%";
    t.cost = CostTextOf(card.costToPlay);
    t.wrestlerType = "Wrestler Bonus Type: " + card.wrestlerType;
    t.flavorText = card.flavorText;
    return t;
}

MicSpotBackTexts MicSpotBack(const MicSpotBaseCard& card) {
    MicSpotBackTexts t;
    t.alignment = "Wrestler Bonus Type: " + card.bonuses.TypeBonusA + " & " + card.bonuses.TypeBonusB;
    t.minWrestlers = std::to_string(card.wrestlerMin);
    t.maxWrestlers = std::to_string(card.wrestlerMax);
    t.cost = CostTextOf(card.costToPlay);
    t.flavorText = card.flavorText;
    return t;
}

SkitBackTexts SkitBack(const SkitBaseCard& card) {
    SkitBackTexts t;
    t.wrestlerType = "Wrestler Bonus Type: " + card.wrestlerType;
    t.minWrestlers = std::to_string(card.wrestlerMin);
    t.maxWrestlers = std::to_string(card.wrestlerMax);
    t.cost = CostTextOf(card.costToPlay);
    t.flavorText = card.flavorText;
    // Ordinary skits stop here with the wrestler limits set above. The rest overwrite those limits
    // with attacker and victim counts.
    if (!DataLoader::CheckFlavorIDs(card.id)) {
        t.minTag = "Min. Wrestlers:";
        t.maxTag = "Max. Wrestlers:";
        return t;
    }
    struct Row {
        const char* attackers;
        const char* victims;
        float fill;
        const char* line;
    };
    static constexpr Row kRows[] = {
        {"1", "1", 0.6f, "Victims will be injured: 1 show"},
        {"2", "1", 0.8f, "Victims will be injured: 2 shows"},
        {"2", "2", 0.6f, "Victims will be injured: 1 show"},
        {"3", "2", 0.8f, "Victims will be injured: 2 shows"},
        {"3", "3", 0.6f, "Victims will be injured: 1 show"},
    };
    // Rows are ordered by card id, starting at 292, so id 294 takes the third row, two against
    // two. The five rows cover ids 292 to 296; another id accepted by the check above needs its
    // own row.
    const Row& r = kRows[card.id - 292];
    t.star = true;
    t.minTag = "Attackers:";
    t.maxTag = "Victims:";
    t.minWrestlers = r.attackers;
    t.maxWrestlers = r.victims;
    t.starFill = r.fill;
    t.victims = r.line;
    return t;
}

SponsorBackTexts SponsorBack(const FlavorBaseCard& card, bool browsing) {
    // While browsing, a fixed range stands in for the cash value of this particular card.
    return {browsing ? std::string("$10 - 100") : "$" + std::to_string(card.bonuses.Cash), card.flavorText};
}

VenueBackTexts VenueBack(const VenueBaseCard& card) {
    VenueBackTexts t;
    t.cost = CostTextOf(card.costToPlay);
    t.capacity = "Crowd Capacity: " + std::to_string(card.capacity);
    t.flavorText = card.flavorText;
    // An unlisted limit leaves the usage text as the result type initialises it.
    if (card.venueLimit == "REG")
        t.usage = "Usage: Non-P4Vs";
    else if (card.venueLimit == "P4V")
        t.usage = "Usage: P4V";
    else if (card.venueLimit == "BOTH")
        t.usage = "Usage: All";
    return t;
}

// Upper bounds are exclusive: 205 is Cruiserweight, 206 to 244 Light Heavy, 245 and up
// Heavyweight. Without the male flag there is no class, and the wrestler back hides the field by
// the same flag.
std::string WeightClass(bool male, int32_t weight) {
    if (!male)
        return "";
    if (weight < 206)
        return "Cruiserweight";
    if (weight < 245)
        return "Light Heavy";
    return "Heavyweight";
}

std::string InjuryLine(int32_t duration) {
    return "Injured for " + std::to_string(duration) + (duration > 1 ? " Shows" : " Show");
}

// Faction numbers count from 1, so "3" reads index 2. Zero, unreadable text and numbers past the
// end give "None". Leading spaces left by SplitCommas do no harm here.
std::string FactionName(const std::string& entry, const DataLoader& catalogue) {
    int32_t n = FirstMemberId(entry);
    if (n <= 0 || n > static_cast<int32_t>(catalogue.factions.size()))
        return "None";
    return catalogue.factions[static_cast<size_t>(n - 1)].name;
}

// The player's chosen gimmick for the character counts only while the catalogue still has that
// card; otherwise the fallback id is returned.
int32_t CardInUse(int32_t characterNumber, int32_t fallback, const DataLoader& catalogue,
                  const PlayerController* player) {
    if (player) {
        auto it = player->MyGimmicks.find(characterNumber);
        if (it != player->MyGimmicks.end() && catalogue.wrestlers.Get(it->second))
            return it->second;
    }
    return fallback;
}

WrestlerBackTexts WrestlerBack(const WrestlerBaseCard& card, const DataLoader& catalogue,
                               const PlayerController* player) {
    WrestlerBackTexts t;
    std::shared_ptr<WrestlerBaseCard> owned = player ? player->GetWrestlerCard(card.id) : nullptr;
    // From here on w is the player's copy when there is one, whichever copy the caller passed. The
    // owned pointer keeps it alive for the whole function.
    const WrestlerBaseCard& w = owned ? *owned : card;
    t.owned = owned != nullptr;
    t.hardcore = w.hardcore;
    t.mirrored = w.id == 32;
    t.style = w.wrestlerType;
    t.winLoss = player ? WrestlerRecords::GetWinLossString(w, *player) : "0\n0";
    if (t.owned) {
        t.skill = std::to_string(w.CurrentSkill());
        t.mic = std::to_string(w.CurrentMic());
        t.pop = std::to_string(w.CurrentPop());
        t.maxSkill = std::to_string(w.MaxSkill());
        t.maxMic = std::to_string(w.MaxMic());
        t.maxPop = std::to_string(w.MaxPop());
        // Push has no separate maximum, so one value fills both fields.
        t.push = t.maxPush = std::to_string(w.Push());
        t.total = std::to_string(w.TotalDraw());
    } else {
        t.skill = std::to_string(w.stats.SkillBase);
        t.mic = std::to_string(w.stats.MicBase);
        t.pop = std::to_string(w.stats.PopBase);
        t.maxSkill = std::to_string(w.stats.SkillMax);
        t.maxMic = std::to_string(w.stats.MicMax);
        t.maxPop = std::to_string(w.stats.PopMax);
        t.push = t.maxPush = std::to_string(w.stats.Push);
        t.total = std::to_string(w.TotalBaseDraw());
    }
    // Compares the finished texts, so it must come after both branches above have filled them.
    t.skillAtMax = t.skill == t.maxSkill;
    t.micAtMax = t.mic == t.maxMic;
    t.popAtMax = t.pop == t.maxPop;
    // Only an owned card can show an injury line. A catalogue wrestler shows the starting status
    // instead of the current one.
    if (t.owned && w.injured)
        t.status = InjuryLine(w.injureDuration);
    else
        t.status = DisplayName(t.owned ? w.currentCharacterStatus : w.characterStatus);
    t.statusRed = w.injured;
    t.align = w.currentCharacterAllignment;
    t.alignName = DisplayName(w.currentCharacterAllignment);
    t.statusName = DisplayName(w.currentCharacterStatus);
    t.klass = WeightClass(w.gender, w.characterWeight);
    t.klassShown = w.gender;
    t.home = w.characterHome;
    // This character's height and weight are withheld, though the weight class above is still
    // worked out from the real weight.
    if (w.characterNumber == 7) {
        t.height = t.weight = "Unknown";
    } else {
        t.height = w.characterHeight;
        t.weight = std::to_string(w.characterWeight) + " lbs";
    }
    t.bio = w.bio;
    // An empty faction becomes "0", which FactionName turns into "None". There is thus at least
    // one entry, and entries and names match by index.
    t.factionEntries = SplitCommas(w.faction.empty() ? std::string("0") : w.faction);
    for (const auto& entry : t.factionEntries)
        t.factionNames.push_back(FactionName(entry, catalogue));
    for (const auto& [id, f] : catalogue.flavors) {
        if (f->cardType != CardType::TAG_TEAM)
            continue;
        // The whole text is compared, not the first number: a requirement of "12,40" does not
        // match a wrestler whose stringID is "12".
        if (f->unlockRequirements.CardA == w.stringID || f->unlockRequirements.CardB == w.stringID) {
            t.teams.push_back(f->name);
            // Pushed together with the name above, so teams and types stay in step and the header
            // and name below describe the same team.
            t.types.push_back(f->cardClass == "Couples" ? "COUPLE:" : "TAG TEAM:");
        }
    }
    t.teamHeader = t.types.empty() ? "TAG TEAM:" : t.types.front();
    t.teamName = t.teams.empty() ? "None" : t.teams.front();
    if (t.owned) {
        // Offers the first other card of the same character that is not in use. If card 10 is
        // shown while the player uses 11, card 10 itself can be offered. Further gimmicks are
        // ignored.
        int32_t inUse = CardInUse(w.characterNumber, w.id, catalogue, player);
        for (const auto& [id, other] : catalogue.wrestlers) {
            if (other->characterNumber == w.characterNumber && other->id != inUse) {
                t.gimmick = other;
                break;
            }
        }
        if (t.gimmick) {
            // The player cannot be null here, since an owned card was found through it.
            t.gimmickOwned = player->IsOwned(t.gimmick->id);
            t.gimmickInfo = "Change Gimmick to:\n" + t.gimmick->name;
        }
    }
    return t;
}

}  // namespace model
