// The texts of the eight card backs.

#include "CollectionFixture.h"
#include "model/collection/CardBackTexts.h"

namespace model::testing {
namespace {

class CardBackTextsTest : public CollectionFixture {};

TEST_F(CardBackTextsTest, WeightClassesAndInjuryLines) {
    // The weights sit on both sides of each limit: 205 is the last cruiserweight, 206 the first
    // light heavy, and 245 the first heavyweight. A woman gets an empty class, whatever the men's
    // limits say about 150.
    struct Case {
        bool male;
        int32_t weight;
        const char* klass;
    };
    for (const Case& c :
         {Case{true, 205, "Cruiserweight"}, Case{true, 206, "Light Heavy"}, Case{true, 244, "Light Heavy"},
          Case{true, 245, "Heavyweight"}, Case{false, 150, ""}})
        EXPECT_EQ(WeightClass(c.male, c.weight), c.klass) << c.weight;
    EXPECT_EQ(InjuryLine(1), "Injured for 1 Show");
    EXPECT_EQ(InjuryLine(2), "Injured for 2 Shows");
}

TEST_F(CardBackTextsTest, CostsUsageAndTheAttackTable) {
    // A cost of zero is worded and left uncoloured; a real cost gets the dollar sign and the red
    // flag.
    EXPECT_EQ(CostTextOf(0).text, "FREE");
    EXPECT_FALSE(CostTextOf(0).red);
    EXPECT_EQ(CostTextOf(5000).text, "$5000");
    EXPECT_TRUE(CostTextOf(5000).red);

    VenueBaseCard venue;
    venue.capacity = 800;
    // text is optional because an unknown limit yields no usage line at all, which differs from an
    // empty one.
    struct Usage {
        const char* limit;
        std::optional<std::string> text;
    };
    for (const Usage& u : {Usage{"REG", "Usage: Non-P4Vs"}, Usage{"P4V", "Usage: P4V"},
                           Usage{"BOTH", "Usage: All"}, Usage{"ELSE", std::nullopt}}) {
        venue.venueLimit = u.limit;
        EXPECT_EQ(VenueBack(venue).usage, u.text) << u.limit;
    }
    EXPECT_EQ(VenueBack(venue).capacity, "Crowd Capacity: 800");

    // What the back of an attack skit must show for each id. The attacker and victim counts, the
    // star fill and the injury length follow from the id, so a new attack id needs its own row.
    struct Attack {
        int32_t id;
        const char* attackers;
        const char* victims;
        float fill;
        const char* line;
    };
    const Attack attacks[] = {{292, "1", "1", 0.6f, "Victims will be injured: 1 show"},
                              {293, "2", "1", 0.8f, "Victims will be injured: 2 shows"},
                              {294, "2", "2", 0.6f, "Victims will be injured: 1 show"},
                              {295, "3", "2", 0.8f, "Victims will be injured: 2 shows"},
                              {296, "3", "3", 0.6f, "Victims will be injured: 1 show"}};
    SkitBaseCard skit;
    // 4 and 6 match none of the table's counts, so id 292 showing "1" and "1" proves that the
    // numbers do not come from these fields.
    skit.wrestlerMin = 4;
    skit.wrestlerMax = 6;
    for (const Attack& a : attacks) {
        skit.id = a.id;
        SkitBackTexts t = SkitBack(skit);
        EXPECT_TRUE(t.star);
        EXPECT_EQ(t.minTag, "Attackers:");
        EXPECT_EQ(t.maxTag, "Victims:");
        EXPECT_EQ(t.minWrestlers, a.attackers);
        EXPECT_EQ(t.maxWrestlers, a.victims);
        EXPECT_FLOAT_EQ(t.starFill, a.fill);
        EXPECT_EQ(t.victims, a.line);
    }
    // An id outside the attack table turns the same card into an ordinary skit: the star and
    // victim line go, the tags change, and the minimum of 4 set above is now shown.
    skit.id = 310;
    skit.wrestlerType = "Bigmouth";
    SkitBackTexts plain = SkitBack(skit);
    EXPECT_FALSE(plain.star);
    EXPECT_EQ(plain.victims, "");
    EXPECT_EQ(plain.minTag, "Min. Wrestlers:");
    EXPECT_EQ(plain.minWrestlers, "4");
    EXPECT_EQ(plain.wrestlerType, "Wrestler Bonus Type: Bigmouth");
}

TEST_F(CardBackTextsTest, MatchMicSpotSponsorAndManager) {
    MatchBaseCard match;
    match.injuryChance = 0.25f;
    // The values are positional: the first is shown as skill, the third as pop and the fourth as
    // push.
    match.bonuses = Bonuses{3, 1, 2, 4, 0, 0};
    match.wrestlerType = "Hulk";
    MatchBackTexts m = MatchBack(match);
    // The chance is printed as stored, with a percent sign and no scaling: 0.25 reads 0.25%, not
    // 25%. Whole values lose their decimals, and one third below is cut to seven digits.
    EXPECT_EQ(m.injury, "Injury Chance: 0.25%");
    EXPECT_EQ(m.bonuses.skill, "+3");
    EXPECT_EQ(m.bonuses.pop, "+2");
    EXPECT_EQ(m.wrestlerType, "Wrestler Bonus Type: Hulk");
    match.injuryChance = 10;
    EXPECT_EQ(MatchBack(match).injury, "Injury Chance: 10%");
    match.injuryChance = 1.0f / 3;
    EXPECT_EQ(MatchBack(match).injury, "Injury Chance: 0.3333333%");

    MicSpotBaseCard mic;
    mic.bonuses.TypeBonusA = "Showman";
    mic.bonuses.TypeBonusB = "Bigmouth";
    mic.costToPlay = 250;
    EXPECT_EQ(MicSpotBack(mic).alignment, "Wrestler Bonus Type: Showman & Bigmouth");
    EXPECT_EQ(MicSpotBack(mic).cost.text, "$250");

    FlavorBaseCard sponsor;
    sponsor.bonuses.Cash = 40;
    // With the flag set the cost is a fixed range and Cash is ignored; without it the card's own
    // 40 is shown.
    EXPECT_EQ(SponsorBack(sponsor, true).cost, "$10 - 100");
    EXPECT_EQ(SponsorBack(sponsor, false).cost, "$40");

    FlavorBaseCard manager;
    manager.characterAlignment = Align::Despicable;
    manager.bonuses = Bonuses{1, 2, 3, 4, 0, 0};
    ManagerBackTexts mb = ManagerBack(manager);
    // The name is wrapped in a colour tag, whereas Tweener below stays plain text.
    EXPECT_EQ(mb.alignment, "<color=#FF5555>Despicable</color>");
    EXPECT_EQ(mb.bonuses.push, "+4");
    manager.characterAlignment = Align::Tweener;
    EXPECT_EQ(ManagerBack(manager).alignment, "Tweener");
}

TEST_F(CardBackTextsTest, TagTeamBackShowsItsMembersAndTheManagerSlotBonus) {
    using ST = Segment::SegmentType;
    auto team = catalogue.flavors.Get(610);
    team->bonuses = Bonuses{2, 3, 4, 6, 0, 0};
    FlavorBackTexts t = FlavorBack(*team, catalogue, player.get(), ST::TAG_MATCH, false, 0);
    // The pictures and the FANS line run in opposite orders. CardB, wrestler 5, is the first
    // picture, but the line starts with CardA: wrestler 1 is the Heroic one and 5 the Pure Evil
    // one.
    EXPECT_EQ(t.wrestler1->id, 5);  // CardB first
    EXPECT_EQ(t.wrestler2->id, 1);
    EXPECT_EQ(t.bonuses.push, "+6");
    EXPECT_TRUE(t.clap);
    EXPECT_EQ(t.alignment, "FANS: <color=#5555FF>Heroic</color> & <color=#FF0000>Pure Evil</color>");
    // Only push changes, from 6 to 5, and that alone turns the clap off.
    team->bonuses.Push = 5;
    EXPECT_FALSE(FlavorBack(*team, catalogue, player.get(), ST::TAG_MATCH, false, 0).clap);
    // The last value says whether the flavor sits in the manager slot. MATCH and MATCH3 need
    // nothing more, TAG2_MATCH needs both the selector and option 9, and SKIT does not count even
    // with both.
    for (auto [type, selector, option, manager] :
         {std::tuple{ST::MATCH, false, 0, true}, std::tuple{ST::MATCH3, false, 0, true},
          std::tuple{ST::TAG2_MATCH, true, 9, true}, std::tuple{ST::TAG2_MATCH, false, 9, false},
          std::tuple{ST::TAG2_MATCH, true, 8, false}, std::tuple{ST::SKIT, true, 9, false}}) {
        BonusTexts b = FlavorBack(*team, catalogue, player.get(), type, selector, option).bonuses;
        // In the manager slot the team's own skill 2 and push 5 are replaced by +0 and +1. For the
        // other rows this only requires that the two texts do not both appear.
        EXPECT_EQ(b.skill == "+0" && b.push == "+1", manager);
    }
    // A member the catalogue lacks leaves its picture empty.
    team->unlockRequirements.CardB = "4040";
    t = FlavorBack(*team, catalogue, player.get(), ST::SKIT, false, 0);
    // The missing CardB empties the first picture but puts "None" second in the FANS line, because
    // of the opposite orders.
    EXPECT_EQ(t.wrestler1, nullptr);
    EXPECT_EQ(t.alignment, "FANS: <color=#5555FF>Heroic</color> & None");
}

TEST_F(CardBackTextsTest, WrestlerBackOwnedAndNot) {
    for (const char* name : {"Alpha", "Bravo", "Corps", "Delta", "Elite"}) {
        BaseFaction f;
        // Ids follow the length of the list. Starting from an empty list, Alpha is 1, Corps 3 and
        // Elite 5, which the faction "3,5" below relies on.
        f.id = static_cast<int32_t>(catalogue.factions.size()) + 1;
        f.name = name;
        catalogue.factions.push_back(f);
    }
    auto couple = Flavor(612, "Sweethearts", CardType::TAG_TEAM);
    // The class, not the card type, makes this tag team read "COUPLE:" instead of "TAG TEAM:".
    couple->cardClass = "Couples";
    couple->unlockRequirements.CardA = "3";
    couple->unlockRequirements.CardB = "1";
    catalogue.flavors.Add(612, couple);
    auto one = catalogue.wrestlers.Get(1);
    one->faction = "3,5";

    // Runs before Own, so the player has no copy and the catalogue card itself is described.
    WrestlerBackTexts notOwned = WrestlerBack(*one, catalogue, player.get());
    EXPECT_FALSE(notOwned.owned);
    EXPECT_EQ(notOwned.skill, "30");
    EXPECT_EQ(notOwned.maxSkill, "60");
    EXPECT_EQ(notOwned.status, "Midcard");
    EXPECT_EQ(notOwned.factionNames, (std::vector<std::string>{"Corps", "Elite"}));
    // Tag teams 610 and 611 each add an entry, so the same name appears twice and is not merged.
    // The types below run parallel to this list, and the header repeats the first of them.
    EXPECT_EQ(notOwned.teams, (std::vector<std::string>{"Twin Towers", "Twin Towers", "Sweethearts"}));
    EXPECT_EQ(notOwned.types, (std::vector<std::string>{"TAG TEAM:", "TAG TEAM:", "COUPLE:"}));
    EXPECT_EQ(notOwned.teamHeader, "TAG TEAM:");
    EXPECT_EQ(notOwned.klass, "Heavyweight");
    EXPECT_EQ(notOwned.weight, "250 lbs");
    EXPECT_EQ(notOwned.gimmick, nullptr);

    Own({1, 3, 6});
    auto owned = OwnedWrestler(1);
    owned->currentCharacterStatus = Status::Upper_Midcard;
    owned->currentStats.SkillBase = 60;
    WrestlerBackTexts t = WrestlerBack(*owned, catalogue, player.get());
    EXPECT_TRUE(t.owned);
    EXPECT_EQ(t.status, "Upper Midcard");
    EXPECT_EQ(t.statusName, "Upper Midcard");
    // An injury takes the place of the status text and turns it red, although
    // currentCharacterStatus is still set.
    owned->injured = true;
    owned->injureDuration = 2;
    t = WrestlerBack(*owned, catalogue, player.get());
    EXPECT_EQ(t.status, "Injured for 2 Shows");
    EXPECT_TRUE(t.statusRed);

    auto woman = OwnedWrestler(3);
    WrestlerBackTexts w = WrestlerBack(*woman, catalogue, player.get());
    EXPECT_EQ(w.klass, "");
    EXPECT_FALSE(w.klassShown);
    // No faction gives one entry reading "None", not an empty list, so there is always a line to
    // show for her.
    EXPECT_EQ(w.factionNames, std::vector<std::string>{"None"});
    // She is the couple's CardA and wrestler 1 its CardB, and both backs list the team, so either
    // place must be searched.
    EXPECT_EQ(w.teams, std::vector<std::string>{"Sweethearts"});
    EXPECT_EQ(w.teamHeader, "COUPLE:");

    // The other gimmick of character 6 is offered; a stored gimmick the catalogue lacks is ignored.
    player->MyGimmicks[6] = 12345;
    WrestlerBackTexts g = WrestlerBack(*OwnedWrestler(6), catalogue, player.get());
    ASSERT_NE(g.gimmick, nullptr);
    EXPECT_EQ(g.gimmick->id, 7);
    // Only 1, 3 and 6 were given to the player, so gimmick 7 is offered without being owned.
    EXPECT_FALSE(g.gimmickOwned);
    EXPECT_EQ(g.gimmickInfo, "Change Gimmick to:\nGrim Reborn");
    // A faction the catalogue lacks reads "None".
    EXPECT_EQ(FactionName("9", catalogue), "None");
    // "0" reads the same as an id that is not in the list.
    EXPECT_EQ(FactionName("0", catalogue), "None");
}

}  // namespace
}  // namespace model::testing
