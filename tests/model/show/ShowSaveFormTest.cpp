// The saved forms of shows and calendars keep exactly the fields marked saved.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/cards/CardKinds.h"
#include "model/codec/Helper.h"
#include "model/show/Calendar.h"
#include "model/show/Show.h"

using namespace model;

namespace {

// A played show with every field set, the not-saved ones included.
std::shared_ptr<Show> PlayedShow() {
    // Values differ from the defaults where a lost or wrongly saved field has to show up in the
    // comparison. A field added to Show or Segment should get such a value here and a line in
    // ExpectSavedFieldsEqual.
    auto show = std::make_shared<Show>();
    show->displayTitle = "Summer Slamfest";
    show->isP4V = true;
    show->id = 9;
    show->autofill = true;
    show->venueCard = 271;
    show->showResults = true;
    show->showFinished = true;
    // Filled by position, so this line depends on the order of Attendance's members.
    show->showAttendance = {0.75f, "Good Crowd", 5000, 1200};
    // A negative amount, so a form that loses the sign is noticed.
    show->showEarnings = -35;
    show->totalDraw = 140;
    show->merchEarnings = 25;
    show->ticketCost = 5000;
    show->venueCost = 1200;
    show->sponsorCost = 300;
    show->matchesCost = 150;
    show->commishCost = 50;
    // This and the other fractions here are exact in binary, which lets the comparison after the
    // text form use plain equality.
    show->showRating = 29.5f;
    show->currentWeek = 3;
    show->Duplicate = true;
    show->bonusesAdded = {false, true, false, true};

    auto seg = std::make_shared<Segment>();
    seg->segmentType = Segment::SegmentType::TAG_MATCH;
    seg->segmentFilter = CardFilter::WRESTLERS_MEN;
    seg->isTournamentMatch = true;
    seg->segmentTournament = Segment::Tournament::CD;
    seg->isTitleMatch = true;
    seg->titleMatchType = Segment::TitleMatchType::TAG2;
    // The 0 keeps the place of an empty slot. The position of an id is its slot, so the saved form
    // must not drop it.
    seg->cardIDs = {226, 0, 34, 35};
    seg->id = 4;
    seg->isFixed = true;
    seg->availableCardIDs = {34, 35};
    seg->segmentTitle = "Champions Retain";
    seg->isPendingSetup = false;
    auto wrestler = std::make_shared<WrestlerBaseCard>();
    wrestler->id = 34;
    // The card pointer and its flag sit at index 2, the position of id 34 in cardIDs. Neither list
    // is saved; ProcessCardIDs makes the slots again from the ids.
    seg->cards = {nullptr, nullptr, wrestler};
    seg->programCards = {false, false, true};
    seg->team1 = {wrestler};
    seg->team1IDs = {34, 35};
    seg->team2IDs = {40, 41};
    seg->favorites = {wrestler};
    // Segment's flag of this name is not saved, whereas Show's is, so the two are expected to
    // differ after loading.
    seg->Duplicate = true;
    seg->matchTarget = 12;
    seg->isEliminated = true;
    seg->isFedSegment = true;
    seg->winners = {wrestler};
    seg->winnerIDs = {34, 35};
    seg->segmentRating = 31.25f;
    seg->segmentPassed = true;
    seg->segmentWrestlerRatings = {30, 28, 25, 27};
    seg->team1SkillChange = {1, 0};
    seg->team2SkillChange = {0, 1};
    seg->team1Injured = {false, true};
    seg->team2Injured = {false, false};
    seg->segmentFinished = true;
    seg->segmentBonuses = {{Segment::BonusType::MatchFlavor, true, 1, 226, 2.5f}};
    seg->segmentProgram = true;
    seg->DisQualify = 3;
    // The second segment is a default one and adds to the count; the field checks look at the
    // first.
    show->segments = {seg, std::make_shared<Segment>()};
    return show;
}

// Returns void because GoogleTest's ASSERT macros need that. A failed ASSERT ends this helper
// alone, and the calling test goes on. The expected show must have at least one segment.
void ExpectSavedFieldsEqual(const Show& got, const Show& want) {
    EXPECT_EQ(got.displayTitle, want.displayTitle);
    EXPECT_EQ(got.isP4V, want.isP4V);
    EXPECT_EQ(got.id, want.id);
    EXPECT_EQ(got.autofill, want.autofill);
    EXPECT_EQ(got.autofillmerch, want.autofillmerch);
    EXPECT_EQ(got.venueCard, want.venueCard);
    EXPECT_EQ(got.showResults, want.showResults);
    EXPECT_EQ(got.showFinished, want.showFinished);
    EXPECT_EQ(got.showAttendance, want.showAttendance);
    EXPECT_EQ(got.showEarnings, want.showEarnings);
    EXPECT_EQ(got.totalDraw, want.totalDraw);
    EXPECT_EQ(got.merchEarnings, want.merchEarnings);
    EXPECT_EQ(got.ticketCost, want.ticketCost);
    EXPECT_EQ(got.venueCost, want.venueCost);
    EXPECT_EQ(got.sponsorCost, want.sponsorCost);
    EXPECT_EQ(got.matchesCost, want.matchesCost);
    EXPECT_EQ(got.commishCost, want.commishCost);
    EXPECT_EQ(got.showRating, want.showRating);
    EXPECT_EQ(got.currentWeek, want.currentWeek);
    EXPECT_EQ(got.Duplicate, want.Duplicate);
    EXPECT_EQ(got.bonusesAdded, want.bonusesAdded);
    // The count and the null check come before the first segment is read, so a bad load gives a
    // failure and not a crash.
    ASSERT_EQ(got.segments.size(), want.segments.size());
    ASSERT_NE(got.segments[0], nullptr);
    const Segment& g = *got.segments[0];
    const Segment& w = *want.segments[0];
    EXPECT_EQ(g.segmentType, w.segmentType);
    EXPECT_EQ(g.segmentFilter, w.segmentFilter);
    EXPECT_EQ(g.isTournamentMatch, w.isTournamentMatch);
    EXPECT_EQ(g.isEliminationMatch, w.isEliminationMatch);
    EXPECT_EQ(g.segmentTournament, w.segmentTournament);
    EXPECT_EQ(g.isTitleMatch, w.isTitleMatch);
    EXPECT_EQ(g.titleMatchType, w.titleMatchType);
    EXPECT_EQ(g.cardIDs, w.cardIDs);
    EXPECT_EQ(g.id, w.id);
    EXPECT_EQ(g.isFixed, w.isFixed);
    EXPECT_EQ(g.availableCardIDs, w.availableCardIDs);
    EXPECT_EQ(g.segmentTitle, w.segmentTitle);
    EXPECT_EQ(g.isPendingSetup, w.isPendingSetup);
    // Teams and winners are saved as ids, while the card pointers beside them are not.
    EXPECT_EQ(g.team1IDs, w.team1IDs);
    EXPECT_EQ(g.team2IDs, w.team2IDs);
    EXPECT_EQ(g.team3IDs, w.team3IDs);
    EXPECT_EQ(g.winnerIDs, w.winnerIDs);
    EXPECT_EQ(g.segmentRating, w.segmentRating);
    EXPECT_EQ(g.segmentPassed, w.segmentPassed);
    EXPECT_EQ(g.segmentWrestlerRatings, w.segmentWrestlerRatings);
    EXPECT_EQ(g.team1SkillChange, w.team1SkillChange);
    EXPECT_EQ(g.team2SkillChange, w.team2SkillChange);
    EXPECT_EQ(g.team1Injured, w.team1Injured);
    EXPECT_EQ(g.team2Injured, w.team2Injured);
    EXPECT_EQ(g.segmentFinished, w.segmentFinished);
    EXPECT_EQ(g.DisQualify, w.DisQualify);
    // Not saved: rebuilt when needed.
    EXPECT_TRUE(g.cards.empty());
    EXPECT_TRUE(g.programCards.empty());
    EXPECT_TRUE(g.team1.empty());
    EXPECT_TRUE(g.favorites.empty());
    EXPECT_TRUE(g.winners.empty());
    EXPECT_TRUE(g.segmentBonuses.empty());
    EXPECT_FALSE(g.Duplicate);
    // PlayedShow sets 12 here, so 0 means the value was left out of the form.
    EXPECT_EQ(g.matchTarget, 0);
    EXPECT_FALSE(g.isEliminated);
    EXPECT_FALSE(g.isFedSegment);
    EXPECT_FALSE(g.segmentProgram);
}

}  // namespace

// Covers a full show, an empty entry and a default show in one list, so each must come back at its
// own index.
TEST(ShowSaveForm, JsonListKeepsSavedFieldsAndEmptyEntries) {
    const std::vector<std::shared_ptr<Show>> shows = {PlayedShow(), nullptr, std::make_shared<Show>()};
    const std::string text = Helper::ToJson(shows);
    // Looks at the text itself, since a field that is written but ignored on reading would pass
    // the comparison below.
    EXPECT_EQ(text.find("segmentBonuses"), std::string::npos);
    EXPECT_EQ(text.find("isFedSegment"), std::string::npos);
    // Enums are saved as numbers, here TAG_MATCH as 1. Renumbering SegmentType would change the
    // meaning of existing saves.
    EXPECT_NE(text.find("\"segmentType\":1"), std::string::npos) << text.substr(0, 300);
    // The type argument here is the list's element, while Deserialize below takes the whole vector
    // type.
    auto back = Helper::FromJson<std::shared_ptr<Show>>(text);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), 3u);
    ASSERT_NE((*back)[0], nullptr);
    ExpectSavedFieldsEqual(*(*back)[0], *shows[0]);
    // Week::GetShow uses showID as an index into the list. Dropping a null entry would shift the
    // later shows to the wrong weeks.
    EXPECT_EQ((*back)[1], nullptr);
    ASSERT_NE((*back)[2], nullptr);
    // A default show starts with four unused bonus flags, and they come back as four, not as an
    // empty list.
    EXPECT_EQ((*back)[2]->bonusesAdded, std::vector<bool>(4, false));
}

TEST(ShowSaveForm, BinaryListKeepsSavedFields) {
    // The null entry checks that the binary form, too, can tell an absent show from a default one.
    const std::vector<std::shared_ptr<Show>> shows = {PlayedShow(), nullptr};
    auto back = Helper::Deserialize<std::vector<std::shared_ptr<Show>>>(Helper::Serialize(shows));
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), 2u);
    ASSERT_NE((*back)[0], nullptr);
    ExpectSavedFieldsEqual(*(*back)[0], *shows[0]);
    EXPECT_EQ((*back)[1], nullptr);
}

TEST(ShowSaveForm, CalendarKeepsItsYearCountAndEveryWeek) {
    Calendar calendar(1990);
    // The arguments are year index, month and week, all from 0. One week is changed, so its
    // neighbour, checked below, shows whether values land in the right place.
    calendar.GetWeek(3, 7, 2)->showTypeID = 2;
    auto back = Helper::Deserialize<Calendar>(Helper::Serialize(calendar));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->NumberOfYears(), 10);
    EXPECT_TRUE(back->IsWellFormed());
    // Ten years from 1990 are 1990 to 1999, so index 9 is 1999.
    EXPECT_EQ(back->years[9].number, 1999);
    EXPECT_EQ(back->GetWeek(3, 7, 2)->showTypeID, 2);
    EXPECT_EQ(back->GetWeek(3, 7, 1)->showTypeID, -1);
    // A year has 12 * 4 = 48 weeks. The last week of the last year is 9 * 48 + 11 * 4 + 3 = 479,
    // so showID numbers run on across years.
    EXPECT_EQ(back->GetWeek(9, 11, 3)->showID, 9 * 48 + 47);
}
