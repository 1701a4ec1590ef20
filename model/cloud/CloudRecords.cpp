/*
 * Turns the player's cards, wrestler values and shows into cloud text and back. Cards and wrestler
 * values are plain comma-separated lists, while shows pass through short-keyed records, JSON and
 * packing. The readers fill new objects and hand them over only once the whole text is accepted,
 * so a refusal leaves nothing half loaded. ApplyStats is the separate, later step that writes into
 * existing wrestlers. Writers and readers share item order and member names, so both sides have to
 * change together.
 */
#include "model/cloud/CloudRecords.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "model/catalogue/DataLoader.h"
#include "model/codec/Helper.h"
#include "model/codec/JsonArchive.h"
#include "model/codec/StringZipExtensions.h"
#include "model/tables/RivalNames.h"
#include "model/show/Show.h"

namespace model {

using json_archive::Json;

namespace {

// Keeps empty pieces and gives at least one item: "1,,2" becomes "1", "" and "2", and an empty
// text becomes one empty item. Callers therefore have to decide what an empty piece means.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// Accepts the whole item or nothing. from_chars takes a leading minus but no plus sign or leading
// space, and the check against end refuses trailing characters, so "-5" passes while "12x" and
// "2147483648" do not.
std::optional<int32_t> Decimal(const std::string& item) {
    if (item.empty())
        return std::nullopt;
    int32_t value = 0;
    const char* end = item.data() + item.size();
    const auto [ptr, ec] = std::from_chars(item.data(), end, value);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// Declared without a body on purpose of use: an enum field in a record needs its own
// specialization below before StrictReader can read it. Each upper bound names an enumerator or
// count, so it must move when a higher one is added.
template <class E>
bool InRange(int64_t value);
template <>
bool InRange<Segment::SegmentType>(int64_t v) {
    return v >= 0 && v <= static_cast<int64_t>(Segment::SegmentType::TAG2_MATCH);
}
template <>
bool InRange<Segment::TitleMatchType>(int64_t v) {
    return v >= 0 && v <= static_cast<int64_t>(Segment::TitleMatchType::TAG2);
}
template <>
bool InRange<Segment::Tournament>(int64_t v) {
    return v >= 0 && v <= static_cast<int64_t>(Segment::Tournament::FINAL);
}
template <>
bool InRange<CardFilter>(int64_t v) {
    return v >= 0 && v < kCardFilterCount;
}
template <>
bool InRange<WrestlerBaseCard::Align>(int64_t v) {
    return v >= 0 && v <= static_cast<int64_t>(WrestlerBaseCard::Align::All);
}
template <>
bool InRange<WrestlerBaseCard::Status>(int64_t v) {
    return v >= 0 && v <= static_cast<int64_t>(WrestlerBaseCard::Status::Foil);
}

// Lets StrictReader::Read tell vectors from other field types at compile time.
template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};

// Reads a described record: every member present must have the field's type and range; members
// that are missing keep their zero value, unknown members are ignored.
struct StrictReader {
    // Held by reference, so the JSON object has to outlive the reader.
    const Json& object;
    // Turns false at the first bad member; later calls then return at once, so the failure cannot
    // be overwritten by a good member.
    bool ok = true;

    // Called by a record's Describe once per field, with the member name to look up.
    template <class F>
    void operator()(const char* name, F& field, Persist) {
        if (!ok)
            return;
        auto it = object.find(name);
        if (it == object.end())
            return;
        ok = Read(*it, field);
    }

    // Picks the conversion from the field's type at compile time and answers false for a refused
    // value. A nested record may already be partly filled when that happens, so callers drop the
    // target on failure.
    template <class F>
    static bool Read(const Json& j, F& field) {
        if constexpr (std::is_same_v<F, bool>) {
            if (!j.is_boolean())
                return false;
            field = j.get<bool>();
            return true;
        } else if constexpr (std::is_enum_v<F>) {
            int32_t raw = 0;
            // The number goes through the int32_t branch first, which refuses fractions and
            // strings, and its range is checked before the cast makes it an enumerator.
            if (!Read(j, raw) || !InRange<F>(raw))
                return false;
            field = static_cast<F>(raw);
            return true;
        } else if constexpr (std::is_same_v<F, int32_t>) {
            if (!j.is_number_integer())
                return false;
            // Unsigned values are compared as uint64_t first. Read straight into int64_t,
            // 18446744073709551615 would turn into -1 and pass the range check below.
            if (j.is_number_unsigned()) {
                const auto v = j.get<uint64_t>();
                if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
                    return false;
                field = static_cast<int32_t>(v);
                return true;
            }
            const auto v = j.get<int64_t>();
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
                return false;
            field = static_cast<int32_t>(v);
            return true;
        } else if constexpr (std::is_same_v<F, float>) {
            // Whole numbers count too, so 3 reads as 3.0.
            if (!j.is_number())
                return false;
            const double v = j.get<double>();
            // Checked while still a double, because converting a value beyond the float range,
            // such as 1e39, is undefined.
            if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
                return false;
            field = static_cast<float>(v);
            return true;
        } else if constexpr (std::is_same_v<F, std::string>) {
            // The limit counts bytes, not characters: 4096 bytes pass and 4097 are refused.
            if (!j.is_string() || j.get_ref<const std::string&>().size() > CloudRecords::kMaxTextItemChars)
                return false;
            field = j.get<std::string>();
            return true;
        } else if constexpr (IsList<F>::value) {
            using Item = typename F::value_type;
            // Segments are large records and get the lower limit of 64; lists of other items may
            // hold 256.
            constexpr size_t cap =
                std::is_same_v<Item, CloudSegment> ? CloudRecords::kMaxSegments : CloudRecords::kMaxListItems;
            // A null list is read as an empty one rather than refused.
            if (j.is_null()) {
                field.clear();
                return true;
            }
            if (!j.is_array() || j.size() > cap)
                return false;
            // Built aside and moved in at the end, so one bad element leaves the field's old list
            // in place.
            F list;
            list.reserve(j.size());
            for (const auto& element : j) {
                Item item{};
                if (!Read(element, item))
                    return false;
                list.push_back(std::move(item));
            }
            field = std::move(list);
            return true;
        } else {
            // What remains are described records: a nested reader walks their fields, and its ok
            // becomes the answer for this member.
            if (!j.is_object())
                return false;
            StrictReader nested{j};
            field.Describe(nested);
            return nested.ok;
        }
    }
};

// Mirror of SegmentOf. A field added to only one of the two is lost on the way through the cloud.
void CopyToCloud(const Segment& from, CloudSegment& to) {
    to.iTM = from.isTitleMatch;
    to.tT = from.titleMatchType;
    to.c = from.cardIDs;
    to.sTp = from.segmentType;
    to.sFi = from.segmentFilter;
    to.iT = from.isTournamentMatch;
    to.iE = from.isEliminationMatch;
    to.sTm = from.segmentTournament;
    to.sT = from.segmentTitle;
    to.t1 = from.team1IDs;
    to.t2 = from.team2IDs;
    to.t3 = from.team3IDs;
    to.w = from.winnerIDs;
    to.sR = from.segmentRating;
    to.sP = from.segmentPassed;
    to.t1s = from.team1SkillChange;
    to.t2s = from.team2SkillChange;
    to.t3s = from.team3SkillChange;
    to.t1i = from.team1Injured;
    to.t2i = from.team2Injured;
    to.t3i = from.team3Injured;
    to.sF = from.segmentFinished;
    to.dq = from.DisQualify;
}

// Mirror of CopyToCloud, except that the id comes from position: the third record gets id 2
// whatever number the segment had before saving.
std::shared_ptr<Segment> SegmentOf(const CloudSegment& from, size_t position) {
    auto to = std::make_shared<Segment>();
    to->isTitleMatch = from.iTM;
    to->titleMatchType = from.tT;
    to->cardIDs = from.c;
    to->segmentType = from.sTp;
    to->segmentFilter = from.sFi;
    to->isTournamentMatch = from.iT;
    to->isEliminationMatch = from.iE;
    to->segmentTournament = from.sTm;
    to->segmentTitle = from.sT;
    to->team1IDs = from.t1;
    to->team2IDs = from.t2;
    to->team3IDs = from.t3;
    to->winnerIDs = from.w;
    to->segmentRating = from.sR;
    to->segmentPassed = from.sP;
    to->team1SkillChange = from.t1s;
    to->team2SkillChange = from.t2s;
    to->team3SkillChange = from.t3s;
    to->team1Injured = from.t1i;
    to->team2Injured = from.t2i;
    to->team3Injured = from.t3i;
    to->segmentFinished = from.sF;
    to->DisQualify = from.dq;
    // Not carried: the number within the show is its place in the running order.
    to->id = static_cast<int32_t>(position);
    return to;
}

}  // namespace

// ---- Writing ----

std::string CloudRecords::CardsString(const std::vector<std::shared_ptr<BaseCard>>& cards) {
    std::string out;
    // Tracks whether something was written, not the index, so null, A, B gives "A,B" without a
    // leading comma. ReadCardIds accepts the result only if the text ids are decimal numbers.
    bool first = true;
    for (const auto& card : cards) {
        if (!card)
            continue;
        if (!first)
            out += ',';
        out += card->stringID;
        first = false;
    }
    return out;
}

std::string CloudRecords::StatsString(const std::vector<std::shared_ptr<WrestlerBaseCard>>& wrestlers) {
    std::string out;
    bool first = true;
    for (const auto& w : wrestlers) {
        if (!w)
            continue;
        if (!first)
            out += ',';
        first = false;
        // This order is the format: ReadStats finds the values by position alone. A wrestler with
        // id 57 might be written as "57 60 55 70 3 0 1 2 4 0 0", where the 0 after the push value
        // 3 is the injury duration. The injured flag is left out because ApplyStats derives it.
        const int32_t items[] = {w->currentStats.SkillBase,
                                 w->currentStats.MicBase,
                                 w->currentStats.PopBase,
                                 w->currentStats.Push,
                                 w->injureDuration,
                                 static_cast<int32_t>(w->currentCharacterAllignment),
                                 static_cast<int32_t>(w->currentCharacterStatus),
                                 static_cast<int32_t>(w->maxCharacterStatus),
                                 w->injureCount,
                                 w->injureType};
        out += w->stringID;
        for (int32_t item : items) {
            out += ' ';
            out += std::to_string(item);
        }
    }
    return out;
}

// The show's currentWeek is not copied; FromCloud works it out again from the show's index.
CloudShow CloudRecords::ToCloud(const Show& show) {
    CloudShow to;
    to.dT = show.displayTitle;
    to.p4v = show.isP4V;
    to.id = show.id;
    to.vCard = show.venueCard;
    to.sR = show.showResults;
    to.sF = show.showFinished;
    to.sA = show.showAttendance;
    to.sE = show.showEarnings;
    to.tD = show.totalDraw;
    to.tC = show.ticketCost;
    to.vC = show.venueCost;
    to.sC = show.sponsorCost;
    to.mC = show.matchesCost;
    to.cC = show.commishCost;
    to.shR = show.showRating;
    for (const auto& s : show.segments) {
        // A null segment still adds a record with default values, which keeps the later segments
        // at their positions. It comes back as a default segment, not as null.
        CloudSegment record;
        if (s)
            CopyToCloud(*s, record);
        to.s.push_back(std::move(record));
    }
    return to;
}

std::string CloudRecords::ShowsString(const std::vector<std::shared_ptr<Show>>& shows) {
    std::vector<std::shared_ptr<CloudShow>> records;
    records.reserve(shows.size());
    // Null shows keep their slot because the index is what gives a show its week when read back.
    for (const auto& show : shows)
        records.push_back(show ? std::make_shared<CloudShow>(ToCloud(*show)) : nullptr);
    return StringZipExtensions::Compress(Helper::ToJson(records));
}

// ---- Reading ----

std::optional<std::vector<int32_t>> CloudRecords::ReadCardIds(const std::string& text) {
    // Tested before splitting, so an oversized text costs no further work.
    if (text.size() > kMaxTextChars)
        return std::nullopt;
    std::vector<int32_t> ids;
    for (const auto& entry : SplitAt(text, ',')) {
        // Skipping empty entries makes an empty text a valid empty list and lets a trailing comma
        // pass.
        if (entry.empty())
            continue;
        const auto id = Decimal(entry);
        // Since the count is tested before adding, 20000 ids are accepted and one more refuses the
        // whole text. Repeated ids are kept.
        if (!id || ids.size() >= kMaxCards)
            return std::nullopt;
        ids.push_back(*id);
    }
    return ids;
}

std::optional<std::vector<std::shared_ptr<BaseCard>>> CloudRecords::ReadCards(const std::string& text,
                                                                              const DataLoader& catalogue) {
    const auto ids = ReadCardIds(text);
    // Nothing is returned only when the text itself is refused. Skipped ids merely shorten the
    // list, so a card's index need not match the index of its id.
    if (!ids)
        return std::nullopt;
    std::vector<std::shared_ptr<BaseCard>> cards;
    for (int32_t id : *ids) {
        if (RivalNames::IsGeneratedId(id))
            continue;  // a rival's no-name wrestler is never the player's
        if (auto card = catalogue.GetCard(id))
            cards.push_back(std::move(card));
    }
    return cards;
}

std::optional<std::vector<CloudRecords::StatsEntry>> CloudRecords::ReadStats(const std::string& text) {
    if (text.size() > kMaxTextChars)
        return std::nullopt;
    std::vector<StatsEntry> entries;
    for (const auto& entry : SplitAt(text, ',')) {
        if (entry.empty())
            continue;
        const auto items = SplitAt(entry, ' ');
        // One id and ten numbers. Two spaces in a row produce an extra empty item and break the
        // count, while a leading space before ten numbers gives the right count but an empty id,
        // hence the second test.
        if (items.size() != 11 || items[0].empty() || entries.size() >= kMaxCards)
            return std::nullopt;
        int32_t n[10];
        for (size_t i = 0; i < 10; ++i) {
            // Shifted by one because items[0] is the id, which stays text.
            const auto value = Decimal(items[i + 1]);
            if (!value)
                return std::nullopt;
            n[i] = *value;
        }
        // Has to come before the casts below, which would accept numbers that match no enumerator.
        if (!InRange<WrestlerBaseCard::Align>(n[5]) || !InRange<WrestlerBaseCard::Status>(n[6]) ||
            !InRange<WrestlerBaseCard::Status>(n[7]))
            return std::nullopt;
        StatsEntry e;
        e.stringID = items[0];
        e.skill = n[0];
        e.mic = n[1];
        e.pop = n[2];
        e.push = n[3];
        e.injureDuration = n[4];
        e.alignment = static_cast<WrestlerBaseCard::Align>(n[5]);
        e.status = static_cast<WrestlerBaseCard::Status>(n[6]);
        e.maxStatus = static_cast<WrestlerBaseCard::Status>(n[7]);
        e.injureCount = n[8];
        e.injureType = n[9];
        entries.push_back(std::move(e));
    }
    return entries;
}

// Matches by text id, and the first wrestler found takes the values. If two entries carry the same
// id, both go to that wrestler: the later one wins and the answer counts 2.
int32_t CloudRecords::ApplyStats(const std::vector<StatsEntry>& entries,
                                 const std::vector<std::shared_ptr<WrestlerBaseCard>>& wrestlers) {
    int32_t applied = 0;
    for (const auto& e : entries) {
        for (const auto& w : wrestlers) {
            if (!w || w->stringID != e.stringID)
                continue;
            w->currentStats.SkillBase = e.skill;
            w->currentStats.MicBase = e.mic;
            w->currentStats.PopBase = e.pop;
            w->currentStats.Push = e.push;
            w->injureDuration = e.injureDuration;
            w->currentCharacterAllignment = e.alignment;
            w->currentCharacterStatus = e.status;
            w->maxCharacterStatus = e.maxStatus;
            w->injureCount = e.injureCount;
            w->injureType = e.injureType;
            // Not part of the record: a duration of 3 means injured, 0 means not.
            w->injured = e.injureDuration > 0;
            ++applied;
            break;
        }
    }
    return applied;
}

std::optional<std::vector<std::shared_ptr<CloudShow>>> CloudRecords::ReadCloudShows(const std::string& text) {
    // The packed form gets four times the plain text limit, 16 MiB.
    if (text.size() > kMaxTextChars * 4)
        return std::nullopt;
    const auto json = StringZipExtensions::DecompressToString(text);
    // Size and nesting are tested before parsing builds a tree from the text. The deepest lists
    // named in the records, those inside a segment, sit six levels down: root, Items, show, s,
    // segment, list.
    if (!json || json->size() > Helper::kMaxInputChars || !json_archive::NestingWithin(*json, 8))
        return std::nullopt;
    // With exceptions switched off, malformed JSON comes back as a discarded value, which the next
    // test turns into a refusal.
    const Json parsed = Json::parse(*json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        return std::nullopt;
    std::vector<std::shared_ptr<CloudShow>> records;
    const auto items = parsed.find("Items");
    // A missing or null list means no shows, which is an accepted answer and differs from the
    // refusals around it.
    if (items == parsed.end() || items->is_null())
        return records;
    if (!items->is_array() || items->size() > kMaxShows)
        return std::nullopt;
    for (const auto& item : *items) {
        // Keeps the place, so the records after it retain their index.
        if (item.is_null()) {
            records.push_back(nullptr);
            continue;
        }
        auto record = std::make_shared<CloudShow>();
        // One bad record refuses the whole list, and its partly filled object is dropped here.
        if (!StrictReader::Read(item, *record))
            return std::nullopt;
        records.push_back(std::move(record));
    }
    return records;
}

// Reverses ToCloud and fills in what the record lacks. The index is the show's place in the whole
// list, so index 4 gives week 0 and index 5 gives week 1.
std::shared_ptr<Show> CloudRecords::FromCloud(const CloudShow& from, size_t index) {
    auto to = std::make_shared<Show>();
    to->displayTitle = from.dT;
    to->isP4V = from.p4v;
    to->id = from.id;
    to->venueCard = from.vCard;
    to->showResults = from.sR;
    to->showFinished = from.sF;
    // A static call that names no show, made once the result flags above are set.
    Show::ResultsChanged();
    to->showAttendance = from.sA;
    to->showEarnings = from.sE;
    to->totalDraw = from.tD;
    to->ticketCost = from.tC;
    to->venueCost = from.vC;
    to->sponsorCost = from.sC;
    to->matchesCost = from.mC;
    to->commishCost = from.cC;
    to->showRating = from.shR;
    for (size_t i = 0; i < from.s.size(); ++i)
        to->segments.push_back(SegmentOf(from.s[i], i));
    // Not carried: the week of the month follows from the global week number.
    to->currentWeek = static_cast<int32_t>(index % 4);
    return to;
}

std::optional<std::vector<std::shared_ptr<Show>>> CloudRecords::ReadShows(const std::string& text) {
    const auto records = ReadCloudShows(text);
    if (!records)
        return std::nullopt;
    std::vector<std::shared_ptr<Show>> shows;
    shows.reserve(records->size());
    // A null record still takes its slot, since FromCloud derives the week from i.
    for (size_t i = 0; i < records->size(); ++i)
        shows.push_back((*records)[i] ? FromCloud(*(*records)[i], i) : nullptr);
    return shows;
}

}  // namespace model
