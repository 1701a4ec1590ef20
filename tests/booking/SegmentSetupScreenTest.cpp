// The segment setups headless: every segment kind booked by hand through the slot selectors and the
// collection's select mode (title holders forced in, a feud placed and taken out of another segment, a
// manager that clashes with a wrestler, a triple threat), the merchandise table, then autofill of the
// whole show, which is ready and legal slot by slot, and starts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BookingScene.h"
#include "booking/UIMerchTable.h"
#include "booking/UISegmentSetup.h"
#include "booking/UIShowSetup.h"
#include "cards/CardView.h"
#include "cards/UICards.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "model/booking/ShowBooking.h"
#include "shell/widgets/Dialog.h"

using namespace shell;
using bookingtest::BookingScene;
using Type = model::Segment::SegmentType;
using Title = model::Segment::TitleMatchType;

namespace {

// Puts a show of nine segments into week 0 and leaves the show setup open on it. The helpers
// address segments by their index in that show and slots by their index in a segment's cards, so
// the order of the add calls in SetUp is part of the test.
class SegmentScreens : public BookingScene {
  protected:
    void SetUp() override {
        BookingScene::SetUp();
        auto& c = loader();
        // Twenty more men, so the bookings below can use different wrestlers throughout; 31 to 36
        // fill the three on three and 39 is a late replacement.
        for (int32_t id = 31; id <= 50; ++id) {
            auto w = std::make_shared<model::WrestlerBaseCard>();
            w->id = id;
            w->stringID = std::to_string(id);
            w->name = "Wrestler " + w->stringID;
            w->cardType = model::CardType::WRESTLER;
            w->characterNumber = 2000 + id;
            w->gender = true;
            w->characterWeight = 230;
            c.wrestlers.Add(id, w);
            player().AddCard(w);
        }
        auto mic = std::make_shared<model::MicSpotBaseCard>();
        mic->id = 401;
        mic->stringID = "401";
        mic->name = "Interview";
        mic->cardType = model::CardType::MIC_SPOT;
        // One wrestler is enough to book this card and two are the limit, which is why the test
        // expects the row of slot 3 to be hidden.
        mic->wrestlerMin = 1;
        mic->wrestlerMax = 2;
        c.micSpots.Add(401, mic);
        auto skit = std::make_shared<model::SkitBaseCard>();
        skit->id = 411;
        skit->stringID = "411";
        skit->name = "Locker Room";
        skit->cardType = model::CardType::SKIT;
        // Minimum and maximum are both two, so a single wrestler must leave the booking button
        // locked.
        skit->wrestlerMin = 2;
        skit->wrestlerMax = 2;
        c.skits.Add(411, skit);
        // Returns the card it has just added, so the callers can still set requirements and
        // bonuses on it. The alignment starts as All; only the manager narrows it.
        const auto flavor = [&](int32_t id, model::CardType kind, const std::string& name) {
            auto f = std::make_shared<model::FlavorBaseCard>();
            f->id = id;
            f->stringID = std::to_string(id);
            f->name = name;
            f->cardType = kind;
            f->characterAlignment = model::WrestlerBaseCard::Align::All;
            f->unlockRequirements.CardC = "0";
            c.flavors.Add(id, f);
            return f;
        };
        auto feud = flavor(700, model::CardType::FEUD, "Bad Blood");
        // The two sides are wrestler ids written as text: placing the feud should put 3 in slot 2
        // and 5 in slot 4.
        feud->unlockRequirements.CardA = "3";
        feud->unlockRequirements.CardB = "5";
        flavor(710, model::CardType::EVENT, "Dark Manager")->characterAlignment =
            model::WrestlerBaseCard::Align::Pure_Evil;
        auto shirt = flavor(720, model::CardType::MERCH, "Wrestler 1 Shirt");
        shirt->bonuses.Cash = 250;
        // Ties the shirt to wrestler 1, who is booked in the world title match when the
        // merchandise table is filled.
        shirt->unlockRequirements.MaxOut = 1;
        flavor(721, model::CardType::MERCH, "Foam Finger")->bonuses.Cash = 100;
        for (int id : {401, 411, 700, 710, 720, 721})
            player().AddCard(c.GetCard(id));
        // The champions are set before the show setup opens, as the title matches are expected to
        // have their holders in place from the start: 7 in one, 9 and 11 in the other.
        player().SetChamp(Title::WORLD, player().GetWrestlerCard(7));
        player().SetChamp(Title::TAG, player().GetWrestlerCard(9));
        player().tagChampions = {player().GetWrestlerCard(9), player().GetWrestlerCard(11)};
        player().SaveMyCards();

        ASSERT_TRUE(model::booking::SelectProgramme(context(), 0));
        auto show = std::make_shared<model::Show>();
        const auto add = [&](Type type, bool title = false, Title which = Title::WORLD,
                             model::CardFilter filter = model::CardFilter::ALL) {
            auto seg = std::make_shared<model::Segment>();
            seg->segmentType = type;
            // The id is the size before the push, so it equals the index: the first segment gets
            // 0, the battle royal 8.
            seg->id = static_cast<int32_t>(show->segments.size());
            seg->isTitleMatch = title;
            seg->titleMatchType = which;
            seg->segmentFilter = filter;
            show->segments.push_back(seg);
        };
        add(Type::MATCH, true, Title::WORLD);
        add(Type::TAG_MATCH, true, Title::TAG);
        add(Type::MATCH);
        add(Type::MATCH3);
        add(Type::MIC_SPOT);
        add(Type::SKIT);
        add(Type::TAG2_MATCH);
        add(Type::TAG3_MATCH);
        add(Type::BATTLE_ROYAL_10, false, Title::WORLD, model::CardFilter::WRESTLERS_LADIES);
        // The month gets a clone, so the show built here is not the one the screens edit. Tests
        // must read the booked one through Show().
        model::booking::PlaceShow(player().MyShows, 0, show->Clone(0, player().Federation()));
        context().session.week = player().GetWeek(0);
        ui().Open(ScreenType::ShowSetup);
        driver.Step(2);
        cards = ui().GetScreenAs<UICards>(ScreenType::CardView);
    }

    UIShowSetup& showSetup() { return *ui().GetScreenAs<UIShowSetup>(ScreenType::ShowSetup); }
    // Asks the screen at each call instead of keeping a pointer, so the checks follow the show
    // that the screen has at that moment.
    std::shared_ptr<model::Show> Show() { return showSetup().CurrentShow(); }
    std::shared_ptr<model::Segment> Seg(size_t i) { return Show()->segments.at(i); }
    static ScreenType SetupOf(Type type) {
        switch (type) {
            case Type::MATCH:
            case Type::MATCH3:
                return ScreenType::MatchSetup;
            case Type::MIC_SPOT:
                return ScreenType::MicSpotSetup;
            case Type::SKIT:
                return ScreenType::SkitSetup;
            case Type::BATTLE_ROYAL_10:
            case Type::BATTLE_ROYAL_20:
                return ScreenType::BattleRoyalSetup;
            // Covers the two on two, the handicap match and the three on three; a kind not listed
            // above lands here as well.
            default:
                return ScreenType::TagMatchSetup;
        }
    }

    // Presses segment i's tile: its setup opens bound to it.
    UISegmentSetup& Open(size_t i) {
        auto tile = showSetup().segments.at(static_cast<int>(i));
        // Scroll the list to the tile.
        auto* area = showSetup().segmentArea;
        // The tile's distance from the top is the wanted offset, cut to the furthest the list can
        // scroll: a tile at 900 with a maximum of 640 scrolls to 640.
        area->SetOffset({0, std::min(std::fabs(tile->anchoredPosition.y), area->MaxOffset().y)});
        driver.Step(1);
        // A tile showing its active state is pressed through another button than a pending one, so
        // segments can be reopened. EXPECT is used because ASSERT cannot return from a function
        // with a result.
        EXPECT_TRUE(driver.Press(tile->activeState->ActiveSelf() ? tile->activeButton : tile->setupButton));
        driver.Step(2);
        const ScreenType type = SetupOf(Seg(i)->segmentType);
        EXPECT_EQ(ui().Current()->screenType, type);
        return *ui().GetScreenAs<UISegmentSetup>(type);
    }

    // Picks card id for a slot: its pick button opens the collection in select mode over exactly the
    // slot's candidates; the card is brought to the centre and selected.
    void Pick(UISegmentSetup& screen, int slot, int32_t id) {
        // Many picks run through these same lines; the trace tells which slot and card failed. An
        // ASSERT in here ends only Pick, not the test that called it.
        SCOPED_TRACE("slot " + std::to_string(slot) + " card " + std::to_string(id));
        auto& row = screen.rows.at(static_cast<size_t>(slot));
        screen.scroll->SetOffset(
            {0, std::min(std::fabs(row.root->anchoredPosition.y), screen.scroll->MaxOffset().y)});
        driver.Step(1);
        // When the pick button is hidden, the logo takes the press; this is how the card of a
        // filled slot is replaced.
        engine::Button* button = row.pick->ActiveSelf() ? row.pick : row.logo;
        ASSERT_TRUE(button->ActiveInHierarchy());
        ASSERT_TRUE(driver.Press(button));
        driver.Step(3);
        ASSERT_EQ(ui().Current()->screenType, ScreenType::CardView);
        cards->SwitchToSelected(id);
        // Gives the collection time to bring the card to the centre. The two checks after it make
        // sure that the select button will take this card and not a neighbour.
        driver.Advance(0.6f);
        ASSERT_NE(cards->currentCard, nullptr);
        ASSERT_EQ(cards->currentCard->card->id, id);
        ASSERT_TRUE(driver.Press(cards->selectCard));
        driver.Step(2);
        ASSERT_EQ(ui().Current(), &screen);
    }

    // Reads the candidates of the open setup, so the answer holds for the bookings as they stand
    // at the time of the call.
    bool Offered(UISegmentSetup& screen, int slot, int32_t id) {
        for (const auto& c : screen.setup->candidates.at(static_cast<size_t>(slot)))
            if (c->id == id)
                return true;
        return false;
    }

    // An empty slot reads as 0, which no card of these fixtures has as its id.
    int32_t At(size_t segment, size_t slot) {
        const auto& c = Seg(segment)->cards.at(slot);
        return c ? c->id : 0;
    }

    void Book(UISegmentSetup& screen) {
        ASSERT_TRUE(screen.bookItButton->interactable);
        ASSERT_TRUE(driver.Press(screen.bookItButton));
        driver.Step(2);
        EXPECT_EQ(ui().Current()->screenType, ScreenType::ShowSetup);
    }

    UICards* cards = nullptr;
};

}  // namespace

// The blocks build on each other and cannot be reordered freely: wrestlers booked in one segment
// affect what another offers, the triple threat must be booked before the feud breaks it up, and
// the shirt needs wrestler 1 in segment 0. Autofill comes last because it replaces the bookings
// made by hand.
TEST_F(SegmentScreens, BooksEveryKindByHandThenAutofillsAndStarts) {
    // World title: the holder is forced into slot 2 and his button is locked.
    {
        auto& s = Open(0);
        EXPECT_EQ(At(0, 2), 7);
        EXPECT_FALSE(s.rows[2].logo->interactable);
        EXPECT_TRUE(s.belt->ActiveSelf());
        EXPECT_FALSE(Offered(s, 4, 7));
        // The match card may already be in slot 0 when the setup opens, so it is picked only if
        // the slot is empty. The later match blocks do the same.
        if (At(0, 0) == 0)
            Pick(s, 0, 226);
        EXPECT_FALSE(s.bookItButton->interactable);
        Pick(s, 4, 1);
        Book(s);
        EXPECT_FALSE(Seg(0)->isPendingSetup);
    }
    // Tag title: both holders in slots 2 and 3.
    {
        auto& s = Open(1);
        EXPECT_EQ(At(1, 2), 9);
        EXPECT_EQ(At(1, 3), 11);
        if (At(1, 0) == 0)
            Pick(s, 0, 226);
        // Slots 6 and 7 are the opposing side; the champions hold 2 and 3.
        Pick(s, 6, 13);
        Pick(s, 7, 15);
        Book(s);
    }
    // Triple threat: three wrestlers, no feud offered.
    {
        auto& s = Open(3);
        EXPECT_TRUE(s.setup->candidates[1].empty());
        if (At(3, 0) == 0)
            Pick(s, 0, 226);
        Pick(s, 2, 3);
        Pick(s, 4, 17);
        // Two of three wrestlers are in, so booking must still be refused.
        EXPECT_FALSE(s.bookItButton->interactable);
        Pick(s, 6, 19);
        Book(s);
        EXPECT_FALSE(Seg(3)->isPendingSetup);
    }
    // A feud placed in the singles match puts its two sides in and takes wrestler 3 out of the
    // triple threat, which is pending again.
    {
        auto& s = Open(2);
        if (At(2, 0) == 0)
            Pick(s, 0, 226);
        Pick(s, 1, 700);
        EXPECT_EQ(At(2, 2), 3);
        EXPECT_EQ(At(2, 4), 5);
        // Slot 2 of the triple threat held wrestler 3 until the feud claimed him; 17 and 19 are
        // not part of the feud.
        EXPECT_EQ(At(3, 2), 0);
        EXPECT_TRUE(Seg(3)->isPendingSetup);
        Book(s);
    }
    {
        auto& s = Open(3);
        // A plain pick is stricter than the feud: wrestler 3 is booked in the singles match now,
        // so he is not offered here and 21 takes the place.
        EXPECT_FALSE(Offered(s, 2, 3));
        Pick(s, 2, 21);
        Book(s);
    }
    // Mic spot and skit: the card in slot 0 opens its wrestler slots.
    {
        auto& s = Open(4);
        // No card in slot 0 yet, so the wrestler rows are locked.
        EXPECT_FALSE(s.rows[1].pick->interactable);
        Pick(s, 0, 401);
        EXPECT_FALSE(s.rows[3].root->ActiveSelf());
        Pick(s, 1, 29);
        Book(s);
    }
    {
        auto& s = Open(5);
        Pick(s, 0, 411);
        Pick(s, 1, 2);
        EXPECT_FALSE(s.bookItButton->interactable);
        Pick(s, 2, 4);
        Book(s);
    }
    // Handicap match: a manager of another alignment already in the flavour slot goes when a wrestler
    // joins the side.
    {
        auto& s = Open(6);
        if (At(6, 0) == 0)
            Pick(s, 0, 226);
        // The manager goes in while the side is still empty, when there is no wrestler for him to
        // clash with. In the other order the case would not be reached.
        Pick(s, 5, 710);
        EXPECT_EQ(At(6, 5), 710);
        Pick(s, 2, 23);
        EXPECT_EQ(At(6, 2), 23);
        EXPECT_EQ(At(6, 5), 0);
        // Two against one: slots 2 and 3 face slot 6 alone, so row 7 stays hidden.
        EXPECT_FALSE(s.rows[7].root->ActiveSelf());
        Pick(s, 3, 25);
        Pick(s, 6, 27);
        Book(s);
    }
    // Three on three.
    {
        auto& s = Open(7);
        if (At(7, 0) == 0)
            Pick(s, 0, 226);
        int32_t id = 31;
        // Deals 31, 32, 33 to slots 2 to 4 and 34, 35, 36 to slots 6 to 8; slot 5 between them is
        // the flavour slot.
        for (int slot : {2, 3, 4, 6, 7, 8})
            Pick(s, slot, id++);
        Book(s);
    }
    // Ladies' battle royal: women only, ten entrants.
    {
        auto& s = Open(8);
        EXPECT_FALSE(Offered(s, 2, 31));
        if (At(8, 0) == 0)
            Pick(s, 0, 226);
        // Even ids are the women: slots 2 to 11 get 6, 8 and so on to 24. Wrestlers 2 and 4 are
        // already in the skit.
        int32_t id = 6;
        for (int slot = 2; slot <= 11; ++slot, id += 2)
            Pick(s, slot, id);
        EXPECT_FALSE(s.rows[12].root->ActiveSelf());
        Book(s);
    }
    // Looks at the whole show again, since a later booking can make an earlier segment pending, as
    // the feud did.
    for (size_t i = 0; i < Show()->segments.size(); ++i)
        EXPECT_FALSE(Seg(i)->isPendingSetup) << i;

    // The merchandise table: the shirt waits for its wrestler, who is booked; replacing him takes it off.
    ui().Open(ScreenType::MerchTable);
    driver.Step(2);
    auto& merch = *ui().GetScreenAs<UIMerchTable>(ScreenType::MerchTable);
    EXPECT_EQ(merch.table.cards.size(), 5u);
    // The shirt and the foam finger: the shirt counts because wrestler 1 is booked.
    EXPECT_EQ(merch.table.placeable.size(), 2u);
    merch.UpdateMerch(0, player().GetCard(720));
    merch.BookIt();
    EXPECT_EQ(Show()->merchEarnings, 250);
    {
        auto& s = Open(0);
        // Card 39 is a man not used so far. He replaces wrestler 1, and the shirt's 250 must be
        // gone at once, before the segment is booked again.
        Pick(s, 4, 33 + 6);
        EXPECT_EQ(Show()->merchEarnings, 0);
        EXPECT_EQ(merch.table.merchCount, 0);
        Book(s);
    }

    // Autofill: paid once, then the whole show is booked anew, ready and legal.
    const int cash = player().Cash();
    // Read before the press, so the check compares the cash with the price that was asked at that
    // time.
    const int price = showSetup().GetAutofillCost();
    ASSERT_TRUE(driver.Press(showSetup().autofillButton));
    ASSERT_TRUE(showSetup().autofillConfirm.root->ActiveSelf());
    ASSERT_TRUE(driver.Press(showSetup().autofillConfirm.accept));
    driver.Step(2);
    EXPECT_EQ(player().Cash(), cash - price);
    // Fetched after autofill has run; the same pointer serves the slot checks and the last check
    // that the show has finished.
    auto show = Show();
    ASSERT_TRUE(show->autofill);
    EXPECT_NE(show->venueCard, 0);
    EXPECT_TRUE(showSetup().CheckShowReady());
    EXPECT_TRUE(showSetup().showButton->interactable);
    for (size_t i = 0; i < show->segments.size(); ++i) {
        const auto& seg = show->segments[i];
        EXPECT_FALSE(seg->isPendingSetup) << i;
        // Builds the rules without a screen to judge autofill's choices independently. The segment
        // and the slot layout are set before SetupTagTeam and the card checks.
        auto rules = model::booking::MakeSegmentSetup(seg->segmentType, model::booking::BookingContext(context(), show));
        rules->segment = seg;
        rules->specs = model::booking::SlotLayout(seg->segmentType);
        rules->SetupTagTeam();
        for (size_t k = 0; k < seg->cards.size(); ++k) {
            // Holders are forced in rather than chosen from the candidates, so they are left out:
            // slot 2 in the world title match, slots 2 and 3 in the tag title match.
            const bool holder = seg->isTitleMatch && (k == 2 || (k == 3 && seg->titleMatchType == Title::TAG));
            if (seg->cards[k] && !holder) {
                EXPECT_TRUE(rules->CheckCardPlayable(*seg->cards[k], static_cast<int>(k)))
                    << "segment " << i << " slot " << k;
            }
        }
    }
    // A second press is free.
    ASSERT_TRUE(driver.Press(showSetup().autofillButton));
    // The sum is the same as after the first press: one price in total, not two.
    EXPECT_EQ(player().Cash(), cash - price);

    ASSERT_TRUE(driver.Press(showSetup().showButton));
    driver.Step(2);
    EXPECT_EQ(ui().Current()->screenType, ScreenType::Show);
    EXPECT_TRUE(show->showFinished);
}
