// Plays a career from its store: soak_career PATH SEED WEEKS [PAUSE_AFTER_WEEK]. Writes "B n" before
// week n's first store write and "E n" after its last; with a pause week it stops itself (SIGSTOP)
// once that week and its checks are done, so a kill lands exactly between two weeks. Exits 0 when every week passed
// its checks, else prints the failure and exits 1.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "soak/Career.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: soak_career PATH SEED WEEKS [PAUSE_AFTER_WEEK]\n");
        return 2;
    }
    soak::Options options;
    options.path = argv[1];
    options.seed = std::strtoull(argv[2], nullptr, 10);
    options.weeks = std::atoi(argv[3]);
    const int pause = argc > 4 ? std::atoi(argv[4]) : -1;
    options.progress = [pause](char mark, int week) {
        const std::string line = std::string(1, mark) + " " + std::to_string(week) + "\n";
        if (write(STDOUT_FILENO, line.data(), line.size()) < 0)
            std::_Exit(3);
    };
    options.weekDone = [pause](int week) {
        if (week == pause)
            raise(SIGSTOP);
    };
    soak::Career career(options);
    const std::string failure = career.Play();
    if (!failure.empty()) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        return 1;
    }
    return 0;
}
