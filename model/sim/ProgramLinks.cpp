#include "model/sim/ProgramLinks.h"

#include <utility>

#include "model/sim/SimContext.h"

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

std::vector<Program::Month> ProgramLinks::LinksTo(int32_t segmentId) {
    const Query& query = Installed();
    return query ? query(segmentId) : std::vector<Program::Month>{};
}

std::vector<Program::Month> ProgramLinks::SameShowLinksTo(int32_t segmentId) {
    std::vector<Program::Month> same;
    if (IsTutorial())
        return same;
    for (const auto& link : LinksTo(segmentId)) {
        if (link.from[0] == link.where[0])
            same.push_back(link);
    }
    return same;
}

bool ProgramLinks::IsProgramOccupied(int32_t segmentId) {
    return !SameShowLinksTo(segmentId).empty();
}

}  // namespace model::sim
