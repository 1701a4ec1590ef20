/*
 * Builds bookable shows from templates, adds bought segments to them and converts ratings into
 * stars and earnings multipliers. Clone takes its title from GetDisplayTitle and copies each
 * segment through CloneSegment, so booking the new show leaves the template untouched. The rating
 * functions are fixed step tables without state.
 */
#include "model/show/Show.h"

#include <string>

#include "model/store/KeyValueStore.h"

namespace model {

// Slot 2 in week 3 gives "AddSegment24". Flags are stored under this text, so another format would
// no longer find them.
std::string BonusSlotKey(int slot, int weekNumber) {
    return "AddSegment" + std::to_string(slot) + std::to_string(weekNumber + 1);
}

namespace {

// The weekly television titles, by federation and week.
constexpr const char* kTelevisionTitles[4][3] = {
    {"Showtime", "Thursday Night Spotlight", "Sports Entertainment Live"},
    {"Wrestle Party", "Proving Grounds", "Weekend Domination"},
    {"Moshpit Monday", "Slamdance", "Rock and Wrestle"},
    {"BattleBrawl", "Friday Fight Season", "Wrestling Classic"},
};

// A copy of the template settings of a segment, pending setup.
std::shared_ptr<Segment> CloneSegment(const Segment& from) {
    // Fields not copied below, such as teams, winners and ratings, start at their defaults.
    auto seg = std::make_shared<Segment>();
    seg->id = from.id;
    seg->segmentType = from.segmentType;
    seg->isTournamentMatch = from.isTournamentMatch;
    seg->isEliminationMatch = from.isEliminationMatch;
    seg->segmentTournament = from.segmentTournament;
    seg->isTitleMatch = from.isTitleMatch;
    seg->titleMatchType = from.titleMatchType;
    seg->segmentFilter = from.segmentFilter;
    seg->isFixed = from.isFixed;
    seg->cardIDs = from.cardIDs;
    seg->availableCardIDs = from.availableCardIDs;
    seg->isPendingSetup = true;
    // The type and ids must be copied before this test. A match that is not fixed and lists no id
    // or just one gets the plain match card; two or more ids are kept.
    if (seg->IsMatchLike() && !seg->isFixed && seg->cardIDs.size() <= 1) {
        seg->cardIDs = {Segment::kPlainMatchCardId};
    }
    return seg;
}

}  // namespace

int StarTenths(float r) {
    constexpr float thresholds[10] = {37, 32, 29, 24, 21, 16, 13, 7, 3, 1};
    for (int i = 0; i < 10; ++i) {
        // Thresholds fall, so the first one reached decides. A rating of 30 misses 37 and 32 and
        // reaches 29 at i = 2, giving 8 tenths.
        if (r >= thresholds[i])
            return 10 - i;
    }
    return 0;
}

float StarRating(float r) {
    return static_cast<float>(StarTenths(r)) / 10.0f;
}

// The steps are those of StarTenths without 32: ratings 30 and 33 earn 0.8 and 0.9 stars but the
// same 1.5. The tests must stay in falling order.
float MultiplierRating(float r) {
    if (r >= 37)
        return 2.0f;
    if (r >= 29)
        return 1.5f;
    if (r >= 24)
        return 1.25f;
    if (r >= 21)
        return 1.0f;
    if (r >= 16)
        return 0.87f;
    if (r >= 13)
        return 0.75f;
    if (r >= 7)
        return 0.66f;
    if (r >= 3)
        return 0.5f;
    if (r >= 1)
        return 0.25f;
    return 0.0f;
}

float Show::GetStarRating() const {
    return StarRating(showRating);
}

float Show::GetMultRating() const {
    return MultiplierRating(showRating);
}

std::string Show::TelevisionTitle(int federation, int week) {
    // The limits match the 4 by 3 title table. Week 3 falls outside it, so GetDisplayTitle uses
    // the show's own title.
    if (federation < 0 || federation > 3 || week < 0 || week > 2) {
        return {};
    }
    return kTelevisionTitles[federation][week];
}

std::string Show::GetDisplayTitle(int week, int federation) const {
    std::string title = TelevisionTitle(federation, week);
    return title.empty() ? displayTitle : title;
}

std::shared_ptr<Show> Show::Clone(int week, int federation) const {
    auto show = std::make_shared<Show>();
    show->currentWeek = week;
    show->displayTitle = GetDisplayTitle(week, federation);
    show->showResults = true;
    show->isP4V = isP4V;
    show->autofill = autofill;
    show->autofillmerch = autofillmerch;
    // Bounded by both lists, since a source list may hold fewer than four flags; the clone keeps
    // its four.
    for (size_t i = 0; i < show->bonusesAdded.size() && i < bonusesAdded.size(); ++i) {
        show->bonusesAdded[i] = bonusesAdded[i];
    }
    show->segments.reserve(segments.size());
    for (const auto& seg : segments) {
        if (seg) {
            show->segments.push_back(CloneSegment(*seg));
        }
    }
    return show;
}

void Show::AddSegment(const std::shared_ptr<Segment>& seg, int weekNumber, KeyValueStore* store) {
    if (!seg) {
        return;
    }
    if (seg->isTitleMatch) {
        segments.push_back(seg);
    } else {
        // Of two bought segments without a title, the later one ends up first.
        segments.insert(segments.begin(), seg);
    }
    // The caller's own object is changed from here on, not a copy, and its former id and card
    // lists are lost.
    seg->id = Segment::kBoughtSegmentId;
    if (seg->IsMatchLike()) {
        seg->cardIDs = {Segment::kPlainMatchCardId};
    } else {
        seg->cardIDs.clear();
    }
    seg->availableCardIDs.clear();
    seg->isPendingSetup = true;

    // A saved show may carry a short flag list: give it its four slots before marking one.
    if (bonusesAdded.size() < 4) {
        bonusesAdded.resize(4, false);
    }
    // One call uses up at most one slot: with slot 0 used and slots 1 and 2 bought, only slot 1 is
    // marked. The segment stays added even when no slot matches.
    for (int i = 0; i < 4; ++i) {
        if (bonusesAdded[static_cast<size_t>(i)]) {
            continue;
        }
        if (store && store->GetBool(BonusSlotKey(i, weekNumber), false)) {
            bonusesAdded[static_cast<size_t>(i)] = true;
            break;
        }
    }
}

}  // namespace model
