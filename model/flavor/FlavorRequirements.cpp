// The member requirements of tag-team, couple, trio and feud cards: pure tests on the member lists.

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "model/cards/FlavorBaseCard.h"
#include "model/catalogue/DataLoader.h"
#include "model/game/GameContext.h"
#include "model/player/PlayerController.h"

namespace model {

using Team = std::vector<std::string>;
using Status = WrestlerBaseCard::Status;

namespace {

// Split at "," with no trimming; an empty text is one empty entry.
Team Split(const std::string& text) {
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

bool In(const Team& team, const std::string& entry) {
    return std::find(team.begin(), team.end(), entry) != team.end();
}

bool AllIn(const Team& members, const Team& team) {
    return std::all_of(members.begin(), members.end(), [&](const std::string& m) { return In(team, m); });
}

bool AnyIn(const Team& members, const Team& team) {
    return std::any_of(members.begin(), members.end(), [&](const std::string& m) { return In(team, m); });
}

// An entry read as a decimal integer, or nothing.
std::optional<int32_t> Number(const std::string& entry) {
    int32_t value = 0;
    const char* end = entry.data() + entry.size();
    const auto [ptr, ec] = std::from_chars(entry.data(), end, value);
    if (ec != std::errc() || ptr != end || entry.empty())
        return std::nullopt;
    return value;
}

std::shared_ptr<WrestlerBaseCard> CatalogueWrestler(const GameContext& game, const std::string& entry) {
    const auto id = Number(entry);
    return id ? game.catalogue.wrestlers.Get(*id) : nullptr;
}

// Every entry is an owned wrestler whose status now passes the test.
template <class Test>
bool AllOwnedWith(const GameContext& game, const Team& entries, Test test) {
    const PlayerController* player = &game.player;
    return std::all_of(entries.begin(), entries.end(), [&](const std::string& entry) {
        const auto id = Number(entry);
        const auto w = id ? player->GetWrestlerCard(*id) : nullptr;
        return w && test(w->currentCharacterStatus);
    });
}

}  // namespace

bool FlavorBaseCard::IsMetRequirements(const Team& team1, const Team& team2) const {
    const Team a = Split(unlockRequirements.CardA);
    const Team b = Split(unlockRequirements.CardB);
    if (team1.size() < a.size() || team2.size() < b.size())
        return false;
    return (AllIn(a, team1) && AllIn(b, team2)) || (AllIn(a, team2) && AllIn(b, team1));
}

bool FlavorBaseCard::IsMetRequirementsC(const Team& team1) const {
    return AllIn(Split(unlockRequirements.CardC), team1);
}

bool FlavorBaseCard::IsContainRequirements(const Team& team1) const {
    return Split(unlockRequirements.CardC).size() >= 2 || AnyIn(Split(unlockRequirements.CardA), team1) ||
           AnyIn(Split(unlockRequirements.CardB), team1);
}

bool FlavorBaseCard::IsContainManagerRequirements(const Team& team1, const Team& team2) const {
    if (Split(unlockRequirements.CardC).size() >= 2)
        return true;
    const auto inFirstOnly = [&](const std::string& m) { return In(team1, m) && !In(team2, m); };
    const Team a = Split(unlockRequirements.CardA);
    const Team b = Split(unlockRequirements.CardB);
    return std::any_of(a.begin(), a.end(), inFirstOnly) || std::any_of(b.begin(), b.end(), inFirstOnly);
}

bool FlavorBaseCard::IsContainRequirementsC(const Team& team1) const {
    const Team c = Split(unlockRequirements.CardC);
    return c.size() == 1 || AnyIn(c, team1);
}

bool FlavorBaseCard::IsContainRequirementsMS(const Team& team1) const {
    return AnyIn(Split(unlockRequirements.CardA), team1) || AnyIn(Split(unlockRequirements.CardB), team1);
}

bool FlavorBaseCard::IsContainRequirementsCMS(const Team& team1) const {
    return AnyIn(Split(unlockRequirements.CardC), team1);
}

bool FlavorBaseCard::IsChampTeam(const GameContext& game) const {
    const PlayerController* player = &game.player;
    for (const auto* list : {&unlockRequirements.CardA, &unlockRequirements.CardB}) {
        for (const auto& entry : Split(*list)) {
            if (player->IsChamp(entry))
                return true;
        }
    }
    return false;
}

bool FlavorBaseCard::IsFemaleFlavor(const GameContext& game) const {
    for (const auto* list : {&unlockRequirements.CardA, &unlockRequirements.CardB}) {
        for (const auto& entry : Split(*list)) {
            const auto w = CatalogueWrestler(game, entry);
            if (w && !w->gender)
                return true;
        }
    }
    for (const auto& entry : Split(unlockRequirements.CardC)) {
        const auto w = CatalogueWrestler(game, entry);
        if (w && !w->gender)
            return true;
    }
    return false;
}

bool FlavorBaseCard::IsWrestlersFitFilter(const GameContext& game, CardFilter filter) const {
    Team members = Split(unlockRequirements.CardA);
    const Team b = Split(unlockRequirements.CardB);
    members.insert(members.end(), b.begin(), b.end());
    switch (filter) {
        case CardFilter::ALL:
        case CardFilter::WRESTLERS_ALL:
        case CardFilter::WRESTLERS_LADIES:
            return true;
        case CardFilter::WRESTLERS_MIDCARDER:
            return AllOwnedWith(game, members, [](Status s) { return s == Status::Midcard; });
        case CardFilter::WRESTLERS_OPENER:
            return AllOwnedWith(game, members,
                                [](Status s) { return s == Status::Jobber || s == Status::Opener; });
        default:
            return false;
    }
}

int32_t FlavorBaseCard::SecondTagTeamID(int32_t id) const {
    const Team a = Split(unlockRequirements.CardA);
    const Team& partners = In(a, std::to_string(id)) ? Split(unlockRequirements.CardB) : a;
    return Number(partners.front()).value_or(0);
}

}  // namespace model
