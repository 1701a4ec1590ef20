#pragma once
// The records read from the player's finished shows: the title histories, the tournament and
// battle-royal winners and the latest show. Each show is listed once, however many qualifying segments
// it has, so every segment counts once.

#include <cstdint>
#include <memory>
#include <vector>

#include "model/core/CardFilter.h"
#include "model/records/Championship.h"
#include "model/records/TagChampionship.h"
#include "model/show/Segment.h"

namespace model {

class Show;

class PlayerRecords {
  public:
    // shows is the player's MyShows; the queries number the shows they return (see GetTitleShows).
    explicit PlayerRecords(const std::vector<std::shared_ptr<Show>>& shows) : shows(shows) {}
    PlayerRecords(std::vector<std::shared_ptr<Show>>&&) = delete;

    // Finished shows with a title match of the type, once per such match; each show's id becomes its
    // index.
    std::vector<std::shared_ptr<Show>> GetTitleShows(Segment::TitleMatchType type);
    // The reigns of a singles title from its first holder, oldest first; the last is the present one.
    std::vector<Championship> GetChampionships(int32_t firstChampID, Segment::TitleMatchType titleType);
    // The reigns of the tag title from the default pair, oldest first.
    std::vector<TagChampionship> GetTagChampionships();
    // Finished shows with a singles tournament final of the filter, once per final.
    std::vector<std::shared_ptr<Show>> GetTournamentShows(CardFilter filter);
    // Winners of the singles tournament finals of the filter, of the tag tournament finals, of the
    // battle royals.
    std::vector<Championship> GetTournament(CardFilter filter);
    std::vector<TagChampionship> GetTTI();
    std::vector<Championship> GetBattleRoyal();
    // Index of the latest weekly show for the ratings board, or -1.
    int32_t GetLatestShowID() const;

  private:
    const std::vector<std::shared_ptr<Show>>& shows;
};

}  // namespace model
