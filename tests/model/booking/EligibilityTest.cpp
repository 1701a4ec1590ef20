// Which owned card each slot offers: the eligibility tests in their order, each case decided by the
// first test that applies.

#include <gtest/gtest.h>

#include <functional>

#include "SegmentWorld.h"

namespace booking_test {
namespace {

using model::CardFilter;
using model::CardType;

// Builds one roster and checks, card by card, whether a slot of a segment would offer it. SetUp
// gives the player cards whose traits the rules look at, such as weight, status, alignment or a
// shared person. The table test sets up a new segment for every row and puts the question to
// CheckCardPlayable directly, while the last test reads the finished candidate lists of a bound
// setup. All rows of the table run on the cards of a single SetUp, so a trait changed by one row
// has to be put back by the loop before the next.
class EligibilityTest : public SegmentWorld {
  public:
    void SetUp() override {
        SegmentWorld::SetUp();
        AddMatch(226);
        man = AddWrestler(1);                                       // 250 lbs, Midcard, Heroic
        // 205 and 206 lbs stand on either side of the cruiserweight limit: the title rows offer
        // card 2 and refuse card 3, so a limit moved by one pound fails a row.
        cruiser = AddWrestler(2, true, 205, Status::Opener);        // 205 lbs
        heavy = AddWrestler(3, true, 206, Status::Upper_Midcard);   // 206 lbs
        woman = AddWrestler(4, false, 130);
        local = AddWrestler(5, true, 240, Status::Jobber);
        // Card 5 is the wrestler the table expects to be offered for slot 4 while he already
        // stands in slot 2 of the same match; man is refused in that very position.
        local->characterNumber = 9001;
        hardcore = AddWrestler(6);
        hardcore->hardcore = true;
        nobody = AddWrestler(7);
        // Character number 0 matters only by the kind of segment here: card 7 is refused for slot
        // 1 under skit 292 and offered for slot 1 under mic card 400.
        nobody->characterNumber = 0;
        champ = AddWrestler(8, true, 260, Status::Main_Eventer);
        evil = AddWrestler(9, true, 250, Status::Midcard, Align::Pure_Evil);
        gimmick = AddWrestler(10);  // a second card of man's person
        // Two card ids with one character number let a row show that booking card 1 also takes
        // card 10 off the offer, so the rule follows the person and not the card.
        gimmick->characterNumber = man->characterNumber;
        // The two strings are the ids of the sides, man (1) and heavy (3). Rows that injure heavy
        // or place man against cruiser rely on this pairing.
        feud = AddFlavor(500, CardType::FEUD, "1", "3");
        team = AddFlavor(510, CardType::TAG_TEAM, "1", "3");
        team->cardClass = "TagTeam";
        teamAgain = AddFlavor(511, CardType::TAG_TEAM, "1", "3");
        // regVersion points back at card 510, which makes 511 another version of the same team.
        // With 511 in one segment, 510 is refused in another.
        teamAgain->regVersion = 510;
        // A mixed pair, woman 4 and man 3: the woman alone is what gets the team refused in a tag
        // match under the plain filter.
        ladiesTeam = AddFlavor(512, CardType::TAG_TEAM, "4", "3");
        managerHeroic = AddFlavor(520, CardType::EVENT);
        managerHeroic->characterAlignment = Align::Heroic;
        managerEvil = AddFlavor(521, CardType::EVENT);
        managerEvil->characterAlignment = Align::Pure_Evil;
        managerBlock = AddFlavor(522, CardType::EVENT);
        // The block is held by character number, not card id. It reaches across the match: this
        // manager is refused for slot 3 although man stands on the other side, in slot 4.
        managerBlock->blockManager = man->characterNumber;
        sponsor = AddFlavor(530, CardType::SPONSOR);
        AddSkit(292, 1, 1);
        AddMic(400, 1, 2);
        // Card 8 holds the World title throughout the table, yet he is refused only when the show
        // has a World title match or a storyline segment; the candidate test finds him free on a
        // show with neither.
        player->SetChamp(Title::WORLD, champ);
    }

    // These pointers are the cards the rows place and change, so writing to one, as the injury row
    // does with heavy, is seen by the rows after it unless the loop resets it.
    std::shared_ptr<model::WrestlerBaseCard> man, cruiser, heavy, woman, local, hardcore, nobody, champ, evil,
        gimmick;
    std::shared_ptr<model::FlavorBaseCard> feud, team, teamAgain, ladiesTeam, managerHeroic, managerEvil,
        managerBlock, sponsor;
};

// One question to the rules: with a segment of this type and filter, prepared by arrange, is this
// card offered in this slot?
struct Case {
    const char* name;
    SegType type;
    CardFilter filter;
    // Prepares the show; the segment being set up is the last one added.
    std::function<void(EligibilityTest&, model::Segment&)> arrange;
    // Id of the card in question, looked up with Card() when the row runs. It need not be a card
    // that arrange has placed.
    int32_t card;
    int slot;
    bool offered;
};

// Writes the card straight into the segment, so none of the effects of UpdateOption take place,
// such as a feud bringing in its sides. at() throws for a slot the segment does not have, which
// turns a mistyped row into a failure.
void Put(model::Segment& seg, int slot, const std::shared_ptr<model::BaseCard>& card) {
    seg.cards.at(static_cast<size_t>(slot)) = card;
}

// Runs every row through CheckCardPlayable and goes on after a failed one, since EXPECT does not
// end the test. A row should differ from an accepted setup in one respect only, or an earlier rule
// may decide it and hide the one it is meant to check.
TEST_F(EligibilityTest, EachCaseIsDecidedByTheFirstTestThatApplies) {
    // For rows that depend only on the segment's type and filter; the segment then stays as
    // AddSegment made it.
    const auto none = [](EligibilityTest&, model::Segment&) {};
    // The numbered groups follow the order of the tests. Many rows come in pairs that change one
    // input: slot 2 of a plain match refuses woman 4, and the same slot under WRESTLERS_ALL offers
    // her. A card list narrows the offer without overriding later rules, so a list of {4} still
    // refuses her in a plain match.
    const Case cases[] = {
        // 1. The fixed card list.
        {"fixed list refuses others", SegType::MATCH, CardFilter::ALL,
         [](EligibilityTest&, model::Segment& s) { s.availableCardIDs = {2}; }, 1, 2, false},
        {"fixed list offers its own", SegType::MATCH, CardFilter::ALL,
         [](EligibilityTest&, model::Segment& s) { s.availableCardIDs = {2}; }, 2, 2, true},
        {"fixed list still runs the other rules", SegType::MATCH, CardFilter::ALL,
         [](EligibilityTest&, model::Segment& s) { s.availableCardIDs = {4}; }, 4, 2, false},
        // 2. Kind.
        {"wrestler slot refuses a match card", SegType::MATCH, CardFilter::ALL, none, 226, 2, false},
        {"flavour slot takes a sponsor", SegType::MATCH, CardFilter::ALL, none, 530, 3, true},
        {"feud slot hides managers", SegType::MATCH, CardFilter::ALL, none, 520, 1, false},
        // 3.1 Character 0 in an attack skit.
        {"nobody refused in an attack skit", SegType::SKIT, CardFilter::ALL,
         [](EligibilityTest& t, model::Segment& s) { Put(s, 0, t.Card(292)); }, 7, 1, false},
        {"nobody offered in a mic spot", SegType::MIC_SPOT, CardFilter::ALL,
         [](EligibilityTest& t, model::Segment& s) { Put(s, 0, t.Card(400)); }, 7, 1, true},
        // 3.2 Title restrictions.
        {"ladies title refuses men", SegType::MATCH, CardFilter::WRESTLERS_LADIES,
         [](EligibilityTest&, model::Segment& s) { s.isTitleMatch = true; s.titleMatchType = Title::LADIES; }, 1, 4,
         false},
        {"cruiser title offers 205", SegType::MATCH, CardFilter::ALL,
         [](EligibilityTest&, model::Segment& s) { s.isTitleMatch = true; s.titleMatchType = Title::CRUISERWEIGHT; }, 2,
         4, true},
        {"cruiser title refuses 206", SegType::MATCH, CardFilter::ALL,
         [](EligibilityTest&, model::Segment& s) { s.isTitleMatch = true; s.titleMatchType = Title::CRUISERWEIGHT; }, 3,
         4, false},
        // 3.3 Filters.
        {"ladies filter offers a woman", SegType::MATCH, CardFilter::WRESTLERS_LADIES, none, 4, 2, true},
        {"ladies filter refuses a man", SegType::MATCH, CardFilter::WRESTLERS_LADIES, none, 1, 2, false},
        {"cruiser filter refuses a woman", SegType::MATCH, CardFilter::WRESTLERS_CRUISERWEIGHT, none, 4, 2, false},
        {"cruiser filter refuses 206", SegType::MATCH, CardFilter::WRESTLERS_CRUISERWEIGHT, none, 3, 2, false},
        {"opener filter offers a local jobber", SegType::MATCH, CardFilter::WRESTLERS_OPENER, none, 5, 2, true},
        {"opener filter offers an opener", SegType::MATCH, CardFilter::WRESTLERS_OPENER, none, 2, 2, true},
        {"opener filter refuses a midcarder", SegType::MATCH, CardFilter::WRESTLERS_OPENER, none, 1, 2, false},
        {"midcard filter offers a midcarder", SegType::MATCH, CardFilter::WRESTLERS_MIDCARDER, none, 1, 2, true},
        {"midcard filter refuses an opener", SegType::MATCH, CardFilter::WRESTLERS_MIDCARDER, none, 2, 2, false},
        {"hardcore filter", SegType::MATCH, CardFilter::WRESTLERS_HARDCORE, none, 1, 2, false},
        {"softcore filter refuses hardcore", SegType::MATCH, CardFilter::WRESTLERS_SOFTCORE, none, 6, 2, false},
        // 3.4 Women outside mic spots and skits.
        {"woman refused in a plain match", SegType::MATCH, CardFilter::ALL, none, 4, 2, false},
        {"woman refused under the men filter", SegType::MATCH, CardFilter::WRESTLERS_MEN, none, 4, 2, false},
        {"woman offered in a mixed match", SegType::MATCH, CardFilter::WRESTLERS_ALL, none, 4, 2, true},
        {"woman offered in a mic spot", SegType::MIC_SPOT, CardFilter::ALL,
         [](EligibilityTest& t, model::Segment& s) { Put(s, 0, t.Card(400)); }, 4, 1, true},
        // 4. No feud in a triple threat.
        {"feud refused in a triple threat", SegType::MATCH3, CardFilter::ALL, none, 500, 1, false},
        // 5. Tag teams and feuds.
        {"feud offered in an empty singles match", SegType::MATCH, CardFilter::ALL, none, 500, 1, true},
        {"feud offered when the sides meet it", SegType::MATCH, CardFilter::ALL,
         [](EligibilityTest& t, model::Segment& s) { Put(s, 2, t.heavy); Put(s, 4, t.man); }, 500, 1, true},
        {"feud refused when one side is booked otherwise", SegType::MATCH, CardFilter::ALL,
         [](EligibilityTest& t, model::Segment& s) { Put(s, 2, t.man); Put(s, 4, t.cruiser); }, 500, 1, false},
        {"feud refused when a member is injured", SegType::MATCH, CardFilter::ALL,
         [](EligibilityTest& t, model::Segment&) { t.heavy->injured = true; }, 500, 1, false},
        {"tag team refused beside its other version", SegType::TAG_MATCH, CardFilter::ALL,
         [](EligibilityTest& t, model::Segment&) {
             // The other tag match is appended and then swapped to the front, so the show reads
             // {other, tested}. The tested segment moves to index 1, which is why the loop looks
             // its index up after arrange.
             auto other = t.AddSegment(SegType::TAG_MATCH);
             other->cards[5] = t.teamAgain;
             std::swap(t.show->segments[0], t.show->segments[1]);
         },
         510, 5, false},
        {"tag team with a woman refused in a men's tag match", SegType::TAG_MATCH, CardFilter::ALL, none, 512, 5,
         false},
        {"tag team offered in an empty tag slot", SegType::TAG_MATCH, CardFilter::ALL, none, 510, 5, true},
        {"tag team as manager beside its member", SegType::MATCH, CardFilter::ALL,
         [](EligibilityTest& t, model::Segment& s) { Put(s, 2, t.man); }, 510, 3, true},
        {"tag team as manager beside a stranger", SegType::MATCH, CardFilter::ALL,
         [](EligibilityTest& t, model::Segment& s) { Put(s, 2, t.cruiser); }, 510, 3, false},
        {"tag team refused in a battle royal", SegType::BATTLE_ROYAL_10, CardFilter::ALL, none, 510, 1, false},
        // 6. Managers.
        {"blocking manager refused", SegType::MATCH, CardFilter::ALL,
         [](EligibilityTest& t, model::Segment& s) { Put(s, 4, t.man); }, 522, 3, false},
        {"misaligned manager refused on its side", SegType::MATCH, CardFilter::ALL,
         [](EligibilityTest& t, model::Segment& s) { Put(s, 2, t.man); }, 521, 3, false},
        {"manager fits the other side only", SegType::MATCH, CardFilter::ALL,
         [](EligibilityTest& t, model::Segment& s) {
             // The sides are judged apart: slot 3 belongs to the wrestler in slot 2 and slot 5 to
             // the one in slot 4. Pure Evil manager 521 clashes with man but matches evil, so slot
             // 5 takes him.
             Put(s, 2, t.man);
             Put(s, 4, t.evil);
         },
         521, 5, true},
        {"mic spot manager needs every wrestler aligned", SegType::MIC_SPOT, CardFilter::ALL,
         [](EligibilityTest& t, model::Segment& s) {
             // A mic spot has no sides to separate the wrestlers. Manager 520 is Heroic like man,
             // and the Pure Evil wrestler in slot 2 is enough to refuse him.
             Put(s, 0, t.Card(400));
             Put(s, 1, t.man);
             Put(s, 2, t.evil);
         },
         520, 6, false},
        // 7. Once per show.
        {"match card repeats", SegType::MATCH, CardFilter::ALL,
         [](EligibilityTest& t, model::Segment&) {
             // The same card 226 already fills slot 0 of the earlier segment and is still offered,
             // because match cards are exempt from the once per show rule.
             t.AddSegment(SegType::MATCH)->cards[0] = t.Card(226);
             std::swap(t.show->segments[0], t.show->segments[1]);
         },
         226, 0, true},
        {"world champion refused on a show with a world title match", SegType::MATCH, CardFilter::ALL,
         [](EligibilityTest& t, model::Segment&) {
             // The title match has no cards at all. Its type alone keeps the World champion out of
             // the other segments, without his being booked anywhere.
             auto title = t.AddSegment(SegType::MATCH);
             title->isTitleMatch = true;
             title->titleMatchType = Title::WORLD;
             std::swap(t.show->segments[0], t.show->segments[1]);
         },
         8, 2, false},
        {"no title holder on a storyline show", SegType::MATCH, CardFilter::ALL,
         [](EligibilityTest& t, model::Segment&) {
             // One segment marked segmentProgram is enough to make it a storyline show, and the
             // champion is refused even though no title is at stake.
             t.AddSegment(SegType::MIC_SPOT)->segmentProgram = true;
             std::swap(t.show->segments[0], t.show->segments[1]);
         },
         8, 2, false},
        {"wrestler booked elsewhere refused", SegType::MATCH, CardFilter::ALL,
         [](EligibilityTest& t, model::Segment&) {
             t.AddSegment(SegType::MATCH)->cards[2] = t.man;
             std::swap(t.show->segments[0], t.show->segments[1]);
         },
         1, 2, false},
        {"another gimmick of a booked person refused", SegType::MATCH, CardFilter::ALL,
         [](EligibilityTest& t, model::Segment&) {
             // The first segment books card 1 and the question is about card 10, the same person
             // under another id.
             t.AddSegment(SegType::MATCH)->cards[2] = t.man;
             std::swap(t.show->segments[0], t.show->segments[1]);
             // Without the map entry for this person, the refusal has to come from the booking and
             // not from which of his cards is chosen. The loop writes man's entry back before the
             // next row.
             t.Player().MyGimmicks.clear();
         },
         10, 2, false},
        {"wrestler offered again in his own slot", SegType::MATCH, CardFilter::ALL,
         [](EligibilityTest& t, model::Segment& s) { Put(s, 2, t.man); }, 1, 2, true},
        {"wrestler refused in the other slot of his segment", SegType::MATCH, CardFilter::ALL,
         [](EligibilityTest& t, model::Segment& s) { Put(s, 2, t.man); }, 1, 4, false},
        {"person turned manager refused as wrestler", SegType::MATCH, CardFilter::ALL,
         [](EligibilityTest& t, model::Segment& s) {
             // Builds a manager card that carries a wrestler's id, as a tag team in a manager slot
             // produces. Heavy is then taken as manager in slot 3 and must not be offered as a
             // wrestler in slot 4.
             auto asManager = std::make_shared<model::FlavorBaseCard>();
             asManager->id = t.heavy->id;
             asManager->stringID = t.heavy->stringID;
             asManager->cardType = CardType::EVENT;
             Put(s, 3, asManager);
         },
         3, 4, false},
        {"local jobber may appear twice", SegType::MATCH, CardFilter::ALL,
         [](EligibilityTest& t, model::Segment& s) { Put(s, 2, t.local); }, 5, 4, true},
        {"sponsor once per show", SegType::MATCH, CardFilter::ALL,
         [](EligibilityTest& t, model::Segment&) {
             // Unlike the match card above, a sponsor used in one segment is gone for the rest of
             // the show, even for the same slot number.
             t.AddSegment(SegType::MATCH)->cards[3] = t.sponsor;
             std::swap(t.show->segments[0], t.show->segments[1]);
         },
         530, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Segments left from the row before would count as bookings on this show and refuse cards
        // for the wrong reason.
        show->segments.clear();
        // Undoes what rows may have changed on the shared fixture: the cleared gimmick map and
        // heavy's injury. A new row that alters anything else needs its own reset here.
        player->MyGimmicks[man->characterNumber] = man->id;
        heavy->injured = false;
        auto seg = AddSegment(c.type, c.filter);
        c.arrange(*this, *seg);
        // arrange may have swapped the segment to index 1, so its place is searched for and not
        // assumed to be 0.
        const size_t index = static_cast<size_t>(std::find(show->segments.begin(), show->segments.end(), seg) -
                                                 show->segments.begin());
        // The setup is filled by hand, and SetupTagTeam runs once segment, index and slot layout
        // are in place, before the card is judged.
        auto setup = model::booking::MakeSegmentSetup(c.type, Context());
        setup->segment = seg;
        setup->segmentID = static_cast<int>(index);
        setup->specs = model::booking::SlotLayout(c.type);
        setup->SetupTagTeam();
        EXPECT_EQ(setup->CheckCardPlayable(*Card(c.card), c.slot), c.offered);
    }
}

// Feuds 886 and 1174 count as reverted in a TAG2_MATCH, while an ordinary feud such as 500 does
// not. The kind of match decides as well: 886 is no longer reverted once the segment is a
// TAG_MATCH.
TEST_F(EligibilityTest, RevertFeudsOnlyInHandicapMatches) {
    auto handicap = AddSegment(SegType::TAG2_MATCH);
    auto setup = Bind(0);
    EXPECT_TRUE(setup->isRevertFeud(886));
    EXPECT_TRUE(setup->isRevertFeud(1174));
    EXPECT_FALSE(setup->isRevertFeud(500));
    show->segments.clear();
    AddSegment(SegType::TAG_MATCH);
    EXPECT_FALSE(Bind(0)->isRevertFeud(886));
    (void)handicap;
}

// Checks the lists a player would choose from, and that they are rebuilt after a choice. Whole
// lists are compared for slots 0 and 1, where SetUp leaves exactly one fitting card each.
TEST_F(EligibilityTest, CandidateListsFollowTheRules) {
    auto seg = AddSegment(SegType::MATCH);
    auto setup = Bind(0);
    // Reads the setup's lists anew on each call, so the checks after UpdateOption see the new
    // candidates and not a copy from before.
    const auto ids = [&](int slot) {
        std::vector<int32_t> out;
        for (const auto& c : setup->candidates[static_cast<size_t>(slot)])
            out.push_back(c->id);
        return out;
    };
    EXPECT_EQ(ids(0), (std::vector<int32_t>{226}));
    // No woman in a plain match; the world champion is free while no world title is on the show.
    const auto has = [&](int slot, int32_t id) {
        const auto list = ids(slot);
        return std::count(list.begin(), list.end(), id);
    };
    EXPECT_EQ(has(2, 4), 0);
    EXPECT_EQ(has(2, 8), 1);
    EXPECT_EQ(ids(1), (std::vector<int32_t>{500}));
    // Man disappears from slot 4 but stays in slot 2, his own slot, so the current choice can
    // still be shown and picked again.
    setup->UpdateOption(2, man);
    EXPECT_EQ(has(4, 1), 0);
    EXPECT_EQ(has(2, 1), 1);
    // Choosing a card does not finish the segment; slots 0 and 4 are still empty here.
    EXPECT_TRUE(seg->isPendingSetup);
}

}  // namespace
}  // namespace booking_test
