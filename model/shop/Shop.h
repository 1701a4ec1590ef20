#pragma once
// The card shop: four slots drawn from a library of sellable cards with their rarity, redrawn at
// every 00:00 and 12:00 UTC of the server time or at once for a token; buying a slot once per drawing,
// the token trade, and every stored key of the shop.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/cards/CardType.h"

namespace model {

class BaseCard;
class DataLoader;
class KeyValueStore;
class PlayerController;
class RandomSource;

namespace shop_keys {
// Indexed by slot: "StoreIDs0" … "StoreIDs3" (-1 none stored, 0 a placeholder).
inline constexpr const char* kStoreIds = "StoreIDs";
// Indexed by slot, written for placeholder slots only.
inline constexpr const char* kStoreRarity = "StoreRarity";
// One byte per slot, 1 = bought.
inline constexpr const char* kStorePurchases = "StorePurchases";
// Server Unix seconds of the next automatic drawing.
inline constexpr const char* kShopTimer = "ShopTimer";
// Indexed 0 to 2: ids held back from a normal draw.
inline constexpr const char* kStorePremiumIds = "StorePremiumIDs";
inline constexpr const char* kStoreExclusiveId = "StoreExclusiveIDs0";
}  // namespace shop_keys

namespace shop {
inline constexpr int kSlots = 4;
inline constexpr int32_t kHalfDay = 43200;
inline constexpr int32_t kTradeCash = 100000;
// Below this many owned cards every slot is drawn from Common cards.
inline constexpr size_t kBeginnerCards = 48;
// The first shop wrestler; offered alone until owned.
inline constexpr int32_t kFirstWrestler = 34;
// The year-unlock card that releases four shop wrestlers.
inline constexpr int32_t kReleaseCard = 252;
inline constexpr const char* kPlaceholderName = "Placeholder";
inline constexpr const char* kRefreshText = "THIS WILL REFRESH THE SHOP!\n\nARE YOU SURE?";
inline constexpr const char* kBuyQuestion = "Are you sure you wish to purchase this card?";
inline constexpr const char* kWrestlerInfo =
    "Wrestler Card Cost is based on Wrestler Status!\nWrestler Cards can be upgraded after you buy!";
inline constexpr const char* kOtherInfo =
    "Matches, Events, Mic Spots and Skits sold here!\nSync these cards with Wrestler types for bonuses!";
}  // namespace shop

// A card of the shop's library with its rarity.
struct StoreCard {
    std::string rarity;
    std::shared_ptr<BaseCard> card;
};

// The card of a slot for which nothing could be drawn (id 0, named "Placeholder").
std::shared_ptr<BaseCard> Placeholder(const std::string& rarity);
bool IsPlaceholder(const BaseCard& card);
// The rarity word of a placeholder's type ("" for any other type).
std::string PlaceholderRarity(const BaseCard& card);

// The first 00:00:00 or 12:00:00 UTC strictly after a server time.
int64_t NextRefresh(int64_t serverTime);
// "HH:MM:SS" of a span in seconds (hours within the day); a negative span shows 00:00:00.
std::string ToStringTime(int64_t seconds);
// The shop's price line: "$ " and the cash cost.
std::string CashCostText(const BaseCard& card);
// The hint under the slots.
std::string InfoText(int slot);

// Every card the shop may sell now, in catalogue order: wrestlers (with their rarity), then matches,
// mic spots, skits and flavour cards (as Common); not exclusive, priced, not owned. Wrestlers 13, 24,
// 33 and 140 need card 252.
std::vector<StoreCard> GenerateStoreLibrary(const DataLoader& catalogue, const PlayerController& player);

// The premium slot's count for a wrestler of base status Upper_Midcard, Main_Eventer or Legendary:
// "<owned>/<total>\ncurrently active\ncards owned" over the shop-active, non-exclusive wrestlers of
// that base status.
std::string PremiumOwnedText(const BaseCard& card, const DataLoader& catalogue, const PlayerController& player);
// The index of the premium status picture (0 Upper_Midcard, 1 Main_Eventer, 2 Legendary), or -1.
int PremiumStatusIndex(const BaseCard& card);

// How a shop action ended.
enum class ShopResult { Done, Nothing, NotEnough };

// The shop's state: the offers, their purchase marks, the refresh time and the library, kept in the
// stored keys and rebuilt from them at start.
class Shop {
  public:
    struct Counts {
        int common = 0, uncommon = 0, rare = 0;
        bool Any() const { return common > 0 || uncommon > 0 || rare > 0; }
    };

    Shop(KeyValueStore& store, const DataLoader& catalogue, PlayerController& player);

    // Reads the stored offers (an id the catalogue no longer holds counts as a placeholder), cuts a
    // refresh time more than half a day ahead once, builds the library; then UpdateTimer.
    void Start(int64_t serverTime, RandomSource& random);
    bool Started() const { return started; }
    // Reads the purchase marks again (each showing of the screen).
    void ReadPurchases();

    // Draws at the refresh time: when it has passed or no offer is held, the next boundary is stored
    // and four offers are drawn. True when it drew.
    bool UpdateTimer(int64_t serverTime, RandomSource& random);
    // Draws four offers and stores them with cleared purchase marks.
    void SelectNewCards(RandomSource& random);
    // The available cards of a kind (WRESTLER: wrestlers, ALL: every other kind, else all), leaving
    // out owned cards and cards on offer.
    Counts CountCards(CardType kind) const;

    // Buys the slot: it must hold a card (not a placeholder), not bought in this drawing and not
    // owned; then cash and tokens must cover its costs.
    ShopResult BuyCard(int slot);
    // A token for 100000 cash.
    ShopResult TradeToken();
    // A new drawing for a token (the refresh time stays).
    ShopResult RefreshShop(RandomSource& random);

    // Every slot is bought (and four are held).
    bool AllBought() const;
    bool Bought(int slot) const;
    // The buy button of the slot is live.
    bool CanBuy(int slot) const;

    // The offers in slot order (fewer than four when fewer were stored).
    std::vector<std::shared_ptr<BaseCard>> storeCards;
    std::array<uint8_t, shop::kSlots> storePurchases{};
    std::array<int32_t, shop::kSlots> storeids{-1, -1, -1, -1};
    std::array<std::string, shop::kSlots> storeRarity;
    int64_t remainingTime = 0;
    std::vector<StoreCard> rarityCards;
    bool hasCommon = false, hasUncommon = false, hasRare = false;

  private:
    std::shared_ptr<BaseCard> RollForCard(CardType kind, RandomSource& random);
    std::shared_ptr<BaseCard> RollForNoobCard(CardType kind, RandomSource& random);
    std::vector<std::shared_ptr<BaseCard>> Candidates(CardType kind, const std::string& rarity) const;
    bool Available(const BaseCard& card) const;
    void StorePurchases();

    KeyValueStore& store;
    const DataLoader& catalogue;
    PlayerController& player;
    bool started = false;
};

}  // namespace model
