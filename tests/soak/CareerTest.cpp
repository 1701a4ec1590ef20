// A year of the career played headless with every check after every week, and a career killed at
// random moments and resumed from its store by a new process each time.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "model/catalogue/DataLoader.h"
#include "model/core/Random.h"
#include "model/game/GameContext.h"
#include "model/player/PlayerController.h"
#include "model/session/Session.h"
#include "model/store/SqliteStore.h"
#include "soak/Career.h"

namespace {

namespace fs = std::filesystem;

fs::path TempDir(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("ringside-soak-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// The saved fields of the game in a store file, read as the boot reads them.
std::map<std::string, std::string> StoredFields(const std::string& path) {
    auto store = model::SqliteStore::Open(path);
    if (!store)
        return {};
    model::DataLoader catalogue;
    model::Session session;
    model::PlayerController player;
    model::GameContext context(store.get(), nullptr, session, catalogue, player);
    player.Start();
    player.Init();
    return soak::SavedFields(player);
}

TEST(CareerSoak, AYearKeepsTheSaveWholeAfterEveryWeek) {
    const fs::path dir = TempDir("year");
    soak::Options options;
    options.path = (dir / "save.db").string();
    options.seed = 1980;
    options.weeks = 48;
    soak::Career career(options);
    const std::string failure = career.Play();
    EXPECT_EQ(failure, "");
    EXPECT_EQ(career.WeeksDone(), 48);
    ASSERT_NE(career.Player(), nullptr);
    // The year has ended: its awards are given and January of the second year is next.
    EXPECT_EQ(career.Player()->Year(), 1);
    EXPECT_EQ(career.Player()->Month(), 0);
    EXPECT_TRUE(career.Player()->Awards.count(0));
    const soak::Figures& f = career.Timings();
    std::printf("a year: %d weeks, autofill given %lld cash in %d weeks; %d programmes (%d not the first), %d "
                "purchases, %d loans sent, %d returned, %d rival shows, %d award years, %d year gifts, %d restarts\n",
                f.weeks, static_cast<long long>(f.cashGiven), f.autofillsGiven, f.programmes, f.otherProgrammes,
                f.purchases, f.loansSent, f.loansReturned, f.rivalShows, f.awardYears, f.yearGifts, f.restarts);
    // The year's shows were really played, and the weeks' other steps ran.
    EXPECT_EQ(f.programmes, 12);
    EXPECT_EQ(f.rivalShows, 96);
    EXPECT_EQ(f.awardYears, 1);
    EXPECT_EQ(f.restarts, 12);
    fs::remove_all(dir);
}

// One run of the driver as a child process, its marks read from a pipe.
struct Child {
    pid_t pid = -1;
    int out = -1;
    std::string marks;

    Child(const std::string& path, uint64_t seed, int weeks, int pauseAfter) {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            const std::string s = std::to_string(seed), w = std::to_string(weeks), p = std::to_string(pauseAfter);
            execl(SOAK_CAREER, SOAK_CAREER, path.c_str(), s.c_str(), w.c_str(), p.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        out = fds[0];
        fcntl(out, F_SETFL, O_NONBLOCK);
    }
    ~Child() {
        if (out >= 0)
            close(out);
    }
    void Drain() {
        char buffer[4096];
        for (;;) {
            const ssize_t n = read(out, buffer, sizeof buffer);
            if (n <= 0)
                break;
            marks.append(buffer, static_cast<size_t>(n));
        }
    }
    // The last mark: 'E' when the child stands between two weeks.
    char LastMark() const {
        const size_t at = marks.find_last_of("BE");
        return at == std::string::npos ? 'E' : marks[at];
    }
};

TEST(CareerSoak, AKilledCareerResumesWholeAndAsIfNeverKilled) {
    constexpr int kWeeks = 48;
    constexpr uint64_t kSeed = 1981;
    const fs::path dir = TempDir("kill");
    const std::string reference = (dir / "reference.db").string();
    const std::string killed = (dir / "killed.db").string();
    {
        soak::Options options;
        options.path = reference;
        options.seed = kSeed;
        options.weeks = kWeeks;
        // With the checks, as the child runs: their record queries number the shows they read.
        soak::Career career(options);
        ASSERT_EQ(career.Play(), "");
    }

    // Kills at random moments and at the end of chosen weeks; every run resumes from the store.
    model::SeededRandom random(7);
    int kills = 0, between = 0, inside = 0;
    int firstInside = kWeeks;
    for (int attempt = 0; attempt < 16 && kills < 10; ++attempt) {
        const bool atWeekEnd = attempt % 2 == 1;
        // A pause at the end of the week after the next one.
        int pauseWeek = 1;
        if (auto store = model::SqliteStore::Open(killed))
            pauseWeek = store->GetInt("SoakWeeksDone", 0) + 1;
        Child child(killed, kSeed, kWeeks, atWeekEnd ? pauseWeek : -1);
        ASSERT_GT(child.pid, 0);
        int status = 0;
        bool stopped = false;
        if (atWeekEnd) {
            // Runs on until it stops itself after the week, or ends.
            ASSERT_EQ(waitpid(child.pid, &status, WUNTRACED), child.pid);
            stopped = WIFSTOPPED(status);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(150, 1200)));
            stopped = kill(child.pid, SIGSTOP) == 0;
            if (stopped)
                stopped = waitpid(child.pid, &status, WUNTRACED) == child.pid && WIFSTOPPED(status);
        }
        child.Drain();
        if (!stopped) {
            // The child ended before the kill: it must have ended well, and the career is over.
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << child.marks;
            break;
        }
        kill(child.pid, SIGKILL);
        waitpid(child.pid, &status, 0);
        ++kills;
        if (child.LastMark() == 'E') {
            ++between;
        } else {
            ++inside;
            const size_t at = child.marks.find_last_of('B');
            firstInside = std::min(firstInside, std::stoi(child.marks.substr(at + 2)));
        }
    }
    EXPECT_GE(kills, 4);
    // The last run plays the career to its end.
    {
        Child child(killed, kSeed, kWeeks, -1);
        ASSERT_GT(child.pid, 0);
        int status = 0;
        ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
        child.Drain();
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the resumed career failed";
    }
    std::printf("%d kills: %d between weeks, %d inside a week (the first in week %d)\n", kills, between, inside,
                firstInside);
    const auto a = StoredFields(reference), b = StoredFields(killed);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(a.at("ShowCount"), b.at("ShowCount"));
    if (inside == 0) {
        EXPECT_EQ(soak::FirstDifference(a, b), "") << "the killed career differs from the one never killed";
    } else {
        // Past a kill inside a week the career may take another course; before it, none.
        std::printf("after the kills inside a week the careers first differ in %s\n",
                    soak::FirstDifference(a, b).c_str());
        for (int w = 0; w < firstInside; ++w) {
            char name[32];
            std::snprintf(name, sizeof name, "Show%04d", w);
            EXPECT_TRUE(a.at(name) == b.at(name)) << "the show of week " << w << " differs";
        }
    }
    fs::remove_all(dir);
}

}  // namespace
