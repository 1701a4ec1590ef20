/*
 * Chooses the holders of the six year-end awards from wrestlers ranked by points and hands the
 * finished set to the player. Suggest takes one list through a chain of stable sorts, reports the
 * front wrestler after each through a callback, and its AwardSlots overload ties that callback to
 * Pick. AwardSlots keeps card ids and card pointers in two arrays that change together, an id of 0
 * meaning empty. Confirm passes the ids on only when Ready finds no 0 among them, so the slots
 * must be filled first.
 */
#include "model/awards/YearEndAwards.h"

#include <algorithm>
#include <utility>

#include "model/cards/BaseCard.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/player/PlayerController.h"
#include "model/records/WrestlerRecords.h"

namespace model::awards {

namespace {

using Align = WrestlerBaseCard::Align;
using Wrestlers = std::vector<std::shared_ptr<WrestlerBaseCard>>;

bool InRange(int slot) {
    return slot >= 0 && slot < kSlotCount;
}

// The sort key of one step: a flag, then a value, both descending.
struct Key {
    bool flag = false;
    float value = 0;
};

// Reorders the list by the key, stably: each card's key is read once.
void SortBy(Wrestlers& list, const std::function<Key(const WrestlerBaseCard&)>& key) {
    std::vector<std::pair<Key, std::shared_ptr<WrestlerBaseCard>>> keyed;
    keyed.reserve(list.size());
    // The key is worked out before the pointer leaves the list: std::move is only a cast, and the
    // move happens inside emplace_back after key(*w) has run. From here until the last loop the
    // list holds moved-from pointers, so a key function may look at its own card but not at the
    // list.
    for (auto& w : list)
        keyed.emplace_back(key(*w), std::move(w));
    // Equal keys keep their incoming order, so the previous sort breaks ties: wrestlers level on
    // tag points stay as the match sort left them.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first.flag != b.first.flag)
            return a.first.flag;
        return a.first.value > b.first.value;
    });
    for (size_t i = 0; i < keyed.size(); ++i)
        list[i] = std::move(keyed[i].second);
}

bool IsGood(Align a) {
    return a == Align::Pure_Good || a == Align::Heroic || a == Align::Honorable;
}

bool IsBad(Align a) {
    return a == Align::Dirty || a == Align::Despicable || a == Align::Pure_Evil;
}

}  // namespace

// ---- AwardSlots ----

void AwardSlots::Pick(int slot, std::shared_ptr<BaseCard> card) {
    if (!InRange(slot) || !card)
        return;
    // Read before the move below, which leaves card null.
    const int32_t id = card->id;
    const auto at = static_cast<size_t>(slot);
    holders[at] = id;
    cards[at] = std::move(card);
    if (slot == kTagPartner && holders[kTagWinner] == id)
        Empty(kTagWinner);
    else if (slot == kTagWinner && holders[kTagPartner] == id)
        Empty(kTagPartner);
}

void AwardSlots::Clear() {
    holders.fill(0);
    cards.fill(nullptr);
}

void AwardSlots::Empty(int slot) {
    if (!InRange(slot))
        return;
    holders[static_cast<size_t>(slot)] = 0;
    cards[static_cast<size_t>(slot)] = nullptr;
}

const std::shared_ptr<BaseCard>& AwardSlots::Card(int slot) const {
    // Gives the returned reference something lasting to point at when the slot is out of range.
    static const std::shared_ptr<BaseCard> none;
    return InRange(slot) ? cards[static_cast<size_t>(slot)] : none;
}

bool AwardSlots::Ready() const {
    return std::all_of(holders.begin(), holders.end(), [](int32_t id) { return id != 0; });
}

// ---- Points ----

AwardPoints AwardPoints::FromRecords(const PlayerController& player) {
    const PlayerController* pl = &player;
    AwardPoints p;
    p.match = [pl](const WrestlerBaseCard& w, int32_t y) {
        return WrestlerRecords::GetWinMatchPoints(w, *pl, y);
    };
    p.tag = [pl](const WrestlerBaseCard& w, int32_t y) {
        return WrestlerRecords::GetWinTagPoints(w, *pl, y);
    };
    p.team = [pl](const WrestlerBaseCard& w, int32_t y, const WrestlerBaseCard& partner) {
        return WrestlerRecords::GetWinTeamPoints(w, *pl, y, partner);
    };
    p.popular = [pl](const WrestlerBaseCard& w, int32_t y) {
        return WrestlerRecords::GetPopularPoints(w, *pl, y);
    };
    p.hated = [pl](const WrestlerBaseCard& w, int32_t y) {
        return WrestlerRecords::GetHatedPoints(w, *pl, y);
    };
    return p;
}

// ---- The suggestion ----

void Suggest(Wrestlers w, int32_t y, const AwardPoints& points,
             const std::function<void(int, const std::shared_ptr<WrestlerBaseCard>&)>& pick) {
    // The sorts dereference each entry, so nulls go first, and the size test then counts real
    // wrestlers.
    std::erase(w, nullptr);
    if (w.size() <= 1)
        return;
    // gender is true for men, so they lead here; the flag only orders the list and removes nobody.
    SortBy(w, [&](const WrestlerBaseCard& c) { return Key{c.gender, points.match(c, y)}; });
    pick(kMatchMan, w[0]);

    SortBy(w, [&](const WrestlerBaseCard& c) { return Key{false, points.tag(c, y)}; });
    // A copy of the pointer, because the next sort moves the list's entries while its key still
    // needs this wrestler.
    const std::shared_ptr<WrestlerBaseCard> partner = w[0];
    pick(kTagWinner, partner);

    // The tag winner is still in the list, at its front. If nobody scores higher with him than his
    // own value, he stays first, and Pick then empties the tag-team slot.
    SortBy(w, [&](const WrestlerBaseCard& c) { return Key{false, points.team(c, y, *partner)}; });
    pick(kTagPartner, w[0]);

    // One side first (good or bad) by its points; when the best of it has none, the Tweeners first by
    // theirs.
    const auto talk = [&](bool (*side)(Align), const std::function<float(const WrestlerBaseCard&, int32_t)>& pts) {
        SortBy(w, [&](const WrestlerBaseCard& c) { return Key{side(c.currentCharacterAllignment), pts(c, y)}; });
        // With good wrestlers at 0 and a Tweener at 12, the first sort puts a good one in front
        // with 0 points, so the second sort runs and the Tweener takes the award.
        if (pts(*w[0], y) == 0) {
            SortBy(w, [&](const WrestlerBaseCard& c) {
                return Key{c.currentCharacterAllignment == Align::Tweener, pts(c, y)};
            });
        }
    };
    talk(IsGood, points.popular);
    pick(kPopular, w[0]);
    talk(IsBad, points.hated);
    pick(kHated, w[0]);

    SortBy(w, [&](const WrestlerBaseCard& c) { return Key{!c.gender, points.match(c, y)}; });
    pick(kMatchWoman, w[0]);
}

void Suggest(const Wrestlers& wrestlers, int32_t year, const AwardPoints& points, AwardSlots& slots) {
    // Old picks go even when there are too few wrestlers to suggest anything, which leaves Confirm
    // returning false.
    slots.Clear();
    Suggest(wrestlers, year, points,
            [&](int slot, const std::shared_ptr<WrestlerBaseCard>& card) { slots.Pick(slot, card); });
}

bool Confirm(PlayerController& player, const AwardSlots& slots) {
    if (!slots.Ready())
        return false;
    const auto& h = slots.Holders();
    return player.SetAwards(std::vector<int32_t>(h.begin(), h.end()));
}

std::vector<std::shared_ptr<BaseCard>> Candidates(const PlayerController& player, int slot) {
    std::vector<std::shared_ptr<BaseCard>> out;
    for (const auto& w : player.GetWrestlers()) {
        if (!w || (slot == kMatchMan && !w->gender) || (slot == kMatchWoman && w->gender))
            continue;
        out.push_back(w);
    }
    return out;
}

}  // namespace model::awards
