// The ringside-server program itself: it prints its port on the first line, serves, and stops on SIGTERM.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "ServerFixture.h"

// POSIX leaves the declaration of environ to the program. It is handed to posix_spawn below so
// that the child runs with this process's environment.
extern char** environ;

namespace servertest {
namespace {

using namespace std::chrono_literals;

// A child ringside-server with its stdout and stderr on a pipe.
struct Child {
    // Above 0 only while there is a child that has not been reaped. Wait() sets it back to -1
    // after reaping, so the destructor cannot signal a process that has since been given the same
    // id.
    pid_t pid = -1;
    int out = -1;

    explicit Child(const std::vector<std::string>& args) {
        int pipes[2];
        if (pipe(pipes) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Both streams share one pipe, so FirstLine() returns whichever comes first: the
        // "listening on" line or an error message.
        posix_spawn_file_actions_adddup2(&actions, pipes[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, pipes[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipes[0]);
        std::vector<std::string> all = {RINGSIDE_SERVER_EXE};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        // The pointers lead into the strings of `all`, which must not change or go away before
        // posix_spawn has returned.
        for (auto& arg : all)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid, RINGSIDE_SERVER_EXE, &actions, nullptr, argv.data(), environ) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The parent has to give up its own write end. While it stayed open, read() would never
        // report the end of the stream, and FirstLine() would hang on a child that exits without
        // printing a newline.
        close(pipes[1]);
        out = pipes[0];
    }
    ~Child() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (out >= 0)
            close(out);
    }
    // The first line the program prints ("" if it ends first).
    std::string FirstLine() {
        std::string line;
        char c;
        // Reading single bytes leaves everything after the newline in the pipe. The read has no
        // time limit: it ends at a newline or once the child's side is closed.
        while (read(out, &c, 1) == 1 && c != '\n')
            line.push_back(c);
        return line;
    }
    // Waits for the exit and returns the exit status (-1 on a signal or time-out).
    int Wait(std::chrono::milliseconds limit = 5000ms) {
        auto end = std::chrono::steady_clock::now() + limit;
        // WNOHANG makes waitpid a poll, repeated every 10 ms. After a time-out pid is kept, so the
        // destructor still kills and reaps the child.
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(10ms);
        }
        return -1;
    }
};

TEST(ProcessTest, ServesOnAPickedPortAndStopsOnTerm) {
    TempDir dir;
    std::ofstream(dir.Path() / "settings.json") << R"({"version": "4.5.6"})";
    Child child({"--port", "0", "--data", (dir.Path() / "data").string(), "--settings",
                 (dir.Path() / "settings.json").string()});
    ASSERT_GT(child.pid, 0);
    std::string line = child.FirstLine();
    ASSERT_TRUE(line.starts_with("listening on 127.0.0.1:")) << line;
    int port = std::stoi(line.substr(line.rfind(':') + 1));
    ASSERT_GT(port, 0);

    EXPECT_EQ(Request(port, "gameversion.php", nullptr, 5s)->Text(), "4.5.6");
    auto form = SaveForm("p", "d", 3);
    EXPECT_EQ(Request(port, "player_save.php", &form, 5s)->Text(), "ok");

    kill(child.pid, SIGTERM);
    // Status 0 means the program handled SIGTERM and exited by itself; death by the signal would
    // give -1.
    EXPECT_EQ(child.Wait(), 0);
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "data" / "ringside.db"));
}

TEST(ProcessTest, BadOptionsAndSettingsEndTheProgram) {
    TempDir dir;
    Child usage({"--port", "nope"});
    EXPECT_EQ(usage.Wait(), 2);
    std::ofstream(dir.Path() / "bad.json") << "{ not json";
    Child settings(
        {"--port", "0", "--data", dir.Path().string(), "--settings", (dir.Path() / "bad.json").string()});
    EXPECT_EQ(settings.Wait(), 1);
    Child remote({"--host", "0.0.0.0", "--port", "0", "--data", dir.Path().string()});
    EXPECT_NE(remote.FirstLine().find("not a loopback address"), std::string::npos);
    EXPECT_EQ(remote.Wait(), 2);
}

TEST(ProcessTest, APortInUseFailsWithTheReason) {
    TempDir dir;
    Child first({"--port", "0", "--data", (dir.Path() / "a").string()});
    std::string line = first.FirstLine();
    ASSERT_TRUE(line.starts_with("listening on 127.0.0.1:")) << line;
    std::string port = line.substr(line.rfind(':') + 1);
    // The second server has its own data folder, so the port is the only thing the two compete
    // for.
    Child second({"--port", port, "--data", (dir.Path() / "b").string()});
    std::string error = second.FirstLine();
    EXPECT_NE(error.find("cannot listen on 127.0.0.1:" + port), std::string::npos) << error;
    EXPECT_NE(error.find("in use"), std::string::npos) << error;
    EXPECT_EQ(second.Wait(), 1);
}

}  // namespace
}  // namespace servertest
