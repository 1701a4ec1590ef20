#include "model/sim/ProgramLinks.h"

#include <utility>

#include "model/game/GameContext.h"
#include "model/storylines/Storylines.h"

namespace model::sim {

namespace {

ProgramLinks::Query& Installed() {
    static ProgramLinks::Query query;
    return query;
}

}  // namespace

void ProgramLinks::SetQuery(Query query) {
    Installed() = std::move(query);
}

ProgramLinks::Query ProgramLinks::CurrentQuery() {
    return Installed();
}

std::vector<Program::Month> ProgramLinks::LinksTo(const GameContext& game, int32_t segmentId) {
    const Query& query = Installed();
    return query ? query(game, segmentId) : Storylines::GetProgram(game, segmentId);
}

std::vector<Program::Month> ProgramLinks::SameShowLinksTo(const GameContext& game, int32_t segmentId) {
    std::vector<Program::Month> same;
    if (game.session.isTutorial)
        return same;
    for (const auto& link : LinksTo(game, segmentId)) {
        if (link.from[0] == link.where[0])
            same.push_back(link);
    }
    return same;
}

bool ProgramLinks::IsProgramOccupied(const GameContext& game, int32_t segmentId) {
    return !SameShowLinksTo(game, segmentId).empty();
}

}  // namespace model::sim
