/*
 * Decides which cards the player may put into each slot of one show segment, and applies the
 * choice. SetData takes a segment, fits it to the slot layout of its type, gathers the people on
 * each side, indexes the whole show once and tests each owned card against each fitting slot to
 * fill the candidate lists. UpdateOption stores a pick and runs that pass again, because one pick
 * can open or close other slots and can clear cards in other segments. BookSegment ends the setup
 * by comparing the segment with the previous show. The checks read the side lists and slot specs
 * left by SetData, so it has to run first.
 */
#include "model/booking/SegmentSetup.h"

#include <algorithm>

#include "model/booking/MerchTable.h"
#include "model/cards/CardKinds.h"
#include "model/catalogue/DataLoader.h"
#include "model/flavor/FlavorRequirements.h"
#include "model/game/GameContext.h"
#include "model/player/PlayerController.h"
#include "model/show/Show.h"

namespace model::booking {

using T = Segment::SegmentType;
using Title = Segment::TitleMatchType;
using Align = WrestlerBaseCard::Align;

namespace {

bool Contains(const Team& team, const std::string& id) {
    return std::find(team.begin(), team.end(), id) != team.end();
}

bool IsTalk(T type) {
    return type == T::MIC_SPOT || type == T::SKIT;
}

bool IsSingles(T type) {
    return type == T::MATCH || type == T::MATCH3;
}

bool IsTag(T type) {
    return type == T::TAG_MATCH || type == T::TAG3_MATCH || type == T::TAG2_MATCH;
}

// Relies on the order of the CardType enumerators: the kinds from EVENT up to FEUD must stay
// contiguous, or a new kind placed between them would count as a flavor card too.
bool IsFlavorKind(CardType kind) {
    return kind == CardType::FLAVOR || (kind >= CardType::EVENT && kind <= CardType::FEUD);
}

// The filters under which a team card is offered in its own slots.
bool OpenFilter(CardFilter f) {
    return f == CardFilter::ALL || f == CardFilter::WRESTLERS_ALL || f == CardFilter::WRESTLERS_LADIES;
}

// The filters under which a team card may be offered to bring in a manager. Wider than OpenFilter,
// as midcarder and opener segments accept managers but no team cards in the teams' own slots.
bool ManagerFilter(CardFilter f) {
    return OpenFilter(f) || f == CardFilter::WRESTLERS_MIDCARDER || f == CardFilter::WRESTLERS_OPENER;
}

// The holders of a title (none for TAG2).
std::vector<std::shared_ptr<WrestlerBaseCard>> Holders(const PlayerController& player, Title title) {
    // An entry is null when the title is vacant, so callers have to test each holder before using
    // it.
    switch (title) {
        case Title::TAG:
            return {player.tagChampions[0], player.tagChampions[1]};
        case Title::CONTINENTAL:
            return {player.titleChampion};
        case Title::WORLD:
            return {player.worldChampion};
        case Title::CRUISERWEIGHT:
            return {player.cruiserChampion};
        case Title::LADIES:
            return {player.ladiesChampion};
        case Title::TAG2:
            break;
    }
    return {};
}

// Compares people, not cards: characterNumber is shared by different cards of one person, so a
// champion is recognised whichever of his cards is asked about.
bool HoldsTitle(const PlayerController& player, Title title, int32_t character) {
    for (const auto& holder : Holders(player, title)) {
        if (holder && holder->characterNumber == character)
            return true;
    }
    return false;
}

// The person holds any of the six titles (never while the world title has no holder).
bool HoldsAnyTitle(const PlayerController& player, int32_t character) {
    if (!player.worldChampion)
        return false;
    // Pointers to the members are listed so that no shared_ptr is copied; a vacant title is
    // skipped.
    for (const auto* slot : {&player.tagChampions[0], &player.tagChampions[1], &player.titleChampion,
                             &player.worldChampion, &player.ladiesChampion, &player.cruiserChampion}) {
        if (*slot && (*slot)->characterNumber == character)
            return true;
    }
    return false;
}

// A member of the card is a man: such a team or feud would put him into a ladies' segment.
bool HasMan(const FlavorBaseCard& card, const DataLoader& catalogue) {
    const auto& req = card.unlockRequirements;
    // Each requirement field may hold several ids separated by commas, and one man in one of them
    // is enough. An id that matches no wrestler in the catalogue counts as no man.
    for (const auto* list : {&req.CardA, &req.CardB, &req.CardC}) {
        for (const auto& entry : SplitIds(*list)) {
            for (const auto& [id, w] : catalogue.wrestlers) {
                if (w && w->stringID == entry && w->gender)
                    return true;
            }
        }
    }
    return false;
}

// The number of wrestlers a talk card allows. An empty slot 0 or another kind of card gives -1,
// which makes the slot loop in SetupTagTeam run zero times and leaves the side empty.
int WrestlerMax(const std::shared_ptr<BaseCard>& card) {
    if (auto mic = std::dynamic_pointer_cast<MicSpotBaseCard>(card))
        return mic->wrestlerMax;
    if (auto skit = std::dynamic_pointer_cast<SkitBaseCard>(card))
        return skit->wrestlerMax;
    return -1;
}

// The index in the returned list is the slot number that the rest of the code uses as a literal.
// Singles have wrestlers in 2, 4 and 6 with flavor in 3, 5 and 7; tag matches have wrestlers in 2
// to 4 and 6 to 8 with flavor in 5 and 9; talk segments have wrestlers from 1 and flavor last.
// Reordering a list breaks those literals.
std::vector<SlotSpec> MakeLayout(T type) {
    const SlotSpec match{CardType::MATCH, {}, 0};
    // A FLAVOR slot accepts the whole family of flavor kinds, so the second member lists the kinds
    // to hide. Hiding these leaves slot 1 for feuds, while the flavor slots below hide only feuds.
    const SlotSpec feud{CardType::FLAVOR,
                        {CardType::FLAVOR, CardType::EVENT, CardType::SPONSOR, CardType::MERCH, CardType::TAG_TEAM},
                        0};
    const auto wrestler = [](int team) { return SlotSpec{CardType::WRESTLER, {}, team}; };
    const auto flavor = [](int team) { return SlotSpec{CardType::FLAVOR, {CardType::FEUD}, team}; };
    switch (type) {
        case T::MATCH:
        case T::MATCH3:
            return {match, feud, wrestler(1), flavor(1), wrestler(2), flavor(2), wrestler(3), flavor(3)};
        case T::TAG_MATCH:
        case T::TAG3_MATCH:
        case T::TAG2_MATCH:
            return {match,       feud,        wrestler(1), wrestler(1), wrestler(1),
                    flavor(1),   wrestler(2), wrestler(2), wrestler(2), flavor(2)};
        case T::MIC_SPOT: {
            std::vector<SlotSpec> s{{CardType::MIC_SPOT, {}, 0}};
            for (int i = 1; i <= 5; ++i)
                s.push_back(wrestler(0));
            s.push_back(flavor(0));
            return s;
        }
        case T::SKIT: {
            std::vector<SlotSpec> s{{CardType::SKIT, {}, 0}};
            for (int i = 1; i <= 6; ++i)
                s.push_back(wrestler(0));
            s.push_back(flavor(0));
            return s;
        }
        case T::BATTLE_ROYAL_10:
        case T::BATTLE_ROYAL_20: {
            std::vector<SlotSpec> s{match, {CardType::FLAVOR, {CardType::FEUD, CardType::TAG_TEAM, CardType::EVENT}, 0}};
            // Slots 2 to 21, which makes 20 wrestler slots for both sizes of battle royal. They
            // carry team 0, as nobody has a side here.
            for (int i = 2; i < 22; ++i)
                s.push_back(wrestler(0));
            return s;
        }
    }
    return {};
}

}  // namespace

// Returns at least one entry, even for empty text, which gives one empty string. For "12,7" the
// comma is found at 2, "12" is stored, the search restarts at 3 and the rest, "7", ends the loop.
// Spaces are kept, and a trailing comma adds an empty entry.
std::vector<std::string> SplitIds(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        out.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return out;
        start = comma + 1;
    }
}

const std::vector<SlotSpec>& SlotLayout(T type) {
    // Built once on the first call and then shared, so the returned reference stays valid for the
    // whole run. The index is the numeric value of the segment type, which needs the enumerators
    // to run from 0 up to TAG2_MATCH.
    static const std::vector<std::vector<SlotSpec>> layouts = [] {
        std::vector<std::vector<SlotSpec>> all;
        for (int t = 0; t <= static_cast<int>(T::TAG2_MATCH); ++t)
            all.push_back(MakeLayout(static_cast<T>(t)));
        return all;
    }();
    // A negative value turns into a huge size_t and so also fails the range test; out-of-range
    // types get layout 0 instead of an exception from at.
    const auto i = static_cast<size_t>(type);
    return layouts.at(i < layouts.size() ? i : 0);
}

// Recognises the cards made by GetTagTeamManager: they are of kind EVENT but carry the id of a
// wrestler, so the lookup among the wrestlers succeeds.
bool IsPartnerManager(const BaseCard& card, const DataLoader& catalogue) {
    return card.cardType == CardType::EVENT && catalogue.wrestlers.Get(card.id) != nullptr;
}

// UseNow is asked once, here. The later IsActiveNow tests all work with that result, so a context
// describes the moment at which it was made.
BookingContext::BookingContext(GameContext& game_, std::shared_ptr<Show> show_, std::shared_ptr<const Show> previous_,
                               std::function<bool(int, int)> programOccupied_, MerchTable* merch_)
    : game(game_),
      player(game_.player),
      catalogue(game_.catalogue),
      use(game_.player.UseNow()),
      show(std::move(show_)),
      previous(std::move(previous_)),
      programOccupied(std::move(programOccupied_)),
      merch(merch_) {}

// First appearances: a segment index and a slot; segment -1 = none.
struct SegmentSetup::Occupancy {
    struct At {
        int segment = -1;
        int slot = -1;
    };
    // Keyed by characterNumber, so two cards of one person share an entry; a wrestler who appears
    // as a manager is entered here as well.
    std::unordered_map<int32_t, At> people;
    // Keyed by card id, for the cards that are not wrestlers.
    std::unordered_map<int32_t, At> cards;
    // First title match of each title type (0 to 5); first storyline segment.
    int titles[6] = {-1, -1, -1, -1, -1, -1};
    int programme = -1;
    // Index of the segment being set up, or -1 if the show does not contain it. In that case no
    // recorded appearance can count as the card's own slot.
    int mine = -1;
};

SegmentSetup::SegmentSetup(BookingContext context_) : context(std::move(context_)) {}

std::vector<std::shared_ptr<BaseCard>>& SegmentSetup::cards() {
    return segment->cards;
}

// Null means either an empty slot or an index outside the segment, so callers can ask for slots
// that the current type does not have.
std::shared_ptr<BaseCard> SegmentSetup::Slot(int index) const {
    if (!segment || index < 0 || static_cast<size_t>(index) >= segment->cards.size())
        return nullptr;
    return segment->cards[static_cast<size_t>(index)];
}

// Tests the kind as well as the class, so a manager standing in a slot is not taken for a
// wrestler.
std::shared_ptr<WrestlerBaseCard> SegmentSetup::WrestlerAt(int index) const {
    auto card = Slot(index);
    return card && card->cardType == CardType::WRESTLER ? std::dynamic_pointer_cast<WrestlerBaseCard>(card)
                                                        : nullptr;
}

std::shared_ptr<FlavorBaseCard> SegmentSetup::FlavorAt(int index) const {
    return std::dynamic_pointer_cast<FlavorBaseCard>(Slot(index));
}

void SegmentSetup::Empty(int index) {
    if (segment && index >= 0 && static_cast<size_t>(index) < segment->cards.size())
        segment->cards[static_cast<size_t>(index)] = nullptr;
}

// Sounds are queued in the order of the calls, so several bonuses can come from one change.
void SegmentSetup::Bonus(int sound) {
    feudBonusShown = true;
    bonusSounds.push_back(sound);
}

// Rebuilds all that depends on the segment. The order matters: specs come first, then the card
// list is sized to them, then the side lists are filled, and only then can cards be tested. With a
// null segment it stops at once and leaves the earlier lists as they were.
void SegmentSetup::SetData(std::shared_ptr<Segment> seg, int index) {
    segment = std::move(seg);
    segmentID = index;
    if (!segment)
        return;
    specs = SlotLayout(segment->segmentType);
    const size_t n = specs.size();
    // Only grows the list, so cards already booked are kept when a segment is opened again.
    if (segment->cards.size() < n)
        segment->cards.resize(n);
    if (segment->programCards.size() != segment->cards.size())
        segment->programCards.resize(segment->cards.size(), false);
    SetTitleCards();
    candidates.assign(n, {});
    pressable.assign(n, true);
    // Kept when the size is unchanged, so that a Refresh does not undo what was hidden before.
    if (visible.size() != n)
        visible.assign(n, true);
    // Must come before the candidate tests, because CheckTagFeudPlayable reads the sides and the
    // list of unavailable people filled here.
    SetupTagTeam();
    const auto& owned = context.player.OwnedCards();
    const auto first = Slot(0);
    // One walk through the show replaces a walk for each card and slot. Only first appearances are
    // stored, since OncePerShow also decides on the first one it meets.
    Occupancy found;
    if (context.show) {
        for (size_t si = 0; si < context.show->segments.size(); ++si) {
            const auto& seg = context.show->segments[si];
            if (!seg)
                continue;
            const int at = static_cast<int>(si);
            if (seg == segment)
                found.mine = at;
            if (seg->isTitleMatch) {
                const auto t = static_cast<size_t>(seg->titleMatchType);
                // The range test guards the array; the sign test keeps the earliest match for that
                // title.
                if (t < 6 && found.titles[t] < 0)
                    found.titles[t] = at;
            }
            if (seg->segmentProgram && found.programme < 0)
                found.programme = at;
            for (size_t k = 0; k < seg->cards.size(); ++k) {
                const auto& c = seg->cards[k];
                if (!c)
                    continue;
                int32_t person = -1;
                if (c->cardType == CardType::WRESTLER) {
                    if (const auto* w = dynamic_cast<const WrestlerBaseCard*>(c.get()))
                        person = w->characterNumber;
                } else if (c->cardType == CardType::EVENT) {
                    if (const auto from = context.catalogue.wrestlers.Get(c->id))
                        person = from->characterNumber;
                }
                if (person != -1 || c->cardType == CardType::WRESTLER)
                    found.people.try_emplace(person, Occupancy::At{at, static_cast<int>(k)});
                found.cards.try_emplace(c->id, Occupancy::At{at, static_cast<int>(k)});
            }
        }
    }
    // Switches CheckCardPlayable to the indexed test. The index is a local variable, so the
    // pointer must be reset before this method ends.
    occupancy = &found;
    // A wrestler passes or fails every wrestler slot of a segment alike, except the slot he already
    // holds here: he is tested once, and in that slot.
    std::vector<int> wrestlerSlots;
    for (size_t i = 0; i < n; ++i) {
        if (specs[i].type == CardType::WRESTLER)
            wrestlerSlots.push_back(static_cast<int>(i));
    }
    for (const auto& card : owned) {
        if (!card)
            continue;
        if (card->cardType != CardType::WRESTLER) {
            for (size_t i = 0; i < n; ++i) {
                if (specs[i].type != CardType::WRESTLER && CheckCardPlayable(*card, static_cast<int>(i)))
                    candidates[i].push_back(card);
            }
            continue;
        }
        if (wrestlerSlots.empty())
            continue;
        int own = -1;
        // Local wrestlers are left out because they may appear any number of times, so they have
        // no slot of their own to be tied to.
        if (const auto* w = dynamic_cast<const WrestlerBaseCard*>(card.get()); w && !w->IsLocal()) {
            // Looks for the person's slot in this segment. If he stands in slot 3, then he and his
            // other cards are candidates for slot 3 only, which still lets the player swap one of
            // his cards for another.
            const auto it = found.people.find(w->characterNumber);
            if (it != found.people.end() && it->second.segment == found.mine &&
                specs[static_cast<size_t>(it->second.slot)].type == CardType::WRESTLER)
                own = it->second.slot;
        }
        if (own >= 0) {
            // Tested in his own slot, since the once-per-show rule would refuse him in any other.
            if (CheckCardPlayable(*card, own))
                candidates[static_cast<size_t>(own)].push_back(card);
        } else if (CheckCardPlayable(*card, wrestlerSlots.front())) {
            // One test of the first wrestler slot stands for all of them, so the result is copied
            // to each.
            for (int slot : wrestlerSlots)
                candidates[static_cast<size_t>(slot)].push_back(card);
        }
    }
    for (size_t i = 0; i < n; ++i) {
        const int slot = static_cast<int>(i);
        // A slot is locked when nothing can go into it, when the callback reports it as occupied,
        // or, for slot 2 of a talk segment, when the card in slot 0 allows a single wrestler.
        if (candidates[i].empty() || (context.programOccupied && context.programOccupied(segment->id, slot)) ||
            (slot == 2 && IsTalk(segment->segmentType) && WrestlerMax(first) == 1))
            pressable[i] = false;
    }
    // Checks made after this point, outside a full pass, walk the live show through OncePerShow,
    // as the index would go stale with the next change.
    occupancy = nullptr;
    SetWrestlerButtons();
    CheckButtons();
}

void SegmentSetup::Refresh() {
    SetData(segment, segmentID);
}

// Only ever raises isPendingSetup; lowering it is left to BookSegment, so a segment that becomes
// ready still has to be booked. During autofill nothing is judged, as the slots are only partly
// filled.
void SegmentSetup::CheckButtons() {
    if (autofill)
        return;
    ready = CheckReady();
    if (!ready && !segment->isPendingSetup)
        segment->isPendingSetup = true;
}

// Stores a pick, or empties the slot when card is null. An index outside the layout changes no
// slot but still runs the steps that follow. The slot is written before the buttons, sides and
// candidates are worked out, as these read it.
void SegmentSetup::UpdateOption(int index, std::shared_ptr<BaseCard> card) {
    if (!segment)
        return;
    if (index >= 0 && index < SlotCount()) {
        const auto old = Slot(index);
        // Merchandise is tied to the id of the wrestler, so it is released when a different
        // wrestler card takes his place. Picking the same card again keeps it.
        if (old && card && card->cardType == CardType::WRESTLER && old->id != card->id && context.merch)
            context.merch->ClearID(old->id);
        std::shared_ptr<BaseCard> result = card;
        if (card && card->cardType == CardType::TAG_TEAM) {
            if (const auto flavor = std::dynamic_pointer_cast<FlavorBaseCard>(card)) {
                // In singles a team card stands for its second member, who becomes the manager of
                // the wrestler one slot before: slot 3 looks at 2, 5 at 4 and 7 at 6. In a TAG2
                // match slot 9 does the same for the wrestler in slot 6. If no manager can be
                // made, the slot ends up empty.
                if (IsSingles(segment->segmentType))
                    result = GetTagTeamManager(Slot(index - 1), *flavor);
                else if (segment->segmentType == T::TAG2_MATCH && index == 9)
                    result = GetTagTeamManager(Slot(6), *flavor);
            }
        }
        // Must follow GetTagTeamManager, which clears the partner's cards from the show by id. The
        // manager has that same id and would be wiped if he were stored first.
        cards()[static_cast<size_t>(index)] = result;
    }
    ResetWrestlerButtons();
    SetWrestlerButtons();
    CheckCardCompatibility(index);
    // While autofill runs, only the sides are brought up to date; the costly candidate pass and
    // the unlock callback are skipped, and the list of unavailable people stays as the last full
    // pass left it.
    if (autofill) {
        SetupTagTeam(false);
        return;
    }
    Refresh();
    if (onUnlocks) {
        const Unlocks unlocks = CheckUnlocks();
        if (!unlocks.ids.empty())
            onUnlocks(unlocks);
    }
}

void SegmentSetup::ClearCard(int index) {
    Empty(index);
    Refresh();
}

// Needs a segment to be set. A repeat of the previous show is recorded and returned but does not
// prevent the booking.
bool SegmentSetup::BookSegment() {
    const bool duplicate = DuplicateSegment();
    segment->Duplicate = duplicate;
    segment->isPendingSetup = false;
    return duplicate;
}

// Fills tagteam1 and tagteam2 with the two sides and tagteam4 with the third wrestler of a singles
// match. tagteam3 is no side: it holds the ids of people who are unavailable, and is rebuilt only
// when the argument is true.
void SegmentSetup::SetupTagTeam(bool unavailable) {
    for (Team* t : {&tagteam1, &tagteam2, &tagteam4})
        t->clear();
    const auto add = [&](Team& team, int slot) {
        if (auto card = Slot(slot))
            team.push_back(card->stringID);
    };
    const T type = segment->segmentType;
    if (IsTag(type)) {
        for (int s : {2, 3, 4})
            add(tagteam1, s);
        for (int s : {6, 7, 8})
            add(tagteam2, s);
    } else if (IsSingles(type)) {
        add(tagteam1, 2);
        add(tagteam2, 4);
        add(tagteam4, 6);
    } else if (IsTalk(type)) {
        // Everyone in a talk segment counts as one side, limited by what the card in slot 0
        // allows. With a limit of 3, slots 1 to 3 are read.
        const int max = WrestlerMax(Slot(0));
        for (int s = 1; s <= max && s < SlotCount(); ++s)
            add(tagteam1, s);
    }
    if (!unavailable)
        return;
    tagteam3.clear();
    const auto addOnce = [&](const std::string& id) {
        if (!Contains(tagteam3, id))
            tagteam3.push_back(id);
    };
    const auto wrestlers = context.player.GetWrestlers();
    for (const auto& w : wrestlers) {
        if (!w->IsActiveNow(context.use))
            addOnce(w->stringID);
    }
    if (!context.show)
        return;
    for (const auto& seg : context.show->segments) {
        if (!seg || !seg->isTitleMatch)
            continue;
        // Champions whose title is defended in this show are reserved for that match, so all their
        // cards are added, not just the one that holds the title. This includes a title match in
        // the current segment.
        for (const auto& holder : Holders(context.player, seg->titleMatchType)) {
            if (!holder)
                continue;
            for (const auto& w : wrestlers) {
                if (w->characterNumber == holder->characterNumber)
                    addOnce(w->stringID);
            }
        }
    }
}

std::vector<std::shared_ptr<WrestlerBaseCard>> SegmentSetup::PersonCards(int32_t characterNumber) const {
    std::vector<std::shared_ptr<WrestlerBaseCard>> out;
    for (const auto& w : context.player.GetWrestlers()) {
        if (w->characterNumber == characterNumber)
            out.push_back(w);
    }
    return out;
}

// The order of the ids decides, not the order of the player's cards: for "a,b" the second is
// returned only if the player has no active card for the first. Null when none is usable.
std::shared_ptr<WrestlerBaseCard> SegmentSetup::FirstUsable(const std::string& ids) const {
    for (const auto& id : SplitIds(ids)) {
        for (const auto& w : context.player.GetWrestlers()) {
            if (w->stringID == id && w->IsActiveNow(context.use))
                return w;
        }
    }
    return nullptr;
}

// Takes a person off the show under all of his cards. Cards whose id equals keep are left in
// place.
void SegmentSetup::ClearPerson(int32_t characterNumber, int32_t keep) {
    for (const auto& w : PersonCards(characterNumber))
        ClearSegments(w->id, keep);
}

// Removes a card from all segments of the show, together with the feud and team cards that depend
// on it. Only the loss of the card itself marks a segment as pending; losing a dependent flavor
// card does not.
void SegmentSetup::ClearSegments(int32_t id, int32_t protectID) {
    if (!context.show)
        return;
    // The requirement methods take a list of id texts, so the id is wrapped as a team of one.
    const Team idText{std::to_string(id)};
    for (const auto& seg : context.show->segments) {
        if (!seg)
            continue;
        for (auto& card : seg->cards) {
            if (!card || card->id == protectID)
                continue;
            if (card->id == id) {
                // A holder stays in the match that defends his own title; holding another title does
                // not keep him there (he would be booked twice).
                const auto* w = dynamic_cast<const WrestlerBaseCard*>(card.get());
                // For example, the world champion stays in a world title match, but is removed
                // from a continental title match unless he holds that title too.
                if (seg->isTitleMatch && context.player.IsChamp(id) && w &&
                    HoldsTitle(context.player, seg->titleMatchType, w->characterNumber))
                    continue;
                card = nullptr;
                seg->isPendingSetup = true;
                continue;
            }
            const auto flavor = std::dynamic_pointer_cast<FlavorBaseCard>(card);
            if (!flavor)
                continue;
            if (card->cardType == CardType::FEUD && flavor->IsContainRequirements(idText))
                card = nullptr;
            else if (card->cardType == CardType::TAG_TEAM &&
                     (flavor->IsContainRequirementsMS(idText) || flavor->IsContainRequirementsCMS(idText)))
                card = nullptr;
        }
    }
}

// Makes a manager out of the other member of a team. Null when the given card is no wrestler or
// the player does not own the partner. It also has a side effect on the show: the partner is first
// cleared from all segments, so he does not appear twice.
std::shared_ptr<BaseCard> SegmentSetup::GetTagTeamManager(const std::shared_ptr<BaseCard>& wcard,
                                                         const FlavorBaseCard& flavor) {
    if (!wcard || wcard->cardType != CardType::WRESTLER)
        return nullptr;
    const auto partner =
        std::dynamic_pointer_cast<WrestlerBaseCard>(context.player.GetCard(flavor.SecondTagTeamID(wcard->id)));
    if (!partner)
        return nullptr;
    ClearPerson(partner->characterNumber, flavor.id);
    // A new card is made rather than the partner's own, as it has to act as an EVENT card in a
    // flavor slot. Keeping the partner's id is what lets IsPartnerManager and the once-per-show
    // checks trace it back to him.
    auto manager = std::make_shared<FlavorBaseCard>();
    manager->cardType = CardType::EVENT;
    manager->id = partner->id;
    manager->stringID = partner->stringID;
    manager->name = partner->name;
    manager->cashCost = partner->cashCost;
    manager->flavorText = partner->flavorText;
    manager->tokenCost = 0;
    manager->bonuses.Push = 1;
    manager->characterAlignment = Align::Tweener;
    return manager;
}

// True when one segment of the same type in the previous show covers all the wrestlers booked now.
// Positions do not matter: ids 11, 25 and 30 in slots 2, 4 and 6 match an earlier 30, 11 and 25.
bool SegmentSetup::DuplicateSegment() const {
    const auto& previous = context.previous;
    if (!previous || previous->segments.empty() || !segment)
        return false;
    const T type = segment->segmentType;
    std::vector<int> current;
    // For singles only the earlier wrestler slots are compared; for the other types all earlier
    // cards may cancel an id.
    bool whole = true;
    switch (type) {
        case T::MATCH:
        case T::MATCH3:
            current = {2, 4, 6};
            whole = false;
            break;
        case T::TAG_MATCH:
        case T::TAG3_MATCH:
        case T::TAG2_MATCH:
            current = {2, 3, 4, 6, 7, 8};
            break;
        case T::MIC_SPOT:
            current = {1, 2, 3, 4, 5};
            break;
        case T::SKIT:
            current = {1, 2, 3, 4, 5, 6};
            break;
        // No slots are compared for battle royals, so an earlier one of the same type is enough to
        // count as a repeat.
        case T::BATTLE_ROYAL_10:
        case T::BATTLE_ROYAL_20:
            break;
    }
    for (const auto& prev : previous->segments) {
        if (!prev || prev->segmentType != type)
            continue;
        // Built anew for each earlier segment, since the comparison uses it up. An empty slot
        // counts as 0 and has to be cancelled by a 0 in the earlier segment.
        std::vector<int32_t> ids;
        for (int s : current) {
            const auto card = Slot(s);
            ids.push_back(card ? card->id : 0);
        }
        // Erases one occurrence at a time, so two empty slots now need two zeros earlier.
        const auto remove = [&](int32_t id) {
            if (auto it = std::find(ids.begin(), ids.end(), id); it != ids.end())
                ids.erase(it);
        };
        if (whole) {
            for (int32_t id : prev->cardIDs)
                remove(id);
        } else {
            for (size_t s : {2u, 4u, 6u}) {
                if (s < prev->cardIDs.size())
                    remove(prev->cardIDs[s]);
            }
        }
        if (ids.empty())
            return true;
    }
    return false;
}

// Finds team and feud cards the player does not own yet but has earned by the people booked here.
// Only singles and tag matches can earn them. Nothing is given out; the result just lists the ids
// and which kinds are among them.
Unlocks SegmentSetup::CheckUnlocks() const {
    Unlocks out;
    if (!segment)
        return out;
    const T type = segment->segmentType;
    if (!IsSingles(type) && !IsTag(type))
        return out;
    Team a, b, c;
    const auto add = [&](Team& team, int slot) {
        if (auto card = Slot(slot))
            team.push_back(card->stringID);
    };
    if (IsSingles(type)) {
        add(a, 2);
        add(b, 4);
        add(c, 6);
    } else {
        for (int s : {2, 3, 4})
            add(a, s);
        for (int s : {6, 7, 8})
            add(b, s);
    }
    for (const auto& [id, flavor] : context.catalogue.flavors) {
        if (!flavor || context.player.GetCard(id))
            continue;
        const auto& req = flavor->unlockRequirements;
        if (flavor->cardType == CardType::TAG_TEAM) {
            // Both members must stand on the same side; partners booked against each other do not
            // earn their team card.
            const auto both = [&](const Team& team) { return Contains(team, req.CardA) && Contains(team, req.CardB); };
            if (both(a) || both(b) || flavor->IsMetRequirementsC(a) || flavor->IsMetRequirementsC(b)) {
                out.ids.push_back(id);
                out.tagTeam = true;
            }
        } else if (flavor->cardType == CardType::FEUD) {
            // Tries each pairing of the sides. In a tag match c stays empty, so a against b is the
            // pairing that holds people.
            if (flavor->IsMetRequirements(a, b) || flavor->IsMetRequirements(a, c) || flavor->IsMetRequirements(b, c)) {
                out.ids.push_back(id);
                out.feud = true;
            }
        }
    }
    return out;
}

// These two feud cards may, in a TAG2 match, also be met with the sides exchanged;
// CheckTagFeudPlayable makes the second attempt.
bool SegmentSetup::isRevertFeud(int32_t id) const {
    return segment && segment->segmentType == T::TAG2_MATCH && (id == 886 || id == 1174);
}

// Runs the rules from cheap to costly and stops at the first that fails. It needs the specs and
// side lists of SetData, and does not change the segment.
bool SegmentSetup::CheckCardPlayable(const BaseCard& card, int slot) const {
    if (!segment || slot < 0 || slot >= SlotCount())
        return false;
    const Segment& seg = *segment;
    const SlotSpec& spec = specs[static_cast<size_t>(slot)];
    // 1. The segment's fixed card list.
    if (!seg.availableCardIDs.empty() &&
        std::find(seg.availableCardIDs.begin(), seg.availableCardIDs.end(), card.id) == seg.availableCardIDs.end())
        return false;
    // 2. Kind.
    const bool kind = spec.type == CardType::FLAVOR ? IsFlavorKind(card.cardType) : card.cardType == spec.type;
    if (!kind || std::find(spec.hideTypes.begin(), spec.hideTypes.end(), card.cardType) != spec.hideTypes.end())
        return false;
    // 3. Wrestlers.
    if (card.cardType == CardType::WRESTLER) {
        const auto* w = dynamic_cast<const WrestlerBaseCard*>(&card);
        if (!w)
            return false;
        // The card in slot 0 can shut the person with number 0 out of a skit.
        const auto first = Slot(0);
        if (w->characterNumber == 0 && seg.segmentType == T::SKIT && first && DataLoader::CheckFlavorIDs(first->id))
            return false;
        if (seg.isTitleMatch) {
            if (seg.titleMatchType == Title::LADIES && w->gender)
                return false;
            // The limit is inclusive: 205 passes and 206 is refused.
            if (seg.titleMatchType == Title::CRUISERWEIGHT && w->characterWeight > 205)
                return false;
        }
        using S = WrestlerBaseCard::Status;
        const S status = w->currentCharacterStatus;
        // gender is true for a man, so the ladies' filter refuses on true while the men's
        // divisions refuse on false. Local wrestlers have no status to meet and pass the midcard
        // and opener filters directly.
        switch (seg.segmentFilter) {
            case CardFilter::WRESTLERS_LADIES:
                if (w->gender)
                    return false;
                break;
            case CardFilter::WRESTLERS_CRUISERWEIGHT:
                if (!w->gender || w->characterWeight > 205)
                    return false;
                break;
            case CardFilter::WRESTLERS_MIDCARDER:
                if (!w->gender || !(w->IsLocal() || status == S::Midcard))
                    return false;
                break;
            case CardFilter::WRESTLERS_OPENER:
                if (!w->gender || !(w->IsLocal() || status == S::Jobber || status == S::Opener))
                    return false;
                break;
            case CardFilter::WRESTLERS_HARDCORE:
                if (!w->hardcore)
                    return false;
                break;
            case CardFilter::WRESTLERS_SOFTCORE:
                if (w->hardcore)
                    return false;
                break;
            case CardFilter::WRESTLERS_MEN:
                if (!w->gender)
                    return false;
                break;
            default:
                break;
        }
        // Women enter a match only under the two filters named here. Under the plain ALL filter
        // they are refused, but talk segments take them.
        if (!IsTalk(seg.segmentType) && !w->gender && seg.segmentFilter != CardFilter::WRESTLERS_ALL &&
            seg.segmentFilter != CardFilter::WRESTLERS_LADIES)
            return false;
    }
    // 4. No feud in a triple threat.
    if (card.cardType == CardType::FEUD && seg.segmentType == T::MATCH3)
        return false;
    // 5, 6. Team cards and managers.
    if (card.cardType == CardType::TAG_TEAM || card.cardType == CardType::FEUD ||
        card.cardType == CardType::EVENT) {
        const auto* flavor = dynamic_cast<const FlavorBaseCard*>(&card);
        if (!flavor)
            return false;
        if (card.cardType == CardType::EVENT ? !CheckManagerPlayable(*flavor, slot)
                                             : !CheckTagFeudPlayable(*flavor, slot))
            return false;
    }
    // 7. Once per show.
    return occupancy ? OncePerShowIndexed(card, slot) : OncePerShow(card, slot);
}

// Has to give the same answer as OncePerShow, only from the index. Match cards are exempt and may
// be used in several segments. Any other card passes if it is not in the show yet, or if its first
// appearance is the very slot being asked about.
bool SegmentSetup::OncePerShowIndexed(const BaseCard& card, int slot) const {
    if (card.cardType == CardType::MATCH || !context.show)
        return true;
    const Occupancy& index = *occupancy;
    const auto decide = [&](const Occupancy::At& at) { return at.slot == slot && at.segment == index.mine; };
    const auto* w = card.cardType == CardType::WRESTLER ? dynamic_cast<const WrestlerBaseCard*>(&card) : nullptr;
    if (!w) {
        const auto it = index.cards.find(card.id);
        return it == index.cards.end() || decide(it->second);
    }
    const bool local = w->IsLocal();
    // The first segment whose title or storyline keeps him out; it decides before its own slots.
    int barred = -1;
    const auto bar = [&](int at) {
        if (at >= 0 && (barred < 0 || at < barred))
            barred = at;
    };
    // The storyline rule below applies to local wrestlers as well, but this one does not, just as
    // in OncePerShow.
    if (!local) {
        for (int t = 0; t < 6; ++t) {
            if (index.titles[t] >= 0 && HoldsTitle(context.player, static_cast<Title>(t), w->characterNumber))
                bar(index.titles[t]);
        }
    }
    if (index.programme >= 0 && HoldsAnyTitle(context.player, w->characterNumber))
        bar(index.programme);
    if (!local) {
        const auto it = index.people.find(w->characterNumber);
        // The earlier segment wins. Booked in segment 1 and barred by segment 2, his own slot
        // decides; barred by segment 1 itself, he is refused, as the walk in OncePerShow tests the
        // title before the slots.
        if (it != index.people.end() && (barred < 0 || it->second.segment < barred))
            return decide(it->second);
    }
    return barred < 0;
}

// The same rule by walking the live show, used when no index is set. Keep both in step: a change
// here that is missing in OncePerShowIndexed would make the candidate lists disagree with single
// checks.
bool SegmentSetup::OncePerShow(const BaseCard& card, int slot) const {
    if (card.cardType == CardType::MATCH || !context.show)
        return true;
    const auto* w = card.cardType == CardType::WRESTLER ? dynamic_cast<const WrestlerBaseCard*>(&card) : nullptr;
    const bool local = w && w->IsLocal();
    for (const auto& seg : context.show->segments) {
        if (!seg)
            continue;
        const bool mine = seg == segment;
        if (w) {
            if (seg->isTitleMatch && !local && HoldsTitle(context.player, seg->titleMatchType, w->characterNumber))
                return false;
            if (seg->segmentProgram && HoldsAnyTitle(context.player, w->characterNumber))
                return false;
            // A local wrestler is never compared with the booked cards, so he can fill several
            // slots.
            if (local)
                continue;
        }
        for (size_t k = 0; k < seg->cards.size(); ++k) {
            const auto& other = seg->cards[k];
            if (!other)
                continue;
            bool same = false;
            if (w) {
                if (other->cardType == CardType::WRESTLER) {
                    const auto* ow = dynamic_cast<const WrestlerBaseCard*>(other.get());
                    same = ow && ow->characterNumber == w->characterNumber;
                } else if (other->cardType == CardType::EVENT) {
                    const auto from = context.catalogue.wrestlers.Get(other->id);
                    same = from && from->characterNumber == w->characterNumber;
                }
            } else {
                same = other->id == card.id;
            }
            // The first match settles it: the card passes only if that is the slot asked about, in
            // this segment.
            if (same)
                return static_cast<int>(k) == slot && mine;
        }
    }
    return true;
}

// Decides for team and feud cards. An empty side is treated generously, so a card can be picked
// before its people; once people are in place, they have to meet its requirements.
bool SegmentSetup::CheckTagFeudPlayable(const FlavorBaseCard& card, int slot) const {
    const Segment& seg = *segment;
    const T type = seg.segmentType;
    const CardFilter filter = seg.segmentFilter;
    // 1. Never with its other version.
    for (const auto& s : context.show ? context.show->segments : std::vector<std::shared_ptr<Segment>>{}) {
        if (!s)
            continue;
        for (const auto& other : s->cards) {
            if (!other || (other->cardType != CardType::TAG_TEAM && other->cardType != CardType::FEUD))
                continue;
            const auto* of = dynamic_cast<const FlavorBaseCard*>(other.get());
            // Checked in both directions, because the link may be stored on either of the two
            // cards.
            if ((card.regVersion != 0 && other->id == card.regVersion) || (of && of->regVersion == card.id))
                return false;
        }
    }
    // 2. Women.
    if (!IsTalk(type) && filter != CardFilter::WRESTLERS_ALL && filter != CardFilter::WRESTLERS_LADIES &&
        FlavorRequirements::IsFemaleFlavor(card, context.game))
        return false;
    if (filter == CardFilter::WRESTLERS_LADIES &&
        (!FlavorRequirements::IsFemaleFlavor(card, context.game) || HasMan(card, context.catalogue)))
        return false;
    // 3. Feuds.
    if (card.cardType == CardType::FEUD) {
        // With both sides still empty, a feud is offered if none of its people is unavailable and
        // they fit the filter. As soon as one side is filled, the two sides must meet it.
        if (!card.IsContainRequirements(tagteam3) && tagteam1.empty() && tagteam2.empty() &&
            FlavorRequirements::IsWrestlersFitFilter(card, context.game, filter))
            return true;
        return card.IsMetRequirements(tagteam1, tagteam2) ||
               (isRevertFeud(card.id) && card.IsMetRequirements(tagteam2, tagteam1));
    }
    if (card.cardType != CardType::TAG_TEAM)
        return false;
    // 4. Tag teams.
    if (seg.segmentProgram && FlavorRequirements::IsChampTeam(card, context.game))
        return false;
    const bool free = !card.IsContainRequirements(tagteam3);
    if (OpenFilter(filter)) {
        // Slots 5 and 9 belong to teams 1 and 2, and a team card can go in early only while its
        // own side is empty. In a TAG2 match just slot 5 takes a team this way, as slot 9 is for a
        // manager.
        if (type == T::TAG_MATCH && free && ((slot == 5 && tagteam1.empty()) || (slot == 9 && tagteam2.empty())))
            return true;
        if (type == T::TAG2_MATCH && free && slot == 5 && tagteam1.empty())
            return true;
        if (type == T::TAG3_MATCH && !card.IsContainRequirementsC(tagteam3) &&
            ((slot == 5 && tagteam1.empty()) || (slot == 9 && tagteam2.empty())))
            return true;
    }
    if (ManagerFilter(filter)) {
        // The card must name someone on this side, and the member it would bring in must not be
        // unavailable. UpdateOption later turns such a card into that manager.
        const auto manager = [&](const Team& side) {
            return card.IsContainRequirements(side) && !card.IsContainManagerRequirements(tagteam3, side);
        };
        if (IsSingles(type) && ((slot == 3 && manager(tagteam1)) || (slot == 5 && manager(tagteam2)) ||
                                (slot == 7 && manager(tagteam4))))
            return true;
        if (type == T::TAG2_MATCH && slot == 9 && manager(tagteam2))
            return true;
    }
    const int team = specs[static_cast<size_t>(slot)].team;
    switch (type) {
        case T::TAG_MATCH:
            if (team == 1)
                return card.IsMetRequirements(tagteam1, tagteam1);
            if (team == 2)
                return card.IsMetRequirements(tagteam2, tagteam2);
            return false;
        case T::MIC_SPOT:
        case T::SKIT:
            // In a talk segment everybody is in tagteam1, so one list is passed for both members;
            // the second test covers teams of three.
            return card.IsMetRequirements(tagteam1, tagteam1) || card.IsMetRequirementsC(tagteam1);
        case T::TAG3_MATCH:
            if (team == 1)
                return card.IsMetRequirementsC(tagteam1);
            if (team == 2)
                return card.IsMetRequirementsC(tagteam2);
            return false;
        case T::TAG2_MATCH:
            // Team 2 has been dealt with above as a manager slot, so only team 1 can hold a real
            // team here.
            return team == 1 && card.IsMetRequirements(tagteam1, tagteam1);
        default:
            return false;
    }
}

// Two rules with different reach: a block looks at the wrestlers of all sides, while the alignment
// only has to suit the manager's own side.
bool SegmentSetup::CheckManagerPlayable(const FlavorBaseCard& card, int slot) const {
    const T type = segment->segmentType;
    std::vector<std::vector<int>> sides;
    if (IsTag(type))
        sides = {{2, 3, 4}, {6, 7, 8}};
    else if (IsSingles(type))
        sides = {{2}, {4}, {6}};
    else
        sides = {{1, 2, 3, 4, 5}};
    std::vector<std::vector<std::shared_ptr<WrestlerBaseCard>>> wrestlers(sides.size());
    for (size_t s = 0; s < sides.size(); ++s) {
        for (int i : sides[s]) {
            if (auto w = WrestlerAt(i))
                wrestlers[s].push_back(w);
        }
    }
    // A manager without a block (0) blocks nobody.
    if (card.blockManager != 0) {
        for (const auto& side : wrestlers) {
            for (const auto& w : side) {
                if (w->characterNumber == card.blockManager)
                    return false;
            }
        }
    }
    // Comes after the block test, so a manager who suits every alignment can still be blocked.
    if (card.characterAlignment == Align::All || IsPartnerManager(card, context.catalogue))
        return true;
    // An empty side accepts any alignment, which lets a manager be chosen before his wrestler.
    const auto fits = [&](size_t side) {
        if (side >= wrestlers.size())
            return true;
        return std::all_of(wrestlers[side].begin(), wrestlers[side].end(),
                           [&](const auto& w) { return w->CheckFlavorAlign(card.characterAlignment); });
    };
    const int team = specs[static_cast<size_t>(slot)].team;
    // Teams count from 1 and sides from 0: slot 5 of a singles match has team 2 and is checked
    // against side 1, the wrestler in slot 4. Slots with team 0 use the first side.
    if (team >= 1)
        return fits(static_cast<size_t>(team - 1));
    return fits(0);
}

// The caller owns the result. The switch has no default on purpose of range: a value outside the
// enumerators falls through to the plain SegmentSetup.
std::unique_ptr<SegmentSetup> MakeSegmentSetup(T type, BookingContext context) {
    switch (type) {
        case T::MATCH:
        case T::MATCH3:
            return std::make_unique<MatchSegmentSetup>(std::move(context));
        case T::TAG_MATCH:
        case T::TAG3_MATCH:
        case T::TAG2_MATCH:
            return std::make_unique<TagMatchSegmentSetup>(std::move(context));
        case T::MIC_SPOT:
            return std::make_unique<MicSpotSegmentSetup>(std::move(context));
        case T::SKIT:
            return std::make_unique<SkitSegmentSetup>(std::move(context));
        case T::BATTLE_ROYAL_10:
        case T::BATTLE_ROYAL_20:
            return std::make_unique<BattleRoyalSegmentSetup>(std::move(context));
    }
    return std::make_unique<SegmentSetup>(std::move(context));
}

}  // namespace model::booking
