#pragma once
// The games of the gallery, made the way a player makes them: through the menu's rules, the
// pop-up's gifts, booked shows run through the simulation, and the inbox and streak rules.

#include "Gallery.h"

namespace gallery {

// Brings the game of `ctx` (an empty store) into the state.
void BuildState(Context& ctx, State state);

}  // namespace gallery
