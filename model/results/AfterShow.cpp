/*
 * Closes the books on a played show and later hands out the rewards of a finished year. FinishShow
 * drives the work inside one store transaction: SetUpSegmentID turns the segments' card pointers
 * into id arrays, MerchUnlocks reads those arrays, and AdvanceMonth runs last before the commit. A
 * year end appends a calendar year to a comma-separated list in the store, and GiveYearUnlocks
 * later takes the front of that list. Both reload player state when saving fails, so memory and
 * store agree again.
 */
#include "model/results/AfterShow.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "model/cards/BaseCard.h"
#include "model/cards/FlavorBaseCard.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/catalogue/DataLoader.h"
#include "model/core/Random.h"
#include "model/player/Injuries.h"
#include "model/progress/AchievementProgress.h"
#include "model/rivals/Loans.h"
#include "model/session/Session.h"
#include "model/player/PlayerController.h"
#include "model/show/Show.h"
#include "model/store/KeyValueStore.h"
#include "model/store/Transaction.h"
#include "model/tables/YearEndMessageTable.h"

namespace model {

namespace {

using T = Segment::SegmentType;
namespace keys = after_show_keys;

constexpr const char* kMerchMessage = "YOU'VE JUST UNLOCKED A MERCH CARD!";

// A null card becomes id 0 instead of being skipped, so index i here still matches index i of the
// source vector. MerchUnlocks treats 0 as an empty place.
template <class C>
std::vector<int32_t> IdsOf(const std::vector<std::shared_ptr<C>>& cards) {
    std::vector<int32_t> ids;
    ids.reserve(cards.size());
    for (const auto& c : cards)
        ids.push_back(c ? c->id : 0);
    return ids;
}

// Writes the form PendingYearUnlocks reads back: {1985, 1986} becomes "1985,1986" and an empty
// list becomes an empty string.
std::string EncodeYears(const std::vector<int32_t>& years) {
    std::string text;
    for (int32_t y : years) {
        if (!text.empty())
            text += ',';
        text += std::to_string(y);
    }
    return text;
}

// The rows of the notice when no table was read (the same texts the table carries).
const YearEndMessageTable& BuiltInMessages() {
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const YearEndMessageTable table = [] {
        using W = YearEndMessageTable::When;
        YearEndMessageTable t;
        const std::string token = "You have been gifted with a <color=#d29314>Token</color>";
        t.yearEnd = {
            {W::LastYear, 1, 1, "You've completed the last year!!\n\n" + token + " and a Gimmick Token!"},
            {W::First, 1, 0, "Your Autofill cost has increased to $1000\n\n" + token + "!"},
            {W::Second, 1, 1, "Your Autofill cost has increased to $2000\n\n" + token + " and a Gimmick Token!"},
            {W::Third, 1, 0, "Your Autofill cost is now based on card collection total.\n\n" + token + "!"},
            {W::LaterOdd, 1, 1, token + " and a Gimmick Token!"},
            {W::LaterEven, 1, 0, token + "!"},
        };
        t.merch = kMerchMessage;
        return t;
    }();
    return table;
}

// Adds in 64 bits and then clamps, so 2147483647 + 1 stays 2147483647 instead of overflowing into
// a negative balance.
int32_t AddClamped(int32_t a, int32_t b) {
    const int64_t sum = int64_t{a} + int64_t{b};
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

void AfterShow::SetUpSegmentID(Show& show) {
    for (auto& segment : show.segments) {
        if (!segment)
            continue;
        Segment& s = *segment;
        if (s.isEliminationMatch && !s.isEliminated) {
            // The draw caps the survivors: 0.30 gives 1, 0.60 gives 2 and 0.95 gives 3. A side
            // with fewer winners than the cap keeps them all.
            const float r = Random::Value();
            const size_t survivors = r <= 0.48f ? 1 : r <= 0.88f ? 2 : 3;
            while (s.winners.size() > survivors) {
                // Held by value, because std::erase moves the vector's elements while it compares
                // against this pointer. It removes every equal entry, so a card listed twice
                // leaves in one go.
                const auto out = s.winners[static_cast<size_t>(Random::Range(0, static_cast<int>(s.winners.size())))];
                std::erase(s.winners, out);
            }
            // With nobody left, a plain win (0) makes no sense, so the code becomes 1, which the
            // result cards show as a draw.
            if (s.winners.empty() && s.DisQualify == 0)
                s.DisQualify = 1;
        }
        switch (s.segmentType) {
            case T::MATCH:
            case T::TAG_MATCH:
            case T::MATCH3:
            case T::TAG3_MATCH:
            case T::TAG2_MATCH:
                s.winnerIDs = IdsOf(s.winners);
                s.team2IDs = IdsOf(s.team2);
                if (s.segmentType == T::MATCH3)
                    s.team3IDs = IdsOf(s.team3);
                break;
            case T::BATTLE_ROYAL_10:
            case T::BATTLE_ROYAL_20:
                s.winnerIDs = IdsOf(s.winners);
                break;
            case T::MIC_SPOT:
            case T::SKIT:
                break;
        }
        s.cardIDs = IdsOf(s.cards);
        s.team1IDs = IdsOf(s.team1);
    }
}

// Reads segment->cardIDs, so SetUpSegmentID must have filled them first. Ownership is checked
// against the collection before the gifts are added, so a wrestler who appears twice yields the
// same card id twice.
std::vector<int32_t> AfterShow::MerchUnlocks(const PlayerController& player, const Show& show,
                                             const DataLoader& catalogue) {
    std::vector<int32_t> list;
    for (const auto& segment : show.segments) {
        if (!segment)
            continue;
        for (int32_t id : segment->cardIDs) {
            if (id == 0)
                continue;
            const auto card = player.GetCard(id);
            if (!card || card->cardType != CardType::WRESTLER)
                continue;
            const auto* w = dynamic_cast<const WrestlerBaseCard*>(card.get());
            if (w == nullptr)
                continue;
            const Stats& st = w->currentStats;
            // One stat below its ceiling is enough to skip the wrestler; a base equal to the
            // maximum counts as maxed.
            if (st.MicBase < st.MicMax || st.PopBase < st.PopMax || st.SkillBase < st.SkillMax)
                continue;
            for (const auto& [flavorId, flavor] : catalogue.flavors) {
                if (flavor && flavor->unlockRequirements.MaxOut == w->id) {
                    if (!player.IsOwned(flavor->id))
                        list.push_back(flavor->id);
                    // The first flavor card tied to this wrestler ends the search even when it is
                    // already owned, so one appearance yields at most one card.
                    break;
                }
            }
        }
    }
    return list;
}

void AfterShow::AdvanceMonth(PlayerController& player, KeyValueStore& store, Session& session) {
    session.isFedGenerated = false;
    const int32_t month = player.Month() + 1;
    // Month 10 moves to 11 and returns here; month 11 gives 12 and falls through to the year end.
    if (month <= 11) {
        player.SetMonth(month);
        return;
    }
    // The year end. A notice still pending stays in the queue, so the month never leaves 0..11.
    const int32_t completed = player.Year();
    // Parity is taken from the year before it is raised: finishing year 0 pays a token alone,
    // finishing year 1 pays a token and a gimmick token.
    if (completed % 2 != 0)
        player.SetGimmicks(AddClamped(player.Gimmicks(), 1));
    player.SetTokens(AddClamped(player.Tokens(), 1));
    player.SetMonth(0);
    player.SetYear(completed + 1);
    // These checks come after the month and year are set, so they see the player already in the
    // new year.
    AchievementProgress(player).CheckPlayerAchievement(AchievementType::Completionist);
    AchievementProgress(player).CheckPlayerAchievement(AchievementType::CruiseControl);
    AchievementProgress(player).CheckPlayerAchievement(AchievementType::Workhorse);
    player.SaveMyAchievements();
    // Uses the raised year: with a start year of 1980, finishing year 0 queues 1981, the first
    // year for which YearUnlockCards has cards.
    const int32_t unlockYear = player.StartYear() + player.Year();
    std::vector<int32_t> pending = PendingYearUnlocks(store);
    pending.push_back(unlockYear);
    store.SetString(keys::kPendingYearUnlocks, EncodeYears(pending));
    // The year counter wraps to 0 once the calendar reaches 2000. This must follow the lines
    // above, or the queued entry would hold the start year instead of 2000.
    if (player.Year() >= 2000 - player.StartYear())
        player.SetYear(0);
}

bool AfterShow::FinishShow(PlayerController& player, Show& show, KeyValueStore& store, const DataLoader* catalogue,
                           Session& session, const Hooks& hooks) {
    bool ok = true;
    {
        // One outer scope: every save below (and the simulation's staged writes, which the show list
        // save commits) joins it.
        Transaction tx(store);
        SetUpSegmentID(show);

        if (catalogue != nullptr) {
            const std::vector<int32_t> merch = MerchUnlocks(player, show, *catalogue);
            if (!merch.empty()) {
                const std::string& text = catalogue->tables.unlockMessages.merch;
                const std::string message = text.empty() ? std::string(kMerchMessage) : text;
                // A gift hook takes over adding the cards as well as showing them; adding them
                // here too would give them twice.
                if (hooks.gift) {
                    hooks.gift(message, merch);
                } else {
                    for (int32_t id : merch)
                        player.AddCard(catalogue->GetCard(id));
                }
                // The save stands on the left of && so that it runs even after an earlier failure;
                // ok keeps the failure either way.
                ok = player.SaveMyAchievements() && ok;
            }
        }

        if (!session.isTutorial) {
            AchievementProgress(player).CheckBasedAchievement(AchievementType::DualChampion);
            AchievementProgress(player).CheckBasedAchievement(AchievementType::TripleCrown);
            for (AchievementType type :
                 {AchievementType::FightingChampion, AchievementType::IronGrip, AchievementType::BodyCount,
                  AchievementType::MasterOnTheMic, AchievementType::UnforgetableSkit,
                  AchievementType::MatchOfTheCentury, AchievementType::Booking101, AchievementType::Starcade,
                  AchievementType::Medic, AchievementType::InjuryProne})
                AchievementProgress(player).CheckPlayerAchievement(type);
            ok = player.SaveMyAchievements() && ok;
        }

        Injuries(player).UpdateInjured();
        rivals::UpdateOtherFeds(player);
        ok = player.SaveMyShows() && ok;
        ok = player.SaveMyCards() && ok;
        // Earnings can be negative, in which case this takes cash away.
        player.SetCash(AddClamped(player.Cash(), show.showEarnings));
        session.isTVReward = true;
        // Week 3 closes the month. Advancing before the commit puts the new month, the year-end
        // pay and the queued notice in the same transaction as the show.
        if (show.currentWeek == 3)
            AdvanceMonth(player, store, session);

        if (!ok)
            tx.Rollback();
        else
            ok = tx.Commit();
    }
    // The transaction object's block has ended by now, so the reload does not run inside it.
    if (!ok) {
        // Memory must not run ahead of the store: read the game before the show back.
        player.Start();
        player.Init();
        return false;
    }
    if (hooks.upload)
        hooks.upload();
    return true;
}

std::vector<int32_t> AfterShow::PendingYearUnlocks(KeyValueStore& store) {
    std::vector<int32_t> years;
    // An empty string yields no parts and so an empty list; "1985,x,1987" yields 1985 and 1987,
    // and zero or negative years are dropped.
    std::stringstream in(store.GetString(keys::kPendingYearUnlocks, ""));
    std::string part;
    while (std::getline(in, part, ',')) {
        try {
            const int year = std::stoi(part);
            if (year > 0)
                years.push_back(year);
        } catch (const std::exception&) {
            // A damaged entry is dropped; the others are still given.
        }
    }
    return years;
}

std::vector<int32_t> AfterShow::YearUnlockCards(int32_t unlockYear, const PlayerController& player) {
    std::vector<int32_t> cards;
    // Year 1981 + k brings card 252 + k, and for the first nine years also card 274 + k. An
    // unlockYear of 1982 with nothing owned gives 252, 274, 253, 275. Earlier years are included,
    // so cards missed before are offered again.
    for (int32_t k = 0; k <= 18; ++k) {
        if (unlockYear < 1981 + k)
            continue;
        if (!player.IsOwned(252 + k))
            cards.push_back(252 + k);
        if (k <= 8 && !player.IsOwned(274 + k))
            cards.push_back(274 + k);
    }
    return cards;
}

std::optional<YearNotice> AfterShow::GiveYearUnlocks(PlayerController& player, KeyValueStore& store,
                                                     const DataLoader* catalogue,
                                                     const std::function<void(const YearNotice&)>& show) {
    const YearEndMessageTable* messages = catalogue != nullptr ? &catalogue->tables.unlockMessages : nullptr;
    std::vector<int32_t> pending = PendingYearUnlocks(store);
    if (pending.empty())
        return std::nullopt;
    // A loaded table with fewer than six year-end rows is passed over as a whole in favour of the
    // built-in one.
    const YearEndMessageTable& table =
        messages != nullptr && messages->yearEnd.size() >= 6 ? *messages : BuiltInMessages();
    YearNotice notice;
    notice.unlockYear = pending.front();
    const int32_t completed = store.GetInt(keys::kAutofillYearsCompleted, 0);
    const YearEndMessageTable::Row& row = table.For(notice.unlockYear, completed);
    // These amounts are for display; AdvanceMonth has already credited the tokens, so paying them
    // here would pay twice.
    notice.tokens = row.tokens;
    notice.gimmickTokens = row.gimmickTokens;
    notice.message = row.message;
    notice.cards = YearUnlockCards(notice.unlockYear, player);

    // Taking the notice off the list, counting it and saving the cards stand or fall together.
    Transaction tx(store);
    pending.erase(pending.begin());
    bool ok = store.SetString(keys::kPendingYearUnlocks, EncodeYears(pending));
    ok = store.SetInt(keys::kAutofillYearsCompleted, AddClamped(completed, 1)) && ok;
    if (show) {
        show(notice);
    } else if (catalogue != nullptr) {
        for (int32_t id : notice.cards)
            player.AddCard(catalogue->GetCard(id));
        ok = player.SaveMyCards() && ok;
    }
    if (!ok) {
        tx.Rollback();
        // Cards may already have been added in memory, so the collection is loaded again; after
        // the rollback the notice is still first in the list.
        player.LoadMyCards();
        return std::nullopt;
    }
    if (!tx.Commit()) {
        player.LoadMyCards();
        return std::nullopt;
    }
    return notice;
}

}  // namespace model
