/*
 * Answers yes-or-no questions about a flavor card's members, which its unlock requirements hold as
 * text entries. Gender is read from the catalogue, whether owned or not, while titles and status
 * come from the player's current state. The functions change nothing.
 */
#include "model/flavor/FlavorRequirements.h"

#include <algorithm>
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

// Gives null for an entry without a member number, so callers test the pointer before reading the
// card.
std::shared_ptr<WrestlerBaseCard> CatalogueWrestler(const GameContext& game, const std::string& entry) {
    const auto id = FlavorBaseCard::MemberNumber(entry);
    return id ? game.catalogue.wrestlers.Get(*id) : nullptr;
}

// Every entry is an owned wrestler whose status now passes the test.
template <class Test>
bool AllOwnedWith(const GameContext& game, const Team& entries, Test test) {
    const PlayerController* player = &game.player;
    // An entry without a number, or one the player has no card for, fails the whole team. An empty
    // list passes, as all_of is true when there is nothing to test.
    return std::all_of(entries.begin(), entries.end(), [&](const std::string& entry) {
        const auto id = FlavorBaseCard::MemberNumber(entry);
        const auto w = id ? player->GetWrestlerCard(*id) : nullptr;
        return w && test(w->currentCharacterStatus);
    });
}

}  // namespace

// One title holder is enough. CardC isn't looked at, so a title held only by a member listed there
// doesn't count.
bool FlavorRequirements::IsChampTeam(const FlavorBaseCard& flavor, const GameContext& game) {
    const PlayerController* player = &game.player;
    for (const auto* list : {&flavor.unlockRequirements.CardA, &flavor.unlockRequirements.CardB}) {
        for (const auto& entry : FlavorBaseCard::Members(*list)) {
            if (player->IsChamp(entry))
                return true;
        }
    }
    return false;
}

bool FlavorRequirements::IsFemaleFlavor(const FlavorBaseCard& flavor, const GameContext& game) {
    for (const auto* list : {&flavor.unlockRequirements.CardA, &flavor.unlockRequirements.CardB}) {
        for (const auto& entry : FlavorBaseCard::Members(*list)) {
            const auto w = CatalogueWrestler(game, entry);
            // A false gender marks a woman. Entries that can't be resolved are skipped rather than
            // ending the search.
            if (w && !w->gender)
                return true;
        }
    }
    for (const auto& entry : FlavorBaseCard::Members(flavor.unlockRequirements.CardC)) {
        const auto w = CatalogueWrestler(game, entry);
        if (w && !w->gender)
            return true;
    }
    return false;
}

bool FlavorRequirements::IsWrestlersFitFilter(const FlavorBaseCard& flavor, const GameContext& game,
                                              CardFilter filter) {
    // A and B are joined into one list, so the status tests below must hold for both sides
    // together.
    Team members = FlavorBaseCard::Members(flavor.unlockRequirements.CardA);
    const Team b = FlavorBaseCard::Members(flavor.unlockRequirements.CardB);
    members.insert(members.end(), b.begin(), b.end());
    switch (filter) {
        case CardFilter::ALL:
        case CardFilter::WRESTLERS_ALL:
        // Passes without looking at the members; their gender is tested by IsFemaleFlavor instead.
        case CardFilter::WRESTLERS_LADIES:
            return true;
        case CardFilter::WRESTLERS_MIDCARDER:
            return AllOwnedWith(game, members, [](Status s) { return s == Status::Midcard; });
        case CardFilter::WRESTLERS_OPENER:
            // Jobbers count as openers here: a Jobber with an Opener passes, an Opener with a
            // Midcard does not.
            return AllOwnedWith(game, members,
                                [](Status s) { return s == Status::Jobber || s == Status::Opener; });
        default:
            // Filters not named above refuse every card.
            return false;
    }
}

}  // namespace model
