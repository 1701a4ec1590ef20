/*
 * Computes what the training and healing tabs show and carries out both paid actions. The lists,
 * prices and texts only read their inputs; Train and Heal alone change the player's game. Both
 * first check the card and the cash, so a refusal returns before anything is written. They then
 * open a write group and take the cash, change the card and save inside it. Train finally asks
 * MerchUnlockFor about a gift and reports its id without granting it.
 */
#include "model/shop/Training.h"

#include <algorithm>
#include <set>

#include "model/cards/CardKinds.h"
#include "model/catalogue/DataLoader.h"
#include "model/collection/CollectionList.h"
#include "model/player/Injuries.h"
#include "model/player/PlayerController.h"

namespace model {

using Status = WrestlerBaseCard::Status;

TrainingPrice TrainingPriceFor(Status status) {
    switch (status) {
        case Status::Jobber:
            return {2500, "$2.5k"};
        case Status::Opener:
            return {5000, "$5k"};
        case Status::Midcard:
            return {10000, "$10k"};
        case Status::Upper_Midcard:
            return {20000, "$20k"};
        case Status::Main_Eventer:
            return {40000, "$40k"};
        case Status::Legendary:
        case Status::Foil:
            return {60000, "$60k"};
    }
    // Reached only by a value outside the cases above, so that even such a status has a price.
    return {60000, "$60k"};
}

bool Trainable(const WrestlerBaseCard& w, TrainStat stat) {
    switch (stat) {
        case TrainStat::Skill:
            return w.CurrentSkill() < w.MaxSkill();
        case TrainStat::Mic:
            return w.CurrentMic() < w.MaxMic();
        case TrainStat::Pop:
            return w.CurrentPop() < w.MaxPop();
    }
    return false;
}

bool AnyTrainable(const WrestlerBaseCard& w) {
    return Trainable(w, TrainStat::Skill) || Trainable(w, TrainStat::Mic) || Trainable(w, TrainStat::Pop);
}

WrestlerList TrainableWrestlers(const PlayerController& player) {
    WrestlerList out;
    for (const auto& w : player.GetWrestlers()) {
        if (AnyTrainable(*w))
            out.push_back(w);
    }
    // CompareNames gives a signed order; equal names (0) fall back to the id, so two cards of the
    // same name keep a fixed order.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        int c = CompareNames(a->name, b->name);
        return c != 0 ? c < 0 : a->id < b->id;
    });
    return out;
}

WrestlerList InjuredWrestlers(const PlayerController& player) {
    WrestlerList out;
    for (const auto& w : player.GetWrestlers()) {
        if (w->injured)
            out.push_back(w);
    }
    return out;
}

WrestlerList OnePerPerson(const WrestlerList& cards) {
    WrestlerList out;
    std::set<int32_t> seen;
    for (const auto& w : cards) {
        // The insert succeeds only for a characterNumber not seen yet, which keeps the first card
        // and drops later ones.
        if (seen.insert(w->characterNumber).second)
            out.push_back(w);
    }
    return out;
}

// The id is first turned into a person, because people may hold another card of that person. With
// cards 5 and 9 of one person and only card 5 in people, id 9 gives the index of card 5. Also -1
// when the person is missing from people.
int32_t PersonIndex(int32_t id, const WrestlerList& cards, const WrestlerList& people) {
    auto card = std::find_if(cards.begin(), cards.end(), [id](const auto& w) { return w->id == id; });
    if (card == cards.end())
        return -1;
    int32_t person = (*card)->characterNumber;
    for (size_t i = 0; i < people.size(); ++i) {
        if (people[i]->characterNumber == person)
            return static_cast<int32_t>(i);
    }
    return -1;
}

TrainPreview PreviewTraining(const WrestlerBaseCard& w, TrainStat stat, const std::string& priceLabel) {
    const std::string plus = "<color=#b5ffff>+1</color>";
    TrainPreview p;
    // The mark is appended as text, not added: a skill of 57 reads 57 followed by a coloured +1.
    // The card itself is not changed.
    p.skill = std::to_string(w.CurrentSkill()) + (stat == TrainStat::Skill ? plus : "");
    p.mic = std::to_string(w.CurrentMic()) + (stat == TrainStat::Mic ? plus : "");
    p.pop = std::to_string(w.CurrentPop()) + (stat == TrainStat::Pop ? plus : "");
    p.total = std::to_string(w.TotalDraw()) + plus;
    const std::string name = "<color=#BEBEBE>" + w.name + "</color>\n";
    const std::string cost = "\nfor the cost of <color=#ff0000>" + priceLabel + "</color>?";
    switch (stat) {
        case TrainStat::Skill:
            p.text = "Get " + name + "some <color=#b5ffff>Wrestling Practice</color>" + cost;
            break;
        case TrainStat::Mic:
            p.text = "Make " + name + "take a <color=#b5ffff>Promo Class</color>" + cost;
            break;
        case TrainStat::Pop:
            p.text = "Give " + name + "an <color=#b5ffff>Acting Lesson</color>" + cost;
            break;
    }
    return p;
}

int32_t MerchUnlockFor(const WrestlerBaseCard& w, const DataLoader& catalogue, const PlayerController& player) {
    const Stats& s = w.currentStats;
    // Compares the base values with the ceilings, so one stat below its ceiling is enough to rule
    // out a gift.
    if (w.cardType != CardType::WRESTLER || s.SkillBase < s.SkillMax || s.MicBase < s.MicMax || s.PopBase < s.PopMax)
        return 0;
    for (const auto& [id, flavor] : catalogue.flavors) {
        // The first flavour card tied to this wrestler decides: if it is already owned the answer
        // is 0 and no later one is tried.
        if (flavor->unlockRequirements.MaxOut == w.id)
            return player.IsOwned(flavor->id) ? 0 : flavor->id;
    }
    return 0;
}

TrainOutcome Train(PlayerController& player, const DataLoader& catalogue, WrestlerBaseCard& w, TrainStat stat) {
    TrainOutcome out;
    // Compares addresses, not ids: w must be the very object the player holds, since the point is
    // written into w while SaveMyCards saves the player's collection.
    if (player.GetCard(w.id).get() != &w || !Trainable(w, stat))
        return out;
    int32_t price = TrainingPriceFor(w.currentCharacterStatus).price;
    // Cash equal to the price is enough and leaves 0.
    if (player.Cash() < price) {
        out.result = ClinicResult::NotEnough;
        return out;
    }
    // The price and the change are stored together.
    const Transaction group = player.WriteGroup();
    switch (stat) {
        case TrainStat::Skill:
            ++w.currentStats.SkillBase;
            break;
        case TrainStat::Mic:
            ++w.currentStats.MicBase;
            break;
        case TrainStat::Pop:
            ++w.currentStats.PopBase;
            break;
    }
    player.SetCash(player.Cash() - price);
    player.SaveMyCards();
    player.SaveMyAchievements();
    out.result = ClinicResult::Done;
    // Must follow the increment, so that the point which completes the third stat already counts.
    out.merchGift = MerchUnlockFor(w, catalogue, player);
    return out;
}

// An injury of 3 shows costs 3000.
int32_t HealCost(const WrestlerBaseCard& w) {
    return w.injureDuration * training::kHealPerShow;
}

std::string HealQuestion(const WrestlerBaseCard& w) {
    return "Clear INJURY status from " + w.name + " for the cost of <color=#FF0000>$" + std::to_string(HealCost(w)) +
           "</color>?";
}

ClinicResult Heal(PlayerController& player, WrestlerBaseCard& w) {
    if (player.GetCard(w.id).get() != &w || !w.injured)
        return ClinicResult::Nothing;
    int32_t cost = HealCost(w);
    // A negative duration gives a negative cost, and subtracting that would raise the cash; it is
    // refused here. A cost of 0 passes.
    if (cost < 0 || player.Cash() < cost)
        return ClinicResult::NotEnough;
    // The price and the change are stored together.
    const Transaction group = player.WriteGroup();
    player.SetCash(player.Cash() - cost);
    // Works by person rather than by card, though the cost comes from the duration of w alone.
    Injuries(player).HealInjured(w.characterNumber);
    player.SaveMyCards();
    return ClinicResult::Done;
}

}  // namespace model
