#pragma once
// What the factions screen shows of one faction: its name, flavour text, feud line, the member logos
// (lit when the player owns that card id) and the member list (openable when owned).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace model {

class DataLoader;
class PlayerController;
class WrestlerBaseCard;

namespace factions {

// The logo places of the screen.
inline constexpr int kLogoPlaces = 6;

struct Member {
    std::shared_ptr<WrestlerBaseCard> card;
    bool owned = false;
};

struct Page {
    // False when the index names no faction: the screen then shows nothing.
    bool valid = false;
    int32_t id = 0;
    std::string name;
    std::string flavor;
    // "FEUD: " and the rival faction's name, or empty.
    std::string feud;
    // The card id shown in each logo place (one card per person, catalogue order); 0 leaves the
    // place hidden.
    std::vector<int32_t> logos;
    std::vector<bool> logoOwned;
    // Every member card, catalogue order.
    std::vector<Member> members;
};

// The faction index is usable: 0 .. count - 1.
bool InRange(int index, size_t count);
// The arrows: forward after the last is the first, back before the first is the last. An index out
// of range steps from 0. No factions: 0.
int Step(int index, bool forward, size_t count);
// The page of the faction at index (0-based position in the catalogue's list).
Page BuildPage(const DataLoader& catalogue, const PlayerController& player, int index);

}  // namespace factions
}  // namespace model
