/*
 * Kills a process at random moments while it plays shows and saves them, and checks after each
 * kill that the database holds a whole number of shows. The parent forks a child, which loads the
 * saved game, plays on and reports each committed count through a pipe. After the kill the parent
 * reopens the same file and derives cash, calendar, tokens, year notices and merchandise cards
 * from the number of finished shows. The save file carries over from one round to the next, so
 * progress must never go backwards.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "model/game/GameContext.h"
#include "model/catalogue/DataLoader.h"
#include "model/core/Random.h"
#include "model/session/Session.h"
#include "model/player/PlayerController.h"
#include "model/playback/Playback.h"
#include "model/results/AfterShow.h"
#include "model/show/Show.h"
#include "model/sim/BookedShow.h"
#include "model/sim/ShowResults.h"
#include "model/store/PendingWrites.h"
#include "model/store/SqliteStore.h"

namespace model {
namespace {

constexpr int32_t kStartCash = 1000000;
constexpr int32_t kMerchBase = 700;

void BuildCatalogue(DataLoader& c) {
    booked::BuildCatalogue(c);
    // One merchandise card per wrestler 1 to 30, earned when he is at all his ceilings.
    for (int32_t w = 1; w <= 30; ++w) {
        // Ids run from 701 to 730, one for each wrestler id. MaxOut holds the id of the wrestler
        // whose stats must be at their ceilings.
        auto merch = std::make_shared<FlavorBaseCard>();
        merch->id = kMerchBase + w;
        merch->stringID = std::to_string(merch->id);
        merch->cardType = CardType::MERCH;
        merch->unlockRequirements.MaxOut = w;
        c.flavors.Add(merch->id, merch);
    }
}

// Reads the player state from the store, as a start-up does.
void Load(PlayerController& p, KeyValueStore& store) {
    // The store has to be set first, because Start and Init read the player state from it.
    p.SetStore(&store);
    p.Start();
    p.Init();
}

// The finished shows in the list.
int FinishedShows(const PlayerController& p) {
    int k = 0;
    for (const auto& show : p.MyShows)
        k += show && show->showFinished ? 1 : 0;
    return k;
}

// Plays show after show, each closed by the after-show bookkeeping, and reports each finished count on
// the pipe once its commit has returned. Show n is week n of the calendar; it maxes wrestler n + 1, who
// earns his merchandise card. Never returns.
[[noreturn]] void PlayForever(const std::string& path, int reportFd) {
    auto store = SqliteStore::Open(path);
    // Each failure has its own exit code, 3, 4 or 5, which the parent prints when the child ends
    // before it is killed.
    if (!store)
        _exit(3);
    DataLoader catalogue;
    BuildCatalogue(catalogue);
    Session session;
    PlayerController player;
    GameContext game(store.get(), nullptr, session, catalogue, player);
    Load(player, *store);
    // The process id is the seed, so each child draws its own random numbers instead of repeating
    // the run before.
    ScopedRandom random(std::make_shared<SeededRandom>(static_cast<uint64_t>(getpid())));
    for (;;) {
        // The count comes from the loaded list, so a new child goes on where the stored game
        // stops. It is also the index of the next show.
        const int n = FinishedShows(player);
        auto show = booked::PayPerView(catalogue);
        for (auto& s : show->segments) {
            for (auto& card : s->cards) {
                // The booked show is built from catalogue cards. Cards the player owns are swapped
                // in, so the show works on the collection that gets saved; the others stay as they
                // are.
                if (card)
                    card = player.GetCard(card->id) ? player.GetCard(card->id) : card;
            }
        }
        show->currentWeek = n % 4;
        show->isP4V = show->currentWeek == 3;
        if (player.MyShows.size() <= static_cast<size_t>(n))
            player.MyShows.resize(static_cast<size_t>(n) + 1);
        player.MyShows[static_cast<size_t>(n)] = show;
        ShowResults::GenerateShowResults(*show, game);
        playback::PlayToEnd(*show);
        // Only wrestlers 1 to 30 have a merchandise card. Raising the stats before FinishShow lets
        // this show earn the card, which ties the number of cards to the number of shows.
        if (n < 30) {
            if (auto w = player.GetWrestlerCard(n + 1)) {
                Stats& st = w->currentStats;
                st.SkillBase = st.SkillMax;
                st.MicBase = st.MicMax;
                st.PopBase = st.PopMax;
            }
        }
        if (!AfterShow::FinishShow(player, *show, *store, &catalogue, session))
            _exit(4);
        const int32_t done = n + 1;
        // The report goes out only after FinishShow has returned, so a number in the pipe stands
        // for a committed show. Four bytes are written to a pipe in one piece, so the reader never
        // gets half a number.
        if (write(reportFd, &done, sizeof done) != sizeof done)
            _exit(5);
    }
}

// Checks that the stored game is one whole state: k shows played and everything that follows from them.
void ExpectWhole(const std::string& path, int32_t& finished, int kill) {
    auto store = SqliteStore::Open(path);
    ASSERT_NE(store, nullptr);
    PlayerController p;
    Load(p, *store);
    const int k = FinishedShows(p);
    finished = k;
    int64_t earnings = 0;
    for (const auto& show : p.MyShows) {
        if (show && show->showFinished) {
            earnings += show->showEarnings;
            ASSERT_FALSE(show->segments.empty());
            // The saved ids of every segment were written with the show.
            EXPECT_FALSE(show->segments.back()->cardIDs.empty()) << "kill " << kill;
        }
    }
    EXPECT_EQ(p.Cash(), kStartCash + earnings) << "after kill " << kill << ", " << k << " shows";
    // Four shows make a month and 48 a year. After 50 shows, 50 / 4 = 12 wraps to month 0, 50 / 48
    // is year 1, and there is one extra token and one pending year notice.
    EXPECT_EQ(p.Month(), (k / 4) % 12) << "after kill " << kill;
    EXPECT_EQ(p.Year(), k / 48) << "after kill " << kill;
    EXPECT_EQ(p.Tokens(), player_keys::kDefaultTokens + k / 48) << "after kill " << kill;
    EXPECT_EQ(AfterShow::PendingYearUnlocks(*store).size(), static_cast<size_t>(k / 48));
    int merch = 0;
    for (const auto& card : p.OwnedCards())
        merch += card->cardType == CardType::MERCH ? 1 : 0;
    EXPECT_EQ(merch, std::min(k, 30)) << "after kill " << kill;
    // The count and the cards are stored under separate keys, so a save cut in half would show up
    // as a difference here.
    EXPECT_EQ(store->GetInt(player_keys::kCardsCount), static_cast<int32_t>(p.OwnedCards().size()));
}

TEST(AfterShowCrashSafety, KilledBookkeepingLeavesTheGameWhollyBeforeOrAfterAShow) {
    // The process id in the name keeps test runs at the same time out of each other's files.
    auto dir = std::filesystem::temp_directory_path() / ("ringside_aftershow_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "save.db").string();
    DataLoader catalogue;
    BuildCatalogue(catalogue);
    {
        // A new game: cash, the collection.
        auto store = SqliteStore::Open(path);
        // This store lives only inside the block and is closed before the first fork. An open
        // SQLite connection must not be carried into a child process.
        ASSERT_NE(store, nullptr);
        PlayerController p;
        Load(p, *store);
        p.SetCash(kStartCash);
        booked::OwnAll(p, catalogue);
        ASSERT_TRUE(p.SaveMyCards());
    }

    ScopedRandom random(std::make_shared<SeededRandom>(20261226u));
    int32_t reported = 0;
    int32_t finished = 0;
    int kills = 0;
    const auto started = std::chrono::steady_clock::now();
    // The loop ends after 60 kills or 12 seconds, whichever comes first, so a slow machine does
    // fewer rounds instead of running on.
    while (kills < 60 && std::chrono::steady_clock::now() - started < std::chrono::seconds(12)) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // PlayForever never returns, so the child cannot fall through into the parent's checks.
        if (child == 0) {
            close(fds[0]);
            PlayForever(path, fds[1]);
        }
        // The parent must give up its own write end. While it stays open, the read loop below
        // would wait forever instead of seeing the end of the pipe.
        close(fds[1]);
        // A wait of 5 to 120 milliseconds lets the kill land during loading, play or saving.
        std::this_thread::sleep_for(std::chrono::microseconds(Random::RangeInclusive(5000, 120000)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself with " << WEXITSTATUS(status);
        int32_t r = 0;
        // The child is already dead, so this drains what it left in the pipe and then stops at its
        // end. The counts rise, and the highest one is kept over all rounds.
        while (read(fds[0], &r, sizeof r) == sizeof r)
            reported = std::max(reported, r);
        close(fds[0]);
        ++kills;
        const int32_t before = finished;
        ExpectWhole(path, finished, kills);
        // A failed ASSERT inside ExpectWhole only leaves that function, so the loop has to look
        // for the failure itself.
        if (HasFailure())
            break;
        // A reported show must be in the file. The file may be ahead of the report, when the kill
        // falls between the commit and the write to the pipe.
        EXPECT_GE(finished, reported);
        EXPECT_GE(finished, before);
    }
    // Without these two checks the test could pass after too few kills, or without a single show
    // saved.
    EXPECT_GE(kills, 10);
    EXPECT_GT(finished, 0);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace model
