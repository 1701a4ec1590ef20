// The card shop: the library, the drawing and its rarity rolls, the refresh times, buying, the token
// trade and the paid refresh, all through the stored keys.

#include <set>

#include "../collection/CollectionFixture.h"
#include "model/core/Random.h"
#include "model/player/FailingStore.h"
#include "model/shop/Shop.h"

namespace model::testing {
namespace {

// 2026-01-01 00:00:00 UTC.
constexpr int64_t kDay = 1767225600;

// The fixture fills a catalogue whose cards try out the shop's rules. The tests seed the stored
// keys, start a Shop over the same store, catalogue and player, and check both the shop and what
// it stored. A scripted draw names the range it expects, and for an index the upper bound is
// exclusive: Int(0, 3, 1) picks the second of three candidates, so the range also proves how many
// candidates were left.
class ShopTest : public CollectionFixture {
  protected:
    // The base set-up must run first, since the catalogue, the player and the card helpers used
    // below come from it. Cards 13, 47, 49, 252 and 272 are here to be left out of the library,
    // for being held back, exclusive, free, unpriced and a venue.
    void SetUp() override {
        CollectionFixture::SetUp();
        Priced(34, "First Shop", "Common", 1000);
        for (int32_t id : {40, 41, 42})
            Priced(id, "Common " + std::to_string(id), "Common", 2000);
        Priced(44, "Uncommon 44", "Uncommon", 5000);
        Priced(45, "Uncommon 45", "Uncommon", 5000);
        // Priced hands back the same object the catalogue holds, so a field set after the card was
        // added still counts. This card costs 10000 cash and one token together.
        Priced(46, "Rare 46", "Rare", 10000)->tokenCost = 1;
        Priced(13, "Released 13", "Common", 2000);
        Priced(47, "Exclusive 47", "Common", 2000)->isExclusive = true;
        Priced(49, "Free 49", "Common", 0);
        auto match = Plain<MatchBaseCard>(230, "Ladder Match", CardType::MATCH);
        match->cashCost = 500;
        catalogue.matches.Add(230, match);
        auto mic = Plain<MicSpotBaseCard>(301, "Hype", CardType::MIC_SPOT);
        // This card has a token cost and no cash cost, which is enough to be on sale, unlike 49
        // with neither.
        mic->tokenCost = 1;
        catalogue.micSpots.Add(301, mic);
        auto skit = Plain<SkitBaseCard>(294, "Brawl", CardType::SKIT);
        skit->cashCost = 500;
        catalogue.skits.Add(294, skit);
        auto sponsor = Flavor(650, "Soda", CardType::SPONSOR);
        sponsor->cashCost = 800;
        catalogue.flavors.Add(650, sponsor);
        catalogue.flavors.Add(252, Flavor(252, "Year Unlock", CardType::EVENT));
        auto venue = Plain<VenueBaseCard>(272, "Arena", CardType::VENUE);
        venue->cashCost = 900;
        catalogue.venues.Add(272, venue);
        player->SetCash(1000000);
    }

    // Alignment and status are the same for every card made here, because the shop tests only vary
    // rarity and price.
    std::shared_ptr<WrestlerBaseCard> Priced(int32_t id, const std::string& name, const std::string& rarity,
                                             int32_t cash) {
        auto w = Wrestler(id, name, true, Align::Heroic, Status::Opener);
        w->rarity = rarity;
        w->cashCost = cash;
        Add(w);
        return w;
    }

    // Owns unsellable filler cards until the collection holds count cards.
    void OwnUpTo(size_t count) {
        // The loop looks at the size of the collection, not at how many cards it added, so a
        // second call with a higher count only tops it up. The halls never enter the catalogue and
        // their ids start far above the priced ones, so they raise the card count without changing
        // what can be drawn.
        for (int32_t id = 5000; player->OwnedCards().size() < count; ++id)
            player->AddCard(Plain<VenueBaseCard>(id, "Hall " + std::to_string(id), CardType::VENUE));
    }

    // Ids come out in slot order, and a placeholder shows as 0.
    static std::vector<int32_t> Offers(const Shop& shop) {
        std::vector<int32_t> out;
        for (const auto& c : shop.storeCards)
            out.push_back(c->id);
        return out;
    }

    // Writes StoreIDs0, StoreIDs1 and so on in slot order. It has to run before Shop::Start, which
    // reads these keys back.
    void StoreOffers(std::initializer_list<int32_t> ids) {
        int i = 0;
        for (int32_t id : ids)
            store->SetInt("StoreIDs" + std::to_string(i++), id);
    }
};

TEST_F(ShopTest, TheLibraryHoldsPricedUnownedNonExclusiveCardsAndNoVenues) {
    Own({40});
    std::vector<std::pair<int32_t, std::string>> got;
    for (const StoreCard& s : GenerateStoreLibrary(catalogue, *player))
        got.emplace_back(s.card->id, s.rarity);
    // The order is part of the check, because scripted index draws depend on it: wrestlers first,
    // then the match, the mic spot, the skit and the sponsor. Everything but a wrestler counts as
    // Common. Card 40 is missing because it is owned.
    const std::vector<std::pair<int32_t, std::string>> expected = {
        {34, "Common"},  {41, "Common"},  {42, "Common"},  {44, "Uncommon"}, {45, "Uncommon"}, {46, "Rare"},
        {230, "Common"}, {301, "Common"}, {294, "Common"}, {650, "Common"}};
    EXPECT_EQ(got, expected);
    // Card 252 releases the four held-back wrestlers.
    Own({252});
    bool released = false;
    for (const StoreCard& s : GenerateStoreLibrary(catalogue, *player))
        released |= s.card->id == 13;
    EXPECT_TRUE(released);
}

// Refreshes fall at midnight and noon UTC. The result is strictly later than the given time, so a
// time exactly on a refresh gives the one twelve hours on.
TEST_F(ShopTest, RefreshTimesAndCountdowns) {
    struct Case {
        int64_t now;
        int64_t next;
    };
    const Case cases[] = {
        {kDay + 23 * 3600 + 1800, kDay + 86400},  // 23:30 -> midnight, 30 minutes ahead
        {kDay + 12 * 3600, kDay + 86400},         // exactly noon -> the next midnight
        {kDay, kDay + 43200},                     // exactly midnight -> noon
        {kDay + 43199, kDay + 43200},
        {kDay - 1, kDay},
    };
    // On a failure the message shows the seconds from kDay, which is easier to read than the full
    // time.
    for (const Case& c : cases)
        EXPECT_EQ(NextRefresh(c.now), c.next) << c.now - kDay;
    struct Span {
        int64_t seconds;
        const char* text;
    };
    // 3661 seconds are one hour, one minute and one second, each padded to two digits. A countdown
    // already past stays at zero instead of showing a minus sign.
    for (const Span& s : {Span{0, "00:00:00"}, Span{59, "00:00:59"}, Span{3661, "01:01:01"},
                          Span{1800, "00:30:00"}, Span{43200, "12:00:00"}, Span{-5, "00:00:00"}})
        EXPECT_EQ(ToStringTime(s.seconds), s.text) << s.seconds;
}

TEST_F(ShopTest, ANewGameOffersWrestler34AndThreeCommonPlaceholdersEveryDrawing) {
    // The empty script is passed to both drawings below, since the offer of a new game is fixed
    // and needs no random numbers.
    ScriptedRandom none;  // no draw at all
    Shop shop(*store, catalogue, *player);
    int64_t now = kDay + 23 * 3600 + 1800;
    shop.Start(now, none);
    EXPECT_EQ(Offers(shop), (std::vector<int32_t>{34, 0, 0, 0}));
    // The timer key holds the next refresh as a time, not as seconds left. Started at 23:30, the
    // shop stores the coming midnight.
    EXPECT_EQ(store->GetInt("ShopTimer"), kDay + 86400);
    EXPECT_EQ(store->GetInt("StoreIDs0"), 34);
    for (int i = 1; i < 4; ++i) {
        // Id 0 alone cannot say which placeholder to show, so the rarity is stored next to it and
        // the slot can be rebuilt after a restart.
        EXPECT_EQ(store->GetInt("StoreIDs" + std::to_string(i)), 0);
        EXPECT_EQ(store->GetString("StoreRarity" + std::to_string(i)), "Common");
        EXPECT_EQ(shop.storeCards[static_cast<size_t>(i)]->cardType, CardType::SHOP_COMMON);
        EXPECT_FALSE(shop.CanBuy(i));
    }
    // Refreshed for a token it is the same until 34 is owned.
    player->SetTokens(1);
    EXPECT_EQ(shop.RefreshShop(none), ShopResult::Done);
    EXPECT_EQ(Offers(shop), (std::vector<int32_t>{34, 0, 0, 0}));
    // RefreshShop is given no time and leaves the timer alone, so the free refresh is still due at
    // the same midnight.
    EXPECT_EQ(store->GetInt("ShopTimer"), kDay + 86400);
}

TEST_F(ShopTest, UnderFortyEightCardsEverySlotIsCommonFromFortyEightTheRarityRollApplies) {
    // Card 34 must be owned, or the shop would give the fixed offer of a new game instead of
    // drawing.
    Own({34});
    OwnUpTo(47);
    // Slots 0 and 1 take wrestlers, slots 2 and 3 the other kinds, and a drawn card leaves its
    // list. Index 1 of 40, 41, 42 is 41, then index 0 of 40, 42 is 40. Index 3 of 230, 301, 294,
    // 650 is 650, then index 0 of the remaining three is 230.
    auto beginner = std::make_shared<ScriptedRandom>();
    // No rarity roll: Common wrestlers 40, 41, 42, then the four Common other cards.
    beginner->Int(0, 3, 1).Int(0, 2, 0).Int(0, 4, 3).Int(0, 3, 0);
    Shop shop(*store, catalogue, *player);
    shop.Start(kDay, *beginner);
    EXPECT_EQ(Offers(shop), (std::vector<int32_t>{41, 40, 650, 230}));
    // Nothing left in the script proves that each expected draw was made, which the offers alone
    // would not show.
    EXPECT_EQ(beginner->Remaining(), 0u);

    OwnUpTo(48);
    ScriptedRandom roll;
    roll.Int(1, 20, 1).Int(0, 1, 0);                   // Rare: 46
    roll.Int(1, 20, 1).Int(1, 20, 3).Int(0, 2, 1);     // Rare again with none left: drawn again, Uncommon 45
    roll.Int(1, 20, 10).Int(0, 4, 0);                  // Common: 230
    roll.Int(1, 20, 1);                                // Rare with none of the other kinds: a Rare placeholder
    // SelectNewCards draws at once, without looking at the timer or taking a token, so the same
    // shop can be tried again with 48 cards.
    shop.SelectNewCards(roll);
    EXPECT_EQ(Offers(shop), (std::vector<int32_t>{46, 45, 230, 0}));
    EXPECT_EQ(shop.storeCards[3]->cardType, CardType::SHOP_RARE);
    EXPECT_EQ(store->GetString("StoreRarity3"), "Rare");
    EXPECT_EQ(roll.Remaining(), 0u);
}

TEST_F(ShopTest, PremiumIdsAreHeldBackWhileOtherCandidatesRemain) {
    Own({34});
    OwnUpTo(48);
    // The order of these two keys decides the second slot. With 40 and 41 left, 41 is removed
    // first and 40 stays as the last candidate; a list is never emptied by holding cards back.
    store->SetInt("StorePremiumIDs0", 41);
    store->SetInt("StorePremiumIDs1", 40);
    ScriptedRandom roll;
    roll.Int(1, 20, 10).Int(0, 1, 0);  // 41 and then 40 held back: only 42 is left
    roll.Int(1, 20, 10).Int(0, 1, 0);  // 40 and 41: 41 held back, then one candidate stays
    // The premium ids are both wrestlers, so the other kinds keep all their candidates: four for
    // slot 2, then three for slot 3, each after its own rarity roll.
    roll.Int(1, 20, 10).Int(0, 4, 0).Int(1, 20, 10).Int(0, 3, 0);
    Shop shop(*store, catalogue, *player);
    shop.Start(kDay, roll);
    EXPECT_EQ(Offers(shop), (std::vector<int32_t>{42, 40, 230, 301}));
    EXPECT_EQ(roll.Remaining(), 0u);
}

TEST_F(ShopTest, AStoredTimerTooFarAheadIsCutAndStoredOffersComeBack) {
    Own({34});
    StoreOffers({40, 9999, 230, 0});  // 9999: a card the catalogue no longer holds
    store->SetString("StoreRarity3", "Uncommon");
    int64_t now = kDay + 1000;
    // 50000 seconds is more than the twelve hours between two refreshes, so no regular refresh
    // could have stored it.
    store->SetInt("ShopTimer", static_cast<int32_t>(now + 50000));
    ScriptedRandom none;
    Shop shop(*store, catalogue, *player);
    shop.Start(now, none);
    // The cut timer is 6800 seconds from now, not the next noon, which would be 42200 seconds
    // away.
    EXPECT_EQ(store->GetInt("ShopTimer"), now + 6800);
    EXPECT_EQ(Offers(shop), (std::vector<int32_t>{40, 0, 230, 0}));
    // An id the catalogue cannot find becomes a placeholder that cannot be bought, and the slots
    // after it keep their places.
    EXPECT_TRUE(IsPlaceholder(*shop.storeCards[1]));
    EXPECT_FALSE(shop.CanBuy(1));
    EXPECT_EQ(shop.storeCards[3]->cardType, CardType::SHOP_UNCOMMON);
    // On the refresh time nothing is drawn; a second later it draws and moves the timer.
    EXPECT_FALSE(shop.UpdateTimer(now + 6800, none));
    // Only card 34 is owned, so this drawing has no rarity rolls, just the four index draws.
    ScriptedRandom beginner;
    beginner.Int(0, 3, 0).Int(0, 2, 0).Int(0, 4, 0).Int(0, 3, 0);
    EXPECT_TRUE(shop.UpdateTimer(now + 6801, beginner));
    // The new timer is back on the regular times: 7801 seconds after midnight the next refresh is
    // noon.
    EXPECT_EQ(store->GetInt("ShopTimer"), kDay + 43200);
}

TEST_F(ShopTest, BuyingRechecksTheSlotAndNeverGoesBelowZero) {
    Own({34});
    StoreOffers({40, 46, 230, 0});
    // Exactly twelve hours ahead is still accepted, so the stored offers come back and nothing is
    // drawn.
    store->SetInt("ShopTimer", static_cast<int32_t>(kDay + 43200));
    ScriptedRandom none;
    Shop shop(*store, catalogue, *player);
    shop.Start(kDay, none);
    // Card 40 costs 2000, so this is one short. A refused purchase must leave the cash, the
    // collection and the slot's mark as they were.
    player->SetCash(1999);
    EXPECT_EQ(shop.BuyCard(0), ShopResult::NotEnough);
    EXPECT_FALSE(player->IsOwned(40));
    EXPECT_EQ(player->Cash(), 1999);
    EXPECT_FALSE(shop.Bought(0));
    player->SetCash(2000);
    EXPECT_EQ(shop.BuyCard(0), ShopResult::Done);
    EXPECT_EQ(player->Cash(), 0);
    EXPECT_TRUE(player->IsOwned(40));
    // One byte for each slot, 1 when bought. The marks are stored with the purchase, which is what
    // the restart below relies on.
    EXPECT_EQ(store->GetBytes("StorePurchases"), (std::vector<uint8_t>{1, 0, 0, 0}));
    // The second press of the confirm buys nothing.
    player->SetCash(5000);
    EXPECT_EQ(shop.BuyCard(0), ShopResult::Nothing);
    EXPECT_EQ(player->Cash(), 5000);
    // The Rare costs a token as well.
    player->SetCash(20000);
    player->SetTokens(0);
    // The cash would be enough here. Both prices have to be checked before either is taken, or the
    // 10000 would be lost for want of a token.
    EXPECT_EQ(shop.BuyCard(1), ShopResult::NotEnough);
    EXPECT_EQ(player->Cash(), 20000);
    player->SetTokens(1);
    EXPECT_EQ(shop.BuyCard(1), ShopResult::Done);
    EXPECT_EQ(player->Cash(), 10000);
    EXPECT_EQ(player->Tokens(), 0);
    // A placeholder and a card owned since it was offered cannot be bought.
    EXPECT_EQ(shop.BuyCard(3), ShopResult::Nothing);
    player->AddCard(catalogue.GetCard(230));
    EXPECT_EQ(shop.BuyCard(2), ShopResult::Nothing);
    EXPECT_EQ(player->Cash(), 10000);
    EXPECT_FALSE(shop.AllBought());

    // After a restart the bought slots stay marked and the cards stay owned.
    PlayerController again;
    // A second player over the same store stands for the next run of the game, so it knows only
    // what was saved.
    again.SetStore(store.get());
    again.Start();
    again.Init();
    EXPECT_TRUE(again.IsOwned(40));
    Shop restarted(*store, catalogue, again);
    restarted.Start(kDay + 60, none);
    // Bought cards stay in their slots until the next drawing, even though the library would no
    // longer list them.
    EXPECT_EQ(Offers(restarted), (std::vector<int32_t>{40, 46, 230, 0}));
    EXPECT_TRUE(restarted.Bought(0));
    EXPECT_TRUE(restarted.Bought(1));
    EXPECT_FALSE(restarted.CanBuy(0));
}

// A purchase and a token trade are stored whole or not at all: a refused last write (as a quit at that
// moment) never leaves the price paid without the card, nor the cash without the token spent.
TEST_F(ShopTest, APurchaseAndATradeAreStoredWholeOrNotAtAll) {
    Own({34});
    FailingStore failing;
    player->SetStore(&failing);
    player->SetCash(5000);
    player->SetTokens(1);
    // The collection has to be stored once while writes still work, so that there is a known text
    // to compare with after the refused one.
    ASSERT_TRUE(player->SaveMyCards());
    failing.SetInt("StoreIDs0", 40);
    failing.SetInt("StoreIDs1", 41);
    failing.SetInt("ShopTimer", static_cast<int32_t>(kDay + 43200));
    ScriptedRandom none;
    Shop shop(failing, catalogue, *player);
    shop.Start(kDay, none);
    const std::string cards = failing.GetString(player_keys::kCards);
    // Only the collection's write is refused; the cash and the marks could still be written. That
    // is the case where the price might be stored without the card.
    failing.failingKeys = {player_keys::kCards};
    shop.BuyCard(0);
    // The checks read the store and not the player, since only stored values outlive a quit.
    EXPECT_EQ(failing.GetInt(player_keys::kCash), 5000);
    EXPECT_TRUE(failing.GetString(player_keys::kCards) == cards) << "the card was stored";
    // The marks may never have been written, so an empty value counts as not bought too.
    const auto marks = failing.GetBytes("StorePurchases");
    EXPECT_TRUE(marks.empty() || marks[0] == 0);

    // Replacing the list lets the collection be written again and refuses the tokens instead. The
    // cash must not show the 100000 a trade pays.
    failing.failingKeys = {player_keys::kTokens};
    shop.TradeToken();
    EXPECT_EQ(failing.GetInt(player_keys::kCash), 5000);
    EXPECT_EQ(failing.GetInt(player_keys::kTokens), 1);
}

TEST_F(ShopTest, TheTokenTradeAndThePaidRefresh) {
    Own({34});
    OwnUpTo(10);
    StoreOffers({40, 41, 230, 294});
    store->SetInt("ShopTimer", static_cast<int32_t>(kDay + 43200));
    // All four slots are marked as bought although the player owns none of these cards, so they
    // can be drawn again below.
    store->SetBytes("StorePurchases", {1, 1, 1, 1});
    ScriptedRandom none;
    Shop shop(*store, catalogue, *player);
    shop.Start(kDay, none);
    EXPECT_TRUE(shop.AllBought());
    player->SetCash(500);
    player->SetTokens(0);
    EXPECT_EQ(shop.TradeToken(), ShopResult::NotEnough);
    EXPECT_EQ(shop.RefreshShop(none), ShopResult::NotEnough);
    EXPECT_EQ(player->Cash(), 500);
    EXPECT_EQ(player->Tokens(), 0);
    EXPECT_TRUE(shop.AllBought());
    player->SetTokens(2);
    // One token buys 100000 cash: 500 becomes 100500 and two tokens become one.
    EXPECT_EQ(shop.TradeToken(), ShopResult::Done);
    EXPECT_EQ(player->Cash(), 100500);
    EXPECT_EQ(player->Tokens(), 1);
    ScriptedRandom beginner;
    // Index 2 of 40, 41, 42 is 42, then index 0 of 40, 41 is 40. Index 1 of 230, 301, 294, 650 is
    // 301, then index 0 of 230, 294, 650 is 230.
    beginner.Int(0, 3, 2).Int(0, 2, 0).Int(0, 4, 1).Int(0, 3, 0);
    EXPECT_EQ(shop.RefreshShop(beginner), ShopResult::Done);
    EXPECT_EQ(player->Tokens(), 0);
    EXPECT_EQ(Offers(shop), (std::vector<int32_t>{42, 40, 301, 230}));
    EXPECT_FALSE(shop.AllBought());
    // The new offers start unmarked, and the cleared marks are stored as well, or a restart would
    // show them as bought.
    EXPECT_EQ(store->GetBytes("StorePurchases"), (std::vector<uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(store->GetInt("ShopTimer"), kDay + 43200);
}

TEST_F(ShopTest, ABoughtCardIsNeverOfferedAgainAndNoDrawingRepeatsACard) {
    Own({34});
    OwnUpTo(48);
    // The fixed seed gives the same draws in every run, so a failure can be repeated.
    SeededRandom random(7);
    Shop shop(*store, catalogue, *player);
    shop.Start(kDay, random);
    for (int round = 0; round < 40; ++round) {
        std::set<int32_t> seen;
        for (const auto& card : shop.storeCards) {
            // Placeholders share id 0 and may fill several slots, so they are left out of the
            // check for repeats.
            if (card->id == 0)
                continue;
            EXPECT_TRUE(seen.insert(card->id).second) << "repeated " << card->id;
            EXPECT_FALSE(player->IsOwned(card->id)) << "owned " << card->id;
        }
        // Five tokens cover all four slots, as no card here costs more than one. The ten cards on
        // sale cost 27800 cash together, well below the fixture's 1000000, so no purchase fails
        // for lack of money.
        player->SetTokens(5);
        for (int slot = 0; slot < 4; ++slot)
            shop.BuyCard(slot);
        shop.SelectNewCards(random);
    }
    // Everything sellable has been bought: only placeholders are left.
    EXPECT_EQ(Offers(shop), (std::vector<int32_t>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace model::testing
