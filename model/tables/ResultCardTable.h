#pragma once
// Which result card template serves which segment type ("result_cards.json").

#include <string>
#include <vector>

#include "model/show/Segment.h"

namespace model {

class ResultCardTable {
  public:
    // The five result card templates.
    enum class Display { Singles, Tag, MicSpot, Skit, BattleRoyal };

    // One row: a segment type and its card.
    struct Row {
        Segment::SegmentType resultType;
        Display resultDisplay;
    };

    // In file order; every segment type exactly once.
    std::vector<Row> rows;

    static ResultCardTable Parse(const std::string& table, const std::string& text);
    // The card of a segment type (every type has one once parsed).
    Display For(Segment::SegmentType type) const;
};

}  // namespace model
