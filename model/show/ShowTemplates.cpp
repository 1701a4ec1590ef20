/*
 * Turns a JSON table of show templates into Show objects and answers lookups by month, programme
 * and week. LoadFile hands the file's bytes to Parse, which checks the outer levels and passes
 * each show to ReadShow, which in turn passes each segment to ReadSegment. A location string grows
 * on the way down, so an error can name the entry. The first fault throws ShowTemplateError, so a
 * caller gets a complete table or none. Find hands out the stored shows themselves, and
 * Week::GenerateShow clones what it takes from there.
 */
#include "model/show/ShowTemplates.h"

#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "model/core/CardFilter.h"
#include "model/show/SegmentNames.h"
#include "model/show/Show.h"

namespace model {

namespace {

using nlohmann::json;

// The position in this list is the month index used in the months array and by Find. Parse
// compares these names exactly with the table's "month" members, so spelling and capitals count.
constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw ShowTemplateError(where + ": " + what);
}

// Refuses members the format does not have (a misspelt optional member would pass unseen).
void CheckMembers(const json& object, const std::string& where,
                  std::initializer_list<std::string_view> known) {
    for (const auto& item : object.items()) {
        bool found = false;
        for (std::string_view name : known) {
            if (item.key() == name) {
                found = true;
                break;
            }
        }
        if (!found) {
            Fail(where, "unknown member \"" + item.key() + "\"");
        }
    }
}

// Returns a reference into object, so the result is valid only while the parsed tree lives. Parse
// keeps the root in a local until all shows are built.
const json& Required(const json& object, const char* name, const std::string& where) {
    auto it = object.find(name);
    if (it == object.end()) {
        Fail(where, std::string("missing \"") + name + "\"");
    }
    return *it;
}

const json& RequireObject(const json& value, const std::string& where) {
    if (!value.is_object()) {
        Fail(where, "expected an object");
    }
    return value;
}

const json& RequireArray(const json& object, const char* name, const std::string& where) {
    const json& value = Required(object, name, where);
    if (!value.is_array()) {
        Fail(where, std::string("\"") + name + "\" must be an array");
    }
    return value;
}

std::string RequireString(const json& object, const char* name, const std::string& where) {
    const json& value = Required(object, name, where);
    if (!value.is_string()) {
        Fail(where, std::string("\"") + name + "\" must be a string");
    }
    return value.get<std::string>();
}

// Accepts whole numbers only: the JSON library stores 3.0 as a float, which is refused here, as
// are strings.
int32_t ToInt32(const json& value, const std::string& where, const std::string& what) {
    if (!value.is_number_integer()) {
        Fail(where, what + " must be an integer");
    }
    // The library stores a parsed number without a minus sign as unsigned, so it is compared as
    // uint64_t before narrowing. 4294967297 fails here, whereas a bare cast would turn it into 1.
    if (value.is_number_unsigned()) {
        const auto u = value.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
            Fail(where, what + " is out of range");
        }
        return static_cast<int32_t>(u);
    }
    const auto i = value.get<int64_t>();
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) {
        Fail(where, what + " is out of range");
    }
    return static_cast<int32_t>(i);
}

bool OptionalBool(const json& object, const char* name, const std::string& where) {
    auto it = object.find(name);
    if (it == object.end()) {
        return false;
    }
    if (!it->is_boolean()) {
        Fail(where, std::string("\"") + name + "\" must be true or false");
    }
    return it->get<bool>();
}

// A missing member and an empty array both give an empty list. Order is kept and zeros stay in
// place, so [0, 12] with allowEmpty leaves the first entry empty and puts card 12 second.
std::vector<int32_t> OptionalIds(const json& object, const char* name, const std::string& where,
                                 bool allowEmpty, const ShowTemplates::CardCheck& knownCard) {
    std::vector<int32_t> ids;
    auto it = object.find(name);
    if (it == object.end()) {
        return ids;
    }
    if (!it->is_array()) {
        Fail(where, std::string("\"") + name + "\" must be an array of card ids");
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const std::string what = std::string("\"") + name + "\"[" + std::to_string(i) + "]";
        const int32_t cardId = ToInt32((*it)[i], where, what);
        // Zero means an empty slot and passes only with allowEmpty, which ReadSegment sets for
        // cardIDs but not for availableCardIDs. A negative number fails either way.
        if (cardId < 0 || (cardId == 0 && !allowEmpty)) {
            Fail(where, what + " is not a card id: " + std::to_string(cardId));
        }
        // Zero is no card and must not be looked up. An empty knownCard skips the lookup, because
        // calling an empty std::function would throw.
        if (cardId != 0 && knownCard && !knownCard(cardId)) {
            Fail(where, what + ": no catalogue card has id " + std::to_string(cardId));
        }
        ids.push_back(cardId);
    }
    return ids;
}

std::shared_ptr<Segment> ReadSegment(const json& value, const std::string& where,
                                     const ShowTemplates::CardCheck& knownCard) {
    RequireObject(value, where);
    CheckMembers(value, where,
                 {"id", "type", "filter", "title", "tournament", "elimination", "fixed", "cardIDs",
                  "availableCardIDs"});
    auto seg = std::make_shared<Segment>();
    seg->id = ToInt32(Required(value, "id", where), where, "\"id\"");
    // kBoughtSegmentId is reserved and refused along with negative ids. Uniqueness within the show
    // is checked in ReadShow, as this function sees one segment only.
    if (seg->id < 0 || seg->id == Segment::kBoughtSegmentId) {
        Fail(where, "\"id\" " + std::to_string(seg->id) + " is not a template segment id");
    }

    const std::string typeName = RequireString(value, "type", where);
    auto type = ParseSegmentType(typeName);
    if (!type) {
        Fail(where, "unknown segment type \"" + typeName + "\"");
    }
    // The type has to be stored before the title, tournament and elimination members are read,
    // because those ask IsMatchLike whether this segment may have them.
    seg->segmentType = *type;

    const std::string filterName = RequireString(value, "filter", where);
    if (!FromName(filterName, seg->segmentFilter)) {
        Fail(where, "unknown card filter \"" + filterName + "\"");
    }

    // The member's presence sets the flag: without "title", isTitleMatch and titleMatchType are
    // not touched and keep their Segment defaults. "tournament" below works the same way.
    if (value.contains("title")) {
        const std::string titleName = RequireString(value, "title", where);
        auto title = ParseTitleMatchType(titleName);
        if (!title) {
            Fail(where, "unknown title \"" + titleName + "\"");
        }
        if (!seg->IsMatchLike()) {
            Fail(where, "a " + typeName + " cannot be a title match");
        }
        seg->isTitleMatch = true;
        seg->titleMatchType = *title;
    }
    if (value.contains("tournament")) {
        const std::string stageName = RequireString(value, "tournament", where);
        auto stage = ParseTournament(stageName);
        if (!stage) {
            Fail(where, "unknown tournament stage \"" + stageName + "\"");
        }
        if (!seg->IsMatchLike()) {
            Fail(where, "a " + typeName + " cannot be a tournament match");
        }
        seg->isTournamentMatch = true;
        seg->segmentTournament = *stage;
    }
    seg->isEliminationMatch = OptionalBool(value, "elimination", where);
    if (seg->isEliminationMatch && !seg->IsMatchLike()) {
        Fail(where, "a " + typeName + " cannot be an elimination match");
    }
    seg->isFixed = OptionalBool(value, "fixed", where);
    seg->cardIDs = OptionalIds(value, "cardIDs", where, true, knownCard);
    const int slots = Segment::SlotCount(seg->segmentType);
    // Fewer entries than slots are accepted; only a surplus fails. Zeros count as entries, so for
    // a type with 3 slots [0, 0, 12] fits and [0, 0, 0, 12] fails.
    if (seg->cardIDs.size() > static_cast<size_t>(slots)) {
        Fail(where, "\"cardIDs\" has " + std::to_string(seg->cardIDs.size()) + " entries; a " + typeName +
                        " has " + std::to_string(slots) + " slots");
    }
    seg->availableCardIDs = OptionalIds(value, "availableCardIDs", where, false, knownCard);
    return seg;
}

// A later tournament round needs its two feeder rounds earlier in the same show.
void CheckTournament(const Show& show, const std::string& where) {
    using T = Segment::Tournament;
    // Holds the rounds met so far while the segments are walked in show order, so a feeder placed
    // after the round that needs it counts as missing.
    std::set<T> seen;
    for (size_t i = 0; i < show.segments.size(); ++i) {
        const Segment& seg = *show.segments[i];
        if (!seg.isTournamentMatch) {
            continue;
        }
        T first = T::A;
        T second = T::A;
        bool seeded = true;
        // AB needs A and B, CD needs C and D, and FINAL needs AB and CD, so FINAL indirectly needs
        // all six. With A, B, AB, FINAL the last segment fails, as CD has not been seen.
        switch (seg.segmentTournament) {
            case T::AB:
                first = T::A;
                second = T::B;
                break;
            case T::CD:
                first = T::C;
                second = T::D;
                break;
            case T::FINAL:
                first = T::AB;
                second = T::CD;
                break;
            default:
                seeded = false;
                break;
        }
        if (seeded && (!seen.count(first) || !seen.count(second))) {
            Fail(where + ", segment " + std::to_string(i),
                 "tournament round " + std::string(TournamentName(seg.segmentTournament)) + " needs rounds " +
                     std::string(TournamentName(first)) + " and " + std::string(TournamentName(second)) +
                     " earlier in the show");
        }
        seen.insert(seg.segmentTournament);
    }
}

// Parses JSON text, refusing an object that names a member twice.
json ParseStrict(std::string_view text, const std::string& tableName) {
    // One set of names for each object still open, innermost last. Nested objects may therefore
    // reuse a name: {"id": 1, "x": {"id": 2}} passes, while {"id": 1, "id": 2} is caught.
    std::vector<std::unordered_set<std::string>> keys;
    std::string duplicate;
    // The check has to sit in the parser callback, because a finished json object holds each key
    // once and the repetition is gone by then.
    auto callback = [&](int, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
                keys.emplace_back();
                break;
            case json::parse_event_t::object_end:
                if (!keys.empty())
                    keys.pop_back();
                break;
            case json::parse_event_t::key:
                if (!keys.empty() && !keys.back().insert(parsed.get<std::string>()).second &&
                    duplicate.empty()) {
                    duplicate = parsed.get<std::string>();
                }
                break;
            default:
                break;
        }
        return true;
    };
    json root;
    try {
        root = json::parse(text.begin(), text.end(), callback);
    } catch (const json::exception& e) {
        Fail(tableName, std::string("not valid JSON: ") + e.what());
    }
    if (!duplicate.empty()) {
        Fail(tableName, "member \"" + duplicate + "\" appears twice in one object");
    }
    return root;
}

}  // namespace

// isP4V comes from the caller rather than the table, so an object with such a member is refused by
// CheckMembers. Segments keep their table order, which CheckTournament relies on.
std::shared_ptr<Show> ShowTemplates::ReadShow(const json& value, const std::string& where, bool isP4V,
                                              const CardCheck& knownCard) {
    RequireObject(value, where);
    CheckMembers(value, where, {"title", "segments"});
    auto show = std::make_shared<Show>();
    show->displayTitle = RequireString(value, "title", where);
    if (show->displayTitle.empty()) {
        Fail(where, "\"title\" is empty");
    }
    show->isP4V = isP4V;
    const json& segments = RequireArray(value, "segments", where);
    if (segments.empty()) {
        Fail(where, "a show needs at least one segment");
    }
    std::set<int32_t> ids;
    for (size_t i = 0; i < segments.size(); ++i) {
        const std::string segWhere = where + ", segment " + std::to_string(i);
        auto seg = ReadSegment(segments[i], segWhere, knownCard);
        if (!ids.insert(seg->id).second) {
            Fail(segWhere, "segment id " + std::to_string(seg->id) + " is used twice in this show");
        }
        show->segments.push_back(std::move(seg));
    }
    CheckTournament(*show, where);
    return show;
}

ShowTemplates ShowTemplates::Parse(std::string_view tableName, std::string_view text,
                                   const CardCheck& knownCard) {
    const std::string table(tableName);
    const json root = ParseStrict(text, table);
    RequireObject(root, table);
    CheckMembers(root, table, {"format", "months"});
    const int32_t format = ToInt32(Required(root, "format", table), table, "\"format\"");
    // The format is settled before the months are looked at, so a table with another number gets
    // this message instead of a puzzling one from deeper down.
    if (format != kFormat) {
        Fail(table, "format " + std::to_string(format) + " is not supported (expected " +
                        std::to_string(kFormat) + ")");
    }
    const json& months = RequireArray(root, "months", table);
    if (months.size() != 12) {
        Fail(table, "\"months\" must list 12 months, not " + std::to_string(months.size()));
    }

    ShowTemplates result;
    result.months.resize(12);
    size_t programmeCount = 0;
    for (size_t m = 0; m < 12; ++m) {
        const std::string monthWhere = table + ": " + kMonthNames[m];
        RequireObject(months[m], monthWhere);
        CheckMembers(months[m], monthWhere, {"month", "programmes"});
        const std::string name = RequireString(months[m], "month", monthWhere);
        // Find goes by position, so the name guards against months that are repeated or out of
        // order: February in the first entry fails here.
        if (name != kMonthNames[m]) {
            Fail(monthWhere, "entry " + std::to_string(m) + " is named \"" + name + "\"; expected \"" +
                                 kMonthNames[m] + "\"");
        }
        const json& programmes = RequireArray(months[m], "programmes", monthWhere);
        if (programmes.empty()) {
            Fail(monthWhere, "a month needs at least one programme");
        }
        // January sets the number that the other months must match. ProgrammeCount depends on
        // this, as it looks at the first month only, and it makes a show type valid in every month
        // or in none.
        if (m == 0) {
            programmeCount = programmes.size();
        } else if (programmes.size() != programmeCount) {
            Fail(monthWhere, "has " + std::to_string(programmes.size()) + " programmes; January has " +
                                 std::to_string(programmeCount) +
                                 " and every month must offer the same number");
        }
        // Despite its name, weeks is indexed by programme, the showType of Find; the week number
        // is the position in shows.
        auto& weeks = result.months[m].weeks;
        weeks.resize(programmes.size());
        for (size_t t = 0; t < programmes.size(); ++t) {
            std::string progWhere = monthWhere + ", programme " + std::to_string(t);
            RequireObject(programmes[t], progWhere);
            CheckMembers(programmes[t], progWhere, {"name", "shows"});
            weeks[t].name = RequireString(programmes[t], "name", progWhere);
            progWhere += " \"" + weeks[t].name + "\"";
            const json& shows = RequireArray(programmes[t], "shows", progWhere);
            if (shows.size() != kWeeksPerMonth) {
                Fail(progWhere,
                     "\"shows\" must hold 4 shows (weeks 0 to 3), not " + std::to_string(shows.size()));
            }
            for (size_t w = 0; w < shows.size(); ++w) {
                const bool isP4V = w == kWeeksPerMonth - 1;
                const std::string showWhere =
                    progWhere + ", week " + std::to_string(w) + (isP4V ? " (pay-per-view)" : "");
                weeks[t].shows.push_back(ReadShow(shows[w], showWhere, isP4V, knownCard));
            }
        }
    }
    return result;
}

// The path doubles as the table name in messages. An empty file opens without error and is then
// refused by Parse as invalid JSON.
ShowTemplates ShowTemplates::LoadFile(const std::string& path, const CardCheck& knownCard) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ShowTemplateError(path + ": cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(path, text.str(), knownCard);
}

int ShowTemplates::ProgrammeCount() const {
    return months.empty() ? 0 : static_cast<int>(months.front().weeks.size());
}

// Returns the stored show, not a copy, so a change made through the pointer would appear in every
// later lookup. Each index is checked against the level it selects, and an empty table gives null
// at the month check.
std::shared_ptr<Show> ShowTemplates::Find(int month, int showType, int week) const {
    if (month < 0 || static_cast<size_t>(month) >= months.size()) {
        return nullptr;
    }
    const auto& weeks = months[static_cast<size_t>(month)].weeks;
    if (showType < 0 || static_cast<size_t>(showType) >= weeks.size()) {
        return nullptr;
    }
    const auto& shows = weeks[static_cast<size_t>(showType)].shows;
    if (week < 0 || static_cast<size_t>(week) >= shows.size()) {
        return nullptr;
    }
    return shows[static_cast<size_t>(week)];
}

}  // namespace model
