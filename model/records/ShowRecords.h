#pragma once
// The record predicates of one show (match segments are every type but mic spots and skits).

#include <memory>

namespace model {

class BaseCard;
class Segment;
class Show;
class WrestlerBaseCard;

class ShowRecords {
  public:
    // The card is booked in a match segment.
    static bool IsPlayed(const Show& show, const BaseCard& card);
    // The wrestler won a match segment.
    static bool IsWinner(const Show& show, const WrestlerBaseCard& wrestler);
    // The first match segment the wrestler won, or null.
    static std::shared_ptr<Segment> IsWinnerSegment(const Show& show, const WrestlerBaseCard& wrestler);
    // The first mic spot or skit with the wrestler, or null.
    static std::shared_ptr<Segment> IsPHSegment(const Show& show, const WrestlerBaseCard& wrestler);
    // The wrestler won no match segment and was on a side of one.
    static bool IsLoser(const Show& show, const WrestlerBaseCard& wrestler);
};

}  // namespace model
