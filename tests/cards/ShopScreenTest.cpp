// The shop screen, its training and clinic tabs and the wrestler card changes, headless: a purchase
// that survives a restart, a training to the ceilings with its merchandise gift, the hand-over to the
// clinic, and the confirms that change state once however often they are pressed.

#include "CardsFixture.h"
#include "cards/ShopViews.h"
#include "cards/UIShop.h"
#include "cards/UIShopInjured.h"
#include "cards/UIShopTrain.h"
#include "model/player/Injuries.h"
#include "model/shop/CardChanges.h"
#include "shell/MainScene.h"
#include "shell/UIPopUp.h"
#include "shell/widgets/Dialog.h"

namespace cardstest {
namespace {

// 2026-01-01 10:00:00 UTC: two hours before the noon drawing.
constexpr int64_t kMorning = 1767225600 + 10 * 3600;

// Adds a buyable card, a merchandise gift and a fixed server time to the card fixture. With the
// clock stopped, the countdown texts can be compared exactly however many frames a test runs.
class ShopScreenTest : public CardsTest {
  protected:
    void SetUp() override {
        CardsTest::SetUp();
        AddShopCards();
        // The server time stands still while a test runs.
        clock = model::DataLoader::realtimeClock;
        // The clock is a static function pointer, so the old one is kept first and put back in
        // TearDown; otherwise later tests would run with stopped time.
        model::DataLoader::realtimeClock = [] { return 0.0; };
    }

    void TearDown() override {
        model::DataLoader::realtimeClock = clock;
        CardsTest::TearDown();
    }

    double (*clock)() = nullptr;

    void AddShopCards() {
        auto rookie = AddWrestler(34, "Rookie", true, Align::Heroic, Status::Opener);
        rookie->rarity = "Common";
        rookie->cashCost = 1500;
        // MaxOut = 1 ties the shirt to wrestler 1, Ace: training him to his ceilings is what gives
        // it.
        auto shirt = AddFlavor(700, "Ace Shirt", CardType::MERCH);
        shirt->unlockRequirements.MaxOut = 1;
        loader().serverTime = kMorning;
    }

    // A new run of the game over the same saved game.
    void Restart() {
        // The old scene must be gone before the new one is built over the same root. Assigning
        // alone would construct the second while the first still existed.
        scene.reset();
        // The store is handed on unchanged and is the saved game; whatever the old scene held only
        // in memory is lost, which is the point of the restart.
        scene = std::make_unique<shell::MainScene>(driver.Root(), store.get());
        // The new scene starts with an empty catalogue. It is filled before Start and Init so that
        // saved ids can find their cards.
        AddVenue(271, "Civic Hall");
        AddWrestler(1, "Ace", true, Align::Heroic, Status::Midcard);
        AddShopCards();
        player().Start();
        player().Init();
    }

    // Returns null if the screen is of another type. The steps give the shop time to fill its list
    // and labels before a test reads them.
    shell::UIShop* OpenShop() {
        ui().Open(ScreenType::Shop);
        driver.Step(5);
        return ui().GetScreenAs<shell::UIShop>(ScreenType::Shop);
    }

    shell::UIPopUp* PopUp() { return ui().GetScreenAs<shell::UIPopUp>(ScreenType::PopUp); }
};

TEST_F(ShopScreenTest, ABoughtShopCardStaysBoughtAcrossARestart) {
    // 2000 covers the Rookie at 1500 and leaves 500.
    player().SetCash(2000);
    shell::UIShop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->shop);
    // A new game: wrestler 34 and three Common placeholders.
    ASSERT_EQ(shop->shop->storeCards.size(), 4u);
    EXPECT_EQ(shop->shop->storeCards[0]->id, 34);
    EXPECT_EQ(shop->selectedIndex, 0);
    EXPECT_EQ(driver.TextOf(shop->cashCost), "$ 1500");
    // From 10:00 to the noon drawing is two hours, and the stopped clock keeps the label there.
    EXPECT_EQ(driver.TextOf(shop->refreshTimer), "02:00:00");
    ASSERT_TRUE(driver.Press(shop->buyButton));
    driver.Step(2);
    ASSERT_TRUE(shop->cardBuy->ActiveSelf());
    EXPECT_EQ(driver.TextOf(shop->cardBuy->cardLogo), "Rookie");
    EXPECT_EQ(driver.TextOf(shop->cardBuy->cashAmount), "1500");
    EXPECT_EQ(driver.TextOf(shop->cardBuy->description), "Are you sure you wish to purchase this card?");
    // The buy button just opens the dialog; the second dialog button is the one that confirms and
    // pays.
    ASSERT_TRUE(driver.Press(shop->cardBuy->buttons[1]));
    driver.Step(2);
    EXPECT_FALSE(shop->cardBuy->ActiveSelf());
    EXPECT_TRUE(player().IsOwned(34));
    EXPECT_EQ(player().Cash(), 500);
    // The confirm pressed again buys nothing.
    player().SetCash(5000);
    // Called directly because the button is switched off by now. The cash was raised to 5000
    // first, so the mark on the bought slot is what stops the purchase and not a lack of money.
    shop->BuyCard();
    EXPECT_EQ(player().Cash(), 5000);
    EXPECT_TRUE(shop->purchasedOverlay->ActiveSelf());
    EXPECT_FALSE(shop->buyButton->IsInteractable());

    Restart();
    EXPECT_TRUE(player().IsOwned(34));
    // The restart destroyed the old screens, so the pointer has to be fetched anew.
    shop = OpenShop();
    ASSERT_TRUE(shop->shop);
    // The same offer must come back with its bought mark. A fresh drawing would have left out the
    // owned Rookie or shown him unsold.
    EXPECT_EQ(shop->shop->storeCards[0]->id, 34);
    EXPECT_TRUE(shop->shop->Bought(0));
    EXPECT_TRUE(shop->purchasedOverlay->ActiveSelf());
    EXPECT_FALSE(shop->buyButton->IsInteractable());
    // One of the four slots is bought, which is not enough for the message.
    EXPECT_FALSE(shop->noCardsMessage->ActiveSelf());
}

TEST_F(ShopScreenTest, NotEnoughCashOrTokensShowsTheNoticeAndChangesNothing) {
    // 1000 is below the price of 1500, and there are no tokens for the trade tried afterwards.
    player().SetCash(1000);
    player().SetTokens(0);
    shell::UIShop* shop = OpenShop();
    ASSERT_TRUE(driver.Press(shop->buyButton));
    driver.Step(2);
    // The dialog opens whatever the player has; the cash is checked on confirming.
    ASSERT_TRUE(driver.Press(shop->cardBuy->buttons[1]));
    driver.Step(2);
    EXPECT_TRUE(shop->notEnough->ActiveSelf());
    EXPECT_FALSE(player().IsOwned(34));
    EXPECT_EQ(player().Cash(), 1000);
    // The first notice is closed so that the one expected after the trade comes from the trade
    // itself.
    driver.Press(shop->notEnough);
    driver.Step(1);
    ASSERT_TRUE(driver.Press(shop->tradeButton));
    driver.Step(1);
    EXPECT_TRUE(shop->notEnough->ActiveSelf());
    EXPECT_EQ(player().Cash(), 1000);
    EXPECT_EQ(player().Tokens(), 0);
}

TEST_F(ShopScreenTest, TrainingToTheCapGivesTheMerchCardOnce) {
    OwnAll();
    auto ace = Owned(1);  // Midcard: $10k a training
    // Two stats are at their ceilings and the third is one point short, so a single training
    // completes him.
    ace->currentStats.SkillBase = ace->currentStats.SkillMax;
    ace->currentStats.MicBase = ace->currentStats.MicMax;
    ace->currentStats.PopBase = ace->currentStats.PopMax - 1;
    // 25000 pays for two trainings at 10k. After the first, 15000 is left, so money is not what
    // stops the second.
    player().SetCash(25000);
    shell::UIShop* shop = OpenShop();
    ASSERT_TRUE(driver.Press("Training"));
    driver.Step(5);
    shell::UIShopTrain* train = shop->training;
    ASSERT_TRUE(train->ActiveInHierarchy());
    ASSERT_NE(train->currentCard, nullptr);
    ASSERT_EQ(train->currentCard->card->id, 1);  // Ace sorts first
    EXPECT_EQ(driver.TextOf(train->cashAmount), "$10k");
    // A stat already at its ceiling cannot be trained, while pop still can.
    EXPECT_FALSE(train->skillButton->IsInteractable());
    ASSERT_TRUE(train->popButton->IsInteractable());
    ASSERT_TRUE(driver.Press(train->popButton));
    driver.Step(2);
    ASSERT_TRUE(train->confirm->ActiveSelf());
    EXPECT_EQ(driver.TextOf(train->trainText),
              "Give Ace\nan Acting Lesson\nfor the cost of $10k?");
    ASSERT_TRUE(driver.Press(train->confirm->buttons[1]));
    driver.Step(3);
    EXPECT_EQ(ace->currentStats.PopBase, ace->currentStats.PopMax);
    EXPECT_EQ(player().Cash(), 15000);
    EXPECT_TRUE(PopUp()->ActiveSelf());
    EXPECT_EQ(PopUp()->message->GetText(), "YOU'VE JUST UNLOCKED A MERCH CARD!");
    EXPECT_TRUE(player().IsOwned(700));
    EXPECT_FALSE(train->popButton->IsInteractable());
    // Pressed again, the training changes nothing and gives nothing more.
    PopUp()->Hide();
    // Called directly, as the button is off. A second run would show as 5000 cash, a new popup or
    // a second merch card.
    train->TrainPop();
    driver.Step(2);
    EXPECT_EQ(player().Cash(), 15000);
    EXPECT_FALSE(PopUp()->ActiveSelf());
    EXPECT_EQ(player().GetCardType(CardType::MERCH).size(), 1u);
}

TEST_F(ShopScreenTest, TheCardBackSendsAnInjuredWrestlerToTheClinicAndHealingIsPaidOnce) {
    OwnAll();
    // The injury is given to card 6 and reaches 7 too, since both are gimmicks of one person.
    model::Injuries(player()).SetSkitInjured(6, 2);  // both Grims, 3 shows
    // Healing three shows costs 3000, so 4000 leaves 1000.
    player().SetCash(4000);
    OpenCollection();
    cards->SwitchToSelected(6);
    driver.Step(3);
    ASSERT_NE(Centred(), nullptr);
    ASSERT_EQ(cards->currentCard->card->id, 6);
    cards->currentCard->ManualFlip();
    driver.Advance(1);
    auto* back = dynamic_cast<shell::CardViewBackWrestler*>(cards->currentCard->cardBack);
    ASSERT_NE(back, nullptr);
    // The same control that upgrades a fit wrestler opens the shop's clinic tab for an injured
    // one.
    back->BuyWrestlerUpgrade();
    driver.Step(5);
    ASSERT_EQ(ui().Current()->screenType, ScreenType::Shop);
    shell::UIShop* shop = ui().GetScreenAs<shell::UIShop>(ScreenType::Shop);
    shell::UIShopInjured* clinic = shop->injured;
    ASSERT_TRUE(clinic->ActiveInHierarchy());
    ASSERT_EQ(clinic->myViewCards.size(), 1u);  // two gimmicks, one person
    ASSERT_NE(clinic->currentCard, nullptr);
    EXPECT_EQ(driver.TextOf(clinic->myCash), "3000");
    ASSERT_TRUE(driver.Press(clinic->clearButton));
    driver.Step(2);
    ASSERT_TRUE(driver.Press(clinic->confirm->buttons[1]));
    driver.Step(3);
    EXPECT_EQ(player().Cash(), 1000);
    EXPECT_FALSE(Owned(6)->injured);
    EXPECT_FALSE(Owned(7)->injured);
    EXPECT_TRUE(clinic->myViewCards.empty());
    EXPECT_FALSE(clinic->clearButton->IsInteractable());
    // The clinic's list is empty after the first healing, so there is no card left to charge for.
    clinic->Heal();
    EXPECT_EQ(player().Cash(), 1000);
}

TEST_F(ShopScreenTest, EveryCardChangeConfirmChangesStateOnce) {
    OwnAll();
    // The sums below follow from this: 200000 less 15000 for the turn is 185000, less 25000 for
    // the status change is 160000.
    player().SetCash(200000);
    player().SetTokens(3);
    player().SetGimmicks(2);
    auto ace = Owned(1);
    OpenCollection();
    ASSERT_NE(Centred(), nullptr);
    ASSERT_EQ(cards->currentCard->card->id, 1);
    cards->currentCard->ManualFlip();
    driver.Advance(1);
    auto* back = dynamic_cast<shell::CardViewBackWrestler*>(cards->currentCard->cardBack);
    ASSERT_NE(back, nullptr);

    // A turn from Heroic to Dirty through the slider, its button and the dialog.
    driver.Press(back->turnButton);
    driver.Step(1);
    // Moving the slider just offers the change with its price; the button then asks, and the
    // dialog's confirm makes it.
    back->alignSlider->SetValue(4);
    EXPECT_TRUE(back->alignButton->ActiveSelf());
    EXPECT_EQ(driver.TextOf(back->alignPrice), "Cost: $15k");
    ASSERT_TRUE(driver.Press(back->alignButton));
    driver.Step(1);
    ASSERT_TRUE(cards->fanVerify->ActiveSelf());
    EXPECT_EQ(driver.TextOf(cards->changeCost), "Cost: $15k");
    ASSERT_TRUE(driver.Press(cards->fanVerify->buttons[1]));
    driver.Step(1);
    EXPECT_FALSE(cards->fanVerify->ActiveSelf());
    // The confirm is run again past the closed dialog. Charged twice, the cash would stand at
    // 170000.
    cards->ChangeAlign();
    EXPECT_EQ(ace->currentCharacterAllignment, Align::Dirty);
    EXPECT_EQ(player().Cash(), 185000);

    // The upgrade, confirmed twice: one token, one status.
    ace->currentStats.SkillBase = ace->currentStats.SkillMax;
    ace->currentStats.MicBase = ace->currentStats.MicMax;
    ace->currentStats.PopBase = ace->currentStats.PopMax;
    // The back was filled before the stats were raised. It has to be refreshed so that it sees the
    // ceilings reached and offers the upgrade.
    back->UpdateBackInfo(ace);
    driver.Press(back->statusButton);
    driver.Step(1);
    ASSERT_TRUE(back->upgradeButton->ActiveSelf());
    ASSERT_TRUE(driver.Press(back->upgradeButton));
    driver.Step(1);
    ASSERT_TRUE(cards->promoteVerify->ActiveSelf());
    EXPECT_EQ(driver.TextOf(cards->promoteTo), "Ace\n\nto Upper Midcard?");
    // The dialog's action is called twice in a row. The second call must not take another token or
    // go a step beyond Upper Midcard.
    cards->Promote();
    cards->Promote();
    EXPECT_EQ(ace->maxCharacterStatus, Status::Upper_Midcard);
    EXPECT_EQ(player().Tokens(), 2);

    // A status change back to Midcard, confirmed twice.
    cards->pdCard = ace;
    // The try records the wanted status, here Midcard, for the card in pdCard; ChangeStatus then
    // carries it out. A second charge would leave 135000.
    cards->TryToChangeStatus(2);
    cards->ChangeStatus();
    cards->ChangeStatus();
    EXPECT_EQ(ace->currentCharacterStatus, Status::Midcard);
    EXPECT_EQ(player().Cash(), 160000);

}

TEST_F(ShopScreenTest, TheGimmickUnlockIsPaidOnceAndItsDialogShowsTheOtherCard) {
    // The player gets a clone, so the raised statuses below stay off the catalogue's Grim.
    auto grim = std::dynamic_pointer_cast<model::WrestlerBaseCard>(loader().GetCard(6)->Clone());
    player().AddCard(grim);
    grim->maxCharacterStatus = Status::Legendary;
    grim->characterStatus = Status::Main_Eventer;  // upgraded once
    // Two gimmick unlocks are given so that a second charge could show: the count must end at 1
    // and not 0.
    player().SetGimmicks(2);
    OpenCollection();
    ASSERT_NE(Centred(), nullptr);
    ASSERT_EQ(cards->currentCard->card->id, 6);
    cards->currentCard->ManualFlip();
    driver.Advance(1);
    auto* back = dynamic_cast<shell::CardViewBackWrestler*>(cards->currentCard->cardBack);
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(driver.Press(back->gimmickButton));
    driver.Step(1);
    ASSERT_TRUE(back->gimmickBuyButton->ActiveSelf());
    ASSERT_TRUE(driver.Press(back->gimmickBuyButton));
    driver.Step(1);
    ASSERT_TRUE(cards->gimmickVerify->ActiveSelf());
    // The dialog names the card to be unlocked, Grim Reborn, and not the one on screen.
    EXPECT_EQ(driver.TextOf(cards->gimmickInfo), "Are you sure you want to unlock the Grim Reborn");
    // The gimmick is not owned yet, so unlocking is offered and switching is not.
    EXPECT_TRUE(cards->gimmickUnlock->ActiveSelf());
    EXPECT_FALSE(cards->gimmickSwitch->ActiveSelf());
    // The dialog's back offers no change controls of its own.
    EXPECT_FALSE(cards->gimmickBack->gimmickButton->interactable);
    ASSERT_TRUE(driver.Press(cards->gimmickVerify->buttons[1]));
    driver.Step(1);
    // The confirm button has already bought it; this second call must find nothing left to do.
    cards->BuyGimmick();
    EXPECT_TRUE(player().IsOwned(7));
    EXPECT_EQ(player().Gimmicks(), 1);
    // The new gimmick goes into use at once under the wrestler's first id, 6, and the map is saved
    // with it.
    EXPECT_EQ(player().MyGimmicks[6], 7);
    EXPECT_EQ(store->GetString("MyGimmicks").empty(), false);
}

}  // namespace
}  // namespace cardstest

namespace cardstest {
namespace {

TEST_F(ShopScreenTest, BuyingEverySlotShowsTheNoCardsMessageUntilAPaidRefresh) {
    // Owning card 34 keeps it out of the draw, so the refresh further down has to fall back on
    // card 2.
    player().AddCard(loader().GetCard(34));
    int slot = 0;
    // The four offers are written straight into the store under StoreIDs0 to StoreIDs3, two
    // wrestlers first and then two other cards, all at 100.
    for (int32_t id : {1, 3, 226, 310}) {
        loader().GetCard(id)->cashCost = 100;
        store->SetInt("StoreIDs" + std::to_string(slot++), id);
    }
    // The refresh time lies an hour ahead, so the shop keeps the stored offers and does not draw
    // its own.
    store->SetInt("ShopTimer", static_cast<int32_t>(kMorning + 3600));
    loader().GetCard(2)->cashCost = 100;  // one card left for the refresh
    loader().wrestlers.Get(2)->rarity = "Common";
    player().SetCash(1000);
    player().SetTokens(1);
    shell::UIShop* shop = OpenShop();
    ASSERT_EQ(shop->shop->storeCards.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        // The buy button works on the centred slot, so each slot is brought to the middle and
        // given frames to become the selected one.
        shop->scroll->JumpToDataIndex(k, 0.5f, 0.5f, false);
        driver.Step(3);
        ASSERT_EQ(shop->selectedIndex, k);
        // Slots 0 and 1 hold wrestlers and show the wrestler text; 2 and 3 show the other.
        EXPECT_EQ(driver.TextOf(shop->info), k < 2 ? model::shop::kWrestlerInfo : model::shop::kOtherInfo);
        // Checked before each purchase, so the message is still absent with three slots sold and
        // comes with the fourth.
        EXPECT_FALSE(shop->noCardsMessage->ActiveSelf());
        ASSERT_TRUE(driver.Press(shop->buyButton));
        driver.Step(1);
        ASSERT_TRUE(driver.Press(shop->cardBuy->buttons[1]));
        driver.Step(2);
    }
    // Four cards at 100 take 1000 down to 600.
    EXPECT_EQ(player().Cash(), 600);
    EXPECT_TRUE(shop->noCardsMessage->ActiveSelf());
    EXPECT_EQ(driver.TextOf(shop->noCardsTimer), "01:00:00");
    // The refresh asks first, then draws new offers for the token; the refresh time stays.
    ASSERT_TRUE(driver.Press(shop->refreshShop));
    driver.Step(1);
    ASSERT_TRUE(shop->refreshDialog->ActiveSelf());
    EXPECT_EQ(driver.TextOf(shop->refreshDialog->message), "THIS WILL REFRESH THE SHOP!\n\nARE YOU SURE?");
    ASSERT_TRUE(driver.Press(shop->refreshDialog->buttons[1]));
    driver.Step(2);
    EXPECT_EQ(player().Tokens(), 0);
    EXPECT_FALSE(shop->noCardsMessage->ActiveSelf());
    EXPECT_FALSE(shop->shop->AllBought());
    // Paying for new offers does not move the next regular drawing.
    EXPECT_EQ(store->GetInt("ShopTimer"), kMorning + 3600);
    // With no token left the refresh is refused with the notice.
    shop->RefreshShop();
    EXPECT_TRUE(shop->notEnough->ActiveSelf());
}

TEST_F(ShopScreenTest, TheTimerLabelCountsDownToItsKeyAndThePremiumSlotCountsItsStatus) {
    // 3661 seconds are one hour, one minute and one second, so each field of the label is tested
    // with its leading zero.
    store->SetInt("ShopTimer", static_cast<int32_t>(kMorning + 3661));
    auto* timer = driver.Root()->Add<shell::UIShopTimer>("Timer", &context(), std::string("ShopTimer"));
    driver.Step(2);
    EXPECT_EQ(driver.TextOf(timer->refreshTimer), "01:01:01");
    store->SetInt("ShopTimer", 5);  // in the past: it shows zero and draws nothing
    timer->SetActive(false);
    timer->SetActive(true);
    // Switching the label off and on made it read the key again; the changed value was not
    // expected to show before that.
    driver.Step(1);
    EXPECT_EQ(driver.TextOf(timer->refreshTimer), "00:00:00");
    // The label must leave the key alone: drawing new offers and setting the next time is not its
    // work.
    EXPECT_EQ(store->GetInt("ShopTimer"), 5);

    // Dee is the only Main Eventer; owning her counts 1 of 1.
    auto* premium = driver.Root()->Add<shell::CardViewPremium>("Premium", &context());
    premium->ShowCurrentCard(loader().GetCard(4));
    EXPECT_EQ(premium->placeholderText->GetText(), "0/1\ncurrently active\ncards owned");
    // The total stays at 1 and the owned side rises, so the text has to be built anew on each
    // ShowCurrentCard.
    player().AddCard(loader().GetCard(4)->Clone());
    premium->ShowCurrentCard(loader().GetCard(4));
    EXPECT_EQ(premium->placeholderText->GetText(), "1/1\ncurrently active\ncards owned");
    premium->UpdatePlaceholder(false);
    EXPECT_FALSE(premium->cardViewer->ActiveSelf());
}

TEST_F(ShopScreenTest, AGimmickUnlockedWhileSelectingJoinsTheSlotsCandidates) {
    auto grim = std::dynamic_pointer_cast<model::WrestlerBaseCard>(loader().GetCard(6)->Clone());
    player().AddCard(grim);
    grim->characterStatus = Status::Main_Eventer;
    player().SetGimmicks(1);
    shell::UISelector slot;
    slot.type = CardType::WRESTLER;
    // The other gimmick, 7, is neither owned nor a candidate when the selection opens.
    slot.cards = {grim};
    store->SetInt("FavoriteSortOption", 0);
    cards->OpenCardSelect(&slot);
    driver.Step(3);
    ASSERT_NE(Centred(), nullptr);
    cards->currentCard->ManualFlip();
    driver.Advance(1);
    auto* back = dynamic_cast<shell::CardViewBackWrestler*>(cards->currentCard->cardBack);
    ASSERT_NE(back, nullptr);
    // The control's action is called directly, and it must still go through the dialog before
    // anything is bought.
    back->BuyWrestlerGimmick();
    driver.Step(1);
    ASSERT_TRUE(cards->gimmickVerify->ActiveSelf());
    cards->BuyGimmick();
    // The purchase adds the new card to the open slot's own list, behind the existing candidate,
    // so it can be picked without opening the selection again.
    ASSERT_EQ(slot.cards.size(), 2u);
    EXPECT_EQ(slot.cards[1]->id, 7);
    EXPECT_EQ(context().session.showID, -1);
}

}  // namespace
}  // namespace cardstest
