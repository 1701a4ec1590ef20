// The whole player state, saved by one process, read back by a new one: equal in every saved field.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "PlayerFixture.h"
#include "SavedStateDump.h"
#include "model/collection/Favorites.h"
#include "model/player/Injuries.h"

namespace model::testing {
namespace {

// Checks that a saved game outlives its process by running the test binary again as separate child
// processes. The parent test releases its own objects, then RunChild forks and executes the same
// program with one gtest filter, passing the folder in an environment variable. The first child
// fills a PlayerController, saves it, writes a text dump to written.txt and exits abruptly; the
// second loads the same save.db and compares its own dump with that file. The order is fixed,
// because the second child needs both files from the first.
constexpr const char* kChildDirVariable = "RINGSIDE_PLAYER_CHILD_DIR";

// Week 3, for example, gives currentWeek 3, isP4V true and earnings of -247; week 4 wraps to
// currentWeek 0.
std::shared_ptr<Show> PlayedShow(int week, float rating) {
    auto show = std::make_shared<Show>();
    show->displayTitle = "Show " + std::to_string(week);
    show->currentWeek = week % 4;
    show->isP4V = week % 4 == 3;
    show->venueCard = 271;
    show->showResults = true;
    show->showFinished = true;
    show->showRating = rating;
    show->showEarnings = -250 + week;
    show->showAttendance.attendanceModifier = 0.75f;
    show->showAttendance.attandanceString = "Sold out \"crowd\"";
    show->bonusesAdded = {true, false, true, false};
    auto segment = std::make_shared<Segment>();
    segment->segmentType = Segment::SegmentType::TAG_MATCH;
    segment->isTitleMatch = true;
    segment->titleMatchType = Segment::TitleMatchType::TAG2;
    segment->cardIDs = {226, 46, 2, 8, 27};
    segment->team1IDs = {46, 2};
    segment->team2IDs = {8, 27};
    segment->winnerIDs = {46, 2};
    segment->segmentRating = rating + 0.25f;
    segment->team1Injured = {false, true};
    segment->team2SkillChange = {1, -1};
    segment->segmentTitle = "Tag titles";
    segment->DisQualify = 2;
    segment->segmentFinished = true;
    show->segments.push_back(segment);
    // A segment left at its defaults is saved beside the filled one, so both forms must survive.
    show->segments.push_back(std::make_shared<Segment>());
    return show;
}

// Everything the player state saves, each part changed away from its default.
void BuildWholeState(PlayerController& player, const DataLoader& catalogue) {
    // The scalars set here reappear in the "scalars:" line that ReadsTheSavedState searches for,
    // so a changed value must be changed there too.
    player.SetFederation(2);
    player.SetCommissioner(1);
    player.SetColorScheme(1);
    player.SetStartYear(1983);
    player.Init();
    player.SetYear(2);
    player.SetMonth(9);
    player.SetCash(76543);
    player.SetTokens(17);
    player.SetGimmicks(4);

    // Cards 46, 300 and 310 must stay in this list, because the lines below fetch them and
    // dereference the result directly.
    for (int32_t id : {2, 8, 27, 46, 49, 130, 100, 101, 226, 271, 300, 310, 600, kFirstSponsor}) {
        player.AddCard(CatalogueCopy(catalogue, id));
    }
    auto w = player.GetWrestlerCard(46);
    w->currentStats = Stats{61, 52, 43, 4, 75, 76, 77};
    w->maxCharacterStatus = WrestlerBaseCard::Status::Main_Eventer;
    w->currentCharacterStatus = WrestlerBaseCard::Status::Upper_Midcard;
    w->currentCharacterAllignment = WrestlerBaseCard::Align::Despicable;
    w->injureCount = 3;
    Injuries(player).SetSkitInjured(kGimmickCharacter, 2);
    // The cast yields null for a card of another type, so 300 must remain a MicSpotBaseCard and
    // 310 a SkitBaseCard.
    std::dynamic_pointer_cast<MicSpotBaseCard>(player.GetCard(300))->lastCheckPassed = true;
    std::dynamic_pointer_cast<SkitBaseCard>(player.GetCard(310))->lastCheckPassed = true;
    player.MyGimmicks[kGimmickCharacter] = 101;

    // Ratings run from 0 to 31.5 in steps of 3.5, and weeks 3 and 7 become the P4V shows.
    for (int week = 0; week < 10; ++week)
        player.MyShows.push_back(PlayedShow(week, 3.5f * week));
    player.MyShows.push_back(std::make_shared<Show>());  // booked, not played
    // Indexes 2 and 9 match the year and month set above, so the changed week lies in the current
    // month.
    player.Calendar().years[2].months[9].weeks[1]->showTypeID = 3;

    Favorites(player).AddFavorite(46);
    Favorites(player).AddFavorite(8);
    Favorites(player).AddFavorite2(100);
    auto loan = std::make_shared<Roster>();
    *loan = Roster{};
    loan->id = 130;
    loan->num = 1130;
    loan->shows = 31;
    loan->cash = 2500;
    loan->mic = 1;
    loan->skill = 1;
    loan->show = 22;
    player.Fed1RosterCards[4] = loan;
    player.SetAwards({46, 130, 8});
    player.MyAchievements.Get(AchievementType::Freshmaker)->current = 4;
    player.MyAchievements.Get(AchievementType::GotAPrice)->claimed = true;
    player.LoadChampions();
    player.SetChamp(Segment::TitleMatchType::WORLD, player.GetWrestlerCard(101));

    // The scalars need no call here, because their setters store at once.
    player.SaveMyCards();
    player.SaveMyShows();
    player.SaveMyCalendar();
    player.SaveFedsCards();
    player.SaveMyGimmicks();
    player.SaveMyFavoriteCards();
    player.SaveMyAwards();
    player.SaveMyAchievements();
}

// The first line where two dumps differ, or "" when they are equal (the dumps are long).
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream left(a), right(b);
    std::string l, r;
    while (true) {
        const bool moreLeft = static_cast<bool>(std::getline(left, l));
        const bool moreRight = static_cast<bool>(std::getline(right, r));
        if (!moreLeft && !moreRight)
            return "";
        // The flags matter as well as the text: if one dump merely has an extra empty line, l and
        // r are both empty and only the flags differ.
        if (l != r || moreLeft != moreRight) {
            size_t at = 0;
            while (at < l.size() && at < r.size() && l[at] == r[at])
                ++at;
            // Shows up to 80 characters of shared text before the difference: at 200 the excerpt
            // starts at 120, at 50 it starts at 0. Since from never exceeds either length, substr
            // cannot throw.
            const size_t from = at > 80 ? at - 80 : 0;
            return "\n  " + l.substr(from, 200) + "\n  " + r.substr(from, 200);
        }
    }
}

// Runs one test of this binary in a new process with the shared folder; answers its exit status.
int RunChild(const std::filesystem::path& dir, const char* filter) {
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        // Set after the fork, so the variable exists only in the child and the parent's
        // environment stays unchanged.
        setenv(kChildDirVariable, dir.c_str(), 1);
        const std::string arg = std::string("--gtest_filter=") + filter;
        // Runs this same binary again; execl returns only on failure, and _exit then ends the
        // forked copy before it can carry on with the parent's tests.
        execl("/proc/self/exe", "test_model", arg.c_str(), nullptr);
        _exit(127);
    }
    int status = 0;
    // A child killed by a signal has no exit status and is answered as -1, which no real status (0
    // to 255) can equal.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

class PlayerProcess : public PlayerFixture {};

TEST_F(PlayerProcess, TheWholeStateSurvivesTheEndOfItsProcess) {
    // One process writes the whole state and ends at once; a new one reads it back.
    game.reset();
    player.reset();
    // Released before the children start, so this process holds no store of its own while they
    // run.
    store.reset();
    ASSERT_EQ(RunChild(dir, "PlayerProcessChild.WritesTheState"), 0);
    // Status 0 is not enough, since a skipped test also exits with 0; the file proves that the
    // writer really ran.
    ASSERT_TRUE(std::filesystem::exists(dir / "written.txt"));
    EXPECT_EQ(RunChild(dir, "PlayerProcessChild.ReadsTheSavedState"), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "child-done"));
    store = OpenStore();
}

// The child processes: they run only when started by the test above.
class PlayerProcessChild : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* dirText = std::getenv(kChildDirVariable);
        // A skip in SetUp keeps gtest from running the test body, so an ordinary run never reaches
        // the _exit in WritesTheState.
        if (dirText == nullptr)
            GTEST_SKIP() << "runs in a child process of PlayerProcess";
        dir = dirText;
        BuildTestCatalogue(catalogue);
        store = SqliteStore::Open((dir / "save.db").string());
        ASSERT_NE(store, nullptr);
        player.SetStore(store.get());
        player.SetCatalogue(&catalogue);
        // Start reads the saved scalars, so the store must be set first.
        player.Start();
    }
    std::shared_ptr<BaseCard> CatalogueCopy(int32_t id) const {
        // The member hides the free function of the same name, so the call is qualified; inside
        // model, testing means model::testing.
        return testing::CatalogueCopy(catalogue, id);
    }

    std::filesystem::path dir;
    DataLoader catalogue;
    // Declared before player, so it is destroyed after the player that holds a raw pointer to it.
    std::unique_ptr<SqliteStore> store;
    PlayerController player;
};

TEST_F(PlayerProcessChild, WritesTheState) {
    BuildWholeState(player, catalogue);
    // The in-process read-back must already agree with what was written.
    const std::string written = DumpSavedState(player);
    // A second controller on the same store can only show what was really saved, not what the
    // first still holds in memory.
    PlayerController check;
    check.SetStore(store.get());
    check.SetCatalogue(&catalogue);
    check.Start();
    check.Init();
    EXPECT_EQ(FirstDifference(DumpSavedState(check), written), "");
    {
        // The inner block closes the file, because _exit below runs no destructors and would lose
        // buffered text.
        std::ofstream file(dir / "written.txt", std::ios::binary);
        file << written;
    }
    // End the process at once, as a kill after the last save would: no destructor, no close.
    std::fflush(stdout);
    // Leaving here bypasses gtest's own exit code, so a failure is turned into status 1 by hand
    // for the parent.
    _exit(::testing::Test::HasFailure() ? 1 : 0);
}

TEST_F(PlayerProcessChild, ReadsTheSavedState) {
    player.Init();
    std::ifstream file(dir / "written.txt", std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Equal dumps could both hold defaults, so this pins real values: year 2, month 9, start year
    // 1983, then federation, commissioner, colour scheme, cash, tokens and gimmicks.
    EXPECT_NE(written.find("scalars: 2,9,1983,2,1,1,76543,17,4"), std::string::npos);
    EXPECT_EQ(FirstDifference(DumpSavedState(player), written), "");
    // The marker appears only after both checks pass, which lets the parent tell success from a
    // skip.
    if (!::testing::Test::HasFailure())
        std::ofstream(dir / "child-done") << "ok";
}

}  // namespace
}  // namespace model::testing
