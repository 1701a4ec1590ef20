/*
 * Runs the lending of the player's wrestlers to two rivals, from buying slots to paying out a
 * finished loan. A loan starts in AddRoster, which draws its pay and stat gains at once;
 * UpdateOtherFeds then counts it down, SlotLabel reveals it bit by bit, and ReturnRoster hands
 * over what was drawn. The loan lists live in the player, where a null entry is a free slot, while
 * bought blocks are flags in the key-value store. The rival argument is 1 or 2 and picks a list;
 * fed picks the stats trained.
 */
#include "model/rivals/Loans.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "model/catalogue/DataLoader.h"
#include "model/core/Random.h"
#include "model/player/PlayerController.h"
#include "model/rivals/RivalState.h"
#include "model/store/KeyValueStore.h"
#include "model/store/Transaction.h"

namespace model::rivals {

namespace {

using Status = WrestlerBaseCard::Status;

int32_t Clamp(int32_t v, int32_t lo, int32_t hi) {
    return std::max(lo, std::min(v, hi));
}

}  // namespace

// A number other than 1 gives the second list, so the range is checked by the caller where it
// matters, as in RosterList.
std::vector<std::shared_ptr<Roster>>& LoansOf(PlayerController& player, int rival) {
    return rival == 1 ? player.Fed1RosterCards : player.Fed2RosterCards;
}

const std::vector<std::shared_ptr<Roster>>& LoansOf(const PlayerController& player, int rival) {
    return rival == 1 ? player.Fed1RosterCards : player.Fed2RosterCards;
}

// The result names a saved flag, such as AddRosterTable10 for rival 1 and block 0, so another
// spelling would lose sight of blocks already bought.
std::string BlockKey(int rival, int block) {
    return "AddRosterTable" + std::to_string(rival) + std::to_string(block);
}

bool BlockBought(KeyValueStore& store, int rival, int block) {
    return store.GetBool(BlockKey(rival, block), false);
}

// Blocks count one by one, in no needed order: with only blocks 0 and 2 bought the result is 5 + 5
// + 5 = 15.
int VisibleSlots(KeyValueStore& store, int rival) {
    int slots = kOpenSlots;
    for (int block = 0; block < kBlocks; ++block) {
        if (BlockBought(store, rival, block))
            slots += kBlockSlots;
    }
    return slots;
}

// The price shown is worked out apart from BlockPrice and must stay equal to it: block 2 reads
// $300k here and costs 300000 there.
std::string BlockLabel(bool bought, int block) {
    if (bought)
        return "+5 roster\nspots\n<size=90><color=#00FF00>sold</color></size>";
    return "+5 roster\nspots\n<size=90>$" + std::to_string(100 * (block + 1)) + "k</size>";
}

int32_t BlockPrice(int block) {
    return (block + 1) * 100000;
}

std::string BlockConfirmText(int32_t price, const std::string& acronym) {
    return "This will <color=#FFD700>permanently</color> add 5 additional spots to the <color=#FFD700>" + acronym +
           " roster</color> for the cost of <color=#FF0000>$" + std::to_string(price / 1000) + "k</color>\n\nProceed?";
}

bool BuyBlock(PlayerController& player, KeyValueStore& store, int rival, int block) {
    const int32_t price = BlockPrice(block);
    // Cash equal to the price is enough. The test comes before the transaction is opened, so a
    // refusal writes nothing.
    if (player.Cash() < price)
        return false;
    // The block and its price are stored together: a quit between them neither gives it away nor
    // takes the cash for nothing.
    Transaction transaction(store);
    store.SetBool(BlockKey(rival, block), true);
    player.SetCash(player.Cash() - price);
    return transaction.Commit();
}

bool CanSend(const PlayerController& player, int rival) {
    if (player.GetWrestlers().size() >= kWrestlersToSend)
        return true;
    const auto& loans = LoansOf(player, rival);
    return std::any_of(loans.begin(), loans.end(), [](const auto& loan) { return loan != nullptr; });
}

bool CheckCardPlayable(const BaseCard& card, const PlayerController& player, int rival) {
    if (card.cardType != CardType::WRESTLER)
        return false;
    const auto* w = dynamic_cast<const WrestlerBaseCard*>(&card);
    if (w == nullptr)
        return false;
    // Titles are compared by character, not by card, so other cards of a champion's character are
    // refused too; a null holder is skipped.
    for (const auto& holder : {player.worldChampion, player.titleChampion, player.ladiesChampion,
                               player.cruiserChampion, player.tagChampions[0], player.tagChampions[1]}) {
        if (holder && holder->characterNumber == w->characterNumber)
            return false;
    }
    if (w->currentCharacterStatus == Status::Jobber)
        return false;
    if (!w->IsActiveNow(player.UseNow()) || player.IsInOtherFed(w->characterNumber))
        return false;
    const auto& loans = LoansOf(player, rival);
    return std::none_of(loans.begin(), loans.end(),
                        [&](const auto& loan) { return loan && loan->num == w->characterNumber; });
}

std::vector<std::shared_ptr<BaseCard>> LoanCandidates(const PlayerController& player, int rival) {
    std::vector<std::shared_ptr<BaseCard>> out;
    for (const auto& card : player.OwnedCards()) {
        if (card && CheckCardPlayable(*card, player, rival))
            out.push_back(card);
    }
    return out;
}

// Each of the three federations trains two stats, and each stat is trained by two of them.
// TrainingText spells out the same pairs and has to change along with this switch.
bool Trains(int fed, Trained stat) {
    switch (fed) {
        case 0:
            return stat == Trained::Skill || stat == Trained::Mic;
        case 1:
            return stat == Trained::Mic || stat == Trained::Pop;
        case 2:
            return stat == Trained::Skill || stat == Trained::Pop;
        default:
            return false;
    }
}

std::string TrainingText(int fed) {
    const auto line = [](const char* stat) { return std::string("20% chance to get +1 ") + stat + " upon return"; };
    switch (fed) {
        case 0:
            return line("SKILL") + "\n" + line("MIC");
        case 1:
            return line("MIC") + "\n" + line("POP");
        case 2:
            return line("SKILL") + "\n" + line("POP");
        default:
            return "";
    }
}

std::pair<int32_t, int32_t> CashRange(Status status) {
    switch (status) {
        case Status::Midcard:
            return {180, 220};
        case Status::Upper_Midcard:
            return {280, 320};
        case Status::Main_Eventer:
            return {380, 420};
        case Status::Legendary:
            return {480, 520};
        default:
            return {80, 120};
    }
}

std::string RewardText(Status status) {
    if (status == Status::Jobber || status == Status::Foil)
        return "";
    const auto [low, high] = CashRange(status);
    return "<color=#00ba46>$" + std::to_string(low) + "</color>-<color=#00ba46>$" + std::to_string(high) +
           "</color> upon return";
}

std::string LoanConfirmText(const std::string& acronym, int fed, Status status) {
    return "This will send your wrestler to " + acronym +
           " for 48 shows! <color=#FFD700>You can not use wrestler during this time!</color>\n\nTraining "
           "Chances:\n<size=23>" +
           TrainingText(fed) + "</size>\n\nCash Reward Chance:\n<size=23>" + RewardText(status) +
           "</size>\n\nProceed?";
}

int32_t GetCash(Status status, RandomSource& random) {
    const auto [low, high] = CashRange(status);
    // Range leaves out its upper end, hence the + 1: a Midcard draws 180 to 220, with 220
    // possible.
    return random.Range(low, high + 1);
}

std::shared_ptr<Roster> AddRoster(PlayerController& player, int rival, int fed, int slot,
                                  const WrestlerBaseCard& card, RandomSource& random) {
    auto& loans = LoansOf(player, rival);
    // The slot is checked against kLoanSlots and not against the list's size, so the list must
    // have its full length before the write by index below.
    PlayerController::NormaliseLoans(loans);
    if (slot < 0 || slot >= kLoanSlots)
        return nullptr;
    auto loan = std::make_shared<Roster>();
    loan->id = card.id;
    loan->num = card.characterNumber;
    loan->shows = kLoanShows;
    loan->cash = GetCash(card.currentCharacterStatus, random);
    // A stat at its ceiling, or one the federation does not train, returns before the random draw,
    // so the number of draws differs from loan to loan. Otherwise a value above 0.8 gives the
    // point, about one time in five, which is the 20% that TrainingText promises.
    const auto bonus = [&](Trained stat, int32_t current, int32_t ceiling) {
        if (current == ceiling || !Trains(fed, stat))
            return 0;
        return random.Value() > 0.8f ? 1 : 0;
    };
    loan->skill = bonus(Trained::Skill, card.CurrentSkill(), card.MaxSkill());
    loan->mic = bonus(Trained::Mic, card.CurrentMic(), card.MaxMic());
    loan->pop = bonus(Trained::Pop, card.CurrentPop(), card.MaxPop());
    // A threshold from 10 to 39 shows left, since 40 is excluded; a fresh loan of 48 is above it,
    // so its gains start out hidden in SlotLabel.
    loan->show = random.Range(10, 40);
    loans[static_cast<size_t>(slot)] = loan;
    player.SaveFedsCards();
    return loan;
}

bool ReturnRoster(PlayerController& player, int rival, int slot) {
    auto& loans = LoansOf(player, rival);
    if (slot < 0 || static_cast<size_t>(slot) >= loans.size() || !loans[static_cast<size_t>(slot)] ||
        loans[static_cast<size_t>(slot)]->shows > 0)
        return false;
    const Roster loan = *loans[static_cast<size_t>(slot)];
    if (const auto card = player.GetWrestlerCard(loan.id)) {
        Stats& now = card->currentStats;
        // The gain drawn at the start is added to today's value and held between the card's base
        // stat and its current maximum: 79 + 1 with a maximum of 80 gives 80, and 80 + 1 stays at
        // 80.
        now.SkillBase = Clamp(now.SkillBase + loan.skill, card->stats.SkillBase, now.SkillMax);
        now.PopBase = Clamp(now.PopBase + loan.pop, card->stats.PopBase, now.PopMax);
        now.MicBase = Clamp(now.MicBase + loan.mic, card->stats.MicBase, now.MicMax);
    }
    // The pay, the freed slot and the gained stats are stored together: a quit between them would
    // leave the loan to be returned, and paid, once more.
    const Transaction group = player.WriteGroup();
    // The sum is made in 64 bits and capped, so a nearly full purse stops at INT32_MAX instead of
    // overflowing.
    player.SetCash(static_cast<int32_t>(std::min<int64_t>(int64_t{player.Cash()} + loan.cash, INT32_MAX)));
    loans[static_cast<size_t>(slot)] = nullptr;
    player.SaveFedsCards();
    player.SaveMyCards();
    return true;
}

bool UpdateOtherFeds(PlayerController& player) {
    for (auto* list : {&player.Fed1RosterCards, &player.Fed2RosterCards}) {
        for (const auto& loan : *list) {
            if (loan)
                loan->CountDown();
        }
    }
    return player.SaveFedsCards();
}

int32_t EarnedSoFar(const Roster& loan) {
    // Runs from 0 at 48 shows left to 1 at none: with 36 left the share is 0.25, and a reward of
    // 200 shows as 50. The 48 is kLoanShows written out and has to follow it.
    const float share = static_cast<float>(loan.shows) / -48.0f + 1.0f;
    return static_cast<int32_t>(std::ceil(share * static_cast<float>(loan.cash)));
}

std::string SlotLabel(const Roster& loan, bool blackText) {
    std::string label;
    if (loan.shows > 0)
        label = std::to_string(loan.shows) + " shows remaining";
    else
        label = blackText ? "<color=#000000>ready to return</color>" : "ready to return";
    if (loan.shows == kLoanShows)
        label += "\n";
    if (loan.shows <= kLoanShows - 1)
        label += "\n<size=21><color=#00ba46>+$" + std::to_string(EarnedSoFar(loan)) + "</color> Earned</size>";
    // Gains appear once the countdown reaches the threshold: with 25 drawn they are hidden at 26
    // shows left and shown from 25 on. Gains of 0 are left out.
    if (loan.shows <= loan.show) {
        const std::pair<int32_t, const char*> bonuses[] = {{loan.skill, "skill"}, {loan.mic, "mic"}, {loan.pop, "pop"}};
        for (const auto& [value, stat] : bonuses) {
            if (value > 0)
                label += " <size=21><color=#FFFF00>+" + std::to_string(value) + "</color> " + stat + "</size>";
        }
    }
    return label;
}

std::vector<std::shared_ptr<WrestlerBaseCard>> RosterList(const RivalState& state, int rival,
                                                          const DataLoader& catalogue,
                                                          const PlayerController& player) {
    std::vector<std::shared_ptr<WrestlerBaseCard>> rows;
    if (rival != 1 && rival != 2)
        return rows;
    for (const auto& loan : LoansOf(player, rival)) {
        if (!loan)
            continue;
        // The row is the catalogue's card, not the player's own one; a loan whose card the
        // catalogue lacks gives no row.
        if (auto card = catalogue.wrestlers.Get(loan->id))
            rows.push_back(std::move(card));
    }
    // Grouping first lets one character number bring in all its cards, in catalogue order. Cards
    // on offer in the shop are kept, unlike in RivalState::Roster.
    std::unordered_map<int32_t, std::vector<std::shared_ptr<WrestlerBaseCard>>> byCharacter;
    for (const auto& [id, w] : catalogue.wrestlers)
        byCharacter[w->characterNumber].push_back(w);
    for (int32_t c : state.otherFeds[static_cast<size_t>(rival - 1)].charNumbers) {
        const auto it = byCharacter.find(c);
        if (it != byCharacter.end())
            rows.insert(rows.end(), it->second.begin(), it->second.end());
    }
    for (int32_t i = 0; i < kNoNameMen; ++i)
        rows.push_back(catalogue.NoName(rival, kNoNameMale + i));
    for (int32_t i = 0; i < kNoNameWomen; ++i)
        rows.push_back(catalogue.NoName(rival, kNoNameFemale + i));
    return rows;
}

}  // namespace model::rivals
