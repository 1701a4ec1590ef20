/*
 * Counts the owned cards that matter for a month and pairs the count with the number needed and
 * the text for the option's line. MonthRequirement picks the month's rule and leaves the counting
 * to CountWrestlers, which takes a test for each wrestler, or CountTeams, which matches a class
 * text.
 */
#include "model/booking/ProgrammeRules.h"

#include <functional>

#include "model/cards/FlavorBaseCard.h"
#include "model/cards/WrestlerBaseCard.h"

namespace model::booking {

namespace {

// Null entries and other card types are passed over before keep is asked, so the tests can rely on
// a real wrestler. Each card counts by itself, even if two share an id.
int CountWrestlers(const std::vector<std::shared_ptr<BaseCard>>& owned,
                   const std::function<bool(const WrestlerBaseCard&)>& keep) {
    int count = 0;
    for (const auto& card : owned) {
        if (!card || card->cardType != CardType::WRESTLER)
            continue;
        if (const auto* w = dynamic_cast<const WrestlerBaseCard*>(card.get()); w && keep(*w))
            ++count;
    }
    return count;
}

int CountTeams(const std::vector<std::shared_ptr<BaseCard>>& owned, const std::string& cardClass) {
    int count = 0;
    for (const auto& card : owned) {
        if (!card || card->cardType != CardType::TAG_TEAM)
            continue;
        // The class text must match exactly, including case.
        if (const auto* f = dynamic_cast<const FlavorBaseCard*>(card.get()); f && f->cardClass == cardClass)
            ++count;
    }
    return count;
}

}  // namespace

// Each needed number stands twice, as the value Met compares and inside the suffix, so both must
// change together. With 18 men in January the line reads "18/20 Men Wrestlers Required" and Met is
// false.
ProgrammeRequirement MonthRequirement(int month, const std::vector<std::shared_ptr<BaseCard>>& owned) {
    const auto any = [](const WrestlerBaseCard&) { return true; };
    // gender is true for men and false for ladies.
    const auto men = [](const WrestlerBaseCard& w) { return w.gender; };
    const auto ladies = [](const WrestlerBaseCard& w) { return !w.gender; };
    switch (month) {
        case 0:
            return {CountWrestlers(owned, men), 20, "/20 Men Wrestlers Required"};
        case 1:
            return {CountTeams(owned, "Couples"), 4, "/4 Couples Required"};
        case 2:
            return {CountWrestlers(owned, any), 25, "/25 Wrestlers Required"};
        case 4:
            return {CountTeams(owned, "TagTeam"), 8, "/8 Tag Teams Required"};
        case 5:
            return {CountWrestlers(owned, ladies), 11, "/11 Ladies Wrestlers Required"};
        case 6:
            // The limit is exclusive: a weight of 205 counts, 206 does not.
            return {CountWrestlers(owned, [](const WrestlerBaseCard& w) { return w.characterWeight < 206; }),
                    8, "/8 Cruiserweights Wrestlers Required"};
        case 8:
            // The exact opposite of the next month's test, so each wrestler counts in one of the
            // two months and not in the other.
            return {CountWrestlers(owned, [](const WrestlerBaseCard& w) { return !w.hardcore; }), 16,
                    "/16 Non-Hardcore Wrestlers Required"};
        case 9:
            return {CountWrestlers(owned, [](const WrestlerBaseCard& w) { return w.hardcore; }), 16,
                    "/16 Hardcore Wrestlers Required"};
        case 11:
            return {CountWrestlers(owned, ladies), 8, "/8 Ladies Wrestlers Required"};
        default:
            // April, August and November (and any month outside the year) need thirty wrestlers.
            return {CountWrestlers(owned, any), 30, "/30 Wrestlers Required"};
    }
}

}  // namespace model::booking
