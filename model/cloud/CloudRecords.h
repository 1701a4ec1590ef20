#pragma once
// The three records of the cloud copy that carry the collection and the shows, written from the
// player's state and read back. The readers are strict: a record that does not parse, or holds an
// enumeration number out of range, is refused whole (nothing); ids the catalogue or collection does
// not know are skipped.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/cards/WrestlerBaseCard.h"
#include "model/cloud/CloudShow.h"

namespace model {

class BaseCard;
class DataLoader;
class Show;

class CloudRecords {
  public:
    // Bounds of what the readers accept.
    static constexpr size_t kMaxTextChars = 4u << 20;
    static constexpr size_t kMaxCards = 20000;
    // Twenty years of 48 shows.
    static constexpr size_t kMaxShows = 960;
    static constexpr size_t kMaxSegments = 64;
    static constexpr size_t kMaxListItems = 256;
    static constexpr size_t kMaxTextItemChars = 4096;

    // One wrestler's entry of the stats record.
    struct StatsEntry {
        std::string stringID;
        int32_t skill = 0;
        int32_t mic = 0;
        int32_t pop = 0;
        int32_t push = 0;
        int32_t injureDuration = 0;
        WrestlerBaseCard::Align alignment = WrestlerBaseCard::Align::Pure_Good;
        WrestlerBaseCard::Status status = WrestlerBaseCard::Status::Jobber;
        WrestlerBaseCard::Status maxStatus = WrestlerBaseCard::Status::Jobber;
        int32_t injureCount = 0;
        int32_t injureType = 0;

        bool operator==(const StatsEntry&) const = default;
    };

    // ---- Writing ----
    // The cards' text ids joined with "," ("" for none).
    static std::string CardsString(const std::vector<std::shared_ptr<BaseCard>>& cards);
    // Eleven space-separated items per wrestler, the entries joined with ",".
    static std::string StatsString(const std::vector<std::shared_ptr<WrestlerBaseCard>>& wrestlers);
    // The packed JSON list of the shows, one record per entry; an empty entry is written as null and
    // keeps its place.
    static std::string ShowsString(const std::vector<std::shared_ptr<Show>>& shows);
    static CloudShow ToCloud(const Show& show);

    // ---- Reading ----
    // The card ids in order; nothing when an entry is not a decimal 32-bit number.
    static std::optional<std::vector<int32_t>> ReadCardIds(const std::string& text);
    // The catalogue's cards of the ids in order, skipping ids it does not hold and generated rival ids.
    static std::optional<std::vector<std::shared_ptr<BaseCard>>> ReadCards(const std::string& text,
                                                                           const DataLoader& catalogue);
    // The stats entries; nothing when one has not exactly eleven items, an item is not a decimal
    // 32-bit number or an alignment or status number is out of range.
    static std::optional<std::vector<StatsEntry>> ReadStats(const std::string& text);
    // Gives each entry's values to the wrestler of the list with its text id; entries naming none are
    // skipped. Answers how many were applied.
    static int32_t ApplyStats(const std::vector<StatsEntry>& entries,
                              const std::vector<std::shared_ptr<WrestlerBaseCard>>& wrestlers);
    // The show records; nothing for a text that is not the packed list or holds a malformed record.
    static std::optional<std::vector<std::shared_ptr<CloudShow>>> ReadCloudShows(const std::string& text);
    // The shows, each at its index (null entries stay null); the segment ids are their positions and
    // each show's week of the month comes from its index.
    static std::optional<std::vector<std::shared_ptr<Show>>> ReadShows(const std::string& text);
    static std::shared_ptr<Show> FromCloud(const CloudShow& record, size_t index);
};

}  // namespace model
