/*
 * Plays a show from first segment to last and settles its money. Before a segment is played,
 * wrestlers earned earlier in the show are seated in it, first by tournament round and then by
 * storyline link, so feeding segments must come before the ones they feed. Each played segment
 * then adds its rating, card costs and wrestlers' draw to the show's totals. Those totals give
 * attendance, which gives income and finally earnings. The finished flag keeps a show from being
 * charged twice, and a rival federation's show skips the steps that touch the player's own state.
 */
#include "model/sim/ShowResults.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "model/cards/FlavorBaseCard.h"
#include "model/cards/MicSpotBaseCard.h"
#include "model/cards/VenueBaseCard.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/catalogue/DataLoader.h"
#include "model/core/Random.h"
#include "model/game/GameContext.h"
#include "model/player/PlayerController.h"
#include "model/show/Attendance.h"
#include "model/show/Show.h"
#include "model/sim/ProgramLinks.h"
#include "model/sim/SegmentResults.h"
#include "model/sim/SimContext.h"
#include "model/store/PendingWrites.h"

namespace model {

namespace {

using Type = Segment::SegmentType;
using Round = Segment::Tournament;

// Shows whose positive earnings are still doubled.
constexpr const char* kDoublingCounter = "InternalCheatEarnings";

// Only ever grows the cards, so booked ones are kept. The programme flags are brought to the same
// length because SeedStoryline writes both by the same index.
void EnsureSlots(Segment& s) {
    const auto slots = static_cast<size_t>(Segment::SlotCount(s.segmentType));
    if (s.cards.size() < slots)
        s.cards.resize(slots);
    if (s.programCards.size() != s.cards.size())
        s.programCards.resize(s.cards.size(), false);
}

std::shared_ptr<BaseCard> Slot(const Segment& s, size_t slot) {
    return slot < s.cards.size() ? s.cards[slot] : nullptr;
}

std::shared_ptr<BaseCard> Winner(const Segment* s, size_t i) {
    return s != nullptr && i < s->winners.size() ? s->winners[i] : nullptr;
}

// The first tournament match of the round in the show.
const Segment* Feeder(const Show& show, Round round) {
    // A match found here but not yet played has no winners, and the seat it feeds is then emptied;
    // so a round must be listed before the one it feeds.
    for (const auto& seg : show.segments) {
        if (seg && seg->isTournamentMatch && seg->segmentTournament == round)
            return seg.get();
    }
    return nullptr;
}

// The flavour card of a feeder's winning side: the first of its two flavour slots when its first
// winner is the wrestler of its first side's slot.
std::shared_ptr<BaseCard> WinnerFlavor(const Segment* s, size_t sideSlot, size_t flavorA, size_t flavorB) {
    if (s == nullptr)
        return nullptr;
    const auto winner = Winner(s, 0);
    // In a tag match, a first winner who is the card in slot 2 brings the flavour of slot 5,
    // another winner that of slot 9. The same card object is compared, not its id.
    return winner != nullptr && winner == Slot(*s, sideSlot) ? Slot(*s, flavorA) : Slot(*s, flavorB);
}

void SeedTournament(const GameContext& game, const Show& show, Segment& s) {
    Round first;
    Round second;
    switch (s.segmentTournament) {
        case Round::AB:
            first = Round::A;
            second = Round::B;
            break;
        case Round::CD:
            first = Round::C;
            second = Round::D;
            break;
        case Round::FINAL:
            first = Round::AB;
            second = Round::CD;
            break;
        default:
            return;
    }
    EnsureSlots(s);
    // The match card is set again from its booked id; if the catalogue has none, the present card
    // stays.
    if (!s.cardIDs.empty() && !s.cards.empty()) {
        if (auto card = game.catalogue.GetCard(s.cardIDs[0]))
            s.cards[0] = card;
    }
    // A round the show does not hold leaves its side as booked.
    const auto seed = [&](const Segment* feeder, size_t w1, size_t w2, size_t flavor) {
        if (feeder == nullptr)
            return;
        s.cards[w1] = Winner(feeder, 0);
        if (s.segmentType == Type::MATCH) {
            s.cards[flavor] = WinnerFlavor(feeder, 2, 3, 5);
        } else {
            s.cards[w2] = Winner(feeder, 1);
            s.cards[flavor] = WinnerFlavor(feeder, 2, 5, 9);
        }
    };
    if (s.segmentType == Type::MATCH) {
        // The 0 stands for the partner slot, which seed does not read for a singles match.
        seed(Feeder(show, first), 2, 0, 3);
        seed(Feeder(show, second), 4, 0, 5);
    } else if (s.segmentType == Type::TAG_MATCH) {
        seed(Feeder(show, first), 2, 3, 5);
        seed(Feeder(show, second), 6, 7, 9);
    }
}

// Seats the contenders that earlier segments of this show produce, by the storyline's links: each
// link names its source segment and the slot it fills; what the source lacks leaves the slot empty.
void SeedStoryline(const sim::ProgramLinks& storyline, const Show& show, Segment& s) {
    const auto links = storyline.SameShowLinksTo(s.id);
    if (links.empty())
        return;
    EnsureSlots(s);
    const auto put = [&](size_t slot, std::shared_ptr<BaseCard> card) {
        if (slot >= s.cards.size())
            return;
        // Only wrestlers can be seated; another kind of card empties the slot.
        if (card && card->cardType != CardType::WRESTLER)
            card = nullptr;
        // Must come before the move on the next line, which leaves the pointer null and would make
        // the flag false.
        s.programCards[slot] = card != nullptr;
        s.cards[slot] = std::move(card);
    };
    for (const auto& link : links) {
        const Segment* source = nullptr;
        for (const auto& seg : show.segments) {
            // Links count segments from 1 while ids count from 0, so a link value of 3 means the
            // segment with id 2.
            if (seg && seg.get() != &s && static_cast<float>(seg->id + 1) == link.from[1]) {
                source = seg.get();
                break;
            }
        }
        const bool micSource = source != nullptr && source->segmentType == Type::MIC_SPOT;
        const auto sourceSlot = [&](size_t slot) { return source ? Slot(*source, slot) : nullptr; };
        // A negative slot is raised to 0 first, as converting it to an unsigned type would not
        // give a usable index.
        const auto target = static_cast<size_t>(std::max(0.0f, link.where[2]));
        // In a title match the contender's place is fixed, slots 6 and 7 for TAG and slot 4
        // otherwise, and the link's own slot is ignored. A mic spot has no winners, so its first
        // speakers are taken.
        if (s.isTitleMatch) {
            if (s.titleMatchType == Segment::TitleMatchType::TAG) {
                put(6, micSource ? sourceSlot(1) : Winner(source, 0));
                put(7, micSource ? sourceSlot(2) : Winner(source, 1));
            } else {
                put(4, micSource ? sourceSlot(1) : Winner(source, 0));
            }
        } else if (s.segmentType == Type::TAG_MATCH && !micSource) {
            put(target, Winner(source, 0));
            put(target + 1, Winner(source, 1));
        } else {
            // Takes the card from the source slot the link names, whatever the result there was.
            put(target, sourceSlot(static_cast<size_t>(std::max(0.0f, link.from[2]))));
        }
    }
}

// Holds a sum that is too large at the nearest 32-bit limit instead of letting it wrap.
int32_t Clamp(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool IsRivalShow(const Show& show) {
    return std::any_of(show.segments.begin(), show.segments.end(),
                       [](const auto& seg) { return seg && seg->isFedSegment; });
}

}  // namespace

void ShowResults::GenerateShowResults(Show& show, GameContext& game) {
    GenerateShowResults(show, game, sim::ProgramLinks(game));
}

void ShowResults::GenerateShowResults(Show& show, GameContext& game, const sim::ProgramLinks& storyline) {
    if (show.showFinished)
        return;
    const DataLoader* catalogue = &game.catalogue;
    // A rival federation's show reads and writes nothing of the player's: no storyline, no commissioner,
    // no earnings-doubling counter.
    const bool rivalShow = IsRivalShow(show);
    show.showRating = 0.0f;
    // The draw already on the show is added before averaging: 30 on the show and wrestlers of 40
    // and 50 give 120 / 2 = 60.
    int64_t drawSum = show.totalDraw;
    int wrestlerCount = 0;
    int segmentCount = 0;
    for (const auto& seg : show.segments) {
        if (!seg)
            continue;
        ++segmentCount;
        Segment& s = *seg;
        // Both seedings must come before GetResults, which reads the slots; storyline comes
        // second, so it wins where both fill a slot.
        if (s.isTournamentMatch)
            SeedTournament(game, show, s);
        if (!rivalShow)
            SeedStoryline(storyline, show, s);
        SegmentResults::GetResults(s, game);
        show.showRating += s.segmentRating;
        // Runs after seeding, so seated wrestlers count too. A wrestler booked in two segments is
        // counted twice.
        for (const auto& card : s.cards) {
            if (!card)
                continue;
            switch (card->cardType) {
                case CardType::MATCH:
                case CardType::MIC_SPOT:
                case CardType::SKIT:
                    show.matchesCost += card->CostToPlay();
                    break;
                case CardType::SPONSOR:
                case CardType::MERCH:
                case CardType::FEUD:
                    if (const auto* flavor = dynamic_cast<const FlavorBaseCard*>(card.get()))
                        show.sponsorCost += flavor->bonuses.Cash;
                    break;
                case CardType::WRESTLER:
                    if (const auto* w = dynamic_cast<const WrestlerBaseCard*>(card.get())) {
                        drawSum += w->TotalDraw();
                        ++wrestlerCount;
                    }
                    break;
                default:
                    break;
            }
        }
    }
    show.showRating = segmentCount == 0 ? 0.0f : show.showRating / static_cast<float>(segmentCount);
    show.totalDraw = wrestlerCount == 0 ? 0 : Clamp(drawSum / wrestlerCount);

    if (!rivalShow) {
        const int32_t index = game.player.Commissioner();
        // An index outside the list, negative ones included, means no commissioner bonus.
        if (index >= 0 && static_cast<size_t>(index) < catalogue->commisioners.size()) {
            for (const auto& bonus : catalogue->commisioners[static_cast<size_t>(index)].bonuses) {
                if (bonus.bonusType == BonusValue::BonusType::CASH)
                    show.commishCost += bonus.value;
            }
        }
    }

    // Read before the lower value is staged, so a counter of 1 still doubles this show and leaves
    // 0 for the next. It goes down even if the show makes a loss.
    const int32_t doubling = rivalShow ? 0 : game.player.Pending().ReadInt(game.store, kDoublingCounter, 0);
    if (!rivalShow)
        game.player.Pending().StageInt(kDoublingCounter, std::max(0, doubling - 1));

    // A venue the catalogue does not hold takes no gate and costs nothing.
    const auto venue = catalogue ? catalogue->venues.Get(show.venueCard) : nullptr;
    show.showAttendance = venue ? venue->GetAttendanceResults(show.totalDraw, show.Duplicate) : Attendance{};

    const float mult = show.GetMultRating();
    const int64_t income = int64_t{show.sponsorCost} + show.showAttendance.cashEarnedGross + show.commishCost;
    const auto scaled = static_cast<int64_t>(static_cast<double>(static_cast<float>(income) * mult));
    // Pay-per-view doubles the scaled income only: income 1000 at a multiplier of 1.5 gives 3000,
    // and with merch 200, matches 500 and venue 700 the show earns 2000.
    int64_t earnings = int64_t{show.merchEarnings} + (show.isP4V ? 2 : 1) * scaled - show.matchesCost -
                       show.showAttendance.venueCost;
    // A loss is never doubled; the 2000 above would become 4000.
    if (earnings >= 1 && doubling > 0)
        earnings *= 2;

    show.showEarnings = Clamp(earnings);
    show.ticketCost = show.showAttendance.cashEarnedGross;
    show.venueCost = show.showAttendance.venueCost;
    // Set before ResultsChanged, so the show already counts as finished when that call runs.
    show.showFinished = true;
    // A rival's show is in no result index of the player's.
    if (!rivalShow)
        Show::ResultsChanged();
}

}  // namespace model
