/*
 * Answers which storyline links touch a segment of the booked week, and fills a show's slots with
 * cards taken from earlier shows. CurrentProgram picks the programme by show type and month, and
 * the queries filter its links. SetProgramSegments passes the links found by GetProgram to
 * ApplyLink, which looks up the source segment in the player's MyShows and writes through Seating.
 * Links hold weeks and segments as floats counted from 1, while the game counts both from 0, hence
 * the + 1 in the comparisons.
 */
#include "model/storylines/Storylines.h"

#include <cmath>
#include <memory>

#include "model/cards/CardKinds.h"
#include "model/catalogue/DataLoader.h"
#include "model/game/GameContext.h"
#include "model/player/PlayerController.h"
#include "model/show/Calendar.h"
#include "model/show/Show.h"

namespace model {

using Title = Segment::TitleMatchType;
using Type = Segment::SegmentType;

namespace {

// The week being booked, 1 to 4, or 0 when none is.
float BookedWeek(const GameContext& game) {
    const auto& week = game.session.week;
    return week ? static_cast<float>(week->number + 1) : 0.0f;
}

// The comparison is exact, so a link number with a fraction matches no segment.
bool Is(float value, int32_t number) {
    return value == static_cast<float>(number);
}

bool NoSource(const Program::Month& link) {
    return link.from[0] == 0.0f && link.from[1] == 0.0f && link.from[2] == 0.0f;
}

// A link's number as an index; -1 for one that is not a usable index.
int64_t Index(float value) {
    // The range is tested before the cast because converting NaN or a float too large for the
    // integer type is undefined. A fraction is cut off, so 2.7 gives 2.
    if (!std::isfinite(value) || value < 0.0f || value > 1.0e6f)
        return -1;
    return static_cast<int64_t>(value);
}

template <class V>
int32_t At(const std::vector<V>& list, int64_t i) {
    // The -1 for a missing entry is what Seating::Card takes as "leave the slot alone", so a short
    // winner list does no harm.
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : -1;
}

// The segment of an earlier show of this month that a link names, or null.
const Segment* SourceOf(const PlayerController& player, const Program::Month& link) {
    const auto& shows = player.MyShows;
    // Counts back from the end of MyShows, whose last entry must therefore be the show of the
    // target week. With 10 shows, a link from week 1 to week 3 gives back = 2 and index 7. A
    // source week later than the target makes back negative and finds nothing.
    const int64_t back = static_cast<int64_t>(link.where[0] - link.from[0]);
    const int64_t index = static_cast<int64_t>(shows.size()) - 1 - back;
    if (back < 0 || index < 0 || index >= static_cast<int64_t>(shows.size()) ||
        !shows[static_cast<size_t>(index)])
        return nullptr;
    const int64_t number = Index(link.from[1]);
    for (const auto& seg : shows[static_cast<size_t>(index)]->segments) {
        if (seg && static_cast<int64_t>(seg->id) + 1 == number)
            return seg.get();
    }
    return nullptr;
}

// Writes cards into one segment and keeps programCards in step with cards: the flag of a slot is
// true exactly when the last write there put a card in it.
class Seating {
  public:
    // The two lists are indexed alike, so their sizes are matched before any slot is written;
    // flags added here start as false.
    Seating(const PlayerController& player, Segment& target) : player(player), s(target) {
        if (s.programCards.size() != s.cards.size())
            s.programCards.resize(s.cards.size(), false);
    }

    // Slot gets the owned card of id (emptied when the player does not own it); an id that the
    // source lacks (-1) or a slot past the end leaves everything as it was.
    void Card(int64_t slot, int32_t id) {
        if (id < 0 || slot < 0 || static_cast<size_t>(slot) >= s.cards.size())
            return;
        Put(static_cast<size_t>(slot), player.GetCard(id));
    }

    // Unlike a missing id in Card, a missing champion does empty the slot.
    void Champion(int64_t slot, Title title) {
        if (slot < 0 || static_cast<size_t>(slot) >= s.cards.size())
            return;
        Put(static_cast<size_t>(slot), player.GetChamp(title));
    }

  private:
    void Put(size_t slot, std::shared_ptr<BaseCard> card) {
        // The flag is set before the move, since the moved-from pointer would be null.
        s.programCards[slot] = card != nullptr;
        s.cards[slot] = std::move(card);
    }

    const PlayerController& player;
    Segment& s;
};

// Chooses what one link seats. A title match takes challengers into fixed slots, a link without a
// source seats a champion, a tag match fed by anything but a mic spot takes two winners, and the
// rest take a single card from the source's cardIDs.
void ApplyLink(const PlayerController& player, Segment& s, const Program::Month& link) {
    if (link.from[0] == link.where[0])
        return;  // contenders of the same show are seated when it runs
    const bool noSource = NoSource(link);
    const Segment* source = noSource ? nullptr : SourceOf(player, link);
    if (!noSource && !source)
        return;  // the link names a show or segment that is not there
    Seating seat(player, s);
    const bool fromMic = source && source->segmentType == Type::MIC_SPOT;
    if (s.isTitleMatch) {
        if (!source)
            return;  // a title match needs a contender
        // The slots are fixed, so where[2] and from[2] play no part in a title match. A mic spot
        // has no winners to take, so its cards 1 and 2 stand in for them.
        if (s.titleMatchType == Title::TAG) {
            seat.Card(6, fromMic ? At(source->cardIDs, 1) : At(source->winnerIDs, 0));
            seat.Card(7, fromMic ? At(source->cardIDs, 2) : At(source->winnerIDs, 1));
        } else {
            seat.Card(4, fromMic ? At(source->cardIDs, 1) : At(source->winnerIDs, 0));
        }
        return;
    }
    // The slot is used as a direct index, without the - 1 that weeks and segments need.
    const int64_t slot = Index(link.where[2]);
    if (!source) {
        seat.Champion(slot, link.whereTitle);
    } else if (s.segmentType == Type::TAG_MATCH && !fromMic) {
        // The pair fills two neighbouring slots: where[2] = 6 seats the winners in 6 and 7. With
        // one winner the second slot stays as it was.
        seat.Card(slot, At(source->winnerIDs, 0));
        seat.Card(slot + 1, At(source->winnerIDs, 1));
    } else {
        // Here from[2] picks a place in the source's cardIDs, whatever the result of that segment
        // was.
        seat.Card(slot, At(source->cardIDs, Index(link.from[2])));
    }
}

}  // namespace

const Program* Storylines::CurrentProgram(const GameContext& game) {
    const auto& week = game.session.week;
    const PlayerController* player = &game.player;
    if (!week)
        return nullptr;
    const auto& programs = game.catalogue.tables.storylines.programs;
    if (week->showTypeID < 0 || static_cast<size_t>(week->showTypeID) >= programs.size())
        return nullptr;
    const auto& months = programs[static_cast<size_t>(week->showTypeID)].program;
    const int32_t month = player->Month();
    if (month < 0 || static_cast<size_t>(month) >= months.size())
        return nullptr;
    return &months[static_cast<size_t>(month)];
}

std::vector<Program::Month> Storylines::GetProgram(const GameContext& game, int32_t segment) {
    std::vector<Program::Month> links;
    const Program* program = CurrentProgram(game);
    if (!program)
        return links;
    // CurrentProgram answers null without a week, so BookedWeek cannot return its "no week" 0
    // here, which would match links whose week is 0.
    const float week = BookedWeek(game);
    for (const auto& link : program->segments) {
        if (link.where[0] == week && Is(link.where[1], segment + 1))
            links.push_back(link);
    }
    return links;
}

bool Storylines::IsProgramContender(const GameContext& game, int32_t segment) {
    const Program* program = CurrentProgram(game);
    if (game.session.isTutorial || !program)
        return false;
    const float week = BookedWeek(game);
    for (const auto& link : program->segments) {
        if (link.from[0] == week && Is(link.from[1], segment + 1))
            return true;
    }
    return false;
}

bool Storylines::IsProgramOccupied(const GameContext& game, int32_t segment) {
    const Program* program = CurrentProgram(game);
    if (game.session.isTutorial || !program)
        return false;
    const float week = BookedWeek(game);
    for (const auto& link : program->segments) {
        // Both weeks must match: a link from an earlier week is already seated by
        // SetProgramSegments and does not count as occupied here.
        if (link.where[0] == week && link.from[0] == week && Is(link.where[1], segment + 1))
            return true;
    }
    return false;
}

bool Storylines::IsProgramOccupied(const GameContext& game, int32_t segment, int32_t slot) {
    const Program* program = CurrentProgram(game);
    if (game.session.isTutorial || !program)
        return false;
    const float week = BookedWeek(game);
    for (const auto& link : program->segments) {
        if (link.where[0] == week && link.from[0] == week && Is(link.where[1], segment + 1) &&
            Is(link.where[2], slot))
            return true;
    }
    return false;
}

std::string Storylines::ProgramDescription(const GameContext& game, int32_t segment) {
    const Program* program = CurrentProgram(game);
    if (game.session.isTutorial || !program)
        return "";
    const float week = BookedWeek(game);
    for (const auto& link : program->segments) {
        if (link.from[0] == week && Is(link.from[1], segment + 1))
            return link.description;
    }
    return "";
}

void Storylines::SetProgramSegments(Show& show, const GameContext& game) {
    const PlayerController* player = &game.player;
    if (game.session.isTutorial)
        return;
    for (const auto& s : show.segments) {
        if (!s)
            continue;
        // The links are those of the booked week, so the show passed in must be the one for that
        // week. They apply in programme order, so when two links write the same slot the later one
        // wins.
        for (const auto& link : GetProgram(game, s->id))
            ApplyLink(*player, *s, link);
    }
}

}  // namespace model
