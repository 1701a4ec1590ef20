/*
 * Answers whether the wrestlers on the sides of a match or show fit a card's member lists. Each
 * check splits the comma-separated texts of unlockRequirements afresh with Members, then compares
 * the entries as exact text with the teams' ids. Nothing is cached, so a changed requirement text
 * counts from the next call.
 */
#include "model/cards/FlavorBaseCard.h"

#include <algorithm>
#include <charconv>

namespace model {

using Team = std::vector<std::string>;

namespace {

bool In(const Team& team, const std::string& entry) {
    return std::find(team.begin(), team.end(), entry) != team.end();
}

bool AllIn(const Team& members, const Team& team) {
    return std::all_of(members.begin(), members.end(), [&](const std::string& m) { return In(team, m); });
}

bool AnyIn(const Team& members, const Team& team) {
    return std::any_of(members.begin(), members.end(), [&](const std::string& m) { return In(team, m); });
}

}  // namespace

std::shared_ptr<BaseCard> FlavorBaseCard::Clone() const {
    return std::make_shared<FlavorBaseCard>(*this);
}

// The result always has at least one entry: "12,15" gives "12" and "15", "12," gives "12" and an
// empty entry. Callers rely on this when they take front() or count entries.
Team FlavorBaseCard::Members(const std::string& text) {
    Team out;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        if (comma == std::string::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

std::optional<int32_t> FlavorBaseCard::MemberNumber(const std::string& entry) {
    int32_t value = 0;
    const char* end = entry.data() + entry.size();
    const auto [ptr, ec] = std::from_chars(entry.data(), end, value);
    // The whole entry must be a number that fits 32 bits. Since from_chars skips no blanks, " 12"
    // gives nothing, and the end test refuses "12a".
    if (ec != std::errc() || ptr != end || entry.empty())
        return std::nullopt;
    return value;
}

bool FlavorBaseCard::IsMetRequirements(const Team& team1, const Team& team2) const {
    const Team a = Members(unlockRequirements.CardA);
    const Team b = Members(unlockRequirements.CardB);
    if (team1.size() < a.size() || team2.size() < b.size())
        return false;
    return (AllIn(a, team1) && AllIn(b, team2)) || (AllIn(a, team2) && AllIn(b, team1));
}

bool FlavorBaseCard::IsMetRequirementsC(const Team& team1) const {
    // An empty CardC still yields one empty entry, so a card without a trio fails here unless
    // team1 itself holds an empty id.
    return AllIn(Members(unlockRequirements.CardC), team1);
}

bool FlavorBaseCard::IsContainRequirements(const Team& team1) const {
    // Two or more entries in CardC mark a trio card, which passes whatever the team is.
    return Members(unlockRequirements.CardC).size() >= 2 || AnyIn(Members(unlockRequirements.CardA), team1) ||
           AnyIn(Members(unlockRequirements.CardB), team1);
}

bool FlavorBaseCard::IsContainManagerRequirements(const Team& team1, const Team& team2) const {
    if (Members(unlockRequirements.CardC).size() >= 2)
        return true;
    const auto inFirstOnly = [&](const std::string& m) { return In(team1, m) && !In(team2, m); };
    const Team a = Members(unlockRequirements.CardA);
    const Team b = Members(unlockRequirements.CardB);
    return std::any_of(a.begin(), a.end(), inFirstOnly) || std::any_of(b.begin(), b.end(), inFirstOnly);
}

bool FlavorBaseCard::IsContainRequirementsC(const Team& team1) const {
    const Team c = Members(unlockRequirements.CardC);
    // A count of 1 also covers an empty CardC, because Members returns one empty entry for it.
    return c.size() == 1 || AnyIn(c, team1);
}

bool FlavorBaseCard::IsContainRequirementsMS(const Team& team1) const {
    return AnyIn(Members(unlockRequirements.CardA), team1) || AnyIn(Members(unlockRequirements.CardB), team1);
}

bool FlavorBaseCard::IsContainRequirementsCMS(const Team& team1) const {
    return AnyIn(Members(unlockRequirements.CardC), team1);
}

int32_t FlavorBaseCard::SecondTagTeamID(int32_t id) const {
    const Team a = Members(unlockRequirements.CardA);
    // The conditional yields a temporary Team, and binding it to the reference keeps it alive to
    // the end of the function. With A "12,15" and B "20", id 15 gives 20 and id 20 gives 12.
    const Team& partners = In(a, std::to_string(id)) ? Members(unlockRequirements.CardB) : a;
    return MemberNumber(partners.front()).value_or(0);
}

}  // namespace model
