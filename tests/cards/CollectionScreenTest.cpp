// The collection screen headless: browsing, filtering, turning cards, the letter jump, favourites,
// the counter and the select mode.

#include "CardsFixture.h"
#include "model/collection/Favorites.h"

namespace cardstest {
namespace {

// Fifteen owned cards make thirteen entries, because Grim Reborn goes under Grim and the second
// Twin Towers under the first. The order is by name across all kinds, so the skit Ambush follows
// the wrestler Ace directly.
TEST_F(CardsTest, BrowsesTheOwnedCardsInNameOrderWithVersionsCollapsed) {
    OwnAll();
    OpenCollection();
    EXPECT_EQ(ui().Current()->screenType, ScreenType::CardView);
    // Two gimmicks of one wrestler and a tag team's two versions stand as one entry each.
    EXPECT_EQ(EntryNames(), (std::vector<std::string>{"Ace", "Ambush", "Blood Feud", "Bolt", "Cara",
                                                      "Civic Hall", "Cola", "Dee", "Grim", "Max the Manager",
                                                      "Plain Match", "Promo", "Twin Towers"}));
    // Collapsing touches the list alone: myCards still holds both versions of a folded entry, so
    // 15 here goes with 13 names above.
    EXPECT_EQ(cards->myCards.size(), 15u);
    // A null centre has to end the test at this point, because the next line reads through
    // currentCard.
    ASSERT_NE(Centred(), nullptr);
    EXPECT_EQ(cards->currentCard->card->name, "Ace");
    // A drag to the left brings later cards to the centre.
    driver.Drag({900, 1100}, {200, 1100}, 12);
    // The wait lets the scroll come to rest, so that one card is settled in the middle when the
    // centre and the tilts are read below.
    driver.Advance(1.5f);
    ASSERT_NE(Centred(), nullptr);
    EXPECT_NE(cards->currentCard->card->name, "Ace");
    // The centred card stands upright and full size; its neighbours turn and shrink.
    for (engine::ListCell* cell : cards->scroller->ActiveCells()) {
        // The centred cell must be nearly flat (under 3 degrees) and all other active cells
        // clearly turned (over 20), so a cell stuck halfway between the two fails on either
        // branch.
        if (cell == cards->currentCard)
            EXPECT_LT(std::fabs(cell->tiltY), 3.f);
        else
            EXPECT_GT(std::fabs(cell->tiltY), 20.f);
    }
}

// The filters run one after another on the same open screen. Each choice has to replace the one
// before it: if they added up, TAG TEAMS after EVENTS would leave nothing to list.
TEST_F(CardsTest, EveryFilterPathNarrowsTheListAndTheCounter) {
    OwnAll();
    // Bolt was printed bad and has been turned good: the good total grows by one.
    Owned(2)->currentCharacterAllignment = Align::Heroic;
    // Bolt's new side is set before the screen opens, so the lists and totals below already work
    // from the turned card.
    OpenCollection();
    // The owned side counts both versions of a card, hence 15 and not 13. The total is asked from
    // the loader, so adding a card to the fixture's catalogue does not break this line.
    EXPECT_EQ(Counter(), "Collection: 15/" + std::to_string(loader().CardTypeCount(model::CardFilter::ALL,
                                                                                   model::CardFilter::ALL)));
    struct Case {
        const char* label;
        std::vector<std::string> names;
    };
    // An entry carries the name of its first version here, so the men's list shows Grim and leaves
    // Grim Reborn out. MERCH is the one kind with nothing owned, which the notice checks below
    // rely on.
    const Case kinds[] = {{"EVENTS", {"Max the Manager"}},
                          {"TAG TEAMS", {"Twin Towers"}},
                          {"MIC SPOTS", {"Promo"}},
                          {"SKITS", {"Ambush"}},
                          {"MATCHES", {"Plain Match"}},
                          {"VENUES", {"Civic Hall"}},
                          {"SPONSORS", {"Cola"}},
                          {"MERCH", {}},
                          {"WRESTLERS MEN", {"Ace", "Bolt", "Grim"}},
                          {"WRESTLERS LADIES", {"Cara", "Dee"}}};
    for (const Case& c : kinds) {
        Choose(cards->filterPanel, c.label);
        // The label is added to the message because all cases fail on this same line.
        EXPECT_EQ(EntryNames(), c.names) << c.label;
    }
    // MERCH was shown earlier in the loop and put the notice up. The last case, WRESTLERS LADIES,
    // has cards, so the notice must have been taken down again.
    EXPECT_TRUE(cards->notHave->ActiveSelf() == false);
    Choose(cards->filterPanel, "MERCH");
    EXPECT_TRUE(cards->notHave->ActiveSelf());
    EXPECT_EQ(driver.TextOf(cards->notHaveLabel), "You don't have any cards of this type.");
    // The wrestler sub-filters apply within the gender chosen.
    Choose(cards->filterPanel, "WRESTLERS");
    // The second row of choices has to be visible before the wrestler panel is used; it belongs to
    // the wrestler filters.
    EXPECT_TRUE(cards->wrestlerRow->ActiveSelf());
    Choose(cards->wrestlerPanel, "GOOD");
    // Versions are filtered before they are collapsed. Grim himself is not good, so the entry
    // appears under the name of the gimmick that passes, Grim Reborn.
    EXPECT_EQ(EntryNames(), (std::vector<std::string>{"Ace", "Bolt", "Dee", "Grim Reborn"}));
    EXPECT_EQ(Counter(), "Collection: 4/4");  // the catalogue's three good ones and the turned one
    Choose(cards->wrestlerPanel, "BAD");
    // The turned Bolt must leave the bad total as well as join the good one. Counted by his
    // printed side he would make this 1/2.
    EXPECT_EQ(Counter(), "Collection: 1/1");
    Choose(cards->wrestlerPanel, "LEGENDARY");
    EXPECT_EQ(EntryNames(), std::vector<std::string>{"Grim"});
    // The list has one entry but the counter says two, since it counts both Grim gimmicks while
    // the list folds them together.
    EXPECT_EQ(Counter(), "Collection: 2/2");
}

TEST_F(CardsTest, TurningACardSwapsItsFaceAtAThirdOfTheTurnAndNewCardsTakeThatSide) {
    OwnAll();
    // The card's clip is loaded under its id before the press, so that the turn has an effect to
    // play and LastEffect can be compared by name. Ace, the first card centred, has id 1.
    engine::Audio::LoadClip("cards/1", shelltest::Wav(0.2f));
    OpenCollection();
    shell::CardView* cell = Centred();
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(driver.Press(cell->cardImage));
    // The face is sampled on both sides of the swap: 0.1 s after the press the front still shows,
    // and at 0.1 + 0.15 = 0.25 s the back has taken over.
    driver.Advance(0.1f);
    EXPECT_FALSE(cell->ShowsBack());
    driver.Advance(0.15f);
    EXPECT_TRUE(cell->ShowsBack());
    EXPECT_EQ(sound().LastEffect(), "cards/1");
    // The rest of the turn runs out before the shared flag is read. isFlip is static, so it
    // belongs to the screen class and not to this one cell.
    driver.Advance(0.5f);
    EXPECT_TRUE(shell::UICards::isFlip);
    // The back is looked at through its concrete type to reach the wrestler fields; a back of
    // another kind gives null and stops the test.
    auto* wrestlerBack = dynamic_cast<shell::CardViewBackWrestler*>(cell->cardBack);
    ASSERT_NE(wrestlerBack, nullptr);
    EXPECT_EQ(driver.TextOf(wrestlerBack->statusData), "Midcard");
    // The next card to come to the centre turns to its back by itself.
    cards->SwitchToSelected(4);
    // SwitchToSelected takes a card id, not a position in the list: 4 brings Dee to the centre. No
    // press follows, so her back can come from the shared side alone.
    driver.Advance(1);
    ASSERT_NE(Centred(), nullptr);
    EXPECT_EQ(cards->currentCard->card->id, 4);
    EXPECT_TRUE(cards->currentCard->ShowsBack());
    // Turning back clears the shared side; a new list starts on the fronts.
    ASSERT_TRUE(driver.Press(cards->currentCard->cardBack->FindDescendant("Face")));
    // The press went to the Face child of the back, as cardImage belongs to the front. The wait
    // covers the whole turn before both the cell and the shared flag are checked.
    driver.Advance(0.6f);
    EXPECT_FALSE(cards->currentCard->ShowsBack());
    EXPECT_FALSE(shell::UICards::isFlip);
}

TEST_F(CardsTest, TheLetterSliderJumpsToTheNearestEarlierLetterThatHasACard) {
    OwnAll();
    OpenCollection();
    // Time has to pass before the name is read, because a slider change moves the list over the
    // next frames. With no card centred the result is an empty string, which fails the comparison
    // instead of reading through a null pointer.
    auto centredName = [&] {
        driver.Advance(0.3f);
        return Centred() ? cards->currentCard->card->name : std::string();
    };
    // Slider values count letters from zero, so A is 0 and M is 12.
    cards->alphabetSlider->SetValue(12);  // M
    EXPECT_EQ(centredName(), "Max the Manager");
    EXPECT_EQ(driver.TextOf(cards->currentLetterSmall), "M");
    // Neither O nor N starts an owned card's name, so the search goes back two letters and the
    // centre does not move.
    cards->alphabetSlider->SetValue(14);  // O: none, back to M
    EXPECT_EQ(centredName(), "Max the Manager");
    // From Z the search passes Y, X, W, V and U before it meets Twin Towers.
    cards->alphabetSlider->SetValue(25);  // Z: back to T
    EXPECT_EQ(centredName(), "Twin Towers");
    // Two cards start with B. The jump goes to the first of them in name order, Blood Feud, and
    // not to Bolt.
    cards->alphabetSlider->SetValue(1);
    EXPECT_EQ(centredName(), "Blood Feud");
    // A filter run puts the slider back to A without jumping.
    Choose(cards->filterPanel, "VENUES");
    // The slider stood at 1 before the filter ran, so 0 proves a reset and not a value left alone.
    EXPECT_EQ(cards->alphabetSlider->Value(), 0);
    EXPECT_FALSE(cards->isSkip);
}

TEST_F(CardsTest, FavouritesSurviveARestart) {
    OwnAll();
    OpenCollection();
    // The favourite buttons belong to the wrestler view, so the centred cell is cast first; Ace,
    // the first entry, is a wrestler.
    auto* cell = dynamic_cast<shell::WrestlerCardView*>(Centred());
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(driver.Press(cell->favorite));
    ASSERT_TRUE(driver.Press(cell->favorite2));
    EXPECT_TRUE(model::Favorites::IsFavorite(player(), 1));
    // Loading the stored lists again stands in for the restart. A press that changed the lists in
    // memory without saving them would be lost at this point.
    player().LoadMyFavoriteCards();
    EXPECT_TRUE(model::Favorites::IsFavorite(player(), 1));
    EXPECT_TRUE(model::Favorites::IsFavorite2(player(), 1));
    // A second press on the same button takes the card off the first list. The second list has its
    // own button and must keep the card, which is checked after another load.
    ASSERT_TRUE(driver.Press(cell->favorite));
    player().LoadMyFavoriteCards();
    EXPECT_FALSE(model::Favorites::IsFavorite(player(), 1));
    EXPECT_TRUE(model::Favorites::IsFavorite2(player(), 1));
    // The favourites filter finds it.
    Choose(cards->filterPanel, "WRESTLERS");
    // The second list is the one to filter by, because Ace has just been taken off the first.
    Choose(cards->wrestlerPanel, "FAVORITES 2");
    EXPECT_EQ(EntryNames(), std::vector<std::string>{"Ace"});
}

TEST_F(CardsTest, GimmickTabsShowTheCardInUseAndAStaleGimmickIsIgnored) {
    OwnAll();
    // The map goes from a wrestler's first gimmick to the card in use: key 6 (Grim) now points to
    // 7 (Grim Reborn). It is set before the screen opens so that the first display already follows
    // it.
    player().MyGimmicks[6] = 7;
    OpenCollection();
    // The entry is asked for by 6 and comes up showing 7, the gimmick in use.
    cards->SwitchToSelected(6);
    driver.Advance(0.5f);
    auto* cell = dynamic_cast<shell::WrestlerCardView*>(Centred());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->card->id, 7);
    // The tabs are counted by their active state and not by the number of children, so unused tabs
    // may exist as long as they are hidden. Grim has two gimmicks, hence two.
    int shownTabs = 0;
    for (const auto& tab : cell->FindDescendant("Tabs")->Children())
        shownTabs += tab->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shownTabs, 2);
    // A gimmick the catalogue lacks leaves the card the list handed in.
    player().MyGimmicks[6] = 4242;
    // SelectCard hands in card 6 and AdjustCard then looks for the gimmick in use. Id 4242 is in
    // no catalogue, so the lookup must end with card 6 still shown and not with a null card.
    cell->SelectCard(loader().GetCard(6));
    cell->AdjustCard(&cards->myCards);
    EXPECT_EQ(cell->card->id, 6);
}

TEST_F(CardsTest, AStoredVersionBeyondTheVersionsFallsBackToTheRegularOne) {
    OwnAll();
    // The key is built on the id of the regular version, 610, and the value is an index: 0 is the
    // regular card and 1 the foil, 611. An index of 5 lies outside these two.
    store->SetInt("CurrentVersion610", 5);
    OpenCollection();
    // The foil's id is asked for, yet the regular card is expected: the id finds the shared entry,
    // and the stored index decides which version it shows.
    cards->SwitchToSelected(611);
    driver.Advance(0.5f);
    ASSERT_NE(Centred(), nullptr);
    EXPECT_EQ(cards->currentCard->card->id, 610);
    // The bad index is also replaced in the store. The default of -1 tells a stored 0 apart from a
    // key that is absent.
    EXPECT_EQ(store->GetInt("CurrentVersion610", -1), 0);
    // Choosing the foil tab is kept for the next visit, with the moving sheen.
    auto* view = dynamic_cast<shell::FlavorCardView*>(cards->currentCard);
    ASSERT_NE(view, nullptr);
    // Index 1 selects the foil. Both effects are checked: the view's card changes to 611 and the
    // index is written for the next visit.
    view->SwitchTab(1);
    EXPECT_EQ(view->card->id, 611);
    EXPECT_EQ(store->GetInt("CurrentVersion610", -1), 1);
}

TEST_F(CardsTest, ATagTeamWhoseMemberIsMissingShowsAnEmptySlot) {
    OwnAll();
    // The owned card's second member is pointed at an id the fixture does not have. This relies on
    // OwnAll having run, as the cast result is used without a check.
    std::dynamic_pointer_cast<model::FlavorBaseCard>(player().GetCard(610))->unlockRequirements.CardB = "999";
    OpenCollection();
    cards->SwitchToSelected(610);
    driver.Advance(0.5f);
    auto* view = dynamic_cast<shell::TagTeamCardView*>(Centred());
    ASSERT_NE(view, nullptr);
    // The card is turned and given time to finish, because the member names are read from the
    // back.
    view->ManualFlip();
    driver.Advance(0.6f);
    auto* flavorBack = dynamic_cast<shell::CardViewBackFlavor*>(view->cardBack);
    ASSERT_NE(flavorBack, nullptr);
    // The label is searched and not compared whole, so the text for the member who does exist is
    // left free.
    EXPECT_NE(driver.TextOf(flavorBack->AlignmentValue).find("None"), std::string::npos);
}

// ---- Select mode ----

class SelectTest : public CardsTest {
  protected:
    // The base has to build the scene and player before cards can be owned. ShowSetup is opened
    // last so that it is the screen to which a finished selection returns.
    void SetUp() override {
        CardsTest::SetUp();
        OwnAll();
        ui().Open(ScreenType::ShowSetup);
    }
    // OpenCardSelect takes the address of the selector, and the pick is written back through it.
    // As a fixture member it outlives the test body and TearDown.
    shell::UISelector selector;
};

TEST_F(SelectTest, OffersExactlyItsActiveCandidatesAndHandsThePickBack) {
    // An injury makes Dee inactive, so of the three candidates two are offered at first.
    Owned(4)->injured = true;
    selector.type = CardType::WRESTLER;
    selector.cards = {Owned(1), Owned(2), Owned(4)};
    selector.selectedCard = Owned(2);
    // Option 0 applies no favourites list. Otherwise the stored choice would narrow the candidates
    // before the filters under test do.
    store->SetInt("FavoriteSortOption", 0);
    cards->OpenCardSelect(&selector);
    driver.Step(3);
    EXPECT_EQ(ui().Current()->screenType, ScreenType::CardView);
    EXPECT_TRUE(cards->topWrestlersPanel->ActiveSelf());
    EXPECT_FALSE(cards->topPanel->ActiveSelf());
    // Cara and Grim are owned and fit to work but are not in selector.cards, so they must stay
    // out.
    EXPECT_EQ(EntryNames(), (std::vector<std::string>{"Ace", "Bolt"}));
    EXPECT_EQ(driver.TextOf(cards->selectCard), "Back!");
    // It opens on the slot's card.
    ASSERT_NE(Centred(), nullptr);
    EXPECT_EQ(cards->currentCard->card->id, 2);
    // The category, status and style lists narrow it.
    Choose(cards->categoryPanel, "INACTIVE");
    EXPECT_EQ(EntryNames(), std::vector<std::string>{"Dee"});
    Choose(cards->categoryPanel, "BAD");
    EXPECT_EQ(EntryNames(), std::vector<std::string>{"Bolt"});
    // The category goes back to ALL so that the status check starts from both active candidates
    // again.
    Choose(cards->categoryPanel, "ALL");
    Choose(cards->statusPanel, "MIDCARDER");
    EXPECT_EQ(EntryNames(), std::vector<std::string>{"Ace"});
    // Status and style apply together: the one midcarder left, Ace, is no flyer, so the list is
    // empty until RASSLER brings him back.
    Choose(cards->stylePanel, "FLYER");
    EXPECT_TRUE(EntryNames().empty());
    Choose(cards->stylePanel, "RASSLER");
    // The list has just gone from empty to one card. It needs some frames to centre Ace, as the
    // press picks whatever is centred.
    driver.Advance(0.3f);
    ASSERT_TRUE(driver.Press(cards->selectCard));
    EXPECT_EQ(ui().Current()->screenType, ScreenType::ShowSetup);
    // The slot held Bolt (2) at the start, so id 1 shows that the pick replaced him.
    ASSERT_NE(selector.selectedCard, nullptr);
    EXPECT_EQ(selector.selectedCard->id, 1);
}

TEST_F(SelectTest, RefusesWhatCostsTooMuchOrCannotPlayNow) {
    selector.type = CardType::MATCH;
    selector.cards = {player().GetCard(226)};
    // The player has less cash than the match costs, so the press must raise the notice and leave
    // the selection open.
    player().SetCash(499);
    cards->OpenCardSelect(&selector);
    driver.Step(3);
    ASSERT_TRUE(driver.Press(cards->selectCard));
    EXPECT_TRUE(cards->notEnough->ActiveSelf());
    EXPECT_EQ(ui().Current()->screenType, ScreenType::CardView);
    ASSERT_TRUE(driver.Press(cards->notEnough));
    EXPECT_FALSE(cards->notEnough->ActiveSelf());

    // An inactive card (a wrestler whose other gimmick is in use) shows its notice for a second after the
    // last press; the active filter is opened to let it be seen.
    ui().Open(ScreenType::ShowSetup);
    // A fresh selector starts with no pick, which is what lets the null check further down show
    // that the refused presses wrote nothing.
    shell::UISelector wrestlers;
    wrestlers.type = CardType::WRESTLER;
    wrestlers.cards = {Owned(6), Owned(7)};
    // With 6 as the gimmick in use, Grim Reborn (7) counts as inactive although both cards are
    // candidates.
    player().MyGimmicks[6] = 6;
    store->SetInt("FavoriteSortOption", 0);
    cards->OpenCardSelect(&wrestlers);
    Choose(cards->categoryPanel, "INACTIVE");
    EXPECT_EQ(EntryNames(), std::vector<std::string>{"Grim Reborn"});
    driver.Step(2);
    ASSERT_TRUE(driver.Press(cards->selectCard));
    EXPECT_TRUE(cards->notActive->ActiveSelf());
    driver.Advance(0.6f);
    ASSERT_TRUE(driver.Press(cards->selectCard));
    // The second press starts the second over. At this point 1.2 s have passed since the first
    // press but 0.6 s since the last, so the notice is still up; another 0.6 s takes it past the
    // limit.
    driver.Advance(0.6f);
    EXPECT_TRUE(cards->notActive->ActiveSelf());
    driver.Advance(0.6f);
    EXPECT_FALSE(cards->notActive->ActiveSelf());
    EXPECT_EQ(wrestlers.selectedCard, nullptr);
    // An award selector takes it when it holds a title.
    player().worldChampion = Owned(7);
    // The flag is set while the list is already open, so it has to be read at the press and not
    // when the selection opens.
    wrestlers.isAward = true;
    ASSERT_TRUE(driver.Press(cards->selectCard));
    ASSERT_NE(wrestlers.selectedCard, nullptr);
    EXPECT_EQ(wrestlers.selectedCard->id, 7);
}

TEST_F(SelectTest, NoCandidatesShowTheDemotionNotices) {
    selector.type = CardType::WRESTLER;
    // The selector has no cards at all, and the session's filter decides which status the notice
    // names.
    context().session.currentFilter = model::CardFilter::WRESTLERS_OPENER;
    cards->OpenCardSelect(&selector);
    driver.Step(2);
    EXPECT_TRUE(cards->notHave->ActiveSelf());
    EXPECT_EQ(driver.TextOf(cards->notHaveLabel),
              "You must demote Wrestlers back to Opener status to populate this match.");
    // The first selection is left before the filter changes, so the second opening has to choose
    // its text anew.
    ui().Open(ScreenType::ShowSetup);
    context().session.currentFilter = model::CardFilter::WRESTLERS_MIDCARDER;
    cards->OpenCardSelect(&selector);
    EXPECT_EQ(driver.TextOf(cards->notHaveLabel),
              "You must demote Wrestlers back to Midcard status to populate this match.");
    // Pressing select on an empty list does nothing.
    ASSERT_TRUE(driver.Press(cards->selectCard));
    // With nothing centred there is no card to hand back, so the selection must stay open.
    EXPECT_EQ(ui().Current()->screenType, ScreenType::CardView);
}

TEST_F(SelectTest, AGiftListOnlyClosesAndAVenueSlotListsVenuesAfterTheLadiesFilter) {
    // The ladies filter is left behind on purpose. Carried over into the venue slot it would hide
    // Civic Hall and leave the list empty.
    cards->OpenCardRegular();
    Choose(cards->filterPanel, "WRESTLERS LADIES");
    ui().Open(ScreenType::ShowSetup);
    selector.type = CardType::VENUE;
    selector.cards = {player().GetCard(271)};
    cards->OpenCardSelect(&selector);
    EXPECT_EQ(EntryNames(), std::vector<std::string>{"Civic Hall"});
    ui().Open(ScreenType::ShowSetup);

    shell::UISelector gift;
    gift.type = CardType::ALL;
    gift.cards = {player().GetCard(630)};
    // With no cash at all the press still goes through: a gift is not checked against its price.
    player().SetCash(0);
    cards->OpenCardSelect(&gift);
    EXPECT_EQ(driver.TextOf(cards->selectCard), "Add to my Collection!");
    driver.Step(2);
    ASSERT_TRUE(driver.Press(cards->selectCard));
    EXPECT_EQ(ui().Current()->screenType, ScreenType::ShowSetup);
    // Closing the gift list writes no pick, so the caller cannot use selectedCard to learn that it
    // was accepted.
    EXPECT_EQ(gift.selectedCard, nullptr);
}

// ---- Checklist ----

TEST_F(CardsTest, ChecklistTicksOwnedCardsAndCyclesKinds) {
    // The player gets clones, so changes to an owned card do not reach the catalogue's own.
    player().AddCard(loader().GetCard(2)->Clone());
    player().AddCard(loader().GetCard(611)->Clone());
    auto* list = ui().GetScreenAs<shell::UIList>(ScreenType::CheckList);
    ASSERT_NE(list, nullptr);
    ui().Open(ScreenType::CheckList);
    driver.Step(2);
    EXPECT_EQ(driver.TextOf(list->collection), "Collection: 1/6");
    // Rows count from zero, so row 1 is the second wrestler, Bolt, who is owned and drawn in dark
    // grey. Ace in row 0 is not owned and stays white.
    auto* row = dynamic_cast<shell::UILine*>(list->scroller->CellAt(1));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(driver.TextOf(row->number), "2");
    EXPECT_EQ(driver.TextOf(row->cardname), "Bolt");
    EXPECT_EQ(row->number->color, shell::UIList::dgray);
    auto* first = dynamic_cast<shell::UILine*>(list->scroller->CellAt(0));
    EXPECT_EQ(first->number->color, engine::Color::white);
    ASSERT_TRUE(driver.Press(list->orderButton));
    driver.Step(2);
    // The row is fetched again because reversing the order refills the cells.
    first = dynamic_cast<shell::UILine*>(list->scroller->CellAt(0));
    // The number is the place in the list and not the card id: Grim Reborn is the sixth wrestler
    // but has id 7.
    EXPECT_EQ(driver.TextOf(first->number), "6");
    EXPECT_EQ(driver.TextOf(first->cardname), "Grim Reborn");
    // Eight presses lead from WRESTLER to TAG TEAM and the ninth comes round to WRESTLER again, so
    // the cycle has nine kinds.
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(driver.Press(list->typeButton));
    EXPECT_EQ(driver.TextOf(list->type), "TAG TEAM");
    // The player owns the foil, 611, and still has 0 of 1: the two versions are one line here, and
    // the foil does not tick it.
    EXPECT_EQ(driver.TextOf(list->collection), "Collection: 0/1");
    ASSERT_TRUE(driver.Press(list->typeButton));
    EXPECT_EQ(driver.TextOf(list->type), "WRESTLER");
}

}  // namespace
}  // namespace cardstest

namespace cardstest {
namespace {

TEST_F(CardsTest, APlainSwitchShowsTheWholeCollection) {
    OwnAll();
    shell::UISelector slot;
    slot.type = CardType::VENUE;
    slot.cards = {player().GetCard(271)};
    // This leaves the screen with a selector and a single candidate, the state that the plain
    // opening below must not inherit.
    cards->OpenCardSelect(&slot);
    ui().Open(ScreenType::MainCalendar);
    ui().Open(ScreenType::CardView);
    driver.Step(2);
    EXPECT_EQ(cards->Selector(), nullptr);
    // All 15 cards are back, where the old slot would have given one venue.
    EXPECT_EQ(cards->myCards.size(), 15u);
    EXPECT_FALSE(cards->selectCard->ActiveSelf());
}

TEST_F(CardsTest, TheFavouritesChoiceIsStoredAndGreyedOutDuringTheTutorial) {
    OpenCollection();
    shell::UIFavoriteToggle* toggle = cards->favoriteToggle;
    ASSERT_TRUE(toggle->ActiveInHierarchy());
    // The stored default (1) is the chosen one.
    EXPECT_FALSE(toggle->buttonF1->interactable);
    ASSERT_TRUE(driver.Press(toggle->buttonFF));
    // The chosen button is the one that cannot be pressed, so storing 3 must also switch off FF
    // and free F1.
    EXPECT_EQ(store->GetInt("FavoriteSortOption", -1), 3);
    EXPECT_FALSE(toggle->buttonFF->interactable);
    EXPECT_TRUE(toggle->buttonF1->interactable);
    // The next wrestler selection takes both lists.
    player().FavoriteCards = {1};
    // Option 3 asks for cards on both lists. Ace is on both and Bolt on the second alone, so
    // taking either list would wrongly add Bolt.
    player().Favorite2Cards = {1, 2};
    OwnAll();
    ui().Open(ScreenType::ShowSetup);
    shell::UISelector slot;
    slot.cards = {Owned(1), Owned(2)};
    cards->OpenCardSelect(&slot);
    EXPECT_EQ(EntryNames(), std::vector<std::string>{"Ace"});
    ui().Open(ScreenType::MainCalendar);
    // The flag is set before the screen opens again, as the toggle takes its state from the
    // session on opening.
    context().session.isTutorial = true;
    cards->OpenCardRegular();
    driver.Step(1);
    // Outside the tutorial just the chosen button is off; here all four must be.
    for (engine::Button* b : {toggle->buttonALL, toggle->buttonF1, toggle->buttonF2, toggle->buttonFF})
        EXPECT_FALSE(b->interactable);
}

}  // namespace
}  // namespace cardstest
