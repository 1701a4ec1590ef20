// The show setup screen: the pay-per-view without bonus slots, refused and paid segments, the kept
// booking, the venue warning, and what the segment tiles say.

#include <gtest/gtest.h>

#include "BookingScene.h"
#include "booking/UIShowSetup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/booking/BonusSegments.h"
#include "model/booking/ShowBooking.h"
#include "shell/widgets/Dialog.h"

using namespace shell;
using bookingtest::BookingScene;
using Type = model::Segment::SegmentType;

namespace {

class ShowSetupScreen : public BookingScene {
  protected:
    void SetUp() override {
        // googletest calls only the most derived SetUp, so the base scene has to be set up
        // explicitly here, and it comes first because the programme is chosen through its context.
        BookingScene::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // chosen programme.
        ASSERT_TRUE(model::booking::SelectProgramme(context(), 0));
    }
    UIShowSetup& setup() { return *ui().GetScreenAs<UIShowSetup>(ScreenType::ShowSetup); }
    // Opens week n of January (the weeks before it played).
    void OpenWeek(int n) {
        // Weeks 0 to n-1 each get a generated show that is finished and held at venue 300.
        // OpenWeek(0) leaves no played show, while OpenWeek(1) leaves one at venue 300 right
        // before the opened week, which the repeated venue test builds on.
        for (int w = 0; w < n; ++w) {
            auto show = player().GetWeek(w)->GenerateShow(context().BookingNow());
            show->showFinished = true;
            show->venueCard = 300;
            model::booking::PlaceShow(player().MyShows, w, show);
        }
        // The session's week is set before the screen opens, so the screen finds week n when it
        // builds its show.
        context().session.week = player().GetWeek(n);
        ui().Open(ScreenType::ShowSetup);
    }
    // A null text gives "", so a failed dynamic_cast in the caller shows up as a failed comparison
    // instead of a crash.
    std::string Label(engine::Text* t) { return t ? t->GetText() : ""; }
};

}  // namespace

TEST_F(ShowSetupScreen, ThePayPerViewHasNoBonusSlots) {
    // One bonus key is set beforehand, so the hidden panels and the equal counts below are checked
    // with a purchase on record.
    store->SetBool(model::booking::BonusSlotKey(0, 2), true);
    OpenWeek(3);
    EXPECT_FALSE(setup().bonusesLeft->ActiveSelf());
    EXPECT_FALSE(setup().bonusesRight->ActiveSelf());
    const auto show = setup().CurrentShow();
    ASSERT_NE(show, nullptr);
    EXPECT_TRUE(show->isP4V);
    // One tile per segment of the show and no extra one. Compare the ordinary week in the next
    // test, where a bought slot makes it one more.
    EXPECT_EQ(setup().segments.size(), show->segments.size());
}

TEST_F(ShowSetupScreen, BonusSlotsRefuseSmallCollectionsAndShortCash) {
    OpenWeek(0);
    EXPECT_EQ(Label(dynamic_cast<engine::Text*>(setup().bonus[2]->FindPath("Label"))),
              "+Bonus\nSegment\n<size=90>$300k</size>");
    setup().TryToButSegment(2);  // 50 wrestler cards needed, 30 owned
    EXPECT_TRUE(popUp().ActiveSelf());
    EXPECT_EQ(popUp().message->GetText(), "Requires 50 unique wrestler characters in your collection.");
    // The refusal comes as a pop-up and the purchase dialog stays shut, so the collection is
    // checked before any price is put to the player.
    EXPECT_FALSE(setup().segementConfirm.root->ActiveSelf());
    popUp().Hide();

    // One dollar short of the $100k price. The confirmation still opens, because the cash is
    // compared only when the purchase is accepted.
    player().SetCash(99999);
    setup().TryToButSegment(1);
    ASSERT_TRUE(setup().segementConfirm.root->ActiveSelf());
    EXPECT_NE(setup().confirmLabel->GetText().find("WEEK 1 SHOW FOR <color=#FF0000>$100k</color>"),
              std::string::npos);
    // Accepting without enough money opens the second dialog and leaves both the cash and the
    // stored flag as they were.
    setup().segementConfirm.accept->Click();
    EXPECT_TRUE(setup().notEnoughCash.root->ActiveSelf());
    EXPECT_EQ(player().Cash(), 99999);
    EXPECT_FALSE(store->GetBool("AddSegment01", false));

    // Cash equal to the price buys; the slot serves week 1 of later months, not week 2.
    player().SetCash(100000);
    setup().TryToButSegment(1);
    setup().segementConfirm.accept->Click();
    EXPECT_EQ(player().Cash(), 0);
    EXPECT_TRUE(store->GetBool("AddSegment01", false));
    // The slot bought as number 1 is the button at index 0.
    EXPECT_EQ(Label(dynamic_cast<engine::Text*>(setup().bonus[0]->FindPath("Label"))),
              "+Bonus\nSegment\n<size=90><color=#00FF00>Sold</color></size>");
    // The bought slot appears as a tile of its own while the show itself has no segment for it
    // yet, hence one tile more than segments.
    EXPECT_EQ(setup().segments.size(), setup().CurrentShow()->segments.size() + 1);
}

TEST_F(ShowSetupScreen, PaidSegmentsAreRefusedConfirmedAndCharged) {
    OpenWeek(0);
    // The shared pointer is kept through the whole test: the purchases below have to change this
    // same show object.
    auto show = setup().CurrentShow();
    const size_t before = show->segments.size();
    // The template already holds a TV title match.
    setup().TryToAddSegment("MATCH_TV_TITLE_3");
    EXPECT_EQ(popUp().message->GetText(), "This Title Match already exists on this show.");
    EXPECT_FALSE(setup().addsegmentConfirm.root->ActiveSelf());
    // The template's TV title match is found under CONTINENTAL. A true result means that the show
    // already has a title match of that type, so WORLD is still free and can be bought below.
    EXPECT_TRUE(setup().CheckTitleMatch(static_cast<int>(model::Segment::TitleMatchType::CONTINENTAL)));
    EXPECT_FALSE(setup().CheckTitleMatch(static_cast<int>(model::Segment::TitleMatchType::WORLD)));
    popUp().Hide();

    // One dollar below the $5000 price: the offer is still made, and the refusal follows only on
    // the click.
    player().SetCash(4999);
    setup().TryToAddSegment("MATCH_WORLD_TITLE");
    ASSERT_TRUE(setup().addsegmentConfirm.root->ActiveSelf());
    EXPECT_EQ(
        setup().addconfirmLabel->GetText(),
        "ADD A TITLE MATCH TO YOUR SHOW FOR A ONE-TIME COST OF <color=#FF0000>$5000</color>.\n\nProceed?");
    setup().addsegmentButton->Click();
    EXPECT_TRUE(setup().addnotEnoughCash.root->ActiveSelf());
    EXPECT_EQ(show->segments.size(), before);

    player().SetCash(6000);
    setup().TryToAddSegment("MATCH_WORLD_TITLE");
    setup().addsegmentButton->Click();
    // 6000 less the price of 5000 leaves 1000.
    EXPECT_EQ(player().Cash(), 1000);
    // Fatal on a mismatch, because the lines below read the new segment from the back of the list,
    // where a bought match is appended.
    ASSERT_EQ(show->segments.size(), before + 1);
    EXPECT_TRUE(show->segments.back()->isTitleMatch);
    EXPECT_EQ(show->segments.back()->titleMatchType, model::Segment::TitleMatchType::WORLD);
    EXPECT_EQ(show->segments.back()->id, model::Segment::kBoughtSegmentId);

    // Thirty wrestlers allow the ten-man battle royal; its price is asked.
    setup().TryToAddSegment("BATTLE_ROYAL_10");
    EXPECT_TRUE(setup().addsegmentConfirm.root->ActiveSelf());
    EXPECT_NE(setup().addconfirmLabel->GetText().find("BATTLE ROYAL"), std::string::npos);
}

TEST_F(ShowSetupScreen, TheBookingIsKeptUntilTheShowIsReloaded) {
    OpenWeek(1);
    auto show = setup().CurrentShow();
    ASSERT_NE(show, nullptr);
    BookInData(*show);
    // The segments were filled directly in the data, but the venue goes through the selector as a
    // player's choice would, and the show then counts as ready.
    setup().showVenueSelector.SelectCard(loader().GetCard(271));
    EXPECT_TRUE(setup().CheckShowReady());
    ui().Open(ScreenType::MainCalendar);
    ui().Open(ScreenType::ShowSetup);
    // Pointers are compared, so leaving the screen and coming back must give the same show object
    // and not an equal copy.
    EXPECT_EQ(setup().CurrentShow(), show);
    EXPECT_TRUE(setup().showButton->interactable);

    // A forced reload (continue, a gimmick bought) starts the week afresh without moving later shows.
    auto later = std::make_shared<model::Show>();
    // Index 6 lies well past the opened week 1, so a reload that inserted or erased an entry would
    // shift this show.
    model::booking::PlaceShow(player().MyShows, 6, later);
    // A showID of -1 makes the next opening of the screen build the show again instead of keeping
    // the booked one.
    context().session.showID = -1;
    ui().Open(ScreenType::MainCalendar);
    ui().Open(ScreenType::ShowSetup);
    auto fresh = setup().CurrentShow();
    EXPECT_NE(fresh, show);
    EXPECT_EQ(fresh->venueCard, 0);
    EXPECT_FALSE(setup().showButton->interactable);
    EXPECT_EQ(player().MyShows[6], later);
    // Indices 0 to 6 make seven entries, so the fresh show replaced the old one at its own place.
    EXPECT_EQ(player().MyShows.size(), 7u);
}

TEST_F(ShowSetupScreen, ARepeatedVenueWarnsAndHalvesNothingYet) {
    OpenWeek(1);  // week 0 was held at venue 300
    setup().showVenueSelector.SelectCard(loader().GetCard(300));
    EXPECT_TRUE(setup().CurrentShow()->Duplicate);
    EXPECT_NE(popUp().message->GetText().find("back-to-back weeks"), std::string::npos);
    popUp().Hide();
    // A venue other than last week's clears the flag again. The pop-up was hidden just before, so
    // finding it still hidden proves that this choice raised no new warning.
    setup().showVenueSelector.SelectCard(loader().GetCard(271));
    EXPECT_FALSE(setup().CurrentShow()->Duplicate);
    EXPECT_FALSE(popUp().ActiveSelf());
}

TEST_F(ShowSetupScreen, SegmentTilesSayWhatTheSegmentIs) {
    OpenWeek(0);
    auto show = setup().CurrentShow();
    // Template: match, mic spot, tag match, skit, TV title match.
    auto& title = dynamic_cast<UIMatchSegment&>(*setup().segments[4]);
    EXPECT_EQ(title.setupButtonText->GetText(), "+Title Match!");
    EXPECT_EQ(title.matchName->GetText(), "TV");
    EXPECT_EQ(title.matchTitle->GetText(), "TV Title Match");
    EXPECT_EQ(title.matchType->GetText(), "1 vs 1");
    EXPECT_TRUE(title.pendingState->ActiveSelf());

    // Booked: the tile turns active with the names.
    std::vector<std::shared_ptr<model::BaseCard>> cards(7);
    cards[0] = loader().GetCard(226);
    cards[2] = loader().GetCard(3);
    cards[4] = loader().GetCard(4);
    title.SetSegmentData(cards);
    EXPECT_FALSE(title.currentSegment->isPendingSetup);
    EXPECT_EQ(title.wrestlerNames[0]->GetText(), "Wrestler 3");
    EXPECT_EQ(title.wrestlerNames[1]->GetText(), "Wrestler 4");

    // A mic spot shows its card and only the booked wrestlers.
    auto& mic = dynamic_cast<UIMicSpotSegment&>(*setup().segments[1]);
    std::vector<std::shared_ptr<model::BaseCard>> talk(
        static_cast<size_t>(model::Segment::SlotCount(Type::MIC_SPOT)));
    // Slot 0 holds the mic spot card, which gives the tile its title, and the people follow from
    // slot 1, so talk[1] becomes name 0.
    talk[0] = loader().GetCard(400);
    talk[1] = loader().GetCard(5);
    mic.SetSegmentData(talk);
    EXPECT_EQ(mic.micSpotName->GetText(), "Promo");
    EXPECT_EQ(mic.wrestlerNames[0]->GetText(), "Wrestler 5");
    EXPECT_TRUE(mic.wrestlerNames[0]->ActiveSelf());
    // The second wrestler's slot is empty, so both its name and its headshot are switched off
    // rather than left blank.
    EXPECT_FALSE(mic.wrestlerNames[1]->ActiveSelf());
    EXPECT_FALSE(mic.wrestlerHeadshots[1]->ActiveSelf());

    // Added kinds drawn as their tiles: a mixed elimination tag match reads "Elimination".
    store->SetBool(model::booking::BonusSlotKey(0, 0), true);
    store->SetBool(model::booking::BonusSlotKey(1, 0), true);
    setup().AddSegment("TAG_MATCH_ELIMINATION");
    // With the bonus keys set, the added segment is found at index 0, and the battle royal added
    // next takes index 0 in its turn.
    auto& tag = dynamic_cast<UITagMatchSegment&>(*setup().segments[0]);
    EXPECT_EQ(tag.matchName->GetText(), "Elimination");
    EXPECT_EQ(tag.matchType->GetText(), "2 vs 2");
    setup().AddSegment("BATTLE_ROYAL_10");
    auto& royal = dynamic_cast<UIBattleRoyalSegment&>(*setup().segments[0]);
    EXPECT_EQ(royal.matchTitle->GetText(), "0 of 10");
    // Slots 2 to 8 are seven cards, hence "7 of 10". They are written straight into the show's
    // segment, so the tile has to be told to redraw before its count changes.
    for (size_t slot = 2; slot < 9; ++slot)
        show->segments[0]->cards[slot] = loader().GetCard(static_cast<int>(slot));
    royal.UpdateSegmentData();
    EXPECT_EQ(royal.matchTitle->GetText(), "7 of 10");
}
