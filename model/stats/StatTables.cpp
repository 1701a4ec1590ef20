/*
 * Turns the player's shows, cards and awards into rows of ready text. A title table goes from its
 * key to a PlayerRecords query, from the reigns to the common Entry shape, and from there to rows
 * named by the catalogue and dated by WeekToDate. The dates rest on a year of 48 weeks, twelve
 * months of four. Nothing is cached here, so each call works from the player's present state.
 */
#include "model/stats/StatTables.h"

#include <algorithm>
#include <cctype>

#include "model/cards/BaseCard.h"
#include "model/core/CardFilter.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/catalogue/DataLoader.h"
#include "model/player/PlayerController.h"
#include "model/records/PlayerRecords.h"
#include "model/records/WrestlerRecords.h"

namespace model::stats {

namespace {

using Title = Segment::TitleMatchType;

// The last year of every game.
constexpr int32_t kLastYear = 1999;

// Id 0 stands for no card and is not looked up; an id the catalogue lacks also gives an empty
// name.
std::string NameOf(const DataLoader& catalogue, int32_t id) {
    auto card = id != 0 ? catalogue.GetCard(id) : nullptr;
    return card ? card->name : std::string();
}

std::string Upper(std::string s) {
    // std::toupper is undefined for negative values other than EOF, hence the cast to unsigned
    // char first.
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// One entry of any table before it is named and dated.
struct Entry {
    int32_t cardA = 0;
    int32_t cardB = 0;
    int32_t weekNumber = 0;
    int32_t defenses = 0;
};

// Takes any record type with cardNumber, weekNumber and defenses; cardB stays 0.
template <class Reign>
std::vector<Entry> Singles(const std::vector<Reign>& reigns) {
    std::vector<Entry> out;
    out.reserve(reigns.size());
    for (const auto& r : reigns)
        out.push_back({r.cardNumber, 0, r.weekNumber, r.defenses});
    return out;
}

template <class Reign>
std::vector<Entry> Pairs(const std::vector<Reign>& reigns) {
    std::vector<Entry> out;
    out.reserve(reigns.size());
    for (const auto& r : reigns)
        out.push_back({r.cardA, r.cardB, r.weekNumber, r.defenses});
    return out;
}

}  // namespace

// Week numbers count from 0. With firstYear 1, week 59 gives year 1 + 59 / 48 = 2, month index 11
// / 4 = 2 (Mar) and week 59 % 4 + 1 = 4. Taking w % 4 without removing the years first works
// because 48 is a multiple of 4.
std::array<int32_t, 3> WeekToDate(int32_t weekNum, int32_t firstYear) {
    const int32_t w = std::max(weekNum, 0);
    const int32_t month = std::clamp((w % 48) / 4, 0, 11);
    const int32_t week = std::min(4, w % 4 + 1);
    return {firstYear + w / 48, month, week};
}

std::string WonOn(int32_t weekNum) {
    const auto d = WeekToDate(weekNum, 1);
    return "Week " + std::to_string(d[2]) + ", " + kMonths[static_cast<size_t>(d[1])] + ", Year " +
           std::to_string(d[0]);
}

std::string WonOnIn(int32_t weekNum, int32_t startYear) {
    const auto d = WeekToDate(weekNum, startYear);
    return "Week " + std::to_string(d[2]) + ", " + kMonths[static_cast<size_t>(d[1])] + " " +
           std::to_string(d[0]);
}

std::string YearLabel(int32_t yearIndex) {
    return "Year " + std::to_string(yearIndex + 1);
}

// Valid indices run from 0 to kLastYear - startYear. For a start in 1980 the last is 19: forward
// from 19 gives 0, and back from 0 gives 19.
int32_t StepYear(int32_t yearIndex, bool forward, int32_t startYear) {
    if (forward)
        return yearIndex + 1 >= kLastYear + 1 - startYear ? 0 : yearIndex + 1;
    return yearIndex <= 0 ? kLastYear - startYear : yearIndex - 1;
}

std::vector<WinLossRow> WinLossTable(const PlayerController& player, int32_t year, WinLossOrder order) {
    std::vector<WinLossRow> rows;
    // Null cards are left out, which lets the name comparison below dereference card unchecked.
    // The last argument of GetWinLossData picks wins (true) or losses (false).
    for (const auto& card : player.GetWrestlers()) {
        if (card)
            rows.push_back({card, WrestlerRecords::GetWinLossData(*card, player, year, true),
                            WrestlerRecords::GetWinLossData(*card, player, year, false)});
    }
    switch (order) {
        case WinLossOrder::Name:
            // Plain string comparison, so capital letters sort before small ones.
            std::stable_sort(rows.begin(), rows.end(),
                             [](const WinLossRow& a, const WinLossRow& b) { return a.card->name < b.card->name; });
            break;
        case WinLossOrder::Wins:
            std::stable_sort(rows.begin(), rows.end(),
                             [](const WinLossRow& a, const WinLossRow& b) { return a.wins > b.wins; });
            break;
        case WinLossOrder::Losses:
            std::stable_sort(rows.begin(), rows.end(),
                             [](const WinLossRow& a, const WinLossRow& b) { return a.losses > b.losses; });
            break;
    }
    return rows;
}

TitleTable BuildTitleTable(PlayerController& player, const DataLoader& catalogue, const std::string& key,
                           int32_t onlyCard) {
    TitleTable table;
    const std::string k = Upper(key);
    bool pairs = false;
    bool withDefenses = true;
    std::vector<Entry> entries;
    // Each branch picks the query and sets the two flags that shape the rows: pairs for two
    // holders, withDefenses for titles that are defended.
    if (k == "WORLD") {
        entries = Singles(PlayerRecords(player.MyShows).GetChampionships(2, Title::WORLD));
    } else if (k == "TV") {
        entries = Singles(PlayerRecords(player.MyShows).GetChampionships(46, Title::CONTINENTAL));
    } else if (k == "CW") {
        entries = Singles(PlayerRecords(player.MyShows).GetChampionships(49, Title::CRUISERWEIGHT));
    } else if (k == "LADIES") {
        entries = Singles(PlayerRecords(player.MyShows).GetChampionships(130, Title::LADIES));
    } else if (k == "TAG") {
        entries = Pairs(PlayerRecords(player.MyShows).GetTagChampionships());
        pairs = true;
    } else if (k == "TTI") {
        entries = Pairs(PlayerRecords(player.MyShows).GetTTI());
        pairs = true;
        withDefenses = false;
    } else if (k == "TOQ") {
        entries = Singles(PlayerRecords(player.MyShows).GetTournament(CardFilter::WRESTLERS_LADIES));
        withDefenses = false;
    } else if (k == "MM") {
        entries = Singles(PlayerRecords(player.MyShows).GetTournament(CardFilter::ALL));
        withDefenses = false;
    } else if (k == "CUP") {
        entries = Singles(PlayerRecords(player.MyShows).GetTournament(CardFilter::WRESTLERS_CRUISERWEIGHT));
        withDefenses = false;
    } else if (k == "BR") {
        entries = Singles(PlayerRecords(player.MyShows).GetBattleRoyal());
        withDefenses = false;
    } else {
        // An unknown key leaves key and rows empty but still carries the Defenses heading.
        table.defenceHeading = kDefensesHeading;
        return table;
    }
    table.key = k;
    table.defenceHeading = withDefenses ? kDefensesHeading : "";
    table.hasEntries = !entries.empty();
    // Walking backwards puts the newest entry first, which relies on the records arriving oldest
    // first.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        // Either partner keeps a pair: card 7 keeps an entry of 3 and 7. For single holders cardA
        // alone decides.
        if (onlyCard > 0 && it->cardA != onlyCard && (!pairs || it->cardB != onlyCard))
            continue;
        TitleRow row;
        row.cardA = it->cardA;
        row.cardB = pairs ? it->cardB : 0;
        row.weekNumber = it->weekNumber;
        row.name = pairs ? NameOf(catalogue, it->cardA) + " & " + NameOf(catalogue, it->cardB)
                         : NameOf(catalogue, it->cardA);
        row.wonOn = onlyCard > 0 ? WonOnIn(it->weekNumber, player.StartYear()) : WonOn(it->weekNumber);
        row.defenses = withDefenses ? std::to_string(it->defenses) : "";
        table.rows.push_back(std::move(row));
    }
    return table;
}

std::array<std::string, 6> AwardNames(const PlayerController& player, const DataLoader& catalogue,
                                      int32_t year) {
    std::array<std::string, 6> names;
    // Every place starts as N/A and only a card that was found overwrites it, so a missing year or
    // card needs no handling of its own.
    names.fill(kNoAward);
    const auto it = player.Awards.find(year);
    if (it == player.Awards.end())
        return names;
    // Stops at the shorter of the two lists: four awards leave the last two places at N/A, and
    // entries past the sixth are ignored.
    for (size_t i = 0; i < names.size() && i < it->second.size(); ++i) {
        auto card = catalogue.GetCard(it->second[i]);
        if (card)
            names[i] = card->name;
    }
    return names;
}

}  // namespace model::stats
