/*
 * Prices, describes and applies the edits a player can make to a wrestler card they own. The
 * preview, question and cost functions only read the card and build rich-text strings. The
 * changing functions test everything again, because the card or the balance may have moved on
 * since the dialog opened. Each of them runs its refusals before its first edit, so a refused
 * change leaves card and balance as they were, and the ChangeResult it returns can be turned into
 * pop-up text by RefusalMessage.
 */
#include "model/shop/CardChanges.h"

#include <cstdlib>

#include "model/collection/CardBackTexts.h"
#include "model/player/PlayerController.h"
#include "model/progress/AchievementProgress.h"

namespace model {

using Align = WrestlerBaseCard::Align;
using Status = WrestlerBaseCard::Status;

namespace {

constexpr int32_t kLegendary = static_cast<int32_t>(Status::Legendary);

std::string AlignName(int32_t align) {
    return DisplayName(static_cast<Align>(align));
}

std::string StatusName(int32_t status) {
    return DisplayName(static_cast<Status>(status));
}

// The player's own card of that id is this very object.
bool IsPlayersCard(const PlayerController& player, const WrestlerBaseCard& wrestler) {
    // Addresses are compared, not ids, so a catalogue card or a copy with the same id fails, and a
    // null from GetCard matches nothing. Without this test a change could charge the player for
    // editing an object outside the collection.
    return player.GetCard(wrestler.id).get() == &wrestler;
}

}  // namespace

std::string CostPreview(int32_t thousands) {
    return "Cost: <color=#FF0000>$" + std::to_string(thousands) + "k</color>";
}

int32_t AlignSteps(const WrestlerBaseCard& wrestler, int32_t target) {
    // The distance counts the same in both directions, so turning back costs as much as turning. 0
    // means the target is already the current value, which the callers treat as nothing to change.
    return std::abs(static_cast<int32_t>(wrestler.currentCharacterAllignment) - target);
}

int32_t StatusSteps(const WrestlerBaseCard& wrestler, int32_t target) {
    return std::abs(static_cast<int32_t>(wrestler.currentCharacterStatus) - target);
}

AlignPreview PreviewAlign(const WrestlerBaseCard& wrestler, int32_t value, bool tutorial) {
    AlignPreview p;
    int32_t current = static_cast<int32_t>(wrestler.currentCharacterAllignment);
    // In the tutorial any other value only sends the slider back: price and label stay empty and
    // the button hidden. The current value still gets its label below.
    if (tutorial && value != current) {
        p.resetTo = current;
        return p;
    }
    int32_t steps = AlignSteps(wrestler, value);
    // Two steps at 5000 make 10000, shown as "$10k". The division loses nothing while the price
    // per step is a whole number of thousands.
    p.price = steps != 0 ? CostPreview(steps * card_changes::kAlignPricePerStep / 1000) : "";
    p.label = std::string(steps != 0 ? "<#FFFFFF>Change FAN STATUS to: </color> "
                                     : "<#FFFFFF>Current FAN STATUS is: </color> ") +
              AlignName(value);
    p.buttonShown = steps != 0 && !tutorial;
    return p;
}

StatusPreview PreviewStatus(const WrestlerBaseCard& wrestler, int32_t value, bool sliderLive) {
    StatusPreview p;
    // Outside the range only moveTo is set, one step nearer, with no price, label or button. With
    // a highest status of 3, a value of 5 gives 4, and previewing 4 gives 3, which is then priced
    // as usual.
    if (value > static_cast<int32_t>(wrestler.maxCharacterStatus)) {
        p.moveTo = value - 1;
    } else if (value < static_cast<int32_t>(wrestler.characterStatus)) {
        p.moveTo = value + 1;
    } else {
        int32_t steps = StatusSteps(wrestler, value);
        p.price = steps != 0 ? CostPreview(steps * card_changes::kStatusPricePerStep / 1000) : "";
        p.label = std::string(steps != 0 ? "Change STATUS to: " : "Current STATUS is: ") + StatusName(value);
        p.buttonShown = steps != 0;
    }
    // Printed, current and highest status are all equal, so the range holds a single status. This
    // is worked out for out-of-range values too, since a slider pushed past its only position is
    // when the notice matters.
    p.maxOutNotice = sliderLive && wrestler.currentCharacterStatus == wrestler.maxCharacterStatus &&
                     wrestler.maxCharacterStatus == wrestler.characterStatus;
    return p;
}

bool IsUpgrade(const WrestlerBaseCard& w) {
    const Stats& s = w.currentStats;
    // The bases must equal their ceilings exactly, so code that raises a base has to stop at the
    // ceiling. A wrestler set back to a lower status cannot be upgraded until it returns to its
    // highest one.
    return s.MicBase == s.MicMax && s.PopBase == s.PopMax && s.SkillBase == s.SkillMax &&
           w.currentCharacterStatus == w.maxCharacterStatus && static_cast<int32_t>(w.maxCharacterStatus) < kLegendary;
}

bool InStatusRange(const WrestlerBaseCard& w, int32_t status) {
    return status >= static_cast<int32_t>(w.characterStatus) && status <= static_cast<int32_t>(w.maxCharacterStatus);
}

std::string AlignQuestion(const WrestlerBaseCard& w, int32_t align) {
    return "<color><size=50>" + w.name + "</size></color>\n\n" + AlignName(align) + "<color>?</color>";
}

std::string AlignCost(const WrestlerBaseCard& w, int32_t align) {
    return CostPreview(AlignSteps(w, align) * card_changes::kAlignPricePerStep / 1000);
}

std::string StatusQuestion(const WrestlerBaseCard& w, int32_t status) {
    return "<size=50>" + w.name + "</size>\n\nto " + StatusName(status) + "?";
}

std::string StatusCost(const WrestlerBaseCard& w, int32_t status) {
    return CostPreview(StatusSteps(w, status) * card_changes::kStatusPricePerStep / 1000);
}

std::string PromoteQuestion(const WrestlerBaseCard& w) {
    // Names the status above the highest reached, so it makes sense only for a wrestler that
    // passes IsUpgrade; at Legendary there is no further upgrade to name.
    return "<size=50>" + w.name + "</size>\n\nto " + StatusName(static_cast<int32_t>(w.maxCharacterStatus) + 1) +
           "?";
}

std::string GimmickQuestion(const WrestlerBaseCard& gimmick, bool owned) {
    return std::string(owned ? "Are you sure you want to switch to " : "Are you sure you want to unlock the ") +
           gimmick.name;
}

std::string RefusalMessage(ChangeResult result) {
    switch (result) {
        case ChangeResult::NotEnoughCash:
            return card_changes::kNotEnoughCash;
        case ChangeResult::NotEnoughTokens:
            return card_changes::kNotEnoughTokens;
        case ChangeResult::NotEnoughGimmicks:
            return card_changes::kNotEnoughGimmicks;
        case ChangeResult::NeedsUpgrade:
            return card_changes::kGimmickNeedsUpgrade;
        case ChangeResult::Done:
        case ChangeResult::Nothing:
            break;
    }
    return "";
}

ChangeResult ChangeAlign(PlayerController& player, WrestlerBaseCard& w, int32_t align) {
    // The range is checked before the cast below, so no number outside the slider's alignments is
    // ever written to the card.
    if (!IsPlayersCard(player, w) || align < 0 || align > static_cast<int32_t>(Align::Pure_Evil))
        return ChangeResult::Nothing;
    int32_t steps = AlignSteps(w, align);
    if (steps == 0)
        return ChangeResult::Nothing;
    int32_t price = card_changes::kAlignPricePerStep * steps;
    // Cash equal to the price is enough: three steps cost 15000 and leave a player with 15000 at
    // 0.
    if (player.Cash() < price)
        return ChangeResult::NotEnoughCash;
    // The price and the change are stored together.
    const Transaction group = player.WriteGroup();
    w.currentCharacterAllignment = static_cast<Align>(align);
    player.SetCash(player.Cash() - price);
    player.SaveMyCards();
    return ChangeResult::Done;
}

ChangeResult ChangeStatus(PlayerController& player, WrestlerBaseCard& w, int32_t status) {
    if (!IsPlayersCard(player, w) || !InStatusRange(w, status))
        return ChangeResult::Nothing;
    int32_t steps = StatusSteps(w, status);
    if (steps == 0)
        return ChangeResult::Nothing;
    int32_t price = card_changes::kStatusPricePerStep * steps;
    if (player.Cash() < price)
        return ChangeResult::NotEnoughCash;
    // The price and the change are stored together.
    const Transaction group = player.WriteGroup();
    w.currentCharacterStatus = static_cast<Status>(status);
    player.SetCash(player.Cash() - price);
    player.SaveMyCards();
    return ChangeResult::Done;
}

ChangeResult Promote(PlayerController& player, WrestlerBaseCard& w) {
    if (!IsPlayersCard(player, w) || !IsUpgrade(w))
        return ChangeResult::Nothing;
    if (player.Tokens() <= 0)
        return ChangeResult::NotEnoughTokens;
    // The token and the upgrade are stored together.
    const Transaction group = player.WriteGroup();
    // IsUpgrade required current and highest status to be equal, and raising both keeps them so.
    // The printed status stays where it is, which widens the range InStatusRange accepts and lets
    // CheckGimmick see that an upgrade has happened.
    w.currentCharacterStatus = static_cast<Status>(static_cast<int32_t>(w.currentCharacterStatus) + 1);
    w.maxCharacterStatus = static_cast<Status>(static_cast<int32_t>(w.maxCharacterStatus) + 1);
    // Only the ceilings rise, not the bases. A mic of 80 out of 80 becomes 80 out of 85, so
    // IsUpgrade fails at once and a repeated confirm cannot spend a second token.
    w.currentStats.MicMax += 5;
    w.currentStats.PopMax += 5;
    w.currentStats.SkillMax += 5;
    w.currentStats.Push += 5;
    for (AchievementType a : {AchievementType::RagsToRiches, AchievementType::PuroDojo, AchievementType::PowerPlant,
                              AchievementType::PerformanceCentre})
        AchievementProgress(player).CheckBasedAchievement(a);
    player.SetTokens(player.Tokens() - 1);
    player.SaveMyCards();
    return ChangeResult::Done;
}

ChangeResult CheckGimmick(const PlayerController& player, const WrestlerBaseCard& inUse,
                          const WrestlerBaseCard& gimmick) {
    // Highest equal to printed status means the wrestler was never upgraded. A gimmick the player
    // already owns skips the condition, so switching back is not blocked.
    if (!player.IsOwned(gimmick.id) && inUse.maxCharacterStatus == inUse.characterStatus)
        return ChangeResult::NeedsUpgrade;
    return ChangeResult::Done;
}

std::shared_ptr<WrestlerBaseCard> GimmickOffer(const PlayerController& player,
                                               const std::shared_ptr<WrestlerBaseCard>& gimmick) {
    if (!gimmick)
        return nullptr;
    if (auto own = player.GetWrestlerCard(gimmick->id))
        return own;
    return gimmick;
}

ChangeResult BuyGimmick(PlayerController& player, const WrestlerBaseCard& inUse,
                        const std::shared_ptr<WrestlerBaseCard>& gimmick, std::shared_ptr<WrestlerBaseCard>* unlocked) {
    // A gimmick is another card of the same character, so a different characterNumber is turned
    // away, as is the card already shown.
    if (!gimmick || gimmick->id == inUse.id || gimmick->characterNumber != inUse.characterNumber ||
        !IsPlayersCard(player, inUse))
        return ChangeResult::Nothing;
    // The map holds the gimmick in use for each character. Finding this one there means the switch
    // was already made, so a second confirm does not pay again.
    auto inMap = player.MyGimmicks.find(gimmick->characterNumber);
    if (inMap != player.MyGimmicks.end() && inMap->second == gimmick->id)
        return ChangeResult::Nothing;
    // Ownership is looked up here rather than taken from the dialog, and it decides the currency:
    // cash for an owned card, a gimmick token for a new one.
    std::shared_ptr<WrestlerBaseCard> card = player.GetWrestlerCard(gimmick->id);
    // The price (cash or a gimmick token), the card and the gimmick in use are stored together.
    const Transaction group = player.WriteGroup();
    if (card) {
        if (player.Cash() < card_changes::kGimmickSwitchPrice)
            return ChangeResult::NotEnoughCash;
        player.SetCash(player.Cash() - card_changes::kGimmickSwitchPrice);
    } else {
        // Both refusals in this branch come before its first write, so leaving here with the group
        // open has nothing to undo.
        if (CheckGimmick(player, inUse, *gimmick) != ChangeResult::Done)
            return ChangeResult::NeedsUpgrade;
        if (player.Gimmicks() <= 0)
            return ChangeResult::NotEnoughGimmicks;
        card = gimmick;
        player.AddCard(card);
        player.SaveMyCards();
        AchievementProgress(player).CheckProgressAchievement(AchievementType::ShakeUp1);
        AchievementProgress(player).CheckProgressAchievement(AchievementType::ShakeUp2);
        player.SaveMyAchievements();
        player.SetGimmicks(player.Gimmicks() - 1);
        if (unlocked)
            *unlocked = card;
    }
    // Both branches meet here with card set, either to the player's own object or to the one just
    // unlocked. Titles and map follow that card.
    player.MyGimmicks[card->characterNumber] = card->id;
    player.SwitchChampions(card->characterNumber);
    player.SaveMyGimmicks();
    return ChangeResult::Done;
}

}  // namespace model
