// ringside-server: the local game server and object store the game talks to.

#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "server/CommandLine.h"
#include "server/GameService.h"
#include "server/HttpServer.h"
#include "server/PlayerStore.h"
#include "server/ServerSettings.h"

int main(int argc, char** argv) {
    // Skips argv[0], the program's own name.
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto line = server::CommandLine::Parse(args, error);
    // Exit codes: 2 for a bad command line, 1 for a failure while starting or running, 0 for help
    // or a normal stop.
    if (!line) {
        std::cerr << "ringside-server: " << error << '\n' << server::CommandLine::Usage();
        return 2;
    }
    if (line->help) {
        std::cout << server::CommandLine::Usage();
        return 0;
    }

    // Block the stop signals before any thread starts, so that only sigwait below receives them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Threads started later inherit this mask.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // Writing to a connection the client has closed raises SIGPIPE, which would end the process by
    // default; ignored, the write just fails.
    std::signal(SIGPIPE, SIG_IGN);

    try {
        server::ServerSettings settings;
        if (!line->settings.empty())
            settings = server::ServerSettings::Load(line->settings);
        // Must come before the database is opened inside this directory; one that already exists
        // is no error.
        std::filesystem::create_directories(line->data);
        // The fallback has to be settled before `settings` is moved into the service.
        if (settings.objectStore.empty())
            settings.objectStore = line->data;
        auto store = std::make_shared<server::PlayerStore>(
            (std::filesystem::path(line->data) / "ringside.db").string());
        server::GameService service(std::move(settings), store);
        // Declared after the service it uses, so it is destroyed first.
        server::HttpServer http(service);
        int port = http.Start(line->host, line->port);
        std::cout << "listening on " << line->host << ":" << port << std::endl;

        int received = 0;
        // Holds the main thread here until SIGINT or SIGTERM arrives.
        sigwait(&signals, &received);
        std::cout << "stopping" << std::endl;
        http.Stop();
    } catch (const std::exception& e) {
        std::cerr << "ringside-server: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
