// The rivals' roster split, monthly generation, choice rule and stored champions.

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "RivalsFixture.h"
#include "model/codec/Helper.h"
#include "model/menu/MainMenu.h"
#include "model/rivals/RivalText.h"

namespace model::rivals::testing {
namespace {

using Status = WrestlerBaseCard::Status;
using Wrestlers = std::vector<std::shared_ptr<WrestlerBaseCard>>;

// Rival 1 is the lowest federation index that is not the player's and rival 2 the next: player 1
// meets 0 and 2, and players 2 and 3 both meet 0 and 1. Other rival numbers give -1, as 0 and 3
// show below.
TEST(RivalFederationTest, TheRivalsAreTheTwoLowestOtherFederations) {
    struct Case {
        int player, first, second;
    };
    for (const Case c : {Case{0, 1, 2}, Case{1, 0, 2}, Case{2, 0, 1}, Case{3, 0, 1}}) {
        EXPECT_EQ(RivalFederation(c.player, 1), c.first) << c.player;
        EXPECT_EQ(RivalFederation(c.player, 2), c.second) << c.player;
    }
    EXPECT_EQ(RivalFederation(0, 0), -1);
    EXPECT_EQ(RivalFederation(0, 3), -1);
}

// Every one of the 24 buckets alternates on its own; a character with two cards is placed by its first.
TEST(RivalSplitTest, TwentyFourBucketsAlternateEachOnItsOwn) {
    DataLoader loader;
    struct Card {
        int32_t id, character;
        bool male;
        int32_t weight;
        Status status;
    };
    // Two characters per bucket (first to rival 1, second to rival 2), in an interleaved order.
    std::vector<Card> cards;
    // One status is taken from each of six tiers. With two genders and the weights 205 and 206,
    // which lie on either side of the weight limit, this makes 2 * 2 * 6 = 24 buckets.
    const Status statuses[] = {Status::Legendary, Status::Main_Eventer, Status::Upper_Midcard,
                               Status::Midcard,   Status::Opener,       Status::Jobber};
    int32_t id = 1;
    // The first round fills each bucket once with characters 101 to 124 and the second repeats the
    // same order with 125 to 148. A single alternation over all cards would split odd from even
    // numbers instead, so the expected lists tell the two rules apart.
    for (int round = 0; round < 2; ++round) {
        for (bool male : {true, false}) {
            for (int32_t weight : {205, 206}) {
                for (Status s : statuses) {
                    cards.push_back({id, 100 + id, male, weight, s});
                    ++id;
                }
            }
        }
    }
    // Foil shares the Legendary tier: a third Legendary-tier light man goes to rival 1 again.
    cards.push_back({id, 100 + id, true, 206, Status::Foil});
    // The id is now 49, so this is character 149, the third one in its bucket after two Legendary
    // men; an odd place goes to rival 1.
    const int32_t foilCharacter = 100 + id;
    // A second card of the first character changes nothing.
    cards.push_back({id + 1, 101, false, 100, Status::Jobber});
    for (const Card& c : cards)
        loader.wrestlers.Add(c.id, MakeWrestler(c.id, c.character, c.male, c.weight, c.status));

    RivalState state;
    state.GetData(loader);
    std::vector<int32_t> first;
    std::vector<int32_t> second;
    // The lists are compared with their order: rival 1 gets 101 to 124 and then 149, rival 2 gets
    // 125 to 148.
    for (int32_t i = 1; i <= 24; ++i) {
        first.push_back(100 + i);
        second.push_back(100 + 24 + i);
    }
    first.push_back(foilCharacter);
    EXPECT_EQ(state.otherFeds[0].charNumbers, first);
    EXPECT_EQ(state.otherFeds[1].charNumbers, second);

    // The split depends on the catalogue alone.
    RivalState again;
    again.GetData(loader);
    EXPECT_EQ(again.otherFeds, state.otherFeds);
}

// The choice rule, draw by draw.
TEST(RivalChoiceTest, ChoiceRuleTable) {
    // Despite the name the list holds twelve cards, 10 to 21. That is more than ten, so the
    // long-list case also shows that the draw is limited to the first ten.
    Wrestlers six;
    for (int32_t i = 0; i < 12; ++i)
        six.push_back(MakeWrestler(10 + i, 10 + i, true, 250, Status::Midcard));
    // Three cards count as a short list, for which a second value is drawn to decide between a
    // card and a no-name.
    const Wrestlers few(six.begin(), six.begin() + 3);
    struct Case {
        const char* name;
        Wrestlers list;
        std::function<void(ScriptedRandom&)> script;
        ActivityWrestler expected;
    };
    // Both limits are strict: 0.98 and 0.5 themselves still lead to a card. Index 9 of the long
    // list is card 19 and index 2 of the short one is card 12. The last two cases both end in the
    // number 12, first as a no-name's index and then as a card id, so the flag has to be compared
    // too.
    const std::vector<Case> cases = {
        {"empty list: a no-name, no value drawn", {}, [](ScriptedRandom& r) { r.Int(0, 13, 7); }, {7, true}},
        {"above 0.98: a no-name", six, [](ScriptedRandom& r) { r.Floats({0.99f}).Int(0, 13, 2); }, {2, true}},
        {"long list: one value, one of the first ten",
         six,
         [](ScriptedRandom& r) { r.Floats({0.98f}).Int(0, 10, 9); },
         {19, false}},
        {"short list, second value above 0.5: a no-name",
         few,
         [](ScriptedRandom& r) { r.Floats({0.5f, 0.51f}).Int(0, 13, 12); },
         {12, true}},
        {"short list, second value at most 0.5: a card",
         few,
         [](ScriptedRandom& r) { r.Floats({0.5f, 0.5f}).Int(0, 3, 2); },
         {12, false}},
    };
    for (const auto& c : cases) {
        ScriptedRandom random;
        c.script(random);
        // The 13 is the number of no-names to draw from, which shows up as the upper bound in the
        // scripts.
        EXPECT_EQ(RivalState::Choose(c.list, 13, random), c.expected) << c.name;
        // An unused entry would mean that the rule drew less often than expected, even if the
        // result happened to match.
        EXPECT_EQ(random.Remaining(), 0u) << c.name;
    }
}

TEST(RivalChampsCodecTest, StoredChampionsAreBoundsChecked) {
    DataLoader loader;
    loader.wrestlers.Add(10, MakeWrestler(10, 10, true, 250, Status::Midcard));
    // Slots that are not set below keep the default entry, which passes through encoding and
    // decoding unchanged.
    std::array<ActivityWrestler, kChampSlots> champs{};
    champs[World] = {10, false};
    // 14 is the highest no-name index for a man's slot and 4 the highest for the Ladies slot; one
    // more in either is rejected below.
    champs[Tag1] = {14, true};
    champs[Ladies] = {4, true};
    const auto decoded = DecodeChamps(EncodeChamps(champs), loader);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, champs);

    // Out-of-range no-name indexes and ids the catalogue lacks become default entries.
    champs[Tag2] = {15, true};
    champs[Ladies] = {5, true};
    champs[TV] = {99, false};
    champs[Cruiser] = {-1, true};
    const auto fixed = DecodeChamps(EncodeChamps(champs), loader);
    ASSERT_TRUE(fixed);
    EXPECT_EQ((*fixed)[World], (ActivityWrestler{10, false}));
    EXPECT_EQ((*fixed)[Tag1], (ActivityWrestler{14, true}));
    for (int slot : {Tag2, Ladies, TV, Cruiser})
        EXPECT_EQ((*fixed)[static_cast<size_t>(slot)], ActivityWrestler{}) << slot;

    // Another length, or text that is not ours, is refused.
    EXPECT_FALSE(DecodeChamps(Helper::Serialize(std::vector<ActivityWrestler>(5)), loader));
    EXPECT_FALSE(DecodeChamps(Helper::Serialize(std::vector<ActivityWrestler>(7)), loader));
    EXPECT_FALSE(DecodeChamps("AAAA", loader));
    EXPECT_FALSE(DecodeChamps("", loader));
}

// The pushes are distinct, so sorting by push gives one known order and a scripted index stands
// for a known card: 10 to 15 are Main_Eventers with pushes 30 to 25, and 16 to 21 are Midcards
// with 24 to 19.
class RivalChampionsTest : public RivalsFixture {
  protected:
    void SetUp() override {
        RivalsFixture::SetUp();
        // Twelve heavy men, pushed 30 down to 19, then a light man and two women.
        for (int32_t i = 0; i < 12; ++i)
            Add(MakeWrestler(10 + i, 10 + i, true, 250, i < 6 ? Status::Main_Eventer : Status::Midcard, 30 - i));
        // At 190 he is the one man light enough for the Cruiser title, which makes that list
        // short.
        Add(MakeWrestler(40, 40, true, 190, Status::Opener, 1));
        Add(MakeWrestler(50, 50, false, 130, Status::Midcard, 9));
        Add(MakeWrestler(51, 51, false, 130, Status::Midcard, 8));
        // A second card of character 10.
        Add(MakeWrestler(60, 10, true, 250, Status::Main_Eventer, 2));
        player->Init();
    }
    void Add(const std::shared_ptr<WrestlerBaseCard>& w) { loader.wrestlers.Add(w->id, w); }

    // Builds the roster that GenerateChampions receives, strongest push first. The scripted
    // indexes depend on this order: index 0 is the strongest candidate still in the draw.
    Wrestlers ByPush() {
        Wrestlers all;
        for (const auto& [id, w] : loader.wrestlers)
            all.push_back(w);
        std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a->stats.Push > b->stats.Push; });
        return all;
    }
};

TEST_F(RivalChampionsTest, OneCharacterWinsOneTitleAndKeptHoldersStay) {
    // Ladies: two women (a short list) -> value 0.1, 0.2, index 1 (card 51). World: long list, card 10 at
    // index 0, so character 10 (cards 10 and 60) leaves the draw. Tag 1 and 2: the next two. Cruiser:
    // only card 40, a short list. TV: neither Main_Eventer nor Legendary.
    ScriptedRandom random;
    // The calls must follow the order in which the titles are drawn: Ladies, World, Tag 1, Tag 2,
    // Cruiser, TV. The women sort as 50 with push 9 and 51 with push 8, so index 1 is card 51.
    random.Floats({0.1f, 0.2f}).Int(0, 2, 1);  // Ladies -> 51
    random.Floats({0.1f}).Int(0, 10, 0);       // World -> 10
    random.Floats({0.1f}).Int(0, 10, 0);       // Tag 1 -> 11 (10 and 60 are out)
    random.Floats({0.1f}).Int(0, 10, 0);       // Tag 2 -> 12
    // 0.9 is above 0.5, so the title goes to a no-name out of 15. Card 40 therefore holds no title
    // and is still a candidate for TV.
    random.Floats({0.1f, 0.9f}).Int(0, 15, 3);  // Cruiser: one card, second value above 0.5 -> no-name 3
    // The Main_Eventers drop out, card 60 included, which leaves 16 to 21 and 40. Seven cards
    // already count as a long list, so one value is enough and the index range shrinks to 7.
    random.Floats({0.1f}).Int(0, 7, 0);        // TV: 16..21 and 40 -> 16
    rivals().GenerateChampions(0, ByPush(), loader, *store, random);
    EXPECT_EQ(random.Remaining(), 0u);
    const auto& champs = rivals().otherFeds[0].champs;
    EXPECT_EQ(champs[Ladies], (ActivityWrestler{51, false}));
    EXPECT_EQ(champs[World], (ActivityWrestler{10, false}));
    EXPECT_EQ(champs[Tag1], (ActivityWrestler{11, false}));
    EXPECT_EQ(champs[Tag2], (ActivityWrestler{12, false}));
    EXPECT_EQ(champs[Cruiser], (ActivityWrestler{3, true}));
    EXPECT_EQ(champs[TV], (ActivityWrestler{16, false}));

    // The next generation reads them back: on the roster or a no-name, every holder stays, no draw.
    ScriptedRandom none;
    rivals().otherFeds[0].champs = {};
    rivals().GenerateChampions(0, ByPush(), loader, *store, none);
    EXPECT_EQ(rivals().otherFeds[0].champs, champs);

    // A kept World champion's character is not removed: it can also be drawn for a Tag slot.
    std::array<ActivityWrestler, kChampSlots> stored{};
    stored[World] = {10, false};
    stored[Ladies] = {0, true};
    stored[Cruiser] = {0, true};
    stored[TV] = {0, true};
    store->SetString(ChampsKey(0), EncodeChamps(stored));
    ScriptedRandom tag;
    // Index 0 gives Tag 1 to card 10 although he is the kept World champion. That draw does remove
    // his character, so index 0 for Tag 2 is card 11.
    tag.Floats({0.1f}).Int(0, 10, 0).Floats({0.1f}).Int(0, 10, 0);
    rivals().GenerateChampions(0, ByPush(), loader, *store, tag);
    EXPECT_EQ(rivals().otherFeds[0].champs[Tag1], (ActivityWrestler{10, false}));
    EXPECT_EQ(rivals().otherFeds[0].champs[Tag2], (ActivityWrestler{11, false}));
    // The new holders are written back to the store, where the next generation will look for them.
    EXPECT_EQ(DecodeChamps(store->GetString(ChampsKey(0)), loader), rivals().otherFeds[0].champs);
}

TEST_F(RivalChampionsTest, AnEmptyRosterHandsEverythingToNoNames) {
    SeededRandom random(3);
    // With no candidates each title falls to a no-name. A seeded source is enough here, because
    // the checks concern the flag and the index range and not a particular name.
    rivals().GenerateChampions(1, {}, loader, *store, random);
    rivals().GenerateMic(1, {}, random);
    rivals().GenerateSkit(1, {}, random);
    for (const auto& w : rivals().otherFeds[1].champs)
        EXPECT_TRUE(w.isNoName);
    // A woman's index must stay within the women's names, a smaller set than the men's, or the
    // later name lookup would leave its row.
    EXPECT_LT(rivals().otherFeds[1].champs[Ladies].id, kNoNameWomen);
    EXPECT_LT(rivals().otherFeds[1].champs[World].id, 13);
    EXPECT_TRUE(rivals().otherFeds[1].mic.isNoName);
    EXPECT_TRUE(rivals().otherFeds[1].skit.isNoName);
    EXPECT_LT(rivals().otherFeds[1].skit.id, 5);
}

// The value drawn after the wrestler sets how many labels are possible. Up to and including 0.8 it
// is 4 for a woman and 5 for a man, and above 0.8 one more for each.
TEST_F(RivalChampionsTest, SkitLabelsDependOnTheWrestlersGender) {
    struct Case {
        Wrestlers list;
        float v;
        int range;
    };
    const Wrestlers woman = {loader.wrestlers.Get(50)};
    const Wrestlers man = {loader.wrestlers.Get(10)};
    for (const Case& c : {Case{woman, 0.8f, 4}, Case{woman, 0.81f, 5}, Case{man, 0.8f, 5}, Case{man, 0.81f, 6}}) {
        ScriptedRandom random;
        // Short list: 0.1, 0.2 keeps the card; then the label's value and range.
        random.Floats({0.1f, 0.2f}).Int(0, 1, 0).Floats({c.v}).Int(0, c.range, c.range - 1);
        rivals().GenerateSkit(0, c.list, random);
        EXPECT_EQ(random.Remaining(), 0u) << c.range;
        EXPECT_EQ(rivals().otherFeds[0].skitLabel, c.range - 1);
    }
}

// These tests run on the full game data instead of a handmade catalogue, so they compare sets and
// sizes rather than fixed ids. Each test starts its own game, since the starting collection
// differs.
class RivalGameTest : public RivalsFixture {
  protected:
    void SetUp() override {
        RivalsFixture::SetUp();
        LoadGameData(loader);
    }
};

TEST_F(RivalGameTest, GenerationTakesThePlayersCharactersOutForGood) {
    StartGame(0, FirstWrestlers(40));
    SeededRandom random(11);
    rivals().GenerateOtherFeds(loader, *player, *store, session(), random);
    EXPECT_TRUE(session().isFedGenerated);
    // A set of character numbers is needed because several cards can belong to one character, and
    // the split works on characters.
    std::set<int32_t> owned;
    for (const auto& w : player->GetWrestlers())
        owned.insert(w->characterNumber);
    size_t placed = 0;
    for (const auto& fed : rivals().otherFeds) {
        for (int32_t c : fed.charNumbers)
            EXPECT_EQ(owned.count(c), 0u) << c;
        placed += fed.charNumbers.size();
        // The address difference gives the position of fed in the array, which is the index that
        // ChampsKey takes.
        EXPECT_TRUE(DecodeChamps(store->GetString(ChampsKey(static_cast<int>(&fed - rivals().otherFeds.data()))), loader));
    }
    std::set<int32_t> all;
    for (const auto& [id, w] : loader.wrestlers)
        all.insert(w->characterNumber);
    // The rivals' characters and the owned ones must add up to the whole catalogue. A character
    // that was lost or placed with both rivals would change the sum.
    EXPECT_EQ(placed + owned.size(), all.size());

    // A rival card on offer in the shop (and that character's later cards) leaves the roster and becomes
    // the rumoured departure.
    const int32_t character = rivals().otherFeds[0].charNumbers.front();
    // The first card of the character in catalogue order is offered, so that its later cards are
    // affected as well.
    int32_t offered = 0;
    for (const auto& [id, w] : loader.wrestlers) {
        if (w->characterNumber == character) {
            offered = id;
            break;
        }
    }
    // The offer is put straight into the store, and the generation below reads it from there.
    store->SetInt("StoreIDs2", offered);
    rivals().GenerateOtherFeds(loader, *player, *store, session(), random);
    const auto roster = rivals().Roster(0, loader, *player, *store);
    // The test compares character numbers and not card ids, because another card of the same
    // character may not remain on the roster either.
    EXPECT_TRUE(std::none_of(roster.begin(), roster.end(), [&](const auto& w) { return w->characterNumber == character; }));
    EXPECT_EQ(rivals().otherFeds[0].shop, offered);
    // 0 stands for no departure: the offered character belongs to the first rival, so the second
    // has none.
    EXPECT_EQ(rivals().otherFeds[1].shop, 0);

    // The second rival never hires the first rival's manager.
    for (int i = 0; i < 10; ++i) {
        // The managers are drawn anew in each generation, so one round would prove little. Rounds
        // in which the first rival has no manager, stored as 0, are skipped because both rivals
        // may be without one.
        rivals().GenerateOtherFeds(loader, *player, *store, session(), random);
        if (rivals().otherFeds[0].manager != 0) {
            EXPECT_NE(rivals().otherFeds[1].manager, rivals().otherFeds[0].manager);
        }
    }
}

TEST_F(RivalGameTest, ALentWrestlerStandsOnTheRivalsRoster) {
    StartGame(1, FirstWrestlers(5));
    const auto lent = player->GetWrestlers().front();
    // Fed2RosterCards belongs to the second rival, which is index 1 in Roster. Just the card id
    // and the character number are filled in, the fields that identify the wrestler.
    player->Fed2RosterCards[3] = std::make_shared<Roster>();
    player->Fed2RosterCards[3]->id = lent->id;
    player->Fed2RosterCards[3]->num = lent->characterNumber;
    SeededRandom random(5);
    rivals().GenerateOtherFeds(loader, *player, *store, session(), random);
    const auto second = rivals().Roster(1, loader, *player, *store);
    const auto first = rivals().Roster(0, loader, *player, *store);
    // The lent wrestler is added behind the rival's own people, so he is found at the end of the
    // list.
    EXPECT_EQ(second.back()->id, lent->id);
    EXPECT_TRUE(std::none_of(first.begin(), first.end(), [&](const auto& w) { return w->id == lent->id; }));
}

TEST_F(RivalGameTest, ANewGameStartsTheRivalsOver) {
    StartGame(0, FirstWrestlers(30));
    SeededRandom random(2);
    rivals().GenerateOtherFeds(loader, *player, *store, session(), random);
    // A value other than 0 is set so that the reset by StartNewGame can be seen.
    session().currentFed = 2;
    // This is the rivals' size while the player's 30 starting wrestlers are taken out, the figure
    // the new game has to exceed.
    const size_t reduced = rivals().otherFeds[0].charNumbers.size() + rivals().otherFeds[1].charNumbers.size();

    menu::StartNewGame(*player, *store, rivals(), session());
    // With the flag cleared, the next generation splits the catalogue afresh. If it stayed set,
    // the reduced lists of the last game would be carried over.
    EXPECT_FALSE(rivals().isSplit);
    EXPECT_EQ(session().currentFed, 0);
    EXPECT_EQ(loader.GetCard(kNoNameMale), nullptr);
    // The new game is set up without giving the player any wrestlers, so no owned character is
    // taken away from the fresh split.
    player->SetFederation(0);
    player->Init();
    rivals().GenerateOtherFeds(loader, *player, *store, session(), random);
    // The characters owned in the last game are back with the rivals.
    EXPECT_GT(rivals().otherFeds[0].charNumbers.size() + rivals().otherFeds[1].charNumbers.size(), reduced);
}

TEST(RivalTextTest, NewsTextsTable) {
    struct Case {
        std::string got, expected;
    };
    // FormatNews takes the wrestler's name first and the federation second, whichever comes first
    // in the sentence: skit body 0 opens with the federation and mic body 2 with the name. The
    // flag of ManagerSentence chooses between two wordings with the same arguments. Trailing
    // spaces belong to the expected texts.
    const std::vector<Case> cases = {
        {FormatNews(kMicBodies[2], "Al Bo", "WCF"), "Al Bo put the rest of the WCF on notice! "},
        {FormatNews(kSkitBodies[0], "Al Bo", "WCF"), "WCF fans are really loving Al Bo! "},
        {FormatNews(kSkitBodies[5], "Al Bo", "WCF"), "Al Bo has gone from Good to Bad! WCF fans are livid!"},
        {std::string(kMicHeaders[5]) + kSkitHeaders[4], "IMPRESSIVE!#1 CONTENDER!"},
        {ManagerSentence("Max", "Al Bo", true), "Max has been hired to manage Al Bo!"},
        {ManagerSentence("Max", "Al Bo", false), "Al Bo is now being managed by Max!"},
        {kInjuries[16], "busted wrist"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

}  // namespace
}  // namespace model::rivals::testing
