// The pop-up: gifts paid once when shown, the year-end notice, gift cards and the shop slots, its
// buttons and the tutorial's show intro.

#include <limits>

#include "ShellFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "cards/UICards.h"

using namespace shell;
using shelltest::ShellTest;

namespace {

// Puts the calendar up before each test, so a pop-up opens over a real current screen and the
// tests can check what is current while it shows and after it closes. Tests set the gift fields on
// the pop-up directly, then call ShowWith, because the paying happens inside Show.
class PopUpTest : public ShellTest {
  protected:
    // The base SetUp has to run first: ui() goes through the scene that it creates.
    void SetUp() override {
        ShellTest::SetUp();
        ui().Open(ScreenType::MainCalendar);
    }
    // Gift amounts, cards and flags must be set before this call; values set afterwards would wait
    // for the next showing.
    void ShowWith(const std::string& msg) {
        popUp().SetMessage(msg);
        popUp().Show();
    }
};

}  // namespace

TEST_F(PopUpTest, ShowingPaysTheGiftsOnceAndShowsOnlyTheirRows) {
    // Totals are compared against these starting values, so the test does not depend on what a new
    // game begins with.
    const int cash = player().Cash(), tokens = player().Tokens(), gimmicks = player().Gimmicks();
    popUp().giftCash = 500;
    popUp().giftToken = 0;
    popUp().giftGimmick = 2;
    ShowWith("Welcome!");
    EXPECT_TRUE(popUp().ActiveSelf());
    EXPECT_EQ(ui().Current()->screenType, ScreenType::MainCalendar);  // stays current underneath
    EXPECT_EQ(player().Cash(), cash + 500);
    EXPECT_EQ(player().Tokens(), tokens);
    EXPECT_EQ(player().Gimmicks(), gimmicks + 2);
    // The payment must reach the store as well as the player's state in memory.
    EXPECT_EQ(store->GetInt("Cash", -1), cash + 500);
    EXPECT_TRUE(popUp().gift->ActiveSelf());
    EXPECT_TRUE(popUp().giftCashObject->ActiveSelf());
    EXPECT_FALSE(popUp().giftTokenObject->ActiveSelf());
    EXPECT_TRUE(popUp().giftGimmickObject->ActiveSelf());
    EXPECT_FALSE(popUp().tv->ActiveSelf());
    EXPECT_EQ(popUp().giftCashLabel->GetText(), "500");
    EXPECT_EQ(popUp().giftGimmickLabel->GetText(), "2");
    // Consumed: the amounts are 0, the labels keep what was shown.
    EXPECT_EQ(popUp().giftCash, 0);
    EXPECT_EQ(popUp().giftGimmick, 0);

    popUp().Okay();
    EXPECT_FALSE(popUp().ActiveSelf());
    ShowWith("Again");
    // The first showing reset the amounts to 0, so this second one pays nothing, hides the gift
    // panel and rewrites the cash label from "500" to "0".
    EXPECT_EQ(player().Cash(), cash + 500);
    EXPECT_EQ(player().Gimmicks(), gimmicks + 2);
    EXPECT_FALSE(popUp().gift->ActiveSelf());
    EXPECT_EQ(popUp().giftCashLabel->GetText(), "0");
}

TEST_F(PopUpTest, WithoutGiftCardsNeitherCardsNorAchievementsAreSaved) {
    popUp().giftCash = 10;
    ShowWith("Cash only");
    EXPECT_FALSE(store->HasKey("MyModernCards"));
    EXPECT_FALSE(store->HasKey("MyAchievements"));
    EXPECT_FALSE(store->HasKey("StorePurchases"));
}

TEST_F(PopUpTest, NegativeAndHugeAmountsKeepTheTotalsInRange) {
    player().SetCash(100);
    // 100 - 1000 would be -900; the total stops at 0, and a negative amount does not bring up the
    // gift panel.
    popUp().giftCash = -1000;
    ShowWith("Fine");
    EXPECT_EQ(player().Cash(), 0);
    EXPECT_FALSE(popUp().gift->ActiveSelf());
    popUp().Hide();

    player().SetCash(std::numeric_limits<int32_t>::max() - 5);
    // The sum would pass the int32 maximum by 95, so the total must stop at the maximum instead of
    // wrapping to a negative number.
    popUp().giftCash = 100;
    ShowWith("Jackpot");
    EXPECT_EQ(player().Cash(), std::numeric_limits<int32_t>::max());
}

TEST_F(PopUpTest, TheYearEndNoticeShowsItsAmountsWithoutPayingThemButGivesItsCards) {
    const int tokens = player().Tokens(), gimmicks = player().Gimmicks();
    // With this flag the token and gimmick amounts are only displayed, while the cards in
    // giftCards are still added to the collection.
    popUp().isYear = true;
    popUp().giftToken = 1;
    popUp().giftGimmick = 1;
    popUp().giftCards = std::vector<int32_t>{300};
    ShowWith("Happy new year");
    EXPECT_EQ(player().Tokens(), tokens);
    EXPECT_EQ(player().Gimmicks(), gimmicks);
    EXPECT_TRUE(popUp().giftTokenObject->ActiveSelf());
    EXPECT_EQ(popUp().giftTokenLabel->GetText(), "1");
    EXPECT_TRUE(player().IsOwned(300));
    ASSERT_EQ(popUp().selector.cards.size(), 1u);

    // Year index 0: the confirm button hides the notice (it must not lock the pop-up).
    popUp().Okay();
    EXPECT_FALSE(popUp().ActiveSelf());
    EXPECT_FALSE(popUp().isYear);

    // A later year: the sponsor line, the card select under the pop-up, then the next Okay closes it.
    player().SetYear(2);
    popUp().isYear = true;
    // Card 300 is owned since the first notice, yet it must still be listed, or the card select
    // would not open. The fixture makes 300 a venue, but a single card still gives the sponsor
    // line, so the wording does not follow the card's type.
    popUp().giftCards = std::vector<int32_t>{300};
    ShowWith("Happy new year");
    popUp().Okay();
    EXPECT_TRUE(popUp().ActiveSelf());
    EXPECT_FALSE(popUp().isYear);
    EXPECT_FALSE(popUp().gift->ActiveSelf());
    EXPECT_NE(popUp().message->GetText().find("Sponsor"), std::string::npos);
    EXPECT_EQ(popUp().message->GetText().find("Venue"), std::string::npos);
    // The first Okay changes the screen underneath while the pop-up stays active on top; the
    // second only closes the pop-up and leaves the card select current.
    EXPECT_EQ(ui().Current()->screenType, ScreenType::CardView);
    popUp().Okay();
    EXPECT_FALSE(popUp().ActiveSelf());
    EXPECT_EQ(ui().Current()->screenType, ScreenType::CardView);
}

TEST_F(PopUpTest, TwoYearCardsAnnounceAVenueAndASponsorAndHidingClearsTheYearFlag) {
    player().SetYear(1);
    popUp().isYear = true;
    popUp().giftCards = std::vector<int32_t>{271, 273};
    ShowWith("Year two");
    popUp().Okay();
    EXPECT_NE(popUp().message->GetText().find("Venue"), std::string::npos);
    popUp().Hide();

    popUp().isYear = true;
    popUp().Hide();  // already hidden: nothing runs
    EXPECT_TRUE(popUp().isYear);
    // The flag is cleared by hiding a pop-up that is showing, so it has to be shown again before
    // Hide has any effect.
    popUp().Show();
    popUp().Hide();
    EXPECT_FALSE(popUp().isYear);
}

TEST_F(PopUpTest, GiftCardsAreAddedOnceListedAlwaysAndMarkTheirShopSlot) {
    // Slot 0 holds 271, and slots 3 and 4 both hold 300. The duplicate proves that one gift marks
    // one slot: the stored bytes become 1, 0, 0, 1, 0, with slot 4 still open.
    store->SetInt("StoreIDs0", 271);
    store->SetInt("StoreIDs3", 300);
    store->SetInt("StoreIDs4", 300);
    // Owning 271 beforehand separates adding from listing: of the three ids given, only 300
    // enlarges the collection, while 271 is still listed and its slot still marked.
    player().AddCard(loader().GetCard(271));
    const size_t owned = player().OwnedCards().size();
    popUp().giftCards = std::vector<int32_t>{300, 271, 999999 /* no such card */};
    ShowWith("Cards for you");
    EXPECT_EQ(player().OwnedCards().size(), owned + 1);
    // The unknown id is skipped without ending the loop's work on the others, and the list keeps
    // the order of giftCards.
    ASSERT_EQ(popUp().selector.cards.size(), 2u);
    EXPECT_EQ(popUp().selector.cards[0]->id, 300);
    EXPECT_EQ(popUp().selector.cards[1]->id, 271);
    // Slot 0 and the first slot of 300 count as bought; the cards are saved.
    EXPECT_EQ(store->GetBytes("StorePurchases"), (std::vector<uint8_t>{1, 0, 0, 1, 0}));
    EXPECT_TRUE(store->HasKey("MyModernCards"));
    EXPECT_TRUE(store->HasKey("MyAchievements"));  // the achievement check ran and saved
    EXPECT_FALSE(popUp().giftCards.has_value());

    // Okay opens the card select with the given cards; leaving it returns to the calendar.
    popUp().Okay();
    EXPECT_FALSE(popUp().ActiveSelf());
    EXPECT_EQ(ui().Current()->screenType, ScreenType::CardView);
    auto* cards = ui().GetScreenAs<UICards>(ScreenType::CardView);
    // The card select holds a pointer to the pop-up's own selector, not a copy of its list.
    EXPECT_EQ(cards->Selector(), &popUp().selector);
    // Any Open call made from the collection returns to the screen before it, so asking for the
    // shop leads to the calendar.
    ui().Open(ScreenType::Shop);
    EXPECT_EQ(ui().Current()->screenType, ScreenType::MainCalendar);

    // The next showing forgets the last list.
    ShowWith("Nothing");
    EXPECT_TRUE(popUp().selector.cards.empty());
    popUp().Okay();
    EXPECT_FALSE(popUp().ActiveSelf());
    EXPECT_EQ(ui().Current()->screenType, ScreenType::MainCalendar);
}

TEST_F(PopUpTest, ARedemptionRenewsTheShopInsteadOfMarkingSlots) {
    store->SetInt("StoreIDs1", 300);
    // Any nonzero value will do here; the redemption must set the timer to 0.
    store->SetInt("ShopTimer", 12345);
    store->SetBytes("StorePurchases", {0, 0, 0});  // short: read as not bought
    popUp().isReedem = true;
    popUp().giftCards = std::vector<int32_t>{300};
    ShowWith("Code redeemed");
    EXPECT_EQ(store->GetInt("ShopTimer", -1), 0);
    // Slot 1 holds the gifted card but stays unmarked, and the three stored bytes are not widened
    // to five.
    EXPECT_EQ(store->GetBytes("StorePurchases"), (std::vector<uint8_t>{0, 0, 0}));
    EXPECT_FALSE(popUp().isReedem);

    // Without gift cards the redemption flag stays for the next caller.
    popUp().Hide();
    popUp().isReedem = true;
    ShowWith("Code redeemed");
    EXPECT_TRUE(popUp().isReedem);
}

TEST_F(PopUpTest, ShortStoredPurchasesAreWidenedBeforeASlotIsMarked) {
    store->SetInt("StoreIDs4", 300);
    // Two stored bytes cover slots 0 and 1 only. Marking slot 4 needs five, so zeros fill the gap
    // and the purchase already recorded in slot 1 survives.
    store->SetBytes("StorePurchases", {0, 1});
    popUp().giftCards = std::vector<int32_t>{300};
    ShowWith("Gift");
    EXPECT_EQ(store->GetBytes("StorePurchases"), (std::vector<uint8_t>{0, 1, 0, 0, 1}));
}

TEST_F(PopUpTest, CloseAllKeepsAPopUpWithAMessageAndApostrophesAreStraightened) {
    // The three escaped bytes are the UTF-8 form of the curly apostrophe U+2019. A hex escape
    // takes in every hex digit after it, so a letter from a to f directly behind it would need a
    // split literal.
    ShowWith("It\xE2\x80\x99s your show\xE2\x80\x99s night");
    EXPECT_EQ(popUp().message->GetText(), "It's your show's night");
    popUp().CloseAll();
    EXPECT_TRUE(popUp().ActiveSelf());
    // CloseAll goes by the message text: an empty one lets it hide the pop-up.
    popUp().SetMessage("");
    popUp().CloseAll();
    EXPECT_FALSE(popUp().ActiveSelf());
}

TEST_F(PopUpTest, ThePopUpButtonsWorkByPressAndItDrawsOverTheHud) {
    ShowWith("Press me");
    driver.Advance(0.3f);  // the scale-in has ended
    EXPECT_FLOAT_EQ(popUp().dialog->scale.x, 1);
    // Later siblings are drawn on top, so the higher index puts the pop-up above the HUD.
    EXPECT_GT(popUp().SiblingIndex(), hud().hud->SiblingIndex());
    ASSERT_TRUE(driver.Press(popUp().close));
    EXPECT_TRUE(popUp().ActiveSelf());  // has a message
    ASSERT_TRUE(driver.Press(popUp().okay));
    EXPECT_FALSE(popUp().ActiveSelf());
}

TEST_F(PopUpTest, HidingAtTutorialStepThreePlaysTheShowIntroOnlyWithAudioOn) {
    // The clip is registered under the intro's name before the pop-up hides; the fixture's
    // TearDown clears it again.
    engine::Audio::LoadClip("effects/intro_0", shelltest::Wav(0.2f));
    context().session.isTutorial = true;
    context().session.index = 3;
    ShowWith("Step three");
    popUp().Hide();
    auto* setup = ui().GetScreen(ScreenType::ShowSetup);
    // The intro runs as a routine owned by the show setup screen, even though the calendar is the
    // current one.
    EXPECT_GT(engine::Routines::Count(setup), 0u);

    store->SetBool("Audio", false);
    // Routines left from the first half would be counted again below, so they are stopped before
    // the silent run.
    engine::Routines::StopAll(setup);
    ShowWith("Step three");
    popUp().Hide();
    EXPECT_EQ(engine::Routines::Count(setup), 0u);
}
