/*
 * Books a show at random in two passes over its segments, then fills the merchandise table,
 * charges a first run and saves. The first pass empties each segment and draws slot 1 for the
 * matches; the second walks the slots still open in ascending order. For each of these BookSlot
 * narrows the candidates of the shared SegmentSetup, with Adjust applying the rules of the segment
 * type, and draws one card. Later slots depend on earlier ones, so the slot order matters. The
 * cash check comes before the first change, so a refused run leaves the show as it was.
 */
#include "model/booking/Autofill.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "model/booking/MerchTable.h"
#include "model/booking/ShowBooking.h"
#include "model/cards/CardKinds.h"
#include "model/catalogue/DataLoader.h"
#include "model/core/Random.h"
#include "model/player/PlayerController.h"
#include "model/show/Show.h"

namespace model::booking {

using T = Segment::SegmentType;
using Cards = std::vector<std::shared_ptr<BaseCard>>;

namespace {

// These rounds are emptied by the first pass and then left unbooked by both.
bool IsLaterRound(const Segment& seg) {
    const auto r = seg.segmentTournament;
    return r == Segment::Tournament::AB || r == Segment::Tournament::CD || r == Segment::Tournament::FINAL;
}

// The owned merchandise tied to the wrestler of a slot.
void AppendMerch(const SegmentSetup& setup, int wrestlerSlot, Cards& list) {
    const auto w = setup.WrestlerAt(wrestlerSlot);
    if (!w)
        return;
    for (const auto& card : setup.context.player.OwnedCards()) {
        if (card->cardType != CardType::MERCH)
            continue;
        const auto* merch = dynamic_cast<const FlavorBaseCard*>(card.get());
        // For merchandise, MaxOut is compared with the id of a wrestler card, so another card of
        // the same character with a different id does not match.
        if (merch && merch->unlockRequirements.MaxOut == w->id)
            list.push_back(card);
    }
}

// The most wrestlers a mic spot or skit books: its minimum (plus its maximum for an attack skit);
// -1 without a card.
int TalkCount(const SegmentSetup& setup) {
    const auto card = setup.Slot(0);
    if (auto mic = std::dynamic_pointer_cast<MicSpotBaseCard>(card))
        return mic->wrestlerMin;
    if (auto skit = std::dynamic_pointer_cast<SkitBaseCard>(card))
        return DataLoader::CheckMinMaxIDs(skit->id) ? skit->wrestlerMin + skit->wrestlerMax : skit->wrestlerMin;
    return -1;
}

// Slots the segment type leaves empty.
bool Unused(T type, int slot) {
    // BookSlot asks this only after it has filtered the list, and then leaves the slot empty even
    // if candidates remain.
    switch (type) {
        case T::TAG_MATCH:
            return slot == 4 || slot == 8;
        case T::TAG2_MATCH:
            return slot == 4 || slot == 8 || slot == 7;
        case T::MATCH:
            return slot == 6 || slot == 7;
        case T::BATTLE_ROYAL_10:
            return slot >= 12;
        default:
            return false;
    }
}

// Shapes the candidates of one slot by segment type, reading cards already placed in lower slots.
// Merchandise is appended without a duplicate check, so a card already in the list stands there
// twice and is twice as likely to be drawn.
void Adjust(SegmentSetup& setup, int slot, Cards& list, RandomSource& random) {
    const T type = setup.segment->segmentType;
    switch (type) {
        case T::MATCH:
        case T::MATCH3:
        case T::TAG_MATCH:
        case T::TAG3_MATCH:
        case T::TAG2_MATCH:
            if (slot == 0) {
                // In about 97 of 100 runs the first candidate is the only one kept. The random
                // number is drawn before the size is tested, so it is used up even for a list of
                // one; swapping the two tests would shift the random sequence.
                if (random.Value() < 0.97f && list.size() > 1)
                    list.resize(1);
            } else if ((type == T::MATCH || type == T::MATCH3) && (slot == 3 || slot == 5 || slot == 7)) {
                // Slots 3, 5 and 7 take merchandise of the wrestler directly before them, in slots
                // 2, 4 and 6.
                AppendMerch(setup, slot - 1, list);
            } else if (type != T::MATCH && type != T::MATCH3 && (slot == 5 || slot == 9)) {
                // One slot serves a whole side: slot 5 looks at wrestler slots 4, 3 and 2, slot 9
                // at 8, 7 and 6.
                for (int w = slot - 1; w >= slot - 3; --w)
                    AppendMerch(setup, w, list);
            }
            break;
        case T::MIC_SPOT:
        case T::SKIT: {
            // The last wrestler slot; the slot after it takes merchandise of the wrestlers booked.
            // A mic spot with a count of 2 books slots 1 and 2, has slots 3 to 5 cleared, and slot
            // 6 gathers merchandise for whoever sits in 5 down to 1.
            const int last = type == T::MIC_SPOT ? 5 : 6;
            const int count = TalkCount(setup);
            // Without the card in slot 0 nothing else of the segment is booked.
            if (slot >= 1 && (count < 0 || (slot <= last && slot > count)))
                list.clear();
            else if (slot == last + 1)
                for (int w = last; w >= 1; --w)
                    AppendMerch(setup, w, list);
            break;
        }
        case T::BATTLE_ROYAL_10:
        case T::BATTLE_ROYAL_20:
            break;
    }
}

void BookSlot(SegmentSetup& setup, int slot, RandomSource& random, const std::unordered_set<const BaseCard*>& inactive) {
    const T type = setup.segment->segmentType;
    // A reference, so the filtering below changes the setup's own candidate list.
    Cards& list = setup.candidates[static_cast<size_t>(slot)];
    // The list loses what the segment holds by now: the cards drawn for earlier slots and whatever they
    // brought in (a feud or tag team places its members). A local jobber may come again.
    std::vector<int32_t> people;
    // Wrestlers are matched by character number, so two cards of one character cannot meet in a
    // segment; other cards are matched by id. Held match cards go into neither list and so exclude
    // nothing.
    std::vector<int32_t> ids;
    for (int k = 0; k < setup.SlotCount(); ++k) {
        const auto held = setup.Slot(k);
        if (!held || k == slot)
            continue;
        if (const auto w = setup.WrestlerAt(k)) {
            if (!w->IsLocal())
                people.push_back(w->characterNumber);
        } else if (held->cardType != CardType::MATCH) {
            ids.push_back(held->id);
        }
    }
    if (!people.empty() || !ids.empty()) {
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const std::shared_ptr<BaseCard>& c) {
                                      if (c->cardType == CardType::WRESTLER) {
                                          const auto* w = dynamic_cast<const WrestlerBaseCard*>(c.get());
                                          return w && !w->IsLocal() &&
                                                 std::find(people.begin(), people.end(), w->characterNumber) !=
                                                     people.end();
                                      }
                                      return std::find(ids.begin(), ids.end(), c->id) != ids.end();
                                  }),
                   list.end());
    }
    // Comes before the checks below so that merchandise appended here must also be active and, in
    // a flavour slot, playable.
    Adjust(setup, slot, list, random);
    const bool flavour = setup.specs[static_cast<size_t>(slot)].type == CardType::FLAVOR;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const auto& card) {
                                  return inactive.count(card.get()) != 0 ||
                                         (flavour && !setup.CheckCardPlayable(*card, slot));
                              }),
               list.end());
    const auto isLocal = [](const std::shared_ptr<BaseCard>& card) {
        const auto w = std::dynamic_pointer_cast<WrestlerBaseCard>(card);
        return w && w->IsLocal();
    };
    // Local jobbers are a last resort: they are dropped as soon as one other candidate is left,
    // and kept when the list holds nobody else.
    if (std::any_of(list.begin(), list.end(), isLocal) && !std::all_of(list.begin(), list.end(), isLocal))
        list.erase(std::remove_if(list.begin(), list.end(), isLocal), list.end());
    if (list.empty() || Unused(type, slot))
        return;
    // The size is passed as the upper bound, so this relies on Range never returning that bound.
    const auto card = list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
    setup.UpdateOption(slot, card);
}

}  // namespace

int GetAutofillCost(int n, int yearsCompleted, bool discount) {
    int price = 0;
    // From 300 to 949 cards the price rises by 500 for each full 50 cards, the integer division
    // dropping the rest: 420 cards give 120 / 50 = 2 steps, so 3000 + 1000 = 4000, or 3600 with
    // the discount. Years completed count only up to 249 cards.
    if (n <= 249)
        price = yearsCompleted < 1 ? 500 : yearsCompleted == 1 ? 1000 : 2000;
    else if (n <= 299)
        price = 2500;
    else if (n <= 949)
        price = 3000 + (n - 300) / 50 * 500;
    else if (n <= 999)
        price = 9500;
    else
        price = 10000;
    return discount ? static_cast<int>(price * 0.9) : price;
}

std::string AutofillQuestion(int price) {
    return "There is a ONE-TIME cost of <color=#FF0000>$" + std::to_string(price) +
           "</color> to autofill this show.\n\nYou can then use shuffle button on this show at no additional "
           "cost.\n\nProceed?";
}

bool Autofill(const BookingContext& context, RandomSource& random, const AutofillOptions& options) {
    if (!context.show)
        return false;
    Show& show = *context.show;
    PlayerController& player = context.player;
    if (!show.autofill && player.Cash() < options.price)
        return false;
    MerchTable ownTable;
    // A copy, so the caller's context keeps its own merch pointer while the setups get one that is
    // never null.
    BookingContext ctx = context;
    MerchTable& table = context.merch ? *context.merch : ownTable;
    ctx.merch = &table;

    // The player's state does not change while the show is booked: who may play is known up front.
    std::unordered_set<const BaseCard*> inactive;
    for (const auto& card : player.OwnedCards()) {
        if (!card->IsActiveNow(ctx.use))
            inactive.insert(card.get());
    }

    // One setup per segment type, each driven without a screen.
    std::map<T, std::unique_ptr<SegmentSetup>> setups;
    // Setups are created on first use and then shared by all segments of that type, so SetData
    // must point one at the current segment before its slots or candidates are read.
    const auto setupFor = [&](T type) -> SegmentSetup& {
        auto& s = setups[type];
        if (!s) {
            s = MakeSegmentSetup(type, ctx);
            s->autofill = true;
        }
        return *s;
    };

    // Venue.
    const auto venues = PlayableVenues(player, show);
    // With no playable venue the show keeps the venue it had.
    if (!venues.empty())
        show.venueCard = venues[static_cast<size_t>(random.Range(0, static_cast<int>(venues.size())))]->id;

    // First pass: every segment emptied; feuds and the matches' first flavour slot.
    for (size_t i = 0; i < show.segments.size(); ++i) {
        const auto& seg = show.segments[i];
        if (!seg)
            continue;
        const size_t slots = SlotLayout(seg->segmentType).size();
        seg->cards.assign(slots, nullptr);
        seg->programCards.assign(slots, false);
        if (seg->segmentType == T::MIC_SPOT || seg->segmentType == T::SKIT || IsLaterRound(*seg))
            continue;
        SegmentSetup& setup = setupFor(seg->segmentType);
        setup.SetData(seg, static_cast<int>(i));
        Cards& list = setup.candidates[1];
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const auto& card) { return inactive.count(card.get()) != 0; }),
                   list.end());
        // Slot 1 is tested again after SetData, and a card already there is kept.
        if (!list.empty() && !setup.Slot(1))
            setup.UpdateOption(1, list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))]);
    }

    // Must wait until the first pass is over, which would otherwise wipe the restored cards. The
    // second pass skips slots that are filled.
    if (options.setProgramSegments)
        options.setProgramSegments(show);

    // Second pass: every other slot.
    for (size_t i = 0; i < show.segments.size(); ++i) {
        const auto& seg = show.segments[i];
        if (!seg || IsLaterRound(*seg))
            continue;
        seg->isPendingSetup = true;
        SegmentSetup& setup = setupFor(seg->segmentType);
        setup.SetData(seg, static_cast<int>(i));
        // Ascending order is needed: slot 0 decides how many wrestlers a mic spot or skit takes,
        // and merchandise slots look back at the wrestlers before them. Slot is asked afresh each
        // time because one booked card can fill further slots.
        for (int slot = 0; slot < setup.SlotCount(); ++slot) {
            if (setup.Slot(slot) || (ctx.programOccupied && ctx.programOccupied(seg->id, slot)))
                continue;
            BookSlot(setup, slot, random, inactive);
        }
        // A segment that could not be filled well enough stays marked as pending.
        if (setup.CheckReady())
            seg->isPendingSetup = false;
    }

    // Merchandise table.
    table.Fill(options.merchSpots, player, context.show);

    // The price and the paid show are stored together: a quit between them would have the show's
    // autofill paid for again.
    const Transaction group = player.WriteGroup();
    // The charge tests the flag before it is set below; the other way round a first run would be
    // free. The group stays open until the function returns, so it covers the save too.
    if (!show.autofill)
        player.SetCash(player.Cash() - options.price);
    show.autofill = true;
    show.autofillmerch = true;
    player.SaveMyShows();
    // True does not promise a complete show: segments may still be pending.
    return true;
}

}  // namespace model::booking
