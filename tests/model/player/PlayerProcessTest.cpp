// The whole player state, saved by one process, read back by a new one: equal in every saved field.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "PlayerFixture.h"
#include "SavedStateDump.h"

namespace model::testing {
namespace {

constexpr const char* kChildDirVariable = "RINGSIDE_PLAYER_CHILD_DIR";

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
    show->segments.push_back(std::make_shared<Segment>());
    return show;
}

// Everything the player state saves, each part changed away from its default.
void BuildWholeState(PlayerController& player) {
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

    for (int32_t id : {2, 8, 27, 46, 49, 130, 100, 101, 226, 271, 300, 310, 600, kFirstSponsor}) {
        player.AddCard(CatalogueCopy(id));
    }
    auto w = player.GetWrestlerCard(46);
    w->currentStats = Stats{61, 52, 43, 4, 75, 76, 77};
    w->maxCharacterStatus = WrestlerBaseCard::Status::Main_Eventer;
    w->currentCharacterStatus = WrestlerBaseCard::Status::Upper_Midcard;
    w->currentCharacterAllignment = WrestlerBaseCard::Align::Despicable;
    w->injureCount = 3;
    player.SetSkitInjured(kGimmickCharacter, 2);
    std::dynamic_pointer_cast<MicSpotBaseCard>(player.GetCard(300))->lastCheckPassed = true;
    std::dynamic_pointer_cast<SkitBaseCard>(player.GetCard(310))->lastCheckPassed = true;
    player.MyGimmicks[kGimmickCharacter] = 101;

    for (int week = 0; week < 10; ++week)
        player.MyShows.push_back(PlayedShow(week, 3.5f * week));
    player.MyShows.push_back(std::make_shared<Show>());  // booked, not played
    player.Calendar().years[2].months[9].weeks[1]->showTypeID = 3;

    player.AddFavorite(46);
    player.AddFavorite(8);
    player.AddFavorite2(100);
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
        if (l != r || moreLeft != moreRight) {
            size_t at = 0;
            while (at < l.size() && at < r.size() && l[at] == r[at])
                ++at;
            const size_t from = at > 80 ? at - 80 : 0;
            return "\n  " + l.substr(from, 200) + "\n  " + r.substr(from, 200);
        }
    }
}

class PlayerProcess : public PlayerFixture {};

TEST_F(PlayerProcess, TheWholeStateSurvivesANewProcess) {
    BuildWholeState(*player);
    const std::string written = DumpSavedState(*player);
    // Read back in this process first, then in a new one: both must equal what was written.
    const std::string expected = DumpSavedState(Restart());
    EXPECT_EQ(FirstDifference(expected, written), "");
    EXPECT_NE(expected.find("scalars: 2,9,1983,2,1,1,76543,17,4"), std::string::npos) << expected;
    {
        std::ofstream file(dir / "expected.txt", std::ios::binary);
        file << expected;
    }
    player.reset();
    store.reset();

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv(kChildDirVariable, dir.c_str(), 1);
        execl("/proc/self/exe", "test_model", "--gtest_filter=PlayerProcessChild.ReadsTheSavedState",
              nullptr);
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "child-done"));
    store = OpenStore();
}

// Runs only inside the process started above.
TEST(PlayerProcessChild, ReadsTheSavedState) {
    const char* dirText = std::getenv(kChildDirVariable);
    if (dirText == nullptr)
        GTEST_SKIP() << "runs in the child process of PlayerProcess";
    const std::filesystem::path dir(dirText);
    DataLoader catalogue;
    BuildTestCatalogue(catalogue);
    DataLoader::SetInstance(&catalogue);
    auto store = SqliteStore::Open((dir / "save.db").string());
    ASSERT_NE(store, nullptr);
    PlayerController player;
    player.SetStore(store.get());
    PlayerController::SetCurrent(&player);
    player.Start();
    player.Init();
    std::ifstream file(dir / "expected.txt", std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(FirstDifference(DumpSavedState(player), expected), "");
    PlayerController::SetCurrent(nullptr);
    DataLoader::SetInstance(nullptr);
    std::ofstream(dir / "child-done") << "ok";
}

}  // namespace
}  // namespace model::testing
