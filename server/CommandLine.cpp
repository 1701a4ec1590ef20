/*
 * Reads the server's options in one pass from left to right, then checks the resulting host as a
 * whole. Flags stand alone, while the other options consume the following argument, and a repeated
 * option keeps its last value. The first problem stops parsing with a message, so a returned
 * CommandLine has a port in range and either a loopback host, the remote flag or the help flag.
 */
#include "server/CommandLine.h"

#include <arpa/inet.h>

#include <charconv>

namespace server {

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--help" || option == "-h") {
            line.help = true;
            continue;
        }
        if (option == "--allow-remote") {
            line.allowRemote = true;
            continue;
        }
        if (option != "--host" && option != "--port" && option != "--data" && option != "--settings") {
            error = "unknown option " + option;
            return std::nullopt;
        }
        // The next argument is taken as the value even if it looks like an option: "--data --help"
        // sets the folder to "--help".
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = option + " needs a value";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (option == "--host") {
            line.host = value;
        } else if (option == "--port") {
            int port = -1;
            auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), port);
            // from_chars stops at the first character it can't use, so the end check is what
            // rejects "80x". The initial -1 also fails the range test.
            if (failure != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535) {
                error = "--port needs a number from 0 to 65535";
                return std::nullopt;
            }
            line.port = port;
        } else if (option == "--data") {
            line.data = value;
        } else {
            line.settings = value;
        }
    }
    // Checked after the loop so that --allow-remote works on either side of --host. Help skips it,
    // since the usage text is wanted whatever the host.
    if (!line.help && !line.allowRemote && !IsLoopback(line.host)) {
        error = "--host " + line.host +
                " is not a loopback address; the server trusts the account id alone and must not be "
                "reachable from other machines (pass --allow-remote to listen there anyway)";
        return std::nullopt;
    }
    return line;
}

bool CommandLine::IsLoopback(const std::string& host) {
    if (host == "localhost")
        return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, host.c_str(), &v6) == 1)
        return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

const char* CommandLine::Usage() {
    return "usage: ringside-server [--host ADDR] [--allow-remote] [--port N] [--data DIR] [--settings FILE]\n"
           "  --host ADDR      address to listen on (default 127.0.0.1); only loopback addresses\n"
           "  --allow-remote   allow a --host other machines can reach (the server trusts account ids)\n"
           "  --port N         port to listen on, 0 for any free port (default 8480)\n"
           "  --data DIR       folder of the database and the object store's files (default ringside-data)\n"
           "  --settings FILE  operator settings (JSON): closure notice, version, inbox, codes\n";
}

}  // namespace server
