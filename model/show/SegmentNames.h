#pragma once
// Names of the segment enumerations as the data files and the booking screens write them.

#include <optional>
#include <string_view>

#include "model/show/Segment.h"

namespace model {

// The member name ("MATCH", "TAG2_MATCH" ...); "" for a value no member has.
std::string_view SegmentTypeName(Segment::SegmentType type);
// The member of that exact name, if any.
std::optional<Segment::SegmentType> ParseSegmentType(std::string_view name);

// The member name ("TAG", "WORLD" ...); "" for a value no member has.
std::string_view TitleMatchTypeName(Segment::TitleMatchType type);
std::optional<Segment::TitleMatchType> ParseTitleMatchType(std::string_view name);

// The member name ("A" ... "FINAL"); "" for a value no member has.
std::string_view TournamentName(Segment::Tournament stage);
std::optional<Segment::Tournament> ParseTournament(std::string_view name);

}  // namespace model
