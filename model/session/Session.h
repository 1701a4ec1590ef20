#pragma once
// The state that several screens and the model share between operations: the week being booked, the
// rival being viewed, the tutorial flag and step. One lives in each game context.

#include <memory>

#include "model/core/CardFilter.h"
#include "model/show/Segment.h"

namespace model {

class Week;

struct Session {
    // The week whose show is being set up, played or shown (set by the week tile).
    std::shared_ptr<Week> week;
    // The global week number whose booking the show setup last built; -1 forces a rebuild.
    int showID = -1;
    // The federation whose activity page is shown: 0 own, 1 or 2 a rival.
    int currentFed = 0;
    // True once the rivals' monthly state has been generated.
    bool isFedGenerated = false;
    // Set by the after-show bookkeeping of a played show: the ratings board draws anew at its next visit.
    bool isTVReward = false;
    // True while the first-play tutorial runs (UITutorial's flag).
    bool isTutorial = false;
    // The step the first-play tutorial is at (UITutorial's index).
    int index = 0;
    // The wrestler card whose title history the single-wrestler statistics show.
    int singleId = 0;
    // The 0-based faction index the factions screen shows.
    int currentFaction = 0;
    // The type of the segment being set up; SKIT at start and each time the show setup is shown.
    Segment::SegmentType currentType = Segment::SegmentType::SKIT;
    // The wrestler filter of the segment whose setup was filled last; never cleared.
    CardFilter currentFilter = CardFilter::ALL;
};

}  // namespace model
