/*
 * Finds the storyline links that target a segment; each lookup goes through LinksTo, so a query
 * given at construction replaces the game's programme throughout.
 */
#include "model/sim/ProgramLinks.h"

#include <utility>

#include "model/game/GameContext.h"
#include "model/storylines/Storylines.h"

namespace model::sim {

ProgramLinks::ProgramLinks(const GameContext& game_, Query query_) : game(game_), query(std::move(query_)) {}

std::vector<Program::Month> ProgramLinks::LinksTo(int32_t segmentId) const {
    return query ? query(game, segmentId) : Storylines::GetProgram(game, segmentId);
}

std::vector<Program::Month> ProgramLinks::SameShowLinksTo(int32_t segmentId) const {
    std::vector<Program::Month> same;
    if (game.session.isTutorial)
        return same;
    for (const auto& link : LinksTo(segmentId)) {
        // Element 0 holds the show at either end, so a link from another show is dropped here.
        if (link.from[0] == link.where[0])
            same.push_back(link);
    }
    return same;
}

bool ProgramLinks::IsProgramOccupied(int32_t segmentId) const {
    return !SameShowLinksTo(segmentId).empty();
}

}  // namespace model::sim
