/*
 * Turns a faction index into a self-contained page for the screen and steps that index round the
 * list. BuildPage reads the faction from the catalogue and its cards and their ownership from the
 * player; a bad index gives an invalid page.
 */
#include "model/factions/FactionPage.h"

#include <algorithm>

#include "model/cards/WrestlerBaseCard.h"
#include "model/catalogue/DataLoader.h"
#include "model/player/PlayerController.h"

namespace model::factions {

bool InRange(int index, size_t count) {
    return index >= 0 && static_cast<size_t>(index) < count;
}

int Step(int index, bool forward, size_t count) {
    if (count == 0)
        return 0;
    const int n = static_cast<int>(count);
    // A bad index becomes 0 before the step: with 4 factions, 9 goes forward to 1 or back to 3.
    if (!InRange(index, count))
        index = 0;
    if (forward)
        return index + 1 >= n ? 0 : index + 1;
    return index - 1 < 0 ? n - 1 : index - 1;
}

Page BuildPage(const DataLoader& catalogue, const PlayerController& player, int index) {
    Page page;
    // Sized before the early return, so even an invalid page has every logo place.
    page.logos.assign(kLogoPlaces, 0);
    page.logoOwned.assign(kLogoPlaces, false);
    if (!InRange(index, catalogue.factions.size()))
        return page;
    const BaseFaction& f = catalogue.factions[static_cast<size_t>(index)];
    page.valid = true;
    page.id = f.id;
    page.name = f.name;
    page.flavor = f.flavor;
    // feud is a 1-based list position: 3 names factions[2], and 0 means no feud.
    if (f.feud != 0 && InRange(f.feud - 1, catalogue.factions.size()))
        page.feud = "FEUD: " + catalogue.factions[static_cast<size_t>(f.feud - 1)].name;
    std::vector<int32_t> people;
    size_t place = 0;
    for (const auto& card : player.GetFactionWrestlers(catalogue, std::to_string(f.id))) {
        if (!card)
            continue;
        page.members.push_back({card, player.IsOwned(card->id)});
        // A second card of the same characterNumber takes no logo place but is still listed in
        // members.
        if (place < page.logos.size() &&
            std::find(people.begin(), people.end(), card->characterNumber) == people.end()) {
            people.push_back(card->characterNumber);
            page.logos[place] = card->id;
            page.logoOwned[place] = player.IsOwned(card->id);
            ++place;
        }
    }
    return page;
}

}  // namespace model::factions
