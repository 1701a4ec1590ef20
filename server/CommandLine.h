#pragma once
// The options of ringside-server:
//   ringside-server [--host ADDR] [--allow-remote] [--port N] [--data DIR] [--settings FILE]

#include <optional>
#include <string>
#include <vector>

namespace server {

struct CommandLine {
    // The port the server listens on unless told otherwise.
    static constexpr int kDefaultPort = 8480;

    std::string host = "127.0.0.1";
    // A host other than a loopback address is refused unless this is set ("--allow-remote"): identity
    // is the account id alone, so the server must not be reachable from other machines by accident.
    bool allowRemote = false;
    // 0 picks a free port.
    int port = kDefaultPort;
    // Holds the database "ringside.db" and, unless the settings say otherwise, the object store's files.
    std::string data = "ringside-data";
    // The operator's settings file; empty: built-in defaults (open, version 1.0.0, no inbox, no codes).
    std::string settings;
    bool help = false;

    // Parses the arguments after the program name; nullopt and a message in `error` when they are wrong.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    // True for "localhost" and the loopback addresses (127.0.0.0/8, ::1).
    static bool IsLoopback(const std::string& host);
    // The usage text.
    static const char* Usage();
};

}  // namespace server
