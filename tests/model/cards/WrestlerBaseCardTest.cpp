/*
 * Tests how a wrestler's printed stats, grown stats and status combine into current values and
 * ceilings, and how a random roll raises a grown stat. Midcarder supplies numbers that differ
 * between the printed and the grown set, so a result shows which set was read. Growth tests
 * install a ScriptedRandom through ScopedRandom before the call and afterwards read its log or
 * what remains of it. The rest covers local wrestlers, alignment labels, factions, picture and
 * sound names, and enum names.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/cards/WrestlerBaseCard.h"
#include "model/core/Random.h"

namespace model {
namespace {

using Align = WrestlerBaseCard::Align;
using Status = WrestlerBaseCard::Status;

// Printed Midcard with distinct ceilings; grown stats differ from the printed ones.
WrestlerBaseCard Midcarder() {
    WrestlerBaseCard w;
    w.id = 10;
    w.characterNumber = 1010;
    w.characterStatus = Status::Midcard;
    // The values are skill, mic and pop, then push, then the ceilings of skill, mic and pop.
    // Printed skill is thus 30 with a ceiling of 40, and grown skill on the next line is 33 with a
    // ceiling of 45.
    w.stats = {30, 20, 25, 10, 40, 35, 45};
    w.currentStats = {33, 22, 27, 15, 45, 40, 50};
    // Current equals highest status, which is what makes the grown values count. Tests change one
    // or both to leave that state.
    w.currentCharacterStatus = Status::Midcard;
    w.maxCharacterStatus = Status::Midcard;
    return w;
}

// TotalDraw adds the grown skill, mic and pop to the printed push, 92 in all, while TotalBaseDraw
// uses printed values throughout and gives 85.
TEST(WrestlerStats, AtMaximumTheGrownValuesCount) {
    WrestlerBaseCard w = Midcarder();
    EXPECT_EQ(w.CurrentSkill(), 33);
    EXPECT_EQ(w.MaxSkill(), 45);
    EXPECT_EQ(w.CurrentMic(), 22);
    EXPECT_EQ(w.MaxMic(), 40);
    EXPECT_EQ(w.CurrentPop(), 27);
    EXPECT_EQ(w.MaxPop(), 50);
    // Push reads the printed push, never currentStats.Push.
    EXPECT_EQ(w.Push(), 10);
    EXPECT_EQ(w.TotalDraw(), 33 + 22 + 27 + 10);
    EXPECT_EQ(w.TotalBaseDraw(), 30 + 20 + 25 + 10);
}

// Below the highest status ever held, the grown stats are set aside and a stat's current value and
// ceiling are both its printed ceiling, such as 35 for mic. Back at the highest status the grown
// values return unchanged.
TEST(WrestlerStats, PromotedThenSetBackUsesPrintedCeilings) {
    WrestlerBaseCard w = Midcarder();
    w.maxCharacterStatus = Status::Upper_Midcard;
    w.currentCharacterStatus = Status::Midcard;  // d = 0, below the highest status
    EXPECT_EQ(w.CurrentMic(), 35);
    EXPECT_EQ(w.MaxMic(), 35);
    EXPECT_EQ(w.CurrentSkill(), 40);
    EXPECT_EQ(w.MaxPop(), 45);
    EXPECT_EQ(w.Push(), 10);

    w.currentCharacterStatus = Status::Upper_Midcard;  // back at the maximum
    EXPECT_EQ(w.CurrentMic(), 22);
    EXPECT_EQ(w.MaxMic(), 40);
    // One step above the printed status adds five to the printed push: 10 + 5 = 15.
    EXPECT_EQ(w.Push(), 15);
    EXPECT_EQ(w.TotalDraw(), 33 + 22 + 27 + 15);
}

// Steps count from the printed status, not from the highest one. Each step down takes five off the
// printed ceilings and the push: skill 40 - 5 = 35, mic 35 - 5 = 30, pop 45 - 5 = 40, push 10 - 5
// = 5.
TEST(WrestlerStats, BelowPrintedStatusLosesFivePerStep) {
    WrestlerBaseCard w = Midcarder();
    w.maxCharacterStatus = Status::Upper_Midcard;
    w.currentCharacterStatus = Status::Opener;  // d = -1
    EXPECT_EQ(w.StatusSteps(), -1);
    EXPECT_EQ(w.CurrentSkill(), 35);
    EXPECT_EQ(w.MaxSkill(), 35);
    EXPECT_EQ(w.CurrentMic(), 30);
    EXPECT_EQ(w.CurrentPop(), 40);
    EXPECT_EQ(w.Push(), 5);
    EXPECT_EQ(w.TotalDraw(), 35 + 30 + 40 + 5);
}

// Skill C = 30 and M = 40 at the maximum status.
WrestlerBaseCard GrowingWrestler() {
    WrestlerBaseCard w = Midcarder();
    w.currentStats.SkillBase = 30;
    w.currentStats.SkillMax = 40;
    return w;
}

// With current value C and b = C - rating, but at least 0, the stat grows when roll - b is above
// C. Growth is one point however high the roll: 40 lifts 30 to 31, just as 31 does.
TEST(WrestlerGrowth, RollMustBeatCurrentPlusShortfall) {
    struct Case {
        int rating;
        int roll;
        int expectedSkill;
    };
    const Case cases[] = {
        {35, 31, 31},                // b = 0: a roll of 31 grows
        {35, 40, 31}, {35, 30, 30},  // 30 - 0 is not above 30
        {10, 40, 30},                // b = 20: no roll up to 40 exceeds 50
        {30, 31, 31},                // b = 0 exactly at the current value
        {29, 31, 30},                // b = 1: 31 - 1 = 30 is not above 30
    };
    for (const Case& c : cases) {
        WrestlerBaseCard w = GrowingWrestler();
        auto script = std::make_shared<ScriptedRandom>();
        script->Int(1, 41, c.roll);  // 1 to M = 40
        // Puts the script in place for this pass of the loop only, so each case starts with its
        // own roll and an empty log.
        ScopedRandom scoped(script);
        w.IncreaseSkillRating(c.rating);
        EXPECT_EQ(w.currentStats.SkillBase, c.expectedSkill) << "rating " << c.rating << " roll " << c.roll;
        // One call draws one number. This is an ASSERT because the next lines read the first log
        // entry.
        ASSERT_EQ(script->Log().size(), 1u);
        EXPECT_EQ(script->Log()[0].minInclusive, 1);
        EXPECT_EQ(script->Log()[0].maxExclusive, 41);  // 1 to M inclusive
        // The other stats are untouched.
        EXPECT_EQ(w.currentStats.MicBase, 22);
        EXPECT_EQ(w.currentStats.PopBase, 27);
    }
}

// Each stat rolls up to its own ceiling. The rating of 30 is above both current values, so there
// is no shortfall and the rolls are compared directly: 23 beats 22, but 27 does not beat 27.
TEST(WrestlerGrowth, MicAndPopUseTheirOwnValues) {
    WrestlerBaseCard w = Midcarder();  // mic C = 22, M = 40; pop C = 27, M = 50
    auto script = std::make_shared<ScriptedRandom>();
    // Rolls are used up in this order, so mic must be raised before pop.
    script->Int(1, 41, 23).Int(1, 51, 27);
    ScopedRandom scoped(script);
    w.IncreaseMicRating(30);
    w.IncreasePopRating(30);
    EXPECT_EQ(w.currentStats.MicBase, 23);
    EXPECT_EQ(w.currentStats.PopBase, 27);  // 27 is not above 27
    EXPECT_EQ(script->Log()[0].maxExclusive, 41);
    EXPECT_EQ(script->Log()[1].maxExclusive, 51);
    EXPECT_EQ(w.currentStats.SkillBase, 33);
}

// All three calls still draw a number although none can grow. The empty script at the end proves
// it, so the sequence of random numbers does not depend on whether growth was possible.
TEST(WrestlerGrowth, NoGrowthAtOrAboveCeilingOrBelowHighestStatus) {
    auto script = std::make_shared<ScriptedRandom>();
    script->Ints(1, 41, {40, 40, 35});
    ScopedRandom scoped(script);

    WrestlerBaseCard atCeiling = GrowingWrestler();
    atCeiling.currentStats.SkillBase = 40;
    atCeiling.IncreaseSkillRating(100);
    EXPECT_EQ(atCeiling.currentStats.SkillBase, 40);

    WrestlerBaseCard aboveCeiling = GrowingWrestler();
    // A value above its ceiling is left alone and not cut back to 40.
    aboveCeiling.currentStats.SkillBase = 44;  // lifted by a commissioner bonus
    aboveCeiling.IncreaseSkillRating(100);
    EXPECT_EQ(aboveCeiling.currentStats.SkillBase, 44);

    WrestlerBaseCard below = GrowingWrestler();
    // Below the highest status the ceiling is the printed 40, so the roll has the same range as in
    // the two cases before.
    below.maxCharacterStatus = Status::Upper_Midcard;  // current equals ceiling (40 = 40)
    below.IncreaseSkillRating(100);
    EXPECT_EQ(below.currentStats.SkillBase, 30);
    EXPECT_EQ(script->Remaining(), 0u);
}

// A ceiling of 0 would ask for a number from 1 to 0, an empty range, so the draw is skipped
// altogether. The script holds no rolls for the same reason.
TEST(WrestlerGrowth, CeilingBelowOneDrawsNothing) {
    WrestlerBaseCard w;  // all zero: M = 0
    auto script = std::make_shared<ScriptedRandom>();
    ScopedRandom scoped(script);
    w.IncreaseSkillRating(5);
    EXPECT_TRUE(script->Log().empty());
    EXPECT_EQ(w.currentStats.SkillBase, 0);
}

// Both conditions are needed: a character number above 9000, with 9000 itself excluded, and the
// current status Jobber.
TEST(WrestlerCard, IsLocalNeedsLocalCharacterAndJobberStatus) {
    struct Case {
        int character;
        Status status;
        bool local;
    };
    const Case cases[] = {
        {9001, Status::Jobber, true},
        {9500, Status::Jobber, true},
        {9000, Status::Jobber, false},
        {9001, Status::Opener, false},  // given a status above Jobber
    };
    for (const Case& c : cases) {
        WrestlerBaseCard w;
        w.characterNumber = c.character;
        w.currentCharacterStatus = c.status;
        EXPECT_EQ(w.IsLocal(), c.local) << c.character;
    }
}

// Tweener and All come without a colour tag.
TEST(WrestlerCard, ColorAlignLabels) {
    const std::pair<Align, const char*> cases[] = {
        {Align::Pure_Good, "<color=#0000FF>Pure Good</color>"},
        {Align::Heroic, "<color=#5555FF>Heroic</color>"},
        {Align::Honorable, "<color=#9B9BFF>Honorable</color>"},
        {Align::Tweener, "Tweener"},
        {Align::Dirty, "<color=#FF9B9B>Dirty</color>"},
        {Align::Despicable, "<color=#FF5555>Despicable</color>"},
        {Align::Pure_Evil, "<color=#FF0000>Pure Evil</color>"},
        {Align::All, "All"},
    };
    for (const auto& [align, label] : cases) {
        WrestlerBaseCard w;
        // The printed alignment stays Pure_Good in each case, so a label built from it would fail
        // in all rows but the first.
        w.characterAllignment = Align::Pure_Good;
        w.currentCharacterAllignment = align;
        EXPECT_EQ(w.ColorAlign(), label);
        EXPECT_TRUE(w.CheckFlavorAlign(align));
    }
    WrestlerBaseCard w;
    w.characterAllignment = Align::Dirty;  // printed alignment is not compared
    w.currentCharacterAllignment = Align::Heroic;
    EXPECT_FALSE(w.CheckFlavorAlign(Align::Dirty));
}

// The list is split at commas and compared entry by entry, so the 2 inside "12" does not make the
// wrestler a member of faction 2.
TEST(WrestlerCard, FactionMembershipByWholeEntries) {
    WrestlerBaseCard w;
    w.faction = "1,12,3";
    EXPECT_TRUE(w.InFaction(1));
    EXPECT_TRUE(w.InFaction(12));
    EXPECT_TRUE(w.InFaction(3));
    EXPECT_FALSE(w.InFaction(2));
    w.faction = "0";
    EXPECT_FALSE(w.InFaction(1));
    w.faction = "";
    // An empty list has no entries, so not even 0 is found in it.
    EXPECT_FALSE(w.InFaction(0));
}

// Only the headshot adds a suffix to stringID, and a wrestler has no logo picture.
TEST(WrestlerCard, PictureAndSoundNamesFollowStringId) {
    WrestlerBaseCard w;
    w.stringID = "34";
    EXPECT_EQ(w.FrontImageName(), "34");
    EXPECT_EQ(w.FrontAnimationName(), "34");
    EXPECT_EQ(w.HeadshotImageName(), "34_head");
    EXPECT_EQ(w.SoundName(), "34");
    EXPECT_EQ(w.LogoImageName(), "");
}

// The loops run over the numeric values, eight alignments and seven statuses, so their bounds must
// grow with the enums.
TEST(WrestlerCard, EnumNamesRoundTrip) {
    for (int i = 0; i <= 7; ++i) {
        Align align = static_cast<Align>(i);
        Align parsed = Align::Pure_Good;
        ASSERT_TRUE(FromName(ToName(align), parsed)) << i;
        EXPECT_EQ(parsed, align);
    }
    for (int i = 0; i <= 6; ++i) {
        Status status = static_cast<Status>(i);
        Status parsed = Status::Jobber;
        ASSERT_TRUE(FromName(ToName(status), parsed)) << i;
        EXPECT_EQ(parsed, status);
    }
    // Starts at Foil so that the two refused names can be seen to leave it alone. Names need the
    // underscore and the exact case.
    Status status = Status::Foil;
    EXPECT_FALSE(FromName("Upper Midcard", status));
    EXPECT_FALSE(FromName("upper_midcard", status));
    EXPECT_EQ(status, Status::Foil);
    EXPECT_TRUE(FromName("Upper_Midcard", status));
    EXPECT_EQ(status, Status::Upper_Midcard);
}

}  // namespace
}  // namespace model
