/*
 * Runs the card shop: a shelf of offers that is rolled from a library of sellable cards, kept in
 * the key-value store and replaced when a half-day timer runs out or a token is spent. Start must
 * come first, because it restores the shelf and builds the library the rolls draw from;
 * UpdateTimer then decides whether the shelf still stands. SelectNewCards fills the slots one
 * after another and writes them back, and BuyCard marks slots as sold. Slots without a real card
 * hold a placeholder with id 0, which can be shown but not bought.
 */
#include "model/shop/Shop.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "model/cards/CardKinds.h"
#include "model/catalogue/DataLoader.h"
#include "model/core/Random.h"
#include "model/player/PlayerController.h"
#include "model/progress/AchievementProgress.h"
#include "model/store/KeyValueStore.h"
#include "model/store/Transaction.h"

namespace model {

namespace {

std::string SlotKey(const char* prefix, int slot) {
    return prefix + std::to_string(slot);
}

// ALL here means every card that is not a wrestler, not every card; the shop's two lower slots are
// rolled with it. Kinds other than WRESTLER and ALL let everything through.
bool OfKind(const BaseCard& card, CardType kind) {
    bool wrestler = card.cardType == CardType::WRESTLER;
    if (kind == CardType::WRESTLER)
        return wrestler;
    if (kind == CardType::ALL)
        return !wrestler;
    return true;
}

// A card priced at 0 in both currencies is not for sale, so it never enters the library as a free
// offer.
bool Sellable(const BaseCard& card, const PlayerController& player) {
    return !card.isExclusive && (card.cashCost != 0 || card.tokenCost != 0) && !player.IsOwned(card.id);
}

}  // namespace

std::shared_ptr<BaseCard> Placeholder(const std::string& rarity) {
    auto card = std::make_shared<BaseCard>();
    card->id = 0;
    card->name = shop::kPlaceholderName;
    card->cashCost = 0;
    card->tokenCost = 0;
    // The rarity is carried in the card type, from which PlaceholderRarity reads it back. Any
    // other rarity, the empty one included, becomes WRESTLER and reads back as "".
    card->cardType = rarity == "Common"     ? CardType::SHOP_COMMON
                     : rarity == "Uncommon" ? CardType::SHOP_UNCOMMON
                     : rarity == "Rare"     ? CardType::SHOP_RARE
                                            : CardType::WRESTLER;
    return card;
}

bool IsPlaceholder(const BaseCard& card) {
    return card.name == shop::kPlaceholderName;
}

std::string PlaceholderRarity(const BaseCard& card) {
    switch (card.cardType) {
        case CardType::SHOP_COMMON:
            return "Common";
        case CardType::SHOP_UNCOMMON:
            return "Uncommon";
        case CardType::SHOP_RARE:
            return "Rare";
        default:
            return "";
    }
}

int64_t NextRefresh(int64_t serverTime) {
    int64_t half = shop::kHalfDay;
    // Integer division rounds towards zero, so negative times need their own branch to round down.
    // At two and a half half-days the floor is two and the result three; at exactly two the result
    // is also three, so it always lies after serverTime. A time of -1 gives 0.
    int64_t floor = serverTime >= 0 ? serverTime / half * half : -((-serverTime + half - 1) / half) * half;
    return floor + half;
}

std::string ToStringTime(int64_t seconds) {
    if (seconds < 0)
        seconds = 0;
    // Hours wrap at 24, so 3661 seconds read "01:01:01" but 86400 read "00:00:00".
    int64_t h = seconds / 3600 % 24, m = seconds / 60 % 60, s = seconds % 60;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(h), static_cast<int>(m), static_cast<int>(s));
    return buf;
}

std::string CashCostText(const BaseCard& card) {
    return "$ " + std::to_string(card.cashCost);
}

std::string InfoText(int slot) {
    // The split matches the order in which SelectNewCards rolls: wrestlers in slots 0 and 1, other
    // cards from slot 2 on.
    return slot >= 2 ? shop::kOtherInfo : shop::kWrestlerInfo;
}

std::vector<StoreCard> GenerateStoreLibrary(const DataLoader& catalogue, const PlayerController& player) {
    std::vector<StoreCard> library;
    bool released = player.IsOwned(shop::kReleaseCard);
    for (const auto& [id, w] : catalogue.wrestlers) {
        if (!Sellable(*w, player))
            continue;
        // These four wrestlers stay out of the library until the player owns the release card. The
        // library is built in Start and reused by later rolls, so owning that card shows its
        // effect once Start runs again.
        if (!released && (id == 13 || id == 24 || id == 33 || id == 140))
            continue;
        library.push_back({w->rarity, w});
    }
    // Cards other than wrestlers enter as Common whatever they are, so a roll for the ALL kind
    // counts no Uncommon or Rare cards.
    auto addCommon = [&](const auto& dictionary) {
        for (const auto& [id, card] : dictionary) {
            if (Sellable(*card, player))
                library.push_back({"Common", card});
        }
    };
    addCommon(catalogue.matches);
    addCommon(catalogue.micSpots);
    addCommon(catalogue.skits);
    addCommon(catalogue.flavors);
    return library;
}

int PremiumStatusIndex(const BaseCard& card) {
    const auto* w = dynamic_cast<const WrestlerBaseCard*>(&card);
    if (!w)
        return -1;
    switch (w->characterStatus) {
        case WrestlerBaseCard::Status::Upper_Midcard:
            return 0;
        case WrestlerBaseCard::Status::Main_Eventer:
            return 1;
        case WrestlerBaseCard::Status::Legendary:
            return 2;
        default:
            return -1;
    }
}

std::string PremiumOwnedText(const BaseCard& card, const DataLoader& catalogue, const PlayerController& player) {
    const auto* shown = dynamic_cast<const WrestlerBaseCard*>(&card);
    // The printed status is compared, not the current one, so an upgraded wrestler still counts in
    // the tier it was sold in. A card that is no wrestler is counted as Jobber.
    WrestlerBaseCard::Status status = shown ? shown->characterStatus : WrestlerBaseCard::Status::Jobber;
    auto counts = [status](const WrestlerBaseCard& w) {
        return !w.isExclusive && w.IsShopActive() && w.characterStatus == status;
    };
    int owned = 0, total = 0;
    for (const auto& c : player.OwnedCards()) {
        const auto* w = c && c->cardType == CardType::WRESTLER ? dynamic_cast<const WrestlerBaseCard*>(c.get()) : nullptr;
        if (w && counts(*w))
            ++owned;
    }
    for (const auto& [id, w] : catalogue.wrestlers) {
        if (counts(*w))
            ++total;
    }
    return std::to_string(owned) + "/" + std::to_string(total) + "\ncurrently active\ncards owned";
}

Shop::Shop(KeyValueStore& store_, const DataLoader& catalogue_, PlayerController& player_)
    : store(store_), catalogue(catalogue_), player(player_) {}

void Shop::Start(int64_t serverTime, RandomSource& random) {
    storeCards.clear();
    for (int i = 0; i < shop::kSlots; ++i) {
        storeids[static_cast<size_t>(i)] = store.GetInt(SlotKey(shop_keys::kStoreIds, i), -1);
        storeRarity[static_cast<size_t>(i)] = store.GetString(SlotKey(shop_keys::kStoreRarity, i), "");
        int32_t id = storeids[static_cast<size_t>(i)];
        // -1 means the slot was never stored. Nothing is pushed for it, so on a first visit
        // storeCards stays empty and UpdateTimer rolls a shelf.
        if (id == -1)
            continue;
        std::shared_ptr<BaseCard> card = id != 0 ? catalogue.GetCard(id) : nullptr;
        // A card the catalogue no longer holds is an empty slot.
        storeCards.push_back(card ? card : Placeholder(storeRarity[static_cast<size_t>(i)]));
    }
    remainingTime = store.GetInt(shop_keys::kShopTimer, 0);
    // A timer more than half a day ahead, as after the clock was set back, is brought one half-day
    // nearer. The change goes to the store because UpdateTimer reads the value from there again.
    if (remainingTime > serverTime + shop::kHalfDay)
        store.SetInt(shop_keys::kShopTimer, static_cast<int32_t>(remainingTime - shop::kHalfDay));
    ReadPurchases();
    // This has to precede UpdateTimer, which may roll new cards at once and would find no
    // candidates in an empty library.
    rarityCards = GenerateStoreLibrary(catalogue, player);
    started = true;
    UpdateTimer(serverTime, random);
}

void Shop::ReadPurchases() {
    std::vector<uint8_t> bytes = store.GetBytes(shop_keys::kStorePurchases, std::vector<uint8_t>(shop::kSlots, 0));
    // A missing or short byte array leaves the remaining slots unsold, and any byte other than 1
    // counts as unsold too.
    for (size_t k = 0; k < storePurchases.size(); ++k)
        storePurchases[k] = k < bytes.size() && bytes[k] == 1 ? 1 : 0;
}

bool Shop::UpdateTimer(int64_t serverTime, RandomSource& random) {
    remainingTime = store.GetInt(shop_keys::kShopTimer, 0);
    // An empty shelf is rolled even if the timer has not run out. Otherwise the offers stay until
    // serverTime has passed the stored moment.
    if (remainingTime >= serverTime && !storeCards.empty())
        return false;
    remainingTime = NextRefresh(serverTime);
    store.SetInt(shop_keys::kShopTimer, static_cast<int32_t>(remainingTime));
    SelectNewCards(random);
    return true;
}

bool Shop::Available(const BaseCard& card) const {
    if (player.IsOwned(card.id))
        return false;
    // Checking against the shelf keeps one roll from offering the same card twice, since
    // SelectNewCards pushes each card before rolling the next. It clears the shelf first, so cards
    // from the previous one may come back.
    return std::none_of(storeCards.begin(), storeCards.end(),
                        [&](const std::shared_ptr<BaseCard>& offer) { return offer && offer->id == card.id; });
}

Shop::Counts Shop::CountCards(CardType kind) const {
    Counts counts;
    for (const StoreCard& entry : rarityCards) {
        if (!entry.card || !OfKind(*entry.card, kind) || !Available(*entry.card))
            continue;
        if (entry.rarity == "Common")
            ++counts.common;
        else if (entry.rarity == "Uncommon")
            ++counts.uncommon;
        else if (entry.rarity == "Rare")
            ++counts.rare;
    }
    return counts;
}

std::vector<std::shared_ptr<BaseCard>> Shop::Candidates(CardType kind, const std::string& rarity) const {
    std::vector<std::shared_ptr<BaseCard>> out;
    for (const StoreCard& entry : rarityCards) {
        if (entry.card && entry.rarity == rarity && OfKind(*entry.card, kind) && Available(*entry.card))
            out.push_back(entry.card);
    }
    return out;
}

std::shared_ptr<BaseCard> Shop::RollForCard(CardType kind, RandomSource& random) {
    Counts n = CountCards(kind);
    std::string rarity;
    if (n.Any()) {
        // A draw of 1 means Rare, 2 to 4 Uncommon and the rest Common, shifted when the lower
        // rarities have run out. The loop ends because a rarity that still has cards can always be
        // reached.
        for (;;) {
            int a = random.Range(1, 20);
            if (a == 1 || (n.common == 0 && n.uncommon == 0)) {
                // A rarity without cards may still win, unless the previous slot had it too; the
                // flags carry that over from slot to slot. With 30 Common and no Uncommon cards, a
                // 3 gives an Uncommon placeholder, and a 3 for the next slot is drawn again.
                if (n.rare > 0 || !hasRare) {
                    rarity = "Rare";
                    break;
                }
            } else if (a <= 4 || n.common == 0) {
                if (n.uncommon > 0 || !hasUncommon) {
                    rarity = "Uncommon";
                    break;
                }
            } else {
                rarity = "Common";
                break;
            }
        }
    }
    hasRare = rarity == "Rare";
    hasUncommon = rarity == "Uncommon";
    hasCommon = rarity == "Common";
    std::vector<std::shared_ptr<BaseCard>> candidates = Candidates(kind, rarity);
    // Cards held by the premium offers are taken out so that both places do not show the same one.
    // The last candidate is kept even if it is held there, since a repeated card is preferred to
    // an empty slot.
    for (int i = 0; i < 3 && candidates.size() > 1; ++i) {
        int32_t held = store.GetInt(SlotKey(shop_keys::kStorePremiumIds, i), -1);
        auto it = std::find_if(candidates.begin(), candidates.end(),
                               [held](const std::shared_ptr<BaseCard>& c) { return c->id == held; });
        if (it != candidates.end())
            candidates.erase(it);
    }
    if (candidates.empty())
        return Placeholder(rarity);
    return candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
}

std::shared_ptr<BaseCard> Shop::RollForNoobCard(CardType kind, RandomSource& random) {
    // The flags are set as in RollForCard, so they describe the latest roll whichever function
    // made it.
    hasCommon = true;
    hasUncommon = hasRare = false;
    std::vector<std::shared_ptr<BaseCard>> candidates = Candidates(kind, "Common");
    if (candidates.empty())
        return Placeholder("Common");
    return candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
}

void Shop::SelectNewCards(RandomSource& random) {
    hasCommon = hasUncommon = hasRare = false;
    storeCards.clear();
    storePurchases.fill(0);
    // Until the player owns the first wrestler, it is the only card on offer and the other slots
    // are placeholders.
    if (!player.IsOwned(shop::kFirstWrestler)) {
        std::shared_ptr<BaseCard> first = catalogue.wrestlers.Get(shop::kFirstWrestler);
        storeCards.push_back(first ? first : Placeholder("Common"));
        for (int i = 1; i < shop::kSlots; ++i)
            storeCards.push_back(Placeholder("Common"));
    } else {
        bool beginner = player.OwnedCards().size() < shop::kBeginnerCards;
        // This list needs one kind for each of the kSlots slots, because the loop below reads that
        // many cards. A player with fewer than kBeginnerCards cards is offered Common ones only.
        for (CardType kind : {CardType::WRESTLER, CardType::WRESTLER, CardType::ALL, CardType::ALL})
            storeCards.push_back(beginner ? RollForNoobCard(kind, random) : RollForCard(kind, random));
    }
    for (int i = 0; i < shop::kSlots; ++i) {
        const BaseCard& card = *storeCards[static_cast<size_t>(i)];
        storeids[static_cast<size_t>(i)] = card.id;
        store.SetInt(SlotKey(shop_keys::kStoreIds, i), card.id);
        std::string rarity = PlaceholderRarity(card);
        // A placeholder's id is 0 and leads to no card, so Start needs the stored rarity to
        // rebuild it.
        if (!rarity.empty()) {
            storeRarity[static_cast<size_t>(i)] = rarity;
            store.SetString(SlotKey(shop_keys::kStoreRarity, i), rarity);
        }
    }
    StorePurchases();
}

void Shop::StorePurchases() {
    store.SetBytes(shop_keys::kStorePurchases, std::vector<uint8_t>(storePurchases.begin(), storePurchases.end()));
}

bool Shop::Bought(int slot) const {
    return slot >= 0 && slot < shop::kSlots && storePurchases[static_cast<size_t>(slot)] == 1;
}

bool Shop::CanBuy(int slot) const {
    // The shelf can be shorter than kSlots before a roll, so its real size is the bound here.
    if (slot < 0 || slot >= static_cast<int>(storeCards.size()) || Bought(slot))
        return false;
    const BaseCard& card = *storeCards[static_cast<size_t>(slot)];
    return card.id != 0 && !IsPlaceholder(card) && !player.IsOwned(card.id);
}

bool Shop::AllBought() const {
    // A slot rolled as a placeholder cannot be bought, so a shelf with one does not become sold
    // out through purchases.
    return std::all_of(storePurchases.begin(), storePurchases.end(), [](uint8_t b) { return b == 1; });
}

ShopResult Shop::BuyCard(int slot) {
    if (!CanBuy(slot))
        return ShopResult::Nothing;
    std::shared_ptr<BaseCard> card = storeCards[static_cast<size_t>(slot)];
    // A card may cost cash, tokens or both. Both balances must suffice, and both are charged
    // below.
    if (player.Cash() < card->cashCost || player.Tokens() < card->tokenCost)
        return ShopResult::NotEnough;
    // The price, the card and the purchase mark are stored together: a quit between them neither
    // takes the price for nothing nor gives the card away.
    Transaction transaction(store);
    storePurchases[static_cast<size_t>(slot)] = 1;
    player.SetCash(player.Cash() - card->cashCost);
    player.SetTokens(player.Tokens() - card->tokenCost);
    player.AddCard(card);
    player.SaveMyCards();
    // The achievements are checked once the card has joined the collection, so that it can count
    // towards them.
    AchievementProgress(player).CheckAchievements();
    StorePurchases();
    transaction.Commit();
    return ShopResult::Done;
}

ShopResult Shop::TradeToken() {
    if (player.Tokens() <= 0)
        return ShopResult::NotEnough;
    // The cash and the token are stored together.
    Transaction transaction(store);
    int32_t cash = player.Cash();
    // The limit is tested by subtraction because adding first could overflow. Near the maximum the
    // cash is capped at INT32_MAX, and the token is still spent.
    player.SetCash(cash > INT32_MAX - shop::kTradeCash ? INT32_MAX : cash + shop::kTradeCash);
    player.SetTokens(player.Tokens() - 1);
    transaction.Commit();
    return ShopResult::Done;
}

ShopResult Shop::RefreshShop(RandomSource& random) {
    if (player.Tokens() <= 0)
        return ShopResult::NotEnough;
    player.SetTokens(player.Tokens() - 1);
    AchievementProgress(player).CheckProgressAchievement(AchievementType::Freshmaker);
    player.SaveMyAchievements();
    // The timer is left alone, so the paid shelf lasts only until the refresh that was already
    // due.
    SelectNewCards(random);
    return ShopResult::Done;
}

}  // namespace model
