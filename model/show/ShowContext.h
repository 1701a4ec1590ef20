#pragma once
// What the show model reads of the rest of the game: the player's state, the templates, the stored
// flags and the week being booked. One place, so the show code does not reach into each of them.

#include <memory>
#include <string>
#include <vector>

namespace model {

class BaseCard;
class Show;
class ShowTemplates;

namespace show_context {

// The player's federation (0 to 3 have television names); -1 without a player.
int Federation();
// The player's current month, 0 to 11; -1 without a player.
int CurrentMonth();
// Week number (0 to 3) of the week being booked; -1 when none is.
int CurrentWeekNumber();
// A flag of the key-value store, false when missing or without a store.
bool StoredFlag(const std::string& key);
// The player's card with this id; null when not owned.
std::shared_ptr<BaseCard> OwnedCard(int id);
// The player's shows by global week number; null without a player.
const std::vector<std::shared_ptr<Show>>* PlayerShows();
// The editor-set show templates; null before they are loaded.
const ShowTemplates* Templates();

}  // namespace show_context
}  // namespace model
