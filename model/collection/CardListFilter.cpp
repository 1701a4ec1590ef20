/*
 * Narrows a list of candidate cards to those the chosen filters let through and builds the counter
 * text that goes with them. The resets and the Switch handlers only change the filter state; the
 * handlers filter nothing themselves but answer with the Run that says whether ApplyFilter or
 * ApplyMultiFilter is due. The single path tests each card against currentFilter and then by
 * gender, while the multi path starts from the favourites flags and sends the list through
 * GetMultiFilter for category, style and status. Both paths end in KeepActive and Finish, which
 * corrects the catalogue's count by the owned wrestlers whose alignment or status has moved.
 * Without a player there are no champions, favourites or corrections.
 */
#include "model/collection/CardListFilter.h"

#include <algorithm>

#include "model/cards/BaseCard.h"
#include "model/core/EnumNames.h"
#include "model/catalogue/DataLoader.h"
#include "model/player/PlayerController.h"
#include "model/store/KeyValueStore.h"

namespace model {

namespace {

using Align = WrestlerBaseCard::Align;
using Status = WrestlerBaseCard::Status;

// One table serves ToName and FromName, so both directions share the same spelling; a new
// ActiveFilter member needs a row here.
constexpr std::pair<const char*, ActiveFilter> kActiveNames[] = {
    {"ALL", ActiveFilter::ALL},
    {"ACTIVE", ActiveFilter::ACTIVE},
    {"INACTIVE", ActiveFilter::INACTIVE},
};

// Null for any card that is not a wrestler, so callers must test the result. The type tag is
// checked first, which spares the other kinds the dynamic_cast.
const WrestlerBaseCard* AsWrestler(const BaseCard& card) {
    if (card.cardType != CardType::WRESTLER)
        return nullptr;
    return dynamic_cast<const WrestlerBaseCard*>(&card);
}

// gender is true for a man. A filter other than the two gender ones lets both through, which is
// why callers can pass ALL or even an unrelated filter here.
bool PassesGender(const WrestlerBaseCard& w, CardFilter gender) {
    if (gender == CardFilter::WRESTLERS_MEN)
        return w.gender;
    if (gender == CardFilter::WRESTLERS_LADIES)
        return !w.gender;
    return true;
}

bool InList(const std::vector<int32_t>& list, int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

bool IsChampion(const PlayerController* player, int32_t id) {
    if (!player)
        return false;
    // The list holds the addresses of the six title slots, so no slot is copied. An empty slot is
    // skipped, and the match is by id rather than by object, so another object with the champion's
    // id counts too.
    for (const auto* slot : {&player->tagChampions[0], &player->tagChampions[1], &player->titleChampion,
                             &player->worldChampion, &player->cruiserChampion, &player->ladiesChampion}) {
        if (*slot && (*slot)->id == id)
            return true;
    }
    return false;
}

// The wrestler test of a filter; false for the filters that are no wrestler test.
bool PassesWrestlerTest(const WrestlerBaseCard& w, CardFilter filter, const PlayerController* player) {
    switch (filter) {
        case CardFilter::WRESTLERS:
        case CardFilter::WRESTLERS_ALL:
            return true;
        case CardFilter::WRESTLERS_GOOD:
            return IsGoodAlign(w.currentCharacterAllignment);
        case CardFilter::WRESTLERS_TWEENER:
            return w.currentCharacterAllignment == Align::Tweener;
        case CardFilter::WRESTLERS_BAD:
            return IsBadAlign(w.currentCharacterAllignment);
        case CardFilter::WRESTLERS_LADIES:
            return !w.gender;
        case CardFilter::WRESTLERS_MEN:
            return w.gender;
        case CardFilter::WRESTLERS_CRUISERWEIGHT:
            // The limit is inclusive: a man of 205 passes and one of 206 does not. Women never
            // pass, whatever their weight.
            return w.gender && w.characterWeight <= 205;
        case CardFilter::WRESTLERS_CHAMP:
            return IsChampion(player, w.id);
        case CardFilter::WRESTLERS_HARDCORE:
            return w.hardcore;
        default:
            break;
    }
    // What is left is either a status or a style filter. status is unset until StatusOf answers
    // true, so it may be read only inside that branch.
    Status status;
    if (StatusOf(filter, status))
        return w.currentCharacterStatus == status;
    const char* style = StyleOfFilter(filter);
    // An empty style means the filter names none. Without this test such a filter would match
    // wrestlers whose own wrestlerType is empty instead of falling through to false.
    if (*style != '\0')
        return w.wrestlerType == style;
    return false;
}

// Walks the owned cards and counts the wrestlers that pass both the gender filter and the given
// test; empty entries and other card kinds are skipped. The test is a plain function pointer, so
// all the tests below share one signature, and the alignment ones ignore arg.
int32_t CountOwned(const PlayerController* player, CardFilter gender,
                   bool (*test)(const WrestlerBaseCard&, int32_t), int32_t arg) {
    if (!player)
        return 0;
    int32_t count = 0;
    for (const auto& card : player->OwnedCards()) {
        const WrestlerBaseCard* w = card ? AsWrestler(*card) : nullptr;
        if (w && PassesGender(*w, gender) && test(*w, arg))
            ++count;
    }
    return count;
}

int32_t A(Align a) {
    return static_cast<int32_t>(a);
}

// The alignment tests compare the printed value (characterAllignment) with the present one
// (currentCharacterAllignment) by number: below 3 is good, 3 is tweener, above 3 is bad. A card
// printed as 4 and now at 2 satisfies PromotedGood and DemotedBad, so good gains one, bad loses
// one and tweener is unchanged. A move inside a group, such as 1 to 2, satisfies none of them.
// Renumbering Align would break these tests.
bool PromotedGood(const WrestlerBaseCard& w, int32_t) {
    return A(w.characterAllignment) >= 3 && A(w.currentCharacterAllignment) < 3;
}
bool DemotedGood(const WrestlerBaseCard& w, int32_t) {
    return A(w.characterAllignment) <= 2 && A(w.currentCharacterAllignment) > 2;
}
bool PromotedTweener(const WrestlerBaseCard& w, int32_t) {
    return A(w.characterAllignment) != 3 && A(w.currentCharacterAllignment) == 3;
}
bool DemotedTweener(const WrestlerBaseCard& w, int32_t) {
    return A(w.characterAllignment) == 3 && A(w.currentCharacterAllignment) != 3;
}
bool PromotedBad(const WrestlerBaseCard& w, int32_t) {
    return A(w.characterAllignment) <= 3 && A(w.currentCharacterAllignment) > 3;
}
bool DemotedBad(const WrestlerBaseCard& w, int32_t) {
    return A(w.characterAllignment) >= 4 && A(w.currentCharacterAllignment) < 4;
}
// Here the group is a single status, passed as its number in s. A wrestler printed as Midcard who
// is now Upper_Midcard counts as promoted for Upper_Midcard and as demoted for Midcard; "promoted"
// means only that the card entered the status, even from a higher one.
bool PromotedStatus(const WrestlerBaseCard& w, int32_t s) {
    return static_cast<int32_t>(w.characterStatus) != s &&
           static_cast<int32_t>(w.currentCharacterStatus) == s;
}
bool DemotedStatus(const WrestlerBaseCard& w, int32_t s) {
    return static_cast<int32_t>(w.characterStatus) == s &&
           static_cast<int32_t>(w.currentCharacterStatus) != s;
}

bool IsAlignGroup(CardFilter f) {
    return f == CardFilter::WRESTLERS_GOOD || f == CardFilter::WRESTLERS_TWEENER ||
           f == CardFilter::WRESTLERS_BAD;
}

// Net change of the group: with 3 owned wrestlers moved in and 1 moved out the result is 2. It is
// negative when more have left than joined.
int32_t AlignCorrection(CardFilter group, CardFilter gender, const PlayerController* player) {
    return GetPromotedAlignCount(group, gender, player) - GetDemotedAlignCount(group, gender, player);
}

int32_t StatusCorrection(Status status, CardFilter gender, const PlayerController* player) {
    return GetPromoteStatusCount(status, gender, player) - GetDemoteStatusCount(status, gender, player);
}

// Takes the list by value so that callers can move theirs in. Each entry is dereferenced, so null
// cards must have been dropped before. now is built once per run, so all cards are judged against
// the same state of the game.
CardList KeepActive(CardList list, ActiveFilter active, const CardUse& now) {
    if (active == ActiveFilter::ALL)
        return list;
    std::erase_if(list, [active, &now](const std::shared_ptr<BaseCard>& c) { return !PassesActive(*c, active, now); });
    return list;
}

}  // namespace

const char* ToName(ActiveFilter filter) {
    return NameIn(kActiveNames, filter);
}

bool FromName(std::string_view name, ActiveFilter& out) {
    auto value = ValueIn(kActiveNames, name);
    if (!value)
        return false;
    out = *value;
    return true;
}

// out is written only when the answer is true; callers leave their variable uninitialised and rely
// on that.
bool StatusOf(CardFilter filter, Status& out) {
    switch (filter) {
        case CardFilter::WRESTLERS_MAIN_EVENT:
            out = Status::Main_Eventer;
            return true;
        case CardFilter::WRESTLERS_MIDCARDER:
            out = Status::Midcard;
            return true;
        case CardFilter::WRESTLERS_UPPER_MIDCARD:
            out = Status::Upper_Midcard;
            return true;
        case CardFilter::WRESTLERS_OPENER:
            out = Status::Opener;
            return true;
        case CardFilter::WRESTLERS_JOBBER:
            out = Status::Jobber;
            return true;
        case CardFilter::WRESTLERS_LEGENDARY:
            out = Status::Legendary;
            return true;
        default:
            return false;
    }
}

// Lists the filters that are not wrestler tests and treats the remaining enum values as steps. A
// new member that is no wrestler test must be added to the false group; otherwise the multi path
// would run it as a step, no card would pass, and the list would come out empty.
bool IsMultiStep(CardFilter filter) {
    switch (filter) {
        case CardFilter::WRESTLERS:
        case CardFilter::WRESTLERS_ALL:
            return true;
        case CardFilter::ALL:
        case CardFilter::EVENTS:
        case CardFilter::TAG_TEAMS:
        case CardFilter::MIC_SPOTS:
        case CardFilter::SKITS:
        case CardFilter::MATCHES:
        case CardFilter::VENUES:
        case CardFilter::SPONSORS:
        case CardFilter::MERCH:
        case CardFilter::WRESTLERS_FAVORITES_1:
        case CardFilter::WRESTLERS_FAVORITES_2:
        case CardFilter::WRESTLERS_SOFTCORE:
            return false;
        default:
            break;
    }
    // Rejects numbers cast to CardFilter from outside the enum, which the default case also
    // catches.
    auto v = static_cast<int32_t>(filter);
    return v >= 0 && v < kCardFilterCount;
}

bool PassesFilter(const BaseCard& card, CardFilter filter, const PlayerController* player) {
    switch (filter) {
        case CardFilter::ALL:
            return true;
        case CardFilter::EVENTS:
            return card.cardType == CardType::EVENT;
        case CardFilter::TAG_TEAMS:
            return card.cardType == CardType::TAG_TEAM;
        case CardFilter::MIC_SPOTS:
            return card.cardType == CardType::MIC_SPOT;
        case CardFilter::SKITS:
            return card.cardType == CardType::SKIT;
        case CardFilter::MATCHES:
            return card.cardType == CardType::MATCH;
        case CardFilter::VENUES:
            return card.cardType == CardType::VENUE;
        case CardFilter::SPONSORS:
            return card.cardType == CardType::SPONSOR;
        case CardFilter::MERCH:
            return card.cardType == CardType::MERCH;
        case CardFilter::WRESTLERS_FAVORITES_1:
            return player && InList(player->FavoriteCards, card.id);
        case CardFilter::WRESTLERS_FAVORITES_2:
            return player && InList(player->Favorite2Cards, card.id);
        case CardFilter::WRESTLERS_SOFTCORE:
            return false;
        default:
            break;
    }
    // Only the wrestler tests get this far. The check also stops values outside the enum before
    // they reach PassesWrestlerTest.
    if (!IsMultiStep(filter))
        return false;
    const WrestlerBaseCard* w = AsWrestler(card);
    return w && PassesWrestlerTest(*w, filter, player);
}

bool PassesActive(const BaseCard& card, ActiveFilter active, const CardUse& now) {
    switch (active) {
        case ActiveFilter::ACTIVE:
            return card.IsActiveNow(now);
        case ActiveFilter::INACTIVE:
            return !card.IsActiveNow(now);
        case ActiveFilter::ALL:
            break;
    }
    // Reached for ALL and for a value outside the enum, so an unknown setting hides nothing.
    return true;
}

// Picks the test that matches the group; a filter that is no alignment group counts 0. The last
// argument is a dummy, since these tests do not read it.
int32_t GetPromotedAlignCount(CardFilter group, CardFilter gender, const PlayerController* player) {
    switch (group) {
        case CardFilter::WRESTLERS_GOOD:
            return CountOwned(player, gender, PromotedGood, 0);
        case CardFilter::WRESTLERS_TWEENER:
            return CountOwned(player, gender, PromotedTweener, 0);
        case CardFilter::WRESTLERS_BAD:
            return CountOwned(player, gender, PromotedBad, 0);
        default:
            return 0;
    }
}

int32_t GetDemotedAlignCount(CardFilter group, CardFilter gender, const PlayerController* player) {
    switch (group) {
        case CardFilter::WRESTLERS_GOOD:
            return CountOwned(player, gender, DemotedGood, 0);
        case CardFilter::WRESTLERS_TWEENER:
            return CountOwned(player, gender, DemotedTweener, 0);
        case CardFilter::WRESTLERS_BAD:
            return CountOwned(player, gender, DemotedBad, 0);
        default:
            return 0;
    }
}

int32_t GetPromoteStatusCount(Status status, CardFilter gender, const PlayerController* player) {
    return CountOwned(player, gender, PromotedStatus, static_cast<int32_t>(status));
}

int32_t GetDemoteStatusCount(Status status, CardFilter gender, const PlayerController* player) {
    return CountOwned(player, gender, DemotedStatus, static_cast<int32_t>(status));
}

// Order matters, because ResetSelectorFilter applies the first entry straight away. hideTypes
// affects only the FLAVOR list, where it removes single entries but never ALL; an unlisted type
// gives an empty list.
std::vector<CardFilter> SelectorFilters(CardType type, const std::vector<CardType>& hideTypes) {
    auto hidden = [&hideTypes](CardType t) {
        return std::find(hideTypes.begin(), hideTypes.end(), t) != hideTypes.end();
    };
    switch (type) {
        case CardType::WRESTLER:
            return {CardFilter::WRESTLERS, CardFilter::WRESTLERS_MEN, CardFilter::WRESTLERS_LADIES};
        case CardType::VENUE:
            return {CardFilter::VENUES};
        case CardType::MATCH:
            return {CardFilter::MATCHES};
        case CardType::FLAVOR: {
            std::vector<CardFilter> out{CardFilter::ALL};
            if (!hidden(CardType::EVENT))
                out.push_back(CardFilter::EVENTS);
            if (!hidden(CardType::TAG_TEAM))
                out.push_back(CardFilter::TAG_TEAMS);
            if (!hidden(CardType::SPONSOR))
                out.push_back(CardFilter::SPONSORS);
            if (!hidden(CardType::MERCH))
                out.push_back(CardFilter::MERCH);
            return out;
        }
        case CardType::MIC_SPOT:
            return {CardFilter::MIC_SPOTS};
        case CardType::SKIT:
            return {CardFilter::SKITS};
        case CardType::SPONSOR:
            return {CardFilter::SPONSORS};
        case CardType::MERCH:
            return {CardFilter::MERCH};
        case CardType::ALL:
            return {CardFilter::ALL};
        default:
            return {};
    }
}

int32_t FilterBoxIndex(CardFilter filter) {
    switch (filter) {
        case CardFilter::ALL:
            return 0;
        case CardFilter::WRESTLERS:
            return 1;
        case CardFilter::WRESTLERS_MEN:
            return 2;
        case CardFilter::WRESTLERS_LADIES:
            return 3;
        default:
            break;
    }
    // Entries 0 to 3 are taken by the cases above, so the remaining kinds follow their enum value
    // shifted by 2. This relies on EVENTS to MERCH being consecutive in CardFilter and in the same
    // order as the list's entries.
    auto v = static_cast<int32_t>(filter);
    if (v >= static_cast<int32_t>(CardFilter::EVENTS) && v <= static_cast<int32_t>(CardFilter::MERCH))
        return v + 2;
    return -1;
}

std::string FilterLabel(CardFilter filter) {
    std::string s = ToName(filter);
    std::replace(s.begin(), s.end(), '_', ' ');
    return s;
}

// Reverses FilterLabel, so a label read back from a list can be looked up with FromName. The round
// trip holds because member names contain no blanks.
std::string LabelToMember(std::string_view label) {
    std::string s(label);
    std::replace(s.begin(), s.end(), ' ', '_');
    return s;
}

// Filters a copy and leaves queueCards alone. The entries must not be null, since they are
// dereferenced unchecked; ApplyMultiFilter drops null cards before the first step.
CardList CardListFilter::GetMultiFilter(CardFilter category, const CardList& queueCards,
                                        const PlayerController* player, CardFilter gender,
                                        int32_t& statusCount, int32_t& alignCount) {
    // A filter such as ALL is no step: the list comes back unchanged and both counters keep what
    // an earlier step set.
    if (!IsMultiStep(category))
        return queueCards;
    CardList out;
    out.reserve(queueCards.size());
    for (const auto& card : queueCards) {
        const WrestlerBaseCard* w = AsWrestler(*card);
        if (w && PassesWrestlerTest(*w, category, player))
            out.push_back(card);
    }
    Status status;
    // The counters are assigned, not added to, and only the one that belongs to this filter is
    // touched. A style or gender step therefore leaves the corrections of the other steps in
    // place.
    if (IsAlignGroup(category))
        alignCount = AlignCorrection(category, gender, player);
    else if (StatusOf(category, status))
        statusCount = StatusCorrection(status, gender, player);
    return out;
}

CardListFilter::Result CardListFilter::ApplyFilter(const CardList& queue, const DataLoader& catalogue,
                                                   const PlayerController* player) const {
    CardList list;
    list.reserve(queue.size());
    for (const auto& card : queue) {
        if (card && PassesFilter(*card, currentFilter, player))
            list.push_back(card);
    }
    int32_t alignCount = 0, statusCount = 0;
    Status status;
    // A filter is an alignment group, a status or neither, so at most one of the two corrections
    // differs from 0 on this path.
    if (IsAlignGroup(currentFilter))
        alignCount = AlignCorrection(currentFilter, genderFilter, player);
    else if (StatusOf(currentFilter, status))
        statusCount = StatusCorrection(status, genderFilter, player);
    // Needed on top of currentFilter because SwitchWrestlers changes that filter but keeps the
    // gender: after WRESTLERS_MEN, choosing GOOD leaves the good men. Cards that are not wrestlers
    // are dropped as well. Any other genderFilter value skips the pass.
    if (genderFilter == CardFilter::WRESTLERS_LADIES || genderFilter == CardFilter::WRESTLERS_MEN) {
        bool men = genderFilter == CardFilter::WRESTLERS_MEN;
        std::erase_if(list, [men](const std::shared_ptr<BaseCard>& c) {
            const WrestlerBaseCard* w = AsWrestler(*c);
            return !w || w->gender != men;
        });
    }
    // The active test comes last and shrinks only the shown number; the total is counted without
    // regard to it.
    return Finish(KeepActive(std::move(list), currentActive, player ? player->UseNow() : CardUse{}), currentFilter, genderFilter, player, statusCount,
                  alignCount, catalogue);
}

CardListFilter::Result CardListFilter::ApplyMultiFilter(const CardList& queue, const DataLoader& catalogue,
                                                        const PlayerController* player) const {
    CardList list;
    list.reserve(queue.size());
    for (const auto& card : queue) {
        if (!card)
            continue;
        // With both flags set a card must be in both favourites lists, not just one. Without a
        // player either flag empties the list.
        if (favorite && !(player && InList(player->FavoriteCards, card->id)))
            continue;
        if (favorite2 && !(player && InList(player->Favorite2Cards, card->id)))
            continue;
        list.push_back(card);
    }
    int32_t statusCount = 0, alignCount = 0;
    // Each step narrows the output of the one before. The tests are independent of each other, so
    // their order does not change which cards remain; it matters only for the corrections, where a
    // later step of the same kind overwrites an earlier one.
    for (CardFilter step : {currentCategory, currentStyle, currentStatus})
        list = GetMultiFilter(step, list, player, genderFilter, statusCount, alignCount);
    return Finish(KeepActive(std::move(list), currentActive, player ? player->UseNow() : CardUse{}), currentFilter, CardFilter::ALL, player, statusCount,
                  alignCount, catalogue);
}

// Builds the counter and hands the list over. With 7 cards left, a catalogue count of 40,
// alignCount 2 and statusCount 0 the label reads "Collection: 7/42". The size is read before the
// list is moved into the result, as the moved-from list can no longer be relied on.
CardListFilter::Result CardListFilter::Finish(CardList list, CardFilter countFilter, CardFilter countGender,
                                              const PlayerController* player, int32_t statusCount, int32_t alignCount,
                                              const DataLoader& catalogue) const {
    Result r;
    r.shown = static_cast<int32_t>(list.size());
    r.total = catalogue.CardTypeCount(countFilter, countGender, player ? &player->FavoriteCards : nullptr,
                                      player ? &player->Favorite2Cards : nullptr) +
              alignCount + statusCount;
    r.label = "Collection: " + std::to_string(r.shown) + "/" + std::to_string(r.total);
    r.cards = std::move(list);
    return r;
}

void CardListFilter::ResetFavoriteOption(KeyValueStore& store) {
    // A missing key reads as 1, so the first favourites flag is on until another option is stored.
    switch (store.GetInt(kFavoriteSortOption, 1)) {
        case 0:
            favorite = favorite2 = false;
            break;
        case 1:
            favorite = true;
            favorite2 = false;
            break;
        case 2:
            favorite = false;
            favorite2 = true;
            break;
        case 3:
            favorite = favorite2 = true;
            break;
        default:
            break;
    }
}

void CardListFilter::ResetFilter(KeyValueStore& store) {
    ResetFavoriteOption(store);
    currentActive = ActiveFilter::ALL;
    currentCategory = currentStatus = currentStyle = currentFilter = genderFilter = CardFilter::ALL;
    activeShown = false;
}

// Sets the state but runs nothing; the caller starts the path that PathFor names. For a wrestler
// selector currentFilter becomes WRESTLERS, which the multi path uses only for the total, while
// its three steps start at ALL and so keep the whole list.
std::vector<CardFilter> CardListFilter::ResetSelectorFilter(CardType type,
                                                            const std::vector<CardType>& hideTypes,
                                                            KeyValueStore& store) {
    std::vector<CardFilter> queue = SelectorFilters(type, hideTypes);
    ResetFavoriteOption(store);
    activeShown = type != CardType::ALL;
    currentActive = activeShown ? ActiveFilter::ACTIVE : ActiveFilter::ALL;
    currentCategory = currentStatus = currentStyle = genderFilter = CardFilter::ALL;
    // The list is empty for types without filters, and front() on an empty vector is undefined,
    // hence the fallback to ALL.
    currentFilter = queue.empty() ? CardFilter::ALL : queue.front();
    return queue;
}

CardListFilter::Run CardListFilter::SwitchActive(const std::string& label) {
    ActiveFilter next = currentActive;
    // An unknown label and the entry already in force both answer None, so the caller is not asked
    // for a run that would change nothing.
    if (!FromName(LabelToMember(label), next) || next == currentActive)
        return Run::None;
    currentActive = next;
    return Run::Single;
}

CardListFilter::Run CardListFilter::SwitchFilter(const std::string& label) {
    CardFilter next;
    // next is uninitialised until FromName succeeds; the short-circuit keeps the comparison from
    // reading it after a failed lookup. The handlers below rely on the same order.
    if (!FromName(LabelToMember(label), next) || next == currentFilter)
        return Run::None;
    // genderFilter takes the same value even when it is no gender. That clears an earlier choice
    // of men or ladies, because values other than those two restrict nothing.
    currentFilter = genderFilter = next;
    return Run::Single;
}

CardListFilter::Run CardListFilter::SwitchWrestlers(const std::string& label) {
    CardFilter next;
    // The list's labels leave out the common prefix: "UPPER MIDCARD" becomes
    // WRESTLERS_UPPER_MIDCARD before the lookup. genderFilter is left as SwitchFilter set it.
    if (!FromName("WRESTLERS_" + LabelToMember(label), next) || next == currentFilter)
        return Run::None;
    currentFilter = next;
    return Run::Single;
}

CardListFilter::Run CardListFilter::SwitchCategoryWrestlers(const std::string& label) {
    std::string member = LabelToMember(label);
    CardFilter next;
    // This entry is handled before the prefixed lookup because it selects an activity rather than
    // a wrestler group: the category widens to all wrestlers and the active test does the
    // narrowing.
    if (member == "INACTIVE") {
        next = CardFilter::WRESTLERS;
        currentActive = ActiveFilter::INACTIVE;
    } else {
        // An unknown label leaves before currentActive is touched.
        if (!FromName("WRESTLERS_" + member, next))
            return Run::None;
        currentActive = ActiveFilter::ACTIVE;
    }
    if (next == currentCategory)
        return Run::None;
    currentCategory = next;
    return Run::Multi;
}

CardListFilter::Run CardListFilter::SwitchStatusWrestlers(const std::string& label) {
    CardFilter next;
    if (!FromName("WRESTLERS_" + LabelToMember(label), next) || next == currentStatus)
        return Run::None;
    currentStatus = next;
    return Run::Multi;
}

CardListFilter::Run CardListFilter::SwitchStyleWrestlers(const std::string& label) {
    CardFilter next;
    if (!FromName("WRESTLERS_" + LabelToMember(label), next) || next == currentStyle)
        return Run::None;
    currentStyle = next;
    return Run::Multi;
}

CardListFilter::Run CardListFilter::SwitchFavorite(KeyValueStore& store) {
    if (!store.GetBool(player_keys::kIsTutorialComplete, false))
        return Run::None;
    // The new value lives only in this object. Nothing is written to the store, so the next reset
    // takes the flags from the stored option again.
    favorite = !favorite;
    return Run::Multi;
}

CardListFilter::Run CardListFilter::SwitchFavorite2(KeyValueStore& store) {
    if (!store.GetBool(player_keys::kIsTutorialComplete, false))
        return Run::None;
    favorite2 = !favorite2;
    return Run::Multi;
}

}  // namespace model
