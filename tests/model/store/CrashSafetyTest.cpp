/*
 * Kills a saving process at random moments and checks that the file still holds one whole save.
 * The test forks a child that commits numbered generations in a loop and reports them through a
 * pipe, kills it after a short delay, then collects the reports and reopens the same file. The
 * next child continues from what survived, so damage would carry over between rounds.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "model/core/Random.h"
#include "model/store/SqliteStore.h"
#include "model/store/Transaction.h"

namespace {

constexpr int kKeysPerSave = 40;

std::string KeyOf(int k) {
    return "Key" + std::to_string(k);
}

// Saves generation after generation, each as one group of many keys, and reports each generation
// on the pipe once its commit has returned. Never returns.
[[noreturn]] void SaveForever(const std::string& path, int reportFd) {
    auto store = model::SqliteStore::Open(path);
    // _exit skips the exit handlers and buffered output the forked child inherited from the test
    // runner. Codes 3, 4 and 5 show up in the parent's failure message.
    if (!store)
        _exit(3);
    int32_t generation = store->GetInt("Generation", 0);
    std::string padding(300, 'p');
    for (;;) {
        ++generation;
        {
            model::Transaction tx(*store);
            for (int k = 0; k < kKeysPerSave; ++k)
                store->SetString(KeyOf(k), std::to_string(generation) + ":" + padding);
            store->SetInt("Generation", generation);
            if (!tx.Commit())
                _exit(4);
        }
        if (write(reportFd, &generation, sizeof generation) != sizeof generation)
            _exit(5);
    }
}

std::string IntegrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK)
        return "cannot open";
    std::string result = "no answer";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return result;
}

TEST(StoreCrashSafety, KilledSavesLeaveOneWholeGeneration) {
    auto dir = std::filesystem::temp_directory_path() / ("ringside_crash_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "save.db").string();

    model::ScopedRandom random(std::make_shared<model::SeededRandom>(20261225u));
    int32_t reported = 0;  // the newest generation a child saw committed
    int32_t stored = 0;
    auto started = std::chrono::steady_clock::now();
    int kills = 0;
    while (kills < 60 && std::chrono::steady_clock::now() - started < std::chrono::seconds(6)) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SaveForever(path, fds[1]);
        }
        // The parent must drop its copy of the write end, or the read loop below would wait
        // forever instead of seeing end of file once the child is dead.
        close(fds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(model::Random::RangeInclusive(2000, 40000)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself with " << WEXITSTATUS(status);
        int32_t g = 0;
        while (read(fds[0], &g, sizeof g) == sizeof g)
            reported = std::max(reported, g);
        close(fds[0]);
        ++kills;

        ASSERT_EQ(IntegrityCheck(path), "ok") << "after kill " << kills;
        auto store = model::SqliteStore::Open(path);
        ASSERT_NE(store, nullptr);
        // A child killed between commit and report leaves the file ahead of the pipe: stored 8
        // with 7 reported is fine, stored 7 with 8 reported is a lost save.
        int32_t generation = store->GetInt("Generation", 0);
        // Durable once reported; never older than what was stored before.
        EXPECT_GE(generation, reported);
        EXPECT_GE(generation, stored);
        stored = generation;
        for (int k = 0; k < kKeysPerSave; ++k) {
            // The default "0:" lets a kill before the first commit pass, since generation is 0
            // then as well. At generation 5 a missing key yields "0" and fails.
            std::string value = store->GetString(KeyOf(k), "0:");
            ASSERT_EQ(value.substr(0, value.find(':')), std::to_string(generation))
                << KeyOf(k) << " after kill " << kills;
        }
    }
    // Keeps the test from passing on a run with hardly a kill or without a single commit.
    EXPECT_GE(kills, 10);
    EXPECT_GT(stored, 0);
    std::filesystem::remove_all(dir);
}

}  // namespace
