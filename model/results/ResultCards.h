#pragma once
// What the results screen shows: its labels and one result card per segment, built from a show and
// the catalogue alone, so the rival federations' shows use the same cards.

#include <cstdint>
#include <string>
#include <vector>

#include "model/show/Segment.h"
#include "model/tables/ResultCardTable.h"

namespace model {

class DataLoader;
class Segment;
class Show;

namespace results {

// The colours of the cards' borders and labels.
enum class Tint { White, Yellow, Red };

// One wrestler's place on a result card.
struct ResultSlot {
    bool shown = false;
    // Card id of the head shot (0: none).
    int32_t headshot = 0;
    std::string winner;
    std::string skill;
    std::string injured;
    Tint border = Tint::White;
    Tint winnerTint = Tint::White;
    Tint skillTint = Tint::White;
};

struct ResultCard {
    ResultCardTable::Display kind = ResultCardTable::Display::Singles;
    std::string title;
    // Singles: columns 1 to 3; tag: slots 1 to 6; mic spot 5, skit 6, battle royal one per entrant.
    std::vector<ResultSlot> slots;
    float stars = 0;
    bool dud = true;
    std::string text;
    // Mic spots and skits: the card's icon (head shot of the mic-spot or skit card) and its frame.
    bool iconShown = false;
    int32_t icon = 0;
    Tint iconFrame = Tint::White;
    // Singles: the third column and its versus mark; battle royal: the slots beyond the tenth.
    bool thirdColumn = false;
    bool extraGroups = false;
    // Mic spots and skits: 300 for one wrestler, 400 for more.
    float preferredHeight = 0;
};

// The sixteen labels of the results screen and its star bar.
struct ResultsLabels {
    std::string showTitle, venueName, totaldrawResult, attendanceResult, ticketResult, venueResult,
        sponsorResult, matchesResult, commishResult, merchResult, multRating, subtotal1, subtotal2,
        subtotal3, totalEarnings;
    // The ticket label is red when the venue repeats the show before.
    bool ticketTagRed = false;
    float stars = 0;
    bool dud = true;
    bool payPerView = false;
};

// Which card serves a segment type: the editor-set table's entry, or the usual one without a table.
ResultCardTable::Display DisplayFor(Segment::SegmentType type, const DataLoader& catalogue);

ResultsLabels BuildLabels(const Show& show, const DataLoader& catalogue);
// The card of one segment; isFromBattle: the show was just played back (the tag card then names the
// first winner).
ResultCard BuildCard(const Show& show, const Segment& segment, const DataLoader& catalogue, bool isFromBattle);

// The names of the wrestlers put into a mic-spot or skit text: each fills the next "(WRESTLER)", or is
// inserted after the last name with ", " (" and " before the last wrestler of the list).
std::string FillWrestlerNames(std::string text, const std::vector<int32_t>& ids, bool reversed,
                              const DataLoader& catalogue);

}  // namespace results
}  // namespace model
