/*
 * Derives what a wrestler is worth at the status he is used at now, and lets the grown values rise
 * after segments. The printed stats stay fixed, while currentStats holds growth and counts only at
 * the highest status reached; at another status the printed ceilings, shifted by 5 per status
 * step, stand in. TotalDraw adds up these derived values, and the growth rolls take them as input
 * before writing back to currentStats. The name tables serve both directions of the text
 * conversion.
 */
#include "model/cards/WrestlerBaseCard.h"

#include <algorithm>

#include "model/core/EnumNames.h"
#include "model/core/Random.h"

namespace model {

namespace {

using Align = WrestlerBaseCard::Align;
using Status = WrestlerBaseCard::Status;

constexpr std::pair<const char*, Align> kAlignNames[] = {
    {"Pure_Good", Align::Pure_Good}, {"Heroic", Align::Heroic}, {"Honorable", Align::Honorable},
    {"Tweener", Align::Tweener},     {"Dirty", Align::Dirty},   {"Despicable", Align::Despicable},
    {"Pure_Evil", Align::Pure_Evil}, {"All", Align::All},
};

constexpr std::pair<const char*, Status> kStatusNames[] = {
    {"Jobber", Status::Jobber},
    {"Opener", Status::Opener},
    {"Midcard", Status::Midcard},
    {"Upper_Midcard", Status::Upper_Midcard},
    {"Main_Eventer", Status::Main_Eventer},
    {"Legendary", Status::Legendary},
    {"Foil", Status::Foil},
};

// First character number of local talent.
constexpr int32_t kFirstLocalCharacter = 9001;

// One growth roll: a in [1, max], b = max(0, current - rating); grows when a - b > current,
// never past the ceiling.
void GrowthRoll(int32_t maxValue, int32_t currentValue, int32_t segmentRating, int32_t& base,
                int32_t ceiling) {
    // A ceiling below 1 leaves no range to draw from, so a is fixed at 1 and no random number is
    // used.
    int32_t a = maxValue < 1 ? 1 : Random::RangeInclusive(1, maxValue);
    // The subtraction runs in 64 bits so that extreme values cannot overflow. A segment rated
    // below the wrestler's value makes growth harder: with max 80 and current 60, a rating of 70
    // gives b = 0 and rolls 61 to 80 succeed, while a rating of 50 gives b = 10 and only 71 to 80
    // do.
    int64_t b = std::max<int64_t>(0, int64_t{currentValue} - segmentRating);
    if (int64_t{a} - b > currentValue && base < ceiling)
        ++base;
}

}  // namespace

const char* ToName(Align align) {
    return NameIn(kAlignNames, align);
}
const char* ToName(Status status) {
    return NameIn(kStatusNames, status);
}

bool FromName(std::string_view name, Align& out) {
    auto value = ValueIn(kAlignNames, name);
    if (!value)
        return false;
    out = *value;
    return true;
}

bool FromName(std::string_view name, Status& out) {
    auto value = ValueIn(kStatusNames, name);
    if (!value)
        return false;
    out = *value;
    return true;
}

// Both range tests depend on the numeric order of Align; All is 7 and so is neither good nor bad.
bool IsGoodAlign(Align align) {
    return align >= Align::Pure_Good && align <= Align::Honorable;
}
bool IsBadAlign(Align align) {
    return align >= Align::Dirty && align <= Align::Pure_Evil;
}

bool WrestlerBaseCard::IsActiveNow(const CardUse& now) const {
    if (injured)
        return false;
    // onLoan may be unset, in which case no card counts as being on loan.
    if (now.onLoan && now.onLoan(characterNumber))
        return false;
    // The map leads from a character number to the card id in use. If character 12 maps to card
    // 40, card 41 of the same character is blocked and card 40 passes; a character without an
    // entry is free.
    if (now.gimmicks != nullptr) {
        auto gimmick = now.gimmicks->find(characterNumber);
        if (gimmick != now.gimmicks->end() && gimmick->second != id)
            return false;
    }
    return true;
}

std::shared_ptr<BaseCard> WrestlerBaseCard::Clone() const {
    return std::make_shared<WrestlerBaseCard>(*this);
}

// A printed Midcard (2) used as Main_Eventer (4) gives 2, used as Opener (1) gives -1.
int32_t WrestlerBaseCard::StatusSteps() const {
    return static_cast<int32_t>(currentCharacterStatus) - static_cast<int32_t>(characterStatus);
}

// Away from the highest status the value starts from the printed ceiling, not the printed base:
// SkillMax 70 one step down gives 65. MaxSkill then answers the same number; mic and pop follow
// the same pattern.
int32_t WrestlerBaseCard::CurrentSkill() const {
    return IsAtMaximum() ? currentStats.SkillBase : stats.SkillMax + 5 * StatusSteps();
}
int32_t WrestlerBaseCard::MaxSkill() const {
    return IsAtMaximum() ? currentStats.SkillMax : stats.SkillMax + 5 * StatusSteps();
}
int32_t WrestlerBaseCard::CurrentMic() const {
    return IsAtMaximum() ? currentStats.MicBase : stats.MicMax + 5 * StatusSteps();
}
int32_t WrestlerBaseCard::MaxMic() const {
    return IsAtMaximum() ? currentStats.MicMax : stats.MicMax + 5 * StatusSteps();
}
int32_t WrestlerBaseCard::CurrentPop() const {
    return IsAtMaximum() ? currentStats.PopBase : stats.PopMax + 5 * StatusSteps();
}
int32_t WrestlerBaseCard::MaxPop() const {
    return IsAtMaximum() ? currentStats.PopMax : stats.PopMax + 5 * StatusSteps();
}

// Unlike the other three values, push takes the status steps at the highest status too, and
// currentStats.Push is not read.
int32_t WrestlerBaseCard::Push() const {
    return stats.Push + 5 * StatusSteps();
}

int32_t WrestlerBaseCard::TotalDraw() const {
    return CurrentSkill() + CurrentMic() + CurrentPop() + Push();
}

int32_t WrestlerBaseCard::TotalBaseDraw() const {
    return stats.SkillBase + stats.MicBase + stats.PopBase + stats.Push;
}

bool WrestlerBaseCard::IsLocal() const {
    return characterNumber >= kFirstLocalCharacter && currentCharacterStatus == Status::Jobber;
}

std::string AlignLabel(WrestlerBaseCard::Align align) {
    using Align = WrestlerBaseCard::Align;
    switch (align) {
        case Align::Pure_Good:
            return "<color=#0000FF>Pure Good</color>";
        case Align::Heroic:
            return "<color=#5555FF>Heroic</color>";
        case Align::Honorable:
            return "<color=#9B9BFF>Honorable</color>";
        case Align::Dirty:
            return "<color=#FF9B9B>Dirty</color>";
        case Align::Despicable:
            return "<color=#FF5555>Despicable</color>";
        case Align::Pure_Evil:
            return "<color=#FF0000>Pure Evil</color>";
        case Align::Tweener:
        case Align::All:
            break;
    }
    // Member names contain underscores, which is why the coloured labels are spelled out above;
    // the two names that get here have none.
    return ToName(align);
}

std::string WrestlerBaseCard::ColorAlign() const {
    return AlignLabel(currentCharacterAllignment);
}

// Compares whole entries, so id 1 does not match inside "12". For "3,12" and id 12 the first pass
// tests "3", start moves to 2, and the second tests "12". Spaces are not trimmed.
bool WrestlerBaseCard::InFaction(int32_t factionId) const {
    const std::string wanted = std::to_string(factionId);
    size_t start = 0;
    while (start <= faction.size()) {
        size_t comma = faction.find(',', start);
        size_t end = comma == std::string::npos ? faction.size() : comma;
        if (faction.compare(start, end - start, wanted) == 0)
            return true;
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return false;
}

// Away from the highest status current equals max, so a roll of at most max cannot exceed it and,
// for values of 1 or more, nothing grows.
void WrestlerBaseCard::IncreaseSkillRating(int32_t segmentRating) {
    GrowthRoll(MaxSkill(), CurrentSkill(), segmentRating, currentStats.SkillBase, currentStats.SkillMax);
}

void WrestlerBaseCard::IncreaseMicRating(int32_t segmentRating) {
    GrowthRoll(MaxMic(), CurrentMic(), segmentRating, currentStats.MicBase, currentStats.MicMax);
}

void WrestlerBaseCard::IncreasePopRating(int32_t segmentRating) {
    GrowthRoll(MaxPop(), CurrentPop(), segmentRating, currentStats.PopBase, currentStats.PopMax);
}

}  // namespace model
