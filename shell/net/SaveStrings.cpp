/*
 * Turns the player's collections into the texts of the cloud copy and reads such texts back.
 * Cards, stats and shows pass straight through CloudRecords in both directions, while the calendar
 * is turned into JSON and compressed here, and ParseCalendar undoes those two steps in reverse.
 * The methods are static and share no state. The parsers return nullopt for text they refuse, so a
 * caller has to test the result before using it.
 */
#include "shell/net/SaveStrings.h"

#include <charconv>

#include "model/cards/FlavorBaseCard.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/cloud/CloudRecords.h"
#include "model/codec/Helper.h"
#include "model/codec/StringZipExtensions.h"
#include "model/player/PlayerController.h"
#include "model/show/Segment.h"
#include "model/show/Show.h"
#include "model/store/KeyValueStore.h"

namespace shell {

std::string SaveStrings::Cards(const model::PlayerController& pc) {
    return model::CloudRecords::CardsString(pc.OwnedCards());
}

std::string SaveStrings::Stats(const model::PlayerController& pc) {
    return model::CloudRecords::StatsString(pc.GetWrestlers());
}

std::string SaveStrings::ShowsOf(const std::vector<std::shared_ptr<model::Show>>& shows) {
    return model::CloudRecords::ShowsString(shows);
}

std::string SaveStrings::Shows(const model::PlayerController& pc) {
    return ShowsOf(pc.MyShows);
}

std::string SaveStrings::Calendar(const model::PlayerController& pc) {
    return model::StringZipExtensions::Compress(model::Helper::ToJson(pc.Calendar().years));
}

// Builds each possible flag name from an event manager's id and one piece of its focus text, then
// keeps the names the store holds as true. Id 12 with the focus "3,5" looks up Focus_12_3 and
// Focus_12_5.
std::vector<std::string> SaveStrings::FocusKeys(const model::PlayerController& pc,
                                                model::KeyValueStore& store) {
    std::vector<std::string> keys;
    for (const auto& manager : pc.GetManagers()) {
        if (!manager || manager->cardType != model::CardType::EVENT)
            continue;
        for (const auto& piece : Split(manager->managerFocus)) {
            std::string key = "Focus_" + std::to_string(manager->id) + "_" + piece;
            if (store.GetBool(key, false))
                keys.push_back(key);
        }
    }
    return keys;
}

// "a,,b" gives "a", "" and "b"; a trailing separator adds a last empty item.
std::vector<std::string> SaveStrings::Split(const std::string& text, char separator) {
    std::vector<std::string> items;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            items.push_back(text.substr(start));
            return items;
        }
        items.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::optional<int32_t> SaveStrings::ParseInt(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes a leading minus but no plus sign or space. "12a" fails because ptr stops at
    // the "a", and "2147483648" because ec reports the overflow.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

std::optional<std::vector<int32_t>> SaveStrings::ParseCards(const std::string& text) {
    return model::CloudRecords::ReadCardIds(text);
}

std::optional<std::vector<model::CloudRecords::StatsEntry>> SaveStrings::ParseStats(const std::string& text) {
    return model::CloudRecords::ReadStats(text);
}

std::optional<std::vector<std::shared_ptr<model::Show>>> SaveStrings::ParseShows(const std::string& packed) {
    return model::CloudRecords::ReadShows(packed);
}

std::optional<std::vector<model::Year>> SaveStrings::ParseCalendar(const std::string& packed) {
    auto text = model::StringZipExtensions::DecompressToString(packed);
    if (!text)
        return std::nullopt;
    auto years = model::Helper::FromJson<model::Year>(*text);
    // An empty list passes, and so do 20 years; 21 are refused.
    if (!years || years->size() > 20)
        return std::nullopt;
    // One year without exactly twelve months refuses the whole calendar, so no partial result gets
    // out.
    for (const auto& y : *years)
        if (y.months.size() != 12)
            return std::nullopt;
    return years;
}

}  // namespace shell
