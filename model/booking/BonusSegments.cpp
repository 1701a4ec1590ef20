/*
 * Sets the terms for extra segments on a show and builds the segments themselves. Permanent bonus
 * slots are priced and looked up per week in the key-value store, while title matches and battle
 * royals are one-time purchases listed in the PaidSegments table. CheckAddSegment only gives a
 * verdict with a price and a message: it takes no cash and leaves the show alone. MakeAddedSegment
 * turns the same type names, and some that have no price, into a Segment without checking any of
 * those terms, so a caller asks for the verdict first.
 */
#include "model/booking/BonusSegments.h"

#include <map>

#include "model/cards/WrestlerBaseCard.h"
#include "model/show/SegmentNames.h"
#include "model/show/Show.h"
#include "model/store/KeyValueStore.h"

namespace model::booking {

using Title = Segment::TitleMatchType;
using Type = Segment::SegmentType;

// Ids count from 1 while slots count from 0, so slot 0 has id 1 and costs 100000, and id 3 costs
// 300000.
int BonusSlotPrice(int id) {
    return 100000 * id;
}

// Grows by 25 per id: 25 characters for id 1, 75 for id 3.
int BonusSlotWrestlersNeeded(int id) {
    return 25 * id;
}

std::string BonusSlotLabel(int slot, bool sold) {
    if (sold)
        return "+Bonus\nSegment\n<size=90><color=#00FF00>Sold</color></size>";
    // Repeats the price rule of BonusSlotPrice in thousands, with slot + 1 as the id: slot 1 shows
    // $200k. A change to one must be made in the other.
    return "+Bonus\nSegment\n<size=90>$" + std::to_string(100 * (slot + 1)) + "k</size>";
}

std::string BonusSlotRefusal(int id) {
    return "Requires " + std::to_string(BonusSlotWrestlersNeeded(id)) +
           " unique wrestler characters in your collection.";
}

std::string BonusSlotQuestion(int price, int weekNumber) {
    // Whole thousands only, any rest being cut off. The week is stored from 0 and shown from 1, so
    // a price of 200000 in week 1 reads "$200k" and "WEEK 2".
    const std::string k = std::to_string(price / 1000);
    const std::string w = std::to_string(weekNumber + 1);
    return "UNLOCK AN ADDITIONAL SEGMENT TO YOUR WEEK " + w + " SHOW FOR <color=#FF0000>$" + k +
           "k</color>\n\nTHIS IS A PERMANENT UNLOCK ON ALL WEEK " + w + " SHOWS GOING FORWARD.\n\nProceed?";
}

bool IsBonusSlotBought(KeyValueStore& store, int slot, int weekNumber) {
    // Purchases are kept per slot and week; a key that was never written counts as not bought.
    return store.GetBool(BonusSlotKey(slot, weekNumber), false);
}

std::vector<int> OpenBonusSlots(KeyValueStore& store, const Show& show, int weekNumber) {
    std::vector<int> open;
    // Bonus slots exist for week indexes 0 to 2 only; other weeks get an empty list.
    if (weekNumber < 0 || weekNumber > 2)
        return open;
    for (int i = 0; i < kBonusSlots; ++i) {
        // bonusesAdded may be shorter than the number of slots, and a missing entry counts as not
        // used yet.
        const bool used =
            static_cast<size_t>(i) < show.bonusesAdded.size() && show.bonusesAdded[static_cast<size_t>(i)];
        if (!used && IsBonusSlotBought(store, i, weekNumber))
            open.push_back(i);
    }
    return open;
}

bool HasTitleMatch(const Show& show, Title title) {
    for (const auto& seg : show.segments) {
        // The belt is compared only when isTitleMatch is set, so the titleMatchType of an ordinary
        // match does not count.
        if (seg && seg->isTitleMatch && seg->titleMatchType == title)
            return true;
    }
    return false;
}

const std::vector<PaidSegment>& PaidSegments() {
    // Each row gives the type name, the price, the belt if it is a title match, the active
    // wrestlers needed and whether only women count. A row with a belt is never tested for
    // wrestlers, hence its 0. The table is static, so the pointers FindPaidSegment returns stay
    // valid.
    static const std::vector<PaidSegment> table = {
        {"MATCH_TV_TITLE", 2000, Title::CONTINENTAL, 0, false},
        {"MATCH_TV_TITLE_3", 2500, Title::CONTINENTAL, 0, false},
        {"MATCH_WORLD_TITLE", 5000, Title::WORLD, 0, false},
        {"MATCH_WORLD_TITLE_3", 5500, Title::WORLD, 0, false},
        {"MATCH_CRUISER_TITLE", 1000, Title::CRUISERWEIGHT, 0, false},
        {"MATCH_CRUISER_TITLE_3", 1500, Title::CRUISERWEIGHT, 0, false},
        {"MATCH_LADIES_TITLE", 3000, Title::LADIES, 0, false},
        {"MATCH_LADIES_TITLE_3", 3500, Title::LADIES, 0, false},
        {"TAG_MATCH_TITLE", 4000, Title::TAG, 0, false},
        {"BATTLE_ROYAL_10", 2000, std::nullopt, 20, false},
        {"BATTLE_ROYAL_20", 3000, std::nullopt, 30, false},
        {"BATTLE_ROYAL_LADIES", 1000, std::nullopt, 12, true},
    };
    return table;
}

const PaidSegment* FindPaidSegment(std::string_view type) {
    for (const auto& paid : PaidSegments()) {
        if (paid.type == type)
            return &paid;
    }
    return nullptr;
}

AddVerdict CheckAddSegment(std::string_view type, const Show& show,
                           const std::vector<std::shared_ptr<WrestlerBaseCard>>& wrestlers, const CardUse& now) {
    AddVerdict verdict;
    const PaidSegment* paid = FindPaidSegment(type);
    // A type without a row has no terms to check, so the verdict goes back just as constructed.
    if (!paid)
        return verdict;
    if (paid->title) {
        // The limit is one match per belt, not per type: a show with MATCH_WORLD_TITLE also
        // refuses MATCH_WORLD_TITLE_3, as both rows carry the WORLD belt.
        if (HasTitleMatch(show, *paid->title)) {
            verdict.kind = AddVerdict::Kind::Refused;
            verdict.message = kTitleExists;
            return verdict;
        }
        verdict.kind = AddVerdict::Kind::Confirm;
        verdict.price = paid->price;
        verdict.message = "ADD A TITLE MATCH TO YOUR SHOW FOR A ONE-TIME COST OF <color=#FF0000>$" +
                          std::to_string(paid->price) + "</color>.\n\nProceed?";
        return verdict;
    }
    int active = 0;
    for (const auto& w : wrestlers) {
        // Counts cards, so two active cards of one character count twice. gender is false for
        // women, which is what the ladies' battle royal filters on.
        if (w && w->cardType == CardType::WRESTLER && w->IsActiveNow(now) && (!paid->ladies || !w->gender))
            ++active;
    }
    // Exactly the needed number is enough: the ladies' battle royal is refused with 11 active
    // women and offered with 12.
    if (active < paid->activeNeeded) {
        verdict.kind = AddVerdict::Kind::Refused;
        const std::string count = std::to_string(paid->activeNeeded);
        if (paid->ladies)
            verdict.message = count + " Active Ladies wrestlers required in your collection.";
        else if (paid->activeNeeded == 30)
            verdict.message = count + " Active wrestlers required in your collection";
        else
            verdict.message = count + " Active wrestlers required in your collection.";
        return verdict;
    }
    verdict.kind = AddVerdict::Kind::Confirm;
    verdict.price = paid->price;
    verdict.message = "ADD A BATTLE ROYAL TO YOUR SHOW FOR A ONE-TIME COST OF <color=#FF0000>$" +
                      std::to_string(paid->price) + "</color>.\n\nProceed?";
    return verdict;
}

std::shared_ptr<Segment> MakeAddedSegment(std::string_view type) {
    struct Kind {
        Type segmentType;
        CardFilter filter = CardFilter::ALL;
        std::optional<Title> title;
        bool elimination = false;
    };
    // Holds the names that need more than a plain segment type: a card filter, a belt or
    // elimination rules. BATTLE_ROYAL_LADIES, for one, is a BATTLE_ROYAL_10 limited to women.
    static const std::map<std::string_view, Kind> kinds = {
        {"MATCH_TV_TITLE", {Type::MATCH, CardFilter::ALL, Title::CONTINENTAL, false}},
        {"MATCH_TV_TITLE_3", {Type::MATCH3, CardFilter::ALL, Title::CONTINENTAL, false}},
        {"MATCH_WORLD_TITLE", {Type::MATCH, CardFilter::ALL, Title::WORLD, false}},
        {"MATCH_WORLD_TITLE_3", {Type::MATCH3, CardFilter::ALL, Title::WORLD, false}},
        {"MATCH_CRUISER_TITLE", {Type::MATCH, CardFilter::ALL, Title::CRUISERWEIGHT, false}},
        {"MATCH_CRUISER_TITLE_3", {Type::MATCH3, CardFilter::ALL, Title::CRUISERWEIGHT, false}},
        {"MATCH_LADIES_TITLE", {Type::MATCH, CardFilter::WRESTLERS_LADIES, Title::LADIES, false}},
        {"MATCH_LADIES_TITLE_3", {Type::MATCH3, CardFilter::WRESTLERS_LADIES, Title::LADIES, false}},
        {"TAG_MATCH_TITLE", {Type::TAG_MATCH, CardFilter::ALL, Title::TAG, false}},
        {"TAG_MATCH_ELIMINATION", {Type::TAG_MATCH, CardFilter::ALL, std::nullopt, true}},
        {"TAG3_MATCH_ELIMINATION", {Type::TAG3_MATCH, CardFilter::ALL, std::nullopt, true}},
        {"MATCH_MIXED", {Type::MATCH, CardFilter::WRESTLERS_ALL, std::nullopt, false}},
        {"MATCH3_MIXED", {Type::MATCH3, CardFilter::WRESTLERS_ALL, std::nullopt, false}},
        {"TAG_MATCH_MIXED", {Type::TAG_MATCH, CardFilter::WRESTLERS_ALL, std::nullopt, false}},
        {"TAG3_MATCH_MIXED", {Type::TAG3_MATCH, CardFilter::WRESTLERS_ALL, std::nullopt, false}},
        {"LADIES", {Type::MATCH, CardFilter::WRESTLERS_LADIES, std::nullopt, false}},
        {"BATTLE_ROYAL_LADIES", {Type::BATTLE_ROYAL_10, CardFilter::WRESTLERS_LADIES, std::nullopt, false}},
    };
    // Declared outside the branches because kind may point to it until the segment is built.
    Kind named{};
    const Kind* kind = nullptr;
    if (auto it = kinds.find(type); it != kinds.end()) {
        // The table goes first; other names must parse as a plain segment type and then get the
        // ALL filter, no belt and no elimination. A name that fits neither gives null, which the
        // caller has to check.
        kind = &it->second;
    } else if (auto parsed = ParseSegmentType(type)) {
        named.segmentType = *parsed;
        kind = &named;
    } else {
        return nullptr;
    }
    // The segment is only returned; putting it into a show is left to the caller.
    auto seg = std::make_shared<Segment>();
    seg->segmentType = kind->segmentType;
    seg->segmentFilter = kind->filter;
    if (kind->title) {
        seg->isTitleMatch = true;
        seg->titleMatchType = *kind->title;
    }
    seg->isEliminationMatch = kind->elimination;
    return seg;
}

}  // namespace model::booking
