/*
 * Feeds XML text to the catalogue readers and checks the cards, tips, factions and achievements
 * they return. The first tests read the fixture files, ValueReading uses inline documents to
 * settle which spellings of numbers and flags are accepted, and MalformedDocuments sends a table
 * of bad documents through ReadAny. A refused document must raise a CatalogueError that names the
 * file, the item and the element. Each test loads what it needs through static Load calls, so the
 * tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/catalogue/AchievementCollection.h"
#include "model/catalogue/BaseNYK.h"
#include "model/catalogue/CatalogueError.h"
#include "model/catalogue/CatalogueFixture.h"
#include "model/catalogue/FactionCardCollection.h"
#include "model/catalogue/FlavorCardCollection.h"
#include "model/catalogue/MatchCardCollection.h"
#include "model/catalogue/MicSpotCardCollection.h"
#include "model/catalogue/SkitCardCollection.h"
#include "model/catalogue/VenueCardCollection.h"
#include "model/catalogue/WrestlerCardCollection.h"

namespace model {
namespace {

using testing::ReadFixture;
using Align = WrestlerBaseCard::Align;
using Status = WrestlerBaseCard::Status;

TEST(WrestlerReader, ReadsEveryElementAndFillsIn) {
    // The two flags come out as gender and isExclusive: true, false gives a man's card that is not
    // exclusive. The females.xml load at the end of this test passes them the other way round, so
    // swapped arguments in the reader would be noticed.
    auto wrestlers = WrestlerCardCollection::Load("wrestlers.xml", ReadFixture("wrestlers.xml"), true, false);
    EXPECT_EQ(wrestlers.Keys(), (std::vector<int32_t>{10, 11, 77}));  // "?" is left out
    // The reference points at a card held by the collection, so wrestlers has to stay alive while
    // mike is used.
    const WrestlerBaseCard& mike = *wrestlers.Get(10);
    EXPECT_EQ(mike.stringID, "10");
    EXPECT_EQ(mike.name, "Iron Mike");
    EXPECT_EQ(mike.cashCost, 2000);
    EXPECT_EQ(mike.cardType, CardType::WRESTLER);
    EXPECT_FALSE(mike.isExclusive);
    EXPECT_TRUE(mike.gender);
    EXPECT_EQ(mike.characterNumber, 1010);
    EXPECT_EQ(mike.characterAllignment, Align::Heroic);
    // The current alignment is a separate field that starts out equal to the printed one. It can
    // change later without touching characterAllignment.
    EXPECT_EQ(mike.currentCharacterAllignment, Align::Heroic);
    EXPECT_EQ(mike.characterStatus, Status::Midcard);
    EXPECT_EQ(mike.rarity, "Rare");
    EXPECT_EQ(mike.tab, "FAN FAVOURITE");
    EXPECT_EQ(mike.wrestlerType, "Rassler");
    EXPECT_EQ(mike.stats, (Stats{30, 20, 25, 10, 40, 35, 45}));
    EXPECT_EQ(mike.characterHeight, "6'2\"");
    EXPECT_EQ(mike.characterWeight, 240);
    EXPECT_EQ(mike.characterHome, "Pittsburgh");
    EXPECT_EQ(mike.characterFinisher, "Steel Press");
    EXPECT_EQ(mike.victoryLine, "Forged!");
    EXPECT_TRUE(mike.hardcore);
    // The faction is kept as text because one card can carry several values, here "1,2". Code that
    // needs numbers has to split it first.
    EXPECT_EQ(mike.faction, "1,2");
    EXPECT_EQ(mike.bio, "Mill worker turned grappler.");
    // Run-time fields are set when the card is gained, not by the reader.
    EXPECT_EQ(mike.currentStats, Stats{});
    EXPECT_FALSE(mike.injured);

    const WrestlerBaseCard& kid = *wrestlers.Get(11);
    EXPECT_EQ(kid.faction, "0");
    EXPECT_EQ(kid.wrestlerType, "All");
    EXPECT_EQ(kid.characterFinisher, "");
    EXPECT_EQ(kid.stats, Stats{});

    auto ladies = WrestlerCardCollection::Load("females.xml", ReadFixture("females.xml"), false, true);
    EXPECT_FALSE(ladies.Get(20)->gender);
    EXPECT_TRUE(ladies.Get(20)->isExclusive);
}

// The class argument chooses cardType, and both "TagTeam" and "Couples" lead to TAG_TEAM. They
// stay apart only through cardClass, which is why both fields are checked for each of them.
TEST(FlavorReader, ClassArgumentDecidesKindAndClass) {
    auto teams = FlavorCardCollection::Load("teams.xml", ReadFixture("teams.xml"), "TagTeam");
    const FlavorBaseCard& brawlers = *teams.Get(500);
    EXPECT_EQ(brawlers.cardType, CardType::TAG_TEAM);
    EXPECT_EQ(brawlers.cardClass, "TagTeam");  // the file's own class is overwritten for tag teams
    EXPECT_EQ(brawlers.stringID, "500");
    EXPECT_EQ(brawlers.bonuses, (Bonuses{3, 1, 2, 0, 5, 0}));
    // The first three members are texts and the last is a number. CardC falls back to the text "0"
    // and not to an empty string, both when the whole element is missing (card 77) and when it is
    // present but empty (card 510), so "0" is the value to compare with for no card.
    EXPECT_EQ(brawlers.unlockRequirements, (UnlockRequirements{"10", "11", "0", 2}));
    EXPECT_EQ(brawlers.characterAlignment, Align::Dirty);
    EXPECT_EQ(brawlers.requirements, "Both members booked");
    EXPECT_EQ(teams.Get(501)->unlockRequirements.CardC, "12");
    EXPECT_EQ(teams.Get(501)->regVersion, 500);
    EXPECT_EQ(teams.Get(77)->unlockRequirements.CardC, "0");  // no UnlockRequirements at all

    auto couples = FlavorCardCollection::Load("couples.xml", ReadFixture("couples.xml"), "Couples");
    EXPECT_EQ(couples.Get(510)->cardType, CardType::TAG_TEAM);
    EXPECT_EQ(couples.Get(510)->cardClass, "Couples");
    EXPECT_EQ(couples.Get(510)->unlockRequirements.CardC, "0");  // present but empty

    struct Case {
        const char* cardClass;
        CardType kind;
    };
    const Case kinds[] = {{"Event", CardType::EVENT},     {"Sponsor", CardType::SPONSOR},
                          {"Feud", CardType::FEUD},       {"Merchandise", CardType::MERCH},
                          {"Anything", CardType::FLAVOR}, {"event", CardType::FLAVOR}};
    // The same events.xml is loaded under every class, so only the argument can change the
    // resulting kind. The match is exact: "Event" gives EVENT, while lower-case "event" falls back
    // to FLAVOR just as the unknown "Anything" does.
    for (const Case& c : kinds) {
        auto cards = FlavorCardCollection::Load("events.xml", ReadFixture("events.xml"), c.cardClass);
        EXPECT_EQ(cards.Get(530)->cardType, c.kind) << c.cardClass;
        EXPECT_EQ(cards.Get(530)->cardClass, "Event") << c.cardClass;  // as written in the file
        // Load takes no exclusive flag for flavour cards, and the field is expected to stay false.
        EXPECT_FALSE(cards.Get(530)->isExclusive);
    }
    auto events = FlavorCardCollection::Load("events.xml", ReadFixture("events.xml"), "Event");
    EXPECT_EQ(events.Get(530)->wrestlerBonuses.Mic, 4);
    EXPECT_EQ(events.Get(530)->managerFocus, "10,11");
    EXPECT_EQ(events.Get(530)->blockManager, 1020);
    EXPECT_EQ(events.Get(530)->characterAlignment, Align::Pure_Evil);
}

TEST(OtherReaders, MatchesMicSpotsSkitsVenues) {
    // The last argument becomes isExclusive on the match cards; it is true here so that the check
    // below cannot pass on a default of false.
    auto matches = MatchCardCollection::Load("matches.xml", ReadFixture("matches.xml"), true);
    const MatchBaseCard& plain = *matches.Get(226);
    EXPECT_EQ(plain.cardType, CardType::MATCH);
    EXPECT_TRUE(plain.isExclusive);
    EXPECT_EQ(plain.stringID, "226");
    EXPECT_EQ(plain.CostToPlay(), 100);
    EXPECT_EQ(plain.wrestlerType, "Rassler");
    EXPECT_EQ(plain.bonuses, (Bonuses{2, 0, 0, 0, 1, 0}));
    // On a match card Hardcore is a full set of bonuses with child elements, whereas on a wrestler
    // card the element of the same name is a plain true or false flag.
    EXPECT_EQ(plain.hardcore, (Bonuses{0, 0, 3, 0, 0, 0}));
    // 0.05 has no exact binary form, so the comparison allows a few units in the last place
    // instead of demanding equal bits.
    EXPECT_FLOAT_EQ(plain.injuryChance, 0.05f);
    EXPECT_EQ(plain.resultsLine, "pins");
    EXPECT_EQ(plain.femaleResultsLine, "");
    EXPECT_EQ(plain.flavorText, "");
    EXPECT_FLOAT_EQ(matches.Get(189)->injuryChance, 0.15f);

    auto micSpots = MicSpotCardCollection::Load("micspots.xml", ReadFixture("micspots.xml"));
    const MicSpotBaseCard& promo = *micSpots.Get(300);
    EXPECT_EQ(promo.cardType, CardType::MIC_SPOT);
    EXPECT_EQ(promo.year, 1985);
    EXPECT_EQ(promo.wrestlerMax, 2);
    EXPECT_EQ(promo.passCheck, "MEDIUM");
    EXPECT_EQ(promo.bonuses, (TypesBonus{"Bigmouth", "Showman", 10}));
    // A result holds two texts, and either may be empty: this mic spot fills only the first, the
    // skit below only the second.
    EXPECT_EQ(promo.result, (Results{"The crowd roars.", ""}));
    EXPECT_EQ(promo.firstActiveYear, 1985);
    EXPECT_EQ(promo.lastActiveYear, 1990);
    EXPECT_EQ(promo.CostToPlay(), 50);
    EXPECT_FALSE(promo.isExclusive);

    auto skits = SkitCardCollection::Load("skits.xml", ReadFixture("skits.xml"), false);
    const SkitBaseCard& attack = *skits.Get(292);
    EXPECT_EQ(attack.cardType, CardType::SKIT);
    // A skit's year is text, so "1980s" is a legal value. A mic spot's Year is an integer, and
    // there even "1985.5" is refused.
    EXPECT_EQ(attack.year, "1980s");
    // Several types are kept in one comma-separated text, without being split by the reader.
    EXPECT_EQ(attack.wrestlerType, "Loner,Hulk");
    EXPECT_EQ(attack.result, (Results{"", "Security steps in."}));
    EXPECT_EQ(attack.block, "ATTACK");
    EXPECT_EQ(attack.CostToPlay(), 75);

    auto venues = VenueCardCollection::Load("venues.xml", ReadFixture("venues.xml"), false);
    const VenueBaseCard& armory = *venues.Get(271);
    EXPECT_EQ(armory.cardType, CardType::VENUE);
    EXPECT_EQ(armory.capacity, 4500);
    EXPECT_EQ(armory.venueLimit, "REG");
    EXPECT_EQ(armory.CostToPlay(), 1000);
}

TEST(OtherReaders, FactionsTipsAchievementsInFileOrder) {
    auto factions = FactionCardCollection::Load("factions.xml", ReadFixture("factions.xml"));
    // ASSERT ends the test on a wrong count, because the indexing below would otherwise reach past
    // the end of the list.
    ASSERT_EQ(factions.size(), 2u);
    EXPECT_EQ(factions[0], (BaseFaction{1, "The Syndicate", 5, 2, "They run the locker room."}));
    EXPECT_EQ(factions[1].flavor, "");

    // Tips carry no id, so they come back as a plain list in file order, and an error about one
    // names its position instead.
    auto tips = BaseNYK::Load("nyk.xml", ReadFixture("nyk.xml"));
    EXPECT_EQ(tips, (std::vector<std::string>{"Book your best wrestlers in the main event.",
                                              "Injured wrestlers heal over the weeks."}));

    auto achievements = AchievementCollection::Load("achievements.xml", ReadFixture("achievements.xml"));
    EXPECT_EQ(achievements.Keys(),
              (std::vector<AchievementType>{AchievementType::GotAPrice, AchievementType::CruiseControl}));
    // The dictionary key is the enum value made from the numeric id, here 36. That is the upper
    // edge of the accepted range, since 37 is refused in the table of malformed documents.
    const Achievement& cruise = *achievements.Get(AchievementType::CruiseControl);
    EXPECT_EQ(cruise.id, 36);
    EXPECT_EQ(cruise.type, AchievementType::CruiseControl);
    EXPECT_EQ(cruise.name, "Cruise Control");
    EXPECT_EQ(cruise.goal, 12);
    EXPECT_EQ(cruise.reward, 5000);
    // The player's progress starts empty on a freshly loaded achievement: nothing counted and
    // nothing claimed.
    EXPECT_EQ(cruise.current, 0);
    EXPECT_FALSE(cruise.claimed);
}

TEST(ValueReading, AcceptedNumberForms) {
    // Blanks and line breaks around a number are dropped, and one leading plus or minus is
    // allowed. The second card holds the largest and smallest 32-bit integers, which must still be
    // accepted; the malformed table refuses 2147483648 and -2147483649, one step beyond each.
    const char* doc = R"(<data-set>
      <card><Card> 7 </Card><CostToPlay>+12</CostToPlay><Capacity>-3</Capacity><Year>
        1999
      </Year></card>
      <card><Card>8</Card><CostToPlay>2147483647</CostToPlay><Capacity>-2147483648</Capacity></card>
    </data-set>)";
    auto venues = VenueCardCollection::Load("venues.xml", doc, false);
    EXPECT_EQ(venues.Get(7)->costToPlay, 12);
    EXPECT_EQ(venues.Get(7)->capacity, -3);
    EXPECT_EQ(venues.Get(7)->year, 1999);
    // The id's text form is trimmed as well, so " 7 " yields "7" with no blanks left in it.
    EXPECT_EQ(venues.Get(7)->stringID, "7");
    EXPECT_EQ(venues.Get(8)->costToPlay, 2147483647);
    // The smallest int is written as a subtraction because 2147483648 alone does not fit a 32-bit
    // int; negating that literal would give a value of a wider type.
    EXPECT_EQ(venues.Get(8)->capacity, -2147483647 - 1);

    // A float may start with a bare point, carry a sign or use an exponent, so 2E-2 reads as 0.02.
    // The fourth card puts markup characters in a CDATA section, where they are ordinary text and
    // must arrive unchanged; the same <b> as a real element inside a text is refused.
    const char* floats = R"(<data-set>
      <card><Card>1</Card><InjuryChance>.5</InjuryChance></card>
      <card><Card>2</Card><InjuryChance>-0.25</InjuryChance></card>
      <card><Card>3</Card><InjuryChance>2E-2</InjuryChance></card>
      <card><Card>4</Card><Hardcore><Skill>1</Skill></Hardcore><FlavorText><![CDATA[<b>bold</b> & co]]></FlavorText></card>
    </data-set>)";
    auto matches = MatchCardCollection::Load("matches.xml", floats, false);
    EXPECT_FLOAT_EQ(matches.Get(1)->injuryChance, 0.5f);
    EXPECT_FLOAT_EQ(matches.Get(2)->injuryChance, -0.25f);
    EXPECT_FLOAT_EQ(matches.Get(3)->injuryChance, 0.02f);
    EXPECT_EQ(matches.Get(4)->flavorText, "<b>bold</b> & co");

    // A flag can be written as a digit or as a word, with blanks around it ignored. Other words
    // such as "yes" are errors and do not count as false.
    const char* flags = R"(<data-set>
      <card><Card>1</Card><Hardcore>1</Hardcore></card>
      <card><Card>2</Card><Hardcore> false </Hardcore></card>
    </data-set>)";
    auto wrestlers = WrestlerCardCollection::Load("wrestlers.xml", flags, true, false);
    EXPECT_TRUE(wrestlers.Get(1)->hardcore);
    EXPECT_FALSE(wrestlers.Get(2)->hardcore);
}

// A document each reader must refuse, with the item and element the error must name.
struct Malformed {
    // Label for the failure output; it is what tells apart cases that use the same file and
    // element.
    const char* what;
    // Chooses the reader in ReadAny and is also the name the error must report, so it has to be
    // one of the names listed there.
    const char* file;
    const char* text;
    // The id as it is written in the document, "at position n" counted from 1 when the item has
    // none, or empty when the problem belongs to the document as a whole.
    const char* item;
    // The element's name, with a slash for a nested one, as in Stats/SkillMax. It is empty only
    // for text that is not well-formed XML, where no element can be named.
    const char* element;
};

// Runs the reader of the case's file.
void ReadAny(const Malformed& m) {
    // Copied into a std::string so that == compares the characters; on two const char pointers it
    // would compare addresses.
    std::string file = m.file;
    if (file == "wrestlers.xml") {
        // The returned collection is dropped in each branch, because the caller only cares whether
        // an exception is thrown.
        WrestlerCardCollection::Load(file, m.text, true, false);
    } else if (file == "matches.xml") {
        MatchCardCollection::Load(file, m.text, false);
    } else if (file == "micspots.xml") {
        MicSpotCardCollection::Load(file, m.text);
    } else if (file == "skits.xml") {
        SkitCardCollection::Load(file, m.text, false);
    } else if (file == "venues.xml") {
        VenueCardCollection::Load(file, m.text, false);
    } else if (file == "teams.xml") {
        FlavorCardCollection::Load(file, m.text, "TagTeam");
    } else if (file == "factions.xml") {
        FactionCardCollection::Load(file, m.text);
    } else if (file == "nyk.xml") {
        BaseNYK::Load(file, m.text);
    } else if (file == "achievements.xml") {
        AchievementCollection::Load(file, m.text);
    } else {
        // FAIL returns from this function only, so the calling test carries on and also reports
        // the case as accepted. A new reader needs its own branch here before its cases can be
        // added to the table.
        FAIL() << "no reader for " << file;
    }
}

// Values are read strictly: the whole trimmed text has to be one number in range, so 100abc, 45
// 00, 0,05 and 1e999 are all refused, and so are inf and nan although common parsing functions
// accept them. Names of a status must match exactly, so "Upper Midcard" with a space fails, and an
// alignment cannot be given as a number.
TEST(MalformedDocuments, EachIsRefusedNamingFileItemAndElement) {
    // Several rows settle how the item is named. The id is found even when Card follows the bad
    // element (292), an unreadable id is quoted as written (1O ends in the letter O), and an item
    // without an id is counted from 1, hence "at position 2". An item named "?" is left out of the
    // result, yet its bad Weight must still be reported. For a wrong or missing root the item is
    // empty and the element is the offending or expected root.
    const Malformed cases[] = {
        {"non-number", "wrestlers.xml",
         "<data-set><card><Card>10</Card><Weight>heavy</Weight></card></data-set>", "10", "Weight"},
        {"empty number", "wrestlers.xml",
         "<data-set><card><Card>10</Card><Weight></Weight></card></data-set>", "10", "Weight"},
        {"trailing junk", "matches.xml",
         "<data-set><card><Card>226</Card><CostToPlay>100abc</CostToPlay></card></data-set>", "226",
         "CostToPlay"},
        {"two numbers", "venues.xml",
         "<data-set><card><Card>271</Card><Capacity>45 00</Capacity></card></data-set>", "271", "Capacity"},
        {"float with a comma", "matches.xml",
         "<data-set><card><Card>226</Card><InjuryChance>0,05</InjuryChance></card></data-set>", "226",
         "InjuryChance"},
        {"float not finite", "matches.xml",
         "<data-set><card><Card>226</Card><InjuryChance>inf</InjuryChance></card></data-set>", "226",
         "InjuryChance"},
        {"float nan", "matches.xml",
         "<data-set><card><Card>226</Card><InjuryChance>nan</InjuryChance></card></data-set>", "226",
         "InjuryChance"},
        {"float overflow", "matches.xml",
         "<data-set><card><Card>226</Card><InjuryChance>1e999</InjuryChance></card></data-set>", "226",
         "InjuryChance"},
        {"integer overflow", "wrestlers.xml",
         "<data-set><card><Card>10</Card><CashCost>2147483648</CashCost></card></data-set>", "10",
         "CashCost"},
        {"integer underflow", "wrestlers.xml",
         "<data-set><card><Card>10</Card><CashCost>-2147483649</CashCost></card></data-set>", "10",
         "CashCost"},
        {"two signs", "wrestlers.xml",
         "<data-set><card><Card>10</Card><CashCost>+-5</CashCost></card></data-set>", "10", "CashCost"},
        {"fraction for an integer", "micspots.xml",
         "<data-set><card><Card>300</Card><Year>1985.5</Year></card></data-set>", "300", "Year"},
        {"unknown status", "wrestlers.xml",
         "<data-set><card><Card>10</Card><Status>Champion</Status></card></data-set>", "10", "Status"},
        {"status with a space", "wrestlers.xml",
         "<data-set><card><Card>10</Card><Status>Upper Midcard</Status></card></data-set>", "10", "Status"},
        {"alignment by number", "teams.xml",
         "<data-set><card><Card>500</Card><Alignment>3</Alignment></card></data-set>", "500", "Alignment"},
        {"flag not true or false", "wrestlers.xml",
         "<data-set><card><Card>10</Card><Hardcore>yes</Hardcore></card></data-set>", "10", "Hardcore"},
        {"bad value inside a structure", "wrestlers.xml",
         "<data-set><card><Card>10</Card><Stats><SkillMax>4x</SkillMax></Stats></card></data-set>", "10",
         "Stats/SkillMax"},
        {"bad value in a bonus", "teams.xml",
         "<data-set><card><Card>500</Card><Bonuses><Cash>1.5</Cash></Bonuses></card></data-set>", "500",
         "Bonuses/Cash"},
        {"markup inside a text", "wrestlers.xml",
         "<data-set><card><Card>10</Card><Name><b>Mike</b></Name></card></data-set>", "10", "Name"},
        {"bad id", "wrestlers.xml", "<data-set><card><Card>1O</Card></card></data-set>", "1O", "Card"},
        {"id after the bad element", "skits.xml",
         "<data-set><card><Limit>x</Limit><Card>292</Card></card></data-set>", "292", "Limit"},
        {"no id at all", "skits.xml",
         "<data-set><card><Card>1</Card></card><card><Limit>x</Limit></card></data-set>", "at position 2",
         "Limit"},
        {"duplicate id", "wrestlers.xml",
         "<data-set><card><Card>10</Card></card><card><Card>11</Card></card><card><Card>10</Card></card></"
         "data-set>",
         "10", "Card"},
        {"skipped item still read strictly", "wrestlers.xml",
         "<data-set><card><Card>12</Card><Name>?</Name><Weight>w</Weight></card></data-set>", "12", "Weight"},
        {"unexpected item", "venues.xml",
         "<data-set><card><Card>1</Card></card><crad><Card>2</Card></crad></data-set>", "2", "crad"},
        {"wrong root", "venues.xml", "<cards><card><Card>1</Card></card></cards>", "", "cards"},
        {"second root", "venues.xml", "<data-set/><data-set/>", "", "data-set"},
        {"no root", "venues.xml", "<?xml version=\"1.0\"?>", "", "data-set"},
        {"not well-formed", "venues.xml", "<data-set><card><Card>1</Card></data-set>", "", ""},
        {"empty text", "venues.xml", "", "", "data-set"},
        {"achievement id out of range", "achievements.xml",
         "<data-set><achievement><id>37</id></achievement></data-set>", "37", "id"},
        {"negative achievement id", "achievements.xml",
         "<data-set><achievement><id>-1</id></achievement></data-set>", "-1", "id"},
        {"duplicate achievement", "achievements.xml",
         "<data-set><achievement><id>3</id></achievement><achievement><id>3</id></achievement></data-set>",
         "3", "id"},
        {"achievement goal", "achievements.xml",
         "<data-set><achievement><id>3</id><goal>ten</goal></achievement></data-set>", "3", "goal"},
        {"faction bonus", "factions.xml", "<data-set><card><Card>1</Card><Bonus>5%</Bonus></card></data-set>",
         "1", "Bonus"},
        {"tip with markup", "nyk.xml", "<data-set><SegmentText>a<i>b</i></SegmentText></data-set>",
         "at position 1", "SegmentText"},
        {"wrong tip element", "nyk.xml", "<data-set><Tip>a</Tip></data-set>", "at position 1", "Tip"},
    };
    for (const Malformed& m : cases) {
        // Adds the label to every failure raised in this round, including one raised inside
        // ReadAny.
        SCOPED_TRACE(m.what);
        // Only CatalogueError is caught. An exception of another type leaves the loop and fails
        // the test, so the cases after it would not run.
        try {
            ReadAny(m);
            // ADD_FAILURE records the failure without returning, so one accepted document does not
            // hide the results of the remaining cases.
            ADD_FAILURE() << "accepted";
        } catch (const CatalogueError& error) {
            EXPECT_EQ(error.File(), m.file);
            EXPECT_EQ(error.Item(), m.item);
            EXPECT_EQ(error.Element(), m.element);
            // The message has to carry the same facts as the accessors, because it may be all that
            // a person reading a log gets to see.
            const std::string message = error.what();
            EXPECT_NE(message.find(m.file), std::string::npos) << message;
            // Tests the first character, so an empty item skips the check; there is no item for
            // the message to mention.
            if (*m.item) {
                EXPECT_NE(message.find(std::string("item ") + m.item), std::string::npos) << message;
            }
            // The element appears in the message between angle brackets, with its full path: a bad
            // SkillMax has to show as <Stats/SkillMax>.
            if (*m.element) {
                EXPECT_NE(message.find(std::string("<") + m.element + ">"), std::string::npos) << message;
            }
        }
    }
}

TEST(MalformedDocuments, NotWellFormedNamesTheLine) {
    try {
        // The card opened on the second line is still open when </data-set> arrives on the fourth,
        // and that is where the parser notices the mismatch. The line breaks in this text
        // therefore matter to the expected number.
        VenueCardCollection::Load("venues.xml", "<data-set>\n<card>\n<Card>1</Card>\n</data-set>\n", false);
        FAIL() << "accepted";
    } catch (const CatalogueError& error) {
        EXPECT_NE(std::string(error.what()).find("line 4"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace model
