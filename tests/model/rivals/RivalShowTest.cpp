// The rivals' weekly shows: booking, simulation on copies, title changes, the cache, determinism, and
// that nothing of the player's changes.

#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <set>
#include <sstream>

#include "../player/SavedStateDump.h"
#include "RivalsFixture.h"
#include "model/player/Injuries.h"
#include "model/rivals/Loans.h"
#include "model/rivalshows/RivalShow.h"

namespace model::rivals::testing {
namespace {

using Type = Segment::SegmentType;
using Title = Segment::TitleMatchType;

// Reads each key through five typed getters, so a value shows up in the text whatever type it was
// stored as. The odd defaults (INT_MIN, the control character, -1.5) mark a getter that found
// nothing. Byte values count by length alone. Keys in skip are left out, for entries a test
// expects to change.
std::string StoreDump(SqliteStore& store, const std::set<std::string>& skip = {}) {
    std::ostringstream out;
    for (const auto& key : store.Keys()) {
        if (skip.count(key) != 0)
            continue;
        out << key << '=' << store.GetInt(key, INT_MIN) << '|' << store.GetString(key, "\x01") << '|'
            << store.GetFloat(key, -1.5f) << '|' << store.GetBool(key, false) << '|' << store.GetBytes(key).size()
            << '\n';
    }
    return out.str();
}

// The catalogue's wrestlers as they stand now (the objects a rival show must never write).
std::string CatalogueDump(const DataLoader& loader) {
    std::ostringstream out;
    for (const auto& [id, w] : loader.wrestlers) {
        const Stats& s = w->currentStats;
        out << id << ':' << s.SkillBase << ',' << s.MicBase << ',' << s.PopBase << ',' << s.Push << ',' << w->injured
            << ',' << w->injureDuration << ';';
    }
    return out.str();
}

// Flattens a show to text so that two shows can be compared as strings. The w and t marks keep the
// lists apart: an id that moves from the cards to the winners changes the digest.
std::string ShowDigest(const Show& show) {
    std::ostringstream out;
    out << show.venueCard << '/' << show.showRating << ':';
    for (const auto& seg : show.segments) {
        out << static_cast<int>(seg->segmentType) << '[';
        for (int32_t id : seg->cardIDs)
            out << id << ',';
        out << "|w";
        for (int32_t id : seg->winnerIDs)
            out << id << ',';
        out << "|t";
        for (int32_t id : seg->team1IDs)
            out << id << ',';
        for (int32_t id : seg->team2IDs)
            out << id << ',';
        out << '|' << seg->segmentRating << '|' << seg->DisQualify << ']';
    }
    return out.str();
}

class RivalShowTest : public RivalsFixture {
  protected:
    // The fixture is built anew for each test, so the catalogue starts empty and is filled here,
    // after the base class has wired it into the game context.
    void SetUp() override {
        RivalsFixture::SetUp();
        LoadGameData(loader);
    }
    std::shared_ptr<Show> Weekly(int rival, RandomSource& random) {
        return WeeklyShow(*game, rival, random);
    }
    // The player has played this many shows of the first month.
    void Played(size_t shows) {
        // The list is replaced, not extended: Played(1) followed by Played(2) leaves two finished
        // shows, not three.
        player->MyShows.clear();
        for (size_t i = 0; i < shows; ++i) {
            auto show = std::make_shared<Show>();
            show->showFinished = true;
            player->MyShows.push_back(show);
        }
    }
};

// The dumps are taken once the loans and injuries are in place. Four rounds of shows for both
// rivals and one more generation then run, and the same dumps must come out unchanged.
TEST_F(RivalShowTest, AMonthOfRivalWeeksLeavesThePlayersStateAlone) {
    StartGame(0, FirstWrestlers(90));
    SeededRandom random(2024);
    // Wrestlers on loan to both rivals, so they are booked in the rival shows.
    const auto wrestlers = player->GetWrestlers();
    // The count picks the rival and the roster place. Values 0 to 5 give rivals 1, 2, 1, 2, 1, 2
    // and places 0, 0, 1, 1, 2, 2. It rises only after a successful loan, so a wrestler that is
    // passed over leaves no gap.
    int lent = 0;
    for (const auto& w : wrestlers) {
        if (lent == 6)
            break;
        if (!CheckCardPlayable(*w, *player, 1 + lent % 2))
            continue;
        ASSERT_TRUE(AddRoster(*player, 1 + lent % 2, RivalFederation(0, 1 + lent % 2), lent / 2, *w, random));
        ++lent;
    }
    // Running out of playable wrestlers ends the loop early without an error, so the full six are
    // required before the roster is used below.
    ASSERT_EQ(lent, 6);
    // One lent wrestler and another card are hurt: no rival show heals them.
    Injuries(*player).SetSkitInjured(player->Fed1RosterCards[0]->num, 3);
    Injuries(*player).SetSkitInjured(wrestlers.back()->characterNumber, 2);
    // Saved before the dumps, so that the injuries just set belong to the state being compared
    // against.
    player->SaveMyCards();
    Played(1);
    // A lowered flag asks for a new generation of the rival federations, so the first show below
    // covers that path as well.
    session().isFedGenerated = false;

    // The rivals' champions are the one thing the shows may write, so their two keys are left out
    // of both store dumps and checked by name at the end.
    const std::set<std::string> rivalKeys = {"FedChamps0", "FedChamps1"};
    const std::string before = ::model::testing::DumpSavedState(*player);
    const std::string storeBefore = StoreDump(*store, rivalKeys);
    const std::string catalogueBefore = CatalogueDump(loader);
    for (int week = 0; week < 4; ++week) {
        // The number of played shows stays at one, so the week does not move on by itself. Without
        // emptying the cache, later rounds would get the first show back and simulate nothing.
        rivals().weeklyShows = {};
        for (int rival : {1, 2}) {
            const auto show = Weekly(rival, random);
            ASSERT_NE(show, nullptr);
            for (const auto& seg : show->segments) {
                for (const auto& card : seg->cards) {
                    if (!card)
                        continue;
                    // Every card is the show's own copy.
                    EXPECT_NE(card, loader.GetCard(card->id)) << card->id;
                    // Pointers are compared, not ids: a copy shares its id with the source card
                    // but has to be a different object.
                    EXPECT_NE(card, player->GetCard(card->id)) << card->id;
                }
            }
        }
    }
    // A new month's generation between the weeks changes nothing of the player's either.
    session().isFedGenerated = false;
    rivals().weeklyShows = {};
    ASSERT_NE(Weekly(1, random), nullptr);

    EXPECT_EQ(::model::testing::DumpSavedState(*player), before);
    EXPECT_EQ(StoreDump(*store, rivalKeys), storeBefore);
    EXPECT_EQ(CatalogueDump(loader), catalogueBefore);
    EXPECT_TRUE(player->GetWrestlerCard(player->Fed1RosterCards[0]->id)->injured);
    // The store also holds nothing new but the rivals' champions.
    EXPECT_TRUE(store->HasKey("FedChamps0"));
    // Rival numbers start at 1 and the stored keys at 0, so rival 2 writes FedChamps1.
    EXPECT_TRUE(store->HasKey("FedChamps1"));
}

TEST_F(RivalShowTest, TheCachedShowIsKeptPerRivalAndWeek) {
    StartGame(2, FirstWrestlers(20));
    SeededRandom random(8);
    Played(1);
    const auto first = Weekly(1, random);
    // Taken before the other rival's show is built, so it also reveals whether that show disturbs
    // this one.
    const std::string digest = ShowDigest(*first);
    // A copy by value. Were the cached show simulated again, titles could change hands a second
    // time and differ from it.
    const auto champs = rivals().otherFeds[0].champs;
    const auto second = Weekly(2, random);
    ASSERT_NE(first, second);
    EXPECT_EQ(Weekly(1, random), first);
    EXPECT_EQ(ShowDigest(*first), digest);
    EXPECT_EQ(rivals().otherFeds[0].champs, champs);
    // The cache is indexed by rival number minus one, so entry 0 belongs to rival 1.
    EXPECT_EQ(rivals().weeklyShows[0].week, 1);

    // The next week builds a new show; its segments are all the rival's, rated 3 to 14, with no growth
    // and no injuries reported.
    Played(2);
    const auto next = Weekly(1, random);
    EXPECT_NE(next, first);
    EXPECT_EQ(rivals().weeklyShows[0].week, 2);
    for (const auto& seg : next->segments) {
        EXPECT_TRUE(seg->isFedSegment);
        EXPECT_NE(seg->segmentType, Type::BATTLE_ROYAL_10);
        EXPECT_NE(seg->segmentType, Type::BATTLE_ROYAL_20);
        EXPECT_GE(seg->segmentRating, 3.0f);
        EXPECT_LE(seg->segmentRating, 14.0f);
        // The cast drops the fraction, so only whole ratings pass: 7.0 equals 7, while 7.5 would
        // be compared with 7 and fail.
        EXPECT_EQ(seg->segmentRating, static_cast<float>(static_cast<int>(seg->segmentRating)));
        for (const auto* change : {&seg->team1SkillChange, &seg->team2SkillChange, &seg->team3SkillChange})
            EXPECT_TRUE(std::all_of(change->begin(), change->end(), [](int32_t v) { return v == 0; }));
        for (const auto* hurt : {&seg->team1Injured, &seg->team2Injured, &seg->team3Injured})
            EXPECT_TRUE(std::none_of(hurt->begin(), hurt->end(), [](bool v) { return v; }));
    }
}

// The expected week follows the finished shows. None or one gives week 1, two gives 2, three and
// four both give 3, and five starts again at 1. An unfinished last show does not count: five shows
// with the last one open are four finished, hence week 3.
TEST(RivalWeekTest, WeekNumberFollowsThePlayersShows) {
    PlayerController player;
    struct Case {
        size_t shows;
        bool lastFinished;
        int week;
    };
    for (const Case c : {Case{0, false, 1}, Case{1, false, 1}, Case{1, true, 1}, Case{2, true, 2}, Case{3, true, 3},
                         Case{4, true, 3}, Case{4, false, 3}, Case{5, false, 3}, Case{5, true, 1}, Case{6, true, 2}}) {
        player.MyShows.clear();
        for (size_t i = 0; i < c.shows; ++i) {
            auto show = std::make_shared<Show>();
            // Shows before the last are finished; the last one takes its state from the case. With
            // no shows the loop does not run and the flag has no effect.
            show->showFinished = i + 1 < c.shows || c.lastFinished;
            player.MyShows.push_back(show);
        }
        EXPECT_EQ(RivalWeek(player), c.week) << c.shows << c.lastFinished;
    }
}

TEST_F(RivalShowTest, SameSeedAndStoreGiveTheSameRivalsAfterARestart) {
    // The process id keeps test processes running at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("rivals-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto path = (dir / "save.db").string();
    const auto copy = (dir / "copy.db").string();
    {
        auto file = SqliteStore::Open(path);
        ASSERT_NE(file, nullptr);
        // The player works on the file only while the new game is written. The fixture's store is
        // put back before the block ends, because the file store is destroyed there and the player
        // holds a plain pointer to it.
        player->SetStore(file.get());
        StartGame(1, FirstWrestlers(50));
        player->SetStore(store.get());
    }
    // Copied after the block has closed the database, so the file is complete. Each run gets its
    // own copy, since playing the shows stores new champions and would give the second run a
    // different start.
    std::filesystem::copy_file(path, copy);

    const auto run = [&](const std::string& at) {
        auto file = SqliteStore::Open(at);
        Session freshSession;
        PlayerController fresh;
        // Declared after the store, session and player it is given, so it is destroyed before
        // them.
        GameContext restarted(file.get(), nullptr, freshSession, loader, fresh);
        // No new game is made here: the player comes from what the file holds, as after a restart.
        fresh.Start();
        fresh.Init();
        auto show = std::make_shared<Show>();
        show->showFinished = true;
        fresh.MyShows.push_back(show);
        SeededRandom random(77);
        restarted.rivals.GenerateOtherFeds(loader, fresh, *file, freshSession, random);
        // Copied before the shows are played, because they can change the champions. The tuple
        // thus compares the federations both as generated and after the week.
        const auto generated = restarted.rivals.otherFeds;
        std::string digest;
        for (int rival : {1, 2})
            digest += ShowDigest(*WeeklyShow(restarted, rival, random));
        // The catalogue is shared and outlives this run, so it must not keep a pointer to the
        // session that ends with the lambda.
        loader.session = &sessionState;
        return std::make_tuple(generated, restarted.rivals.otherFeds, digest);
    };
    const auto a = run(path);
    const auto b = run(copy);
    EXPECT_EQ(std::get<0>(a), std::get<0>(b));
    EXPECT_EQ(std::get<1>(a), std::get<1>(b));
    EXPECT_EQ(std::get<2>(a), std::get<2>(b));
    EXPECT_FALSE(std::get<2>(a).empty());
    std::filesystem::remove_all(dir);
}

// Titles change hands on a clean finish only; the stored form names invented wrestlers by index.
TEST_F(RivalShowTest, TitleChangesTable) {
    // The number is a position in the catalogue, not a card id; the card's own id is read from the
    // copy when the expected champion is written.
    const auto wrestler = [&](int32_t id) { return RivalCopy(*loader.wrestlers.At(static_cast<size_t>(id)).second); };
    const auto noName = [&](int32_t index, bool female) { return NoNameCard(loader, 1, index, female); };
    const auto w0 = wrestler(0);
    const auto w1 = wrestler(1);
    struct Case {
        const char* name;
        Title title;
        int dq;
        std::vector<std::shared_ptr<WrestlerBaseCard>> winners;
        int slot;
        ActivityWrestler expected;
    };
    // Put in each slot beforehand, so a title that stays put can be told from one that was
    // rewritten. The true flag marks an invented wrestler, with the number as index; false means a
    // card id.
    const ActivityWrestler old{3, true};
    // The winners are filled in even for draws and double finishes, so the finish code alone must
    // stop the change: 0, 2 and 5 hand the title over, 1, 3 and 4 do not. The tag pair case looks
    // at the second partner's slot.
    const std::vector<Case> cases = {
        {"clean", Title::WORLD, 0, {w0}, World, {w0->id, false}},
        {"count-out win", Title::WORLD, 2, {w0}, World, {w0->id, false}},
        {"disqualification win", Title::CONTINENTAL, 5, {w0}, TV, {w0->id, false}},
        {"draw", Title::WORLD, 1, {w0}, World, old},
        {"double disqualification", Title::CRUISERWEIGHT, 3, {w0}, Cruiser, old},
        {"double count-out", Title::LADIES, 4, {w0}, Ladies, old},
        {"male no-name", Title::CRUISERWEIGHT, 0, {noName(9, false)}, Cruiser, {9, true}},
        {"female no-name", Title::LADIES, 0, {noName(4, true)}, Ladies, {4, true}},
        {"female no-name for a men's title", Title::WORLD, 0, {noName(4, true)}, World, old},
        {"tag pair", Title::TAG, 0, {w0, w1}, Tag2, {w1->id, false}},
        {"tag side of one", Title::TAG, 0, {w0}, Tag1, old},
        {"TAG2", Title::TAG2, 0, {w0, w1}, Tag1, old},
    };
    for (const auto& c : cases) {
        OtherFed fed;
        fed.champs.fill(old);
        Show show;
        auto seg = std::make_shared<Segment>();
        seg->segmentType = c.title == Title::TAG ? Type::TAG_MATCH : Type::MATCH;
        seg->isTitleMatch = true;
        seg->titleMatchType = c.title;
        seg->isFedSegment = true;
        seg->segmentFinished = true;  // the result as given
        seg->cards.assign(8, nullptr);
        seg->winners = c.winners;
        seg->DisQualify = c.dq;
        show.segments = {seg};
        SeededRandom random(1);
        PlayRivalShow(*game, show, fed, 1, random);
        EXPECT_EQ(fed.champs[static_cast<size_t>(c.slot)], c.expected) << c.name;
        // Compares the whole stored set, not just the slot under test, so writing and decoding
        // must preserve the untouched titles too.
        EXPECT_EQ(DecodeChamps(store->GetString("FedChamps0"), loader), fed.champs) << c.name;
    }
}

TEST_F(RivalShowTest, BookingFillsTheSlotsItShould) {
    StartGame(0, {});
    SeededRandom random(31);
    rivals().GenerateOtherFeds(loader, *player, *store, session(), random);
    // A copy, so that the edits below stay out of the game's own rival state.
    OtherFed fed = rivals().otherFeds[0];
    // Men only on this roster: the ladies segments go to invented women.
    std::erase_if(fed.charNumbers, [&](int32_t c) {
        for (const auto& [id, w] : loader.wrestlers) {
            if (w->characterNumber == c)
                return !w->gender;
        }
        return false;
    });
    const auto champ = loader.wrestlers.At(0).second;
    fed.champs[World] = {champ->id, false};
    // Index 2 among the invented women, who must appear in the Ladies title match as card
    // kNoNameFemale + 2.
    fed.champs[Ladies] = {2, true};

    const auto segment = [](Type type, bool title = false, Title kind = Title::WORLD,
                            CardFilter filter = CardFilter::ALL) {
        auto seg = std::make_shared<Segment>();
        seg->segmentType = type;
        seg->isTitleMatch = title;
        seg->titleMatchType = kind;
        seg->segmentFilter = filter;
        return seg;
    };
    // One generator runs through the rounds, so the checks meet twenty different stretches of its
    // sequence instead of a single draw.
    for (int round = 0; round < 20; ++round) {
        Show show;
        show.segments = {segment(Type::MATCH, true, Title::WORLD),
                         segment(Type::BATTLE_ROYAL_10),
                         segment(Type::MATCH3, false, Title::WORLD, CardFilter::WRESTLERS_LADIES),
                         segment(Type::MATCH, true, Title::LADIES, CardFilter::WRESTLERS_LADIES),
                         segment(Type::MIC_SPOT),
                         segment(Type::SKIT),
                         segment(Type::TAG2_MATCH, true, Title::TAG2)};
        BookRivalShow(show, fed, 1, loader, *player, *store, random);
        // Seven segments go in and the battle royal is dropped. Those behind it move up one: the
        // three-way ladies match is now 1, the Ladies title 2, the mic spot 3, the skit 4 and the
        // tag title 5.
        ASSERT_EQ(show.segments.size(), 6u);
        EXPECT_NE(loader.venues.Get(show.venueCard), nullptr);
        for (const auto& seg : show.segments)
            EXPECT_TRUE(seg->isFedSegment);

        // The World champion keeps his stats; his challenger enters with no skill and no push.
        const auto& world = *show.segments[0];
        // In a title match the holder sits in slot 2 and the challenger in slot 4. Slot 6 belongs
        // to a third side and stays empty in a two-sided match.
        const auto holder = std::dynamic_pointer_cast<WrestlerBaseCard>(world.cards[2]);
        const auto challenger = std::dynamic_pointer_cast<WrestlerBaseCard>(world.cards[4]);
        ASSERT_TRUE(holder && challenger);
        EXPECT_EQ(holder->id, champ->id);
        EXPECT_EQ(holder->currentStats.Push, champ->stats.Push);
        EXPECT_EQ(challenger->currentStats.SkillBase, 0);
        EXPECT_EQ(challenger->currentStats.Push, 0);
        EXPECT_EQ(world.cards[6], nullptr);

        // Ladies segments: invented women with distinct names; the no-name holder keeps her index.
        std::set<int32_t> women;
        // These are the three sides of the three-way match. Ids from kNoNameFemale upwards are
        // invented women, and a set of three proves that nobody was booked twice.
        for (size_t slot : {2, 4, 6}) {
            const auto& card = show.segments[1]->cards[slot];
            ASSERT_NE(card, nullptr);
            EXPECT_GE(card->id, kNoNameFemale);
            women.insert(card->id);
        }
        EXPECT_EQ(women.size(), 3u);
        EXPECT_EQ(show.segments[2]->cards[2]->id, kNoNameFemale + 2);
        // The challenger is drawn from the same invented women, so the holder's index has to be
        // kept out of that draw.
        EXPECT_NE(show.segments[2]->cards[4]->id, kNoNameFemale + 2);

        // Talk segments fill exactly the wrestlers their card needs.
        for (size_t at : {3, 4}) {
            const auto& seg = *show.segments[at];
            ASSERT_NE(seg.cards[0], nullptr);
            int32_t needed = 0;
            if (const auto* mic = dynamic_cast<const MicSpotBaseCard*>(seg.cards[0].get()))
                needed = mic->wrestlerMin;
            if (const auto* skit = dynamic_cast<const SkitBaseCard*>(seg.cards[0].get()))
                needed = skit->wrestlerMin;
            // Slot 0 is the talk card itself and the wrestlers follow from slot 1. A card needing
            // two has slots 1 and 2 filled and the rest empty; both too few and too many fail.
            for (size_t slot = 1; slot < seg.cards.size(); ++slot)
                EXPECT_EQ(seg.cards[slot] != nullptr, static_cast<int32_t>(slot) <= needed) << at << ' ' << slot;
        }

        // A TAG2 title match seats no holders, but its challengers are still weakened.
        const auto& tag2 = *show.segments[5];
        // Slot 2 is where the World match seats its holder. Here it has no push either, which
        // shows that no champion was placed there.
        for (size_t slot : {2, 3, 6}) {
            const auto w = std::dynamic_pointer_cast<WrestlerBaseCard>(tag2.cards[slot]);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->currentStats.Push, 0);
        }
    }
}

}  // namespace
}  // namespace model::rivals::testing
