#pragma once
// The texts of the cloud copy that carry collections, as the uploads and the restore use them: the
// owned card ids, the wrestler stats and the shows (the model's cloud records), the calendar (JSON
// list, gzip and Base64) and the manager-focus flags.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/cloud/CloudRecords.h"
#include "model/show/Calendar.h"

namespace model {
class KeyValueStore;
class PlayerController;
class Show;
}  // namespace model

namespace shell {

class SaveStrings {
  public:
    // The owned cards' text ids in collection order, joined with ",".
    static std::string Cards(const model::PlayerController& pc);
    // One entry of eleven space-separated items per owned wrestler, joined with ",".
    static std::string Stats(const model::PlayerController& pc);
    // The show list as packed short-keyed JSON; an empty entry keeps its place as null.
    static std::string Shows(const model::PlayerController& pc);
    static std::string ShowsOf(const std::vector<std::shared_ptr<model::Show>>& shows);
    // The calendar's years as the packed JSON list.
    static std::string Calendar(const model::PlayerController& pc);
    // The names of the manager-focus flags that are set ("Focus_<id>_<focus>").
    static std::vector<std::string> FocusKeys(const model::PlayerController& pc, model::KeyValueStore& store);

    // Readers: nothing for any malformed text.
    // Card ids of a cards text (empty items skipped).
    static std::optional<std::vector<int32_t>> ParseCards(const std::string& text);
    static std::optional<std::vector<model::CloudRecords::StatsEntry>> ParseStats(const std::string& text);
    static std::optional<std::vector<std::shared_ptr<model::Show>>> ParseShows(const std::string& packed);
    static std::optional<std::vector<model::Year>> ParseCalendar(const std::string& packed);
    // A decimal 32-bit integer and nothing else.
    static std::optional<int32_t> ParseInt(const std::string& text);
    // Split at "," keeping empty items ("" gives one empty item).
    static std::vector<std::string> Split(const std::string& text, char separator = ',');
};

}  // namespace shell
