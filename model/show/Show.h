#pragma once
// One booked show: its segments in running order, the venue, and the figures the simulation writes.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/core/Fields.h"
#include "model/show/Attendance.h"
#include "model/show/Segment.h"

namespace model {

// "AddSegment" + slot (0 to 3) + (week number + 1): the stored flag of a bonus slot bought for every
// show of that week number.
std::string BonusSlotKey(int slot, int weekNumber);

class GameContext;
class KeyValueStore;

// A weekly television show or the monthly pay-per-view.
class Show {
  public:
    // Show title.
    std::string displayTitle;
    // The monthly pay-per-view (week 3).
    bool isP4V = false;
    // The segments, in running order.
    std::vector<std::shared_ptr<Segment>> segments;
    // Carried by the cloud record; 0 for cloned shows.
    int32_t id = 0;
    // The autofill of this show has been paid for.
    bool autofill = false;
    // The merchandise autofill has been done.
    bool autofillmerch = false;
    // Id of the venue card (0 = none).
    int32_t venueCard = 0;
    // Results may be shown once the show is finished.
    bool showResults = false;
    // The show has been computed.
    bool showFinished = false;
    // Counts the shows that have become final (simulated, restored) and the show lists replaced, so
    // indexes over results know when to rebuild.
    static void ResultsChanged() { resultsGeneration.fetch_add(1, std::memory_order_relaxed); }
    static uint64_t ResultsGeneration() { return resultsGeneration.load(std::memory_order_relaxed); }
    Attendance showAttendance;
    // Net earnings.
    int32_t showEarnings = 0;
    // Average drawing power of the wrestlers.
    int32_t totalDraw = 0;
    // Income of the merchandise table.
    int32_t merchEarnings = 0;
    // Gross ticket income.
    int32_t ticketCost = 0;
    int32_t venueCost = 0;
    // Income from sponsor, merchandise and feud cards.
    int32_t sponsorCost = 0;
    // Play costs of the match, mic spot and skit cards.
    int32_t matchesCost = 0;
    // The commissioner's cash bonus.
    int32_t commishCost = 0;
    // Average segment rating, 0 to 40.
    float showRating = 0.0f;
    // Week of the month, 0 to 3.
    int32_t currentWeek = 0;
    // Same venue as the previous show.
    bool Duplicate = false;
    // Bought extra segment slot i has been used on this show.
    std::vector<bool> bonusesAdded = std::vector<bool>(4, false);

    template <class V>
    void Describe(V& v) {
        v("displayTitle", displayTitle, Persist::Saved);
        v("isP4V", isP4V, Persist::Saved);
        v("segments", segments, Persist::Saved);
        v("id", id, Persist::Saved);
        v("autofill", autofill, Persist::Saved);
        v("autofillmerch", autofillmerch, Persist::Saved);
        v("venueCard", venueCard, Persist::Saved);
        v("showResults", showResults, Persist::Saved);
        v("showFinished", showFinished, Persist::Saved);
        v("showAttendance", showAttendance, Persist::Saved);
        v("showEarnings", showEarnings, Persist::Saved);
        v("totalDraw", totalDraw, Persist::Saved);
        v("merchEarnings", merchEarnings, Persist::Saved);
        v("ticketCost", ticketCost, Persist::Saved);
        v("venueCost", venueCost, Persist::Saved);
        v("sponsorCost", sponsorCost, Persist::Saved);
        v("matchesCost", matchesCost, Persist::Saved);
        v("commishCost", commishCost, Persist::Saved);
        v("showRating", showRating, Persist::Saved);
        v("currentWeek", currentWeek, Persist::Saved);
        v("Duplicate", Duplicate, Persist::Saved);
        v("bonusesAdded", bonusesAdded, Persist::Saved);
    }

    // A new pending show made from this template for week 0 to 3 of the month: title, the template
    // settings of every segment, the used bonus slots and the autofill flags; no venue, no results.
    // federation titles the weekly shows (GetDisplayTitle).
    std::shared_ptr<Show> Clone(int week, int federation) const;

    // The show's title for the player's federation and the week; the pay-per-view and federations
    // without television names keep this show's own title.
    std::string GetDisplayTitle(int week, int federation) const;
    // The weekly television title of a federation (0 to 3) and week (0 to 2); empty for any other.
    static std::string TelevisionTitle(int federation, int week);

    // Adds a bought extra segment: a title match last, any other first, pending, id 666, and marks the
    // first bought slot ("AddSegment<slot><week + 1>" set in the store) of the booked week (-1 for
    // none) not yet used on this show.
    void AddSegment(const std::shared_ptr<Segment>& seg, int weekNumber, KeyValueStore* store);

    // Fraction of five stars for showRating.
    float GetStarRating() const;
    // Earnings multiplier of showRating.
    float GetMultRating() const;

  private:
    static inline std::atomic<uint64_t> resultsGeneration{0};
};

// Fraction of five stars (0, 0.1 ... 1) for a rating of 0 to 40.
float StarRating(float rating);
// The same fraction in whole tenths (0 to 10), for comparing ratings exactly.
int StarTenths(float rating);
// Earnings multiplier for a show rating of 0 to 40.
float MultiplierRating(float rating);

}  // namespace model
