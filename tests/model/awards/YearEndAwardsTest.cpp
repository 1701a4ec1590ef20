/*
 * Checks the year's awards: who is suggested for the six slots, how slots change when picked by
 * hand, and how a confirmed choice is stored once per year. Suggest fills an AwardSlots from a
 * list of wrestlers and the point functions in AwardPoints, which come from a table of values in
 * the first test and from the player's shows in the fixture tests. Confirm then writes the filled
 * slots under the player's current year, in memory and in the store. Results are compared as six
 * ids in slot order, with 0 for an empty slot.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "model/awards/YearEndAwards.h"
#include "model/records/HistoryFixture.h"

namespace model::recordtest {
namespace {

using namespace model::awards;
using Holders = std::array<int32_t, kSlotCount>;

// One wrestler of a suggestion case and his values in the year.
struct Spec {
    int32_t id;
    bool male;
    Align align;
    // The cases fill these fields by position, so their order must not change: match, tag, team,
    // teamWith, popular, hated.
    float match = 0, tag = 0;
    // Team points with the wrestler `teamWith`.
    float team = 0;
    // 0 is the id of no wrestler in the cases, so the team function then answers 0 for each
    // partner.
    int32_t teamWith = 0;
    float popular = 0, hated = 0;
};

struct SuggestCase {
    const char* name;
    std::vector<Spec> wrestlers;
    // In slot order: best man, tag winner, tag partner, popular, hated, best woman.
    Holders expected;
};

// The suggestion over given values: each step sorts the order the step before left.
TEST(SuggestionOrder, SuccessiveStableSorts) {
    // The second case, traced: 3 leads the men with 5 match points; tag points are equal at 4, so
    // 3 stays first and wins slot 1; 1 has 2 team points with 3 and becomes partner; 1 is the good
    // wrestler with popular points, 3 the bad one with hated points, and 2 the only woman.
    const std::vector<SuggestCase> cases = {
        {"nothing in the year: men first, the partner slot takes the tag winner, slot 5 the first woman "
         "as the alignment sorts left the list",
         {{1, true, Align::Honorable}, {4, false, Align::Heroic}, {3, true, Align::Tweener}, {2, false, Align::Dirty}},
         {1, 0, 1, 3, 3, 2}},
        {"equal tag points keep the slot-0 order; the partner has team points",
         {{1, true, Align::Honorable, 1, 4, 2, 3, 1}, {3, true, Align::Dirty, 5, 4, 0, 0, 0, 2},
          {2, false, Align::Tweener, 9, 4}},
         {3, 3, 1, 1, 3, 2}},
        {"no woman: slot 5 goes to the first of the list, a man",
         {{1, true, Align::Pure_Good}, {3, true, Align::Pure_Good}},
         {1, 0, 1, 1, 1, 1}},
        {"good wrestlers without popular points: the Tweener with the most; bad with hated points win",
         {{1, true, Align::Honorable}, {3, true, Align::Tweener, 0, 0, 0, 0, 2}, {5, true, Align::Tweener, 0, 0, 0, 0, 6},
          {2, false, Align::Dirty, 0, 0, 0, 0, 0, 4}, {4, false, Align::Despicable, 0, 0, 0, 0, 0, 7}},
         {1, 0, 1, 5, 4, 4}},
        {"a good wrestler with points beats a Tweener with more; a bad one without falls to the Tweener",
         {{1, true, Align::Honorable, 0, 0, 0, 0, 3}, {3, true, Align::Tweener, 0, 0, 0, 0, 9},
          {2, false, Align::Pure_Evil}, {4, false, Align::Tweener, 0, 0, 0, 0, 0, 5}},
         {1, 0, 1, 1, 4, 4}},
        {"no Tweener: the first of the good-first and the bad-first order",
         {{2, false, Align::Pure_Good}, {1, true, Align::Dirty}, {3, true, Align::Heroic}},
         {1, 0, 1, 3, 1, 2}},
        {"one wrestler: nothing is suggested", {{1, true, Align::Honorable, 5, 5}}, {0, 0, 0, 0, 0, 0}},
        {"no wrestler", {}, {0, 0, 0, 0, 0, 0}},
    };
    for (const SuggestCase& c : cases) {
        // Built anew for each case, because ids repeat between cases with other values.
        std::map<int32_t, Spec> specs;
        std::vector<std::shared_ptr<WrestlerBaseCard>> list;
        for (const Spec& s : c.wrestlers) {
            auto w = MakeWrestler(s.id, s.male);
            w->currentCharacterAllignment = s.align;
            specs.emplace(s.id, s);
            list.push_back(w);
        }
        // The functions hold specs by reference and use at(), so they must not outlive this pass,
        // and a wrestler without a Spec would throw.
        AwardPoints points;
        points.match = [&](const WrestlerBaseCard& w, int32_t) { return specs.at(w.id).match; };
        points.tag = [&](const WrestlerBaseCard& w, int32_t) { return specs.at(w.id).tag; };
        points.team = [&](const WrestlerBaseCard& w, int32_t, const WrestlerBaseCard& partner) {
            const Spec& s = specs.at(w.id);
            return s.teamWith == partner.id ? s.team : 0.0f;
        };
        points.popular = [&](const WrestlerBaseCard& w, int32_t) { return specs.at(w.id).popular; };
        points.hated = [&](const WrestlerBaseCard& w, int32_t) { return specs.at(w.id).hated; };
        AwardSlots slots;
        Suggest(list, 0, points, slots);
        // Slot 1 is 0 where nobody has team points with the tag winner: the order stays as it was,
        // the winner is picked as partner too, and that pick empties slot 1.
        EXPECT_EQ(slots.Holders(), c.expected) << c.name;
        // In these cases a list of two or more leaves no slot but the tag winner's empty, and a
        // shorter list leaves all six empty, so testing slots 0 and 1 is enough here.
        EXPECT_EQ(slots.Ready(), c.expected[kTagWinner] != 0 && c.expected[kMatchMan] != 0) << c.name;
    }
}

TEST(AwardSlotsTest, TagWinnerAndPartnerNeverNameOneWrestler) {
    auto a = MakeWrestler(11), b = MakeWrestler(12), c = MakeWrestler(13);
    AwardSlots slots;
    // One wrestler may hold several awards; the partner slot alone needs somebody else.
    for (int slot = 0; slot < kSlotCount; ++slot)
        slots.Pick(slot, slot == kTagPartner ? b : a);
    EXPECT_TRUE(slots.Ready());
    // Slot 1's holder picked for slot 2 empties slot 1.
    slots.Pick(kTagPartner, a);
    EXPECT_EQ(slots.Holders(), (Holders{11, 0, 11, 11, 11, 11}));
    EXPECT_EQ(slots.Card(kTagWinner), nullptr);
    EXPECT_FALSE(slots.Ready());
    // Slot 2's holder picked for slot 1 empties slot 2.
    slots.Pick(kTagWinner, a);
    EXPECT_EQ(slots.Holders(), (Holders{11, 11, 0, 11, 11, 11}));
    // Other slots may share a holder; a slot outside the six or no card changes nothing.
    slots.Pick(kTagPartner, c);
    slots.Pick(6, b);
    slots.Pick(-1, b);
    slots.Pick(kPopular, nullptr);
    EXPECT_EQ(slots.Holders(), (Holders{11, 11, 13, 11, 11, 11}));
    EXPECT_TRUE(slots.Ready());
}

class AwardsFromRecords : public HistoryFixture {
  protected:
    // Starts from empty slots and reads the player's current year, so SetYear between two calls
    // changes the result.
    Holders Suggested() {
        AwardSlots slots;
        Suggest(player->GetWrestlers(), player->Year(), AwardPoints::FromRecords(*player), slots);
        return slots.Holders();
    }
};

TEST_F(AwardsFromRecords, FewerThanTwoWrestlersSuggestNothing) {
    EXPECT_EQ(Suggested(), Holders{});
    Own(11);
    // A highly rated win does not help: the number of wrestlers owned decides, and one is too few.
    Add(MakeShow({Played(Type::MATCH, {11}, {12}, {11}, 37.0f)}));
    EXPECT_EQ(Suggested(), Holders{});
}

TEST_F(AwardsFromRecords, TheYearsResultsDecide) {
    for (int32_t id : {11, 12, 13, 130, 16})
        Own(id);
    player->GetWrestlerCard(12)->currentCharacterAllignment = Align::Honorable;
    player->GetWrestlerCard(13)->currentCharacterAllignment = Align::Dirty;
    // Year 0: 13 wins the world title (10), 11 and 12 a tag match together (tag 4, team 4), 16 a
    // singles match (3); 12 talks (popular 5), 13 talks (hated 3).
    Add(MakeShow({TitleMatch(Title::WORLD, {13}, {2}, {13}, 0, 37.0f),
                  Played(Type::TAG_MATCH, {11, 12}, {8, 27}, {11, 12}, 29.0f),
                  Played(Type::MATCH, {16}, {130}, {16}, 21.0f), Talk(Type::MIC_SPOT, {12}, 37.0f),
                  Talk(Type::SKIT, {13}, 21.0f)}));
    // Year 1 counts nothing for year 0.
    for (int i = 1; i < 48; ++i)
        Add(nullptr);
    // This lands at index 48, the first of year 1, after one show and 47 empty entries.
    Add(MakeShow({Played(Type::MATCH, {130}, {16}, {130}, 37.0f)}));
    // 11 and 12 tie at 4 tag points, so 11, first in the collection, wins slot 1 and 12 is the
    // partner. 16 takes the last slot with 3 points from the singles win.
    EXPECT_EQ(Suggested(), (Holders{13, 11, 12, 12, 13, 16}));
    player->SetYear(1);
    // Nobody has team points with the tag winner: slot 2 takes him and slot 1 is left empty.
    EXPECT_EQ(Suggested(), (Holders{11, 0, 11, 11, 13, 130}));
}

TEST_F(AwardsFromRecords, ASecondConfirmOfTheYearIsRefused) {
    for (int32_t id : {11, 12, 13, 130})
        Own(id);
    player->SetYear(3);
    AwardSlots slots;
    // One slot of six is filled, so Confirm has to refuse and leave the year without an award.
    slots.Pick(kMatchMan, player->GetWrestlerCard(11));
    // Not every slot is filled yet.
    EXPECT_FALSE(Confirm(*player, slots));
    EXPECT_FALSE(player->AwardExists());
    // Slots 1 to 4 get 12, 13, 11 and 12 from 11 + slot % 3. Slots 1 and 2 have to differ, or the
    // second pick would empty the first.
    for (int slot = 1; slot < kSlotCount; ++slot)
        slots.Pick(slot, player->GetWrestlerCard(slot == kMatchWoman ? 130 : 11 + slot % 3));
    ASSERT_TRUE(slots.Ready());
    EXPECT_TRUE(Confirm(*player, slots));
    const std::vector<int32_t> given = {11, 12, 13, 11, 12, 130};
    EXPECT_EQ(player->Awards.at(3), given);
    const std::string stored = store->GetString(player_keys::kAwards, "");

    slots.Pick(kMatchMan, player->GetWrestlerCard(13));
    // The changed slots are still ready, so the refusal comes from the year already having its
    // awards. Neither the map nor the stored text may change.
    EXPECT_FALSE(Confirm(*player, slots));
    EXPECT_EQ(player->Awards.at(3), given);
    EXPECT_EQ(store->GetString(player_keys::kAwards, ""), stored);
    // A second controller on the same store shows that Confirm saved the awards and did not keep
    // them in memory alone.
    PlayerController again;
    again.SetStore(store.get());
    again.LoadMyAwards();
    EXPECT_EQ(again.Awards.at(3), given);
    // The next year has none yet.
    player->SetYear(4);
    EXPECT_FALSE(player->AwardExists());
}

TEST_F(AwardsFromRecords, CandidatesBySlot) {
    for (int32_t id : {11, 130, 12, 16})
        Own(id);
    const auto ids = [&](int slot) {
        std::vector<int32_t> out;
        for (const auto& c : Candidates(*player, slot))
            out.push_back(c->id);
        return out;
    };
    // The two match slots are split by gender and the other four offer everybody, in the order of
    // the collection.
    EXPECT_EQ(ids(kMatchMan), (std::vector<int32_t>{11, 12}));
    EXPECT_EQ(ids(kMatchWoman), (std::vector<int32_t>{130, 16}));
    for (int slot : {1, 2, 3, 4})
        EXPECT_EQ(ids(slot), (std::vector<int32_t>{11, 130, 12, 16}));
}

}  // namespace
}  // namespace model::recordtest
