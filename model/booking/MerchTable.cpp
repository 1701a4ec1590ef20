/*
 * Keeps the merchandise slots of the show being booked and the list of cards that can still go
 * into them. SetData comes first: it creates the slots, filters the owned cards through
 * CheckCardPlayable and lets CheckButtons settle the pick buttons. UpdateMerch then moves cards
 * between slots and list, while MerchEarnings carries the sum over to the show and has to be
 * called after such a change. The free functions at the end name, price and sell the expansions.
 */
#include "model/booking/MerchTable.h"

#include <algorithm>

#include "model/cards/CardKinds.h"
#include "model/player/PlayerController.h"
#include "model/progress/AchievementProgress.h"
#include "model/show/Show.h"
#include "model/store/KeyValueStore.h"
#include "model/store/Transaction.h"

namespace model::booking {

void MerchTable::SetData(int spots, const PlayerController& player, std::shared_ptr<Show> forShow) {
    // Set before the filtering below, because CheckCardPlayable looks for tied wrestlers in this
    // show.
    show = std::move(forShow);
    // spots counts only on the first build; later calls keep the slots and their cards, and Grow
    // is the way to add more.
    if (!built) {
        cards.assign(static_cast<size_t>(std::max(0, spots)), nullptr);
        built = true;
    }
    placeable.clear();
    for (const auto& card : player.OwnedCards()) {
        if (card && CheckCardPlayable(*card))
            placeable.push_back(card);
    }
    CheckButtons();
}

bool MerchTable::CheckCardPlayable(const BaseCard& card) const {
    if (card.cardType != CardType::MERCH)
        return false;
    const auto* merch = dynamic_cast<const FlavorBaseCard*>(&card);
    if (!merch)
        return false;
    // Compared by id, so another card object with the same id is refused as well.
    for (const auto& placed : cards) {
        if (placed && placed->id == card.id)
            return false;
    }
    // On merchandise MaxOut holds the id of the wrestler the card is tied to, with 0 for none.
    const int tied = merch->unlockRequirements.MaxOut;
    if (tied == 0)
        return true;
    // Without a show nobody is booked, so a tied card cannot be placed.
    if (!show)
        return false;
    for (const auto& seg : show->segments) {
        if (!seg)
            continue;
        for (const auto& c : seg->cards) {
            if (c && c->cardType == CardType::WRESTLER && c->id == tied)
                return true;
        }
    }
    return false;
}

void MerchTable::CheckButtons() {
    pressable.assign(cards.size(), false);
    for (size_t i = 0; i < cards.size(); ++i) {
        // Read before this slot's own card leaves the list, so the order of the two steps counts.
        // If the list holds only card A and A lies in slot 0, slot 0 is pressable and slot 1 is
        // not.
        pressable[i] = !placeable.empty();
        if (const auto& card = cards[i]) {
            placeable.erase(std::remove_if(placeable.begin(), placeable.end(),
                                           [&](const auto& p) { return p && p->id == card->id; }),
                            placeable.end());
        }
    }
}

void MerchTable::AddCurrentMerch(int index) {
    if (index < 0 || static_cast<size_t>(index) >= cards.size() || !cards[static_cast<size_t>(index)])
        return;
    const auto& card = cards[static_cast<size_t>(index)];
    // The check keeps a card from being listed twice. A returned card goes to the end; the next
    // SetData rebuilds the list in collection order.
    if (std::none_of(placeable.begin(), placeable.end(), [&](const auto& p) { return p && p->id == card->id; }))
        placeable.push_back(card);
}

void MerchTable::UpdateMerch(int index, const std::shared_ptr<BaseCard>& card) {
    if (index < 0 || static_cast<size_t>(index) >= cards.size())
        return;
    // The old card must go back into the list before the slot is overwritten. A null card then
    // simply leaves the slot empty.
    AddCurrentMerch(index);
    cards[static_cast<size_t>(index)] = std::dynamic_pointer_cast<FlavorBaseCard>(card);
    if (card) {
        placeable.erase(std::remove_if(placeable.begin(), placeable.end(),
                                       [&](const auto& p) { return p && p->id == card->id; }),
                        placeable.end());
    }
    CheckButtons();
}

// id must be a real wrestler's, since 0 marks untied merchandise. The placeable list is not
// rebuilt here; that waits for the next SetData.
void MerchTable::ClearID(int id) {
    for (auto& card : cards) {
        if (card && card->unlockRequirements.MaxOut == id) {
            card = nullptr;
            // The show stops paying for the card at once.
            MerchEarnings();
            return;
        }
    }
}

void MerchTable::Clear() {
    cards.clear();
    // Lets the next SetData create slots again with its own spots. The show pointer and the
    // earnings already written to it stay.
    built = false;
    merchCount = 0;
    placeable.clear();
    pressable.clear();
}

int MerchTable::MerchEarnings() {
    int count = 0;
    int sum = 0;
    for (const auto& card : cards) {
        if (!card)
            continue;
        ++count;
        sum += card->bonuses.Cash;
    }
    merchCount = count;
    if (show)
        show->merchEarnings = sum;
    return sum;
}

void MerchTable::Grow(int by) {
    // New slots are empty and come last. A table not yet built gets none, as SetData will size it
    // from spots.
    if (built)
        cards.resize(cards.size() + static_cast<size_t>(std::max(0, by)));
    CheckButtons();
}

void MerchTable::Fill(int spots, const PlayerController& player, std::shared_ptr<Show> forShow) {
    // Clearing first makes the cards already on the table placeable again.
    Clear();
    SetData(spots, player, std::move(forShow));
    std::vector<std::shared_ptr<BaseCard>> order = placeable;
    // A stable sort keeps collection order among cards of equal bonus.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        const auto* fa = dynamic_cast<const FlavorBaseCard*>(a.get());
        const auto* fb = dynamic_cast<const FlavorBaseCard*>(b.get());
        return (fa ? fa->bonuses.Cash : 0) > (fb ? fb->bonuses.Cash : 0);
    });
    for (size_t i = 0; i < cards.size() && i < order.size(); ++i)
        cards[i] = std::dynamic_pointer_cast<FlavorBaseCard>(order[i]);
    MerchEarnings();
    // The slots are kept this time; the call only drops the placed cards from the list and
    // refreshes the buttons. It passes the member because forShow has been moved from.
    SetData(spots, player, show);
}

std::string MerchExpansionKey(int index) {
    return "AddMerchTable" + std::to_string(index);
}

int MerchExpansionPrice(int id) {
    return id * 100000;
}

std::string MerchExpansionLabel(int index, bool bought) {
    if (bought)
        return "+5 merch\nspots\n<size=90><color=#00FF00>sold</color></size>";
    // The index counts from 0 and the price id from 1, so index 1 shows $200k, matching
    // MerchExpansionPrice(2).
    return "+5 merch\nspots\n<size=90>$" + std::to_string(100 * (index + 1)) + "k</size>";
}

std::string MerchExpansionQuestion(int price) {
    return "This will <color=#FFD700>permanently</color> add 5 additional spots to your Merch Table ON "
           "<color=#FFD700>ALL SHOWS</color> for the cost of <color=#FF0000>$" +
           std::to_string(price / 1000) + "k</color>\n\nProceed?";
}

bool BuyMerchExpansion(KeyValueStore& store, PlayerController& player, int price) {
    // Turns the price back into the key index: 200000 / 100000 - 1 is 1. Prices below 100000 give
    // a negative index and are refused.
    const int index = price / 100000 - 1;
    if (index < 0 || index > 3 || player.Cash() < price)
        return false;
    // The expansion and its price are stored together.
    const Transaction group(store);
    store.SetBool(MerchExpansionKey(index), true);
    player.SetCash(player.Cash() - price);
    // group lives until the return, so the achievement save falls within its scope too. Slots of
    // an open table are added separately, through Grow.
    AchievementProgress(player).CheckBasedAchievement(AchievementType::Bestseller);
    player.SaveMyAchievements();
    return true;
}

}  // namespace model::booking
