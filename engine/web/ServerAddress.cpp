/*
 * Splits a host setting into scheme and host, and later joins them with the base path and a name
 * into a full address. Parse strips the scheme and one trailing slash, then checks what is left
 * against a short list of characters, so a path, user info or a space refuses the setting. Url
 * checks names in the same way, then segment by segment. Refusal shows only in the result: nullopt
 * from Parse, "" from Url.
 */
#include "engine/web/ServerAddress.h"

#include <charconv>

namespace engine {

namespace {
bool IsHostChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == ':' || c == '[' || c == ']';
}

bool IsNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '/';
}
}  // namespace

std::optional<ServerAddress> ServerAddress::Parse(std::string_view setting) {
    ServerAddress address;
    if (setting.starts_with("https://")) {
        address.https = true;
        setting.remove_prefix(8);
    } else if (setting.starts_with("http://")) {
        setting.remove_prefix(7);
    } else if (setting.find("://") != std::string_view::npos) {
        return std::nullopt;
    }
    if (setting.ends_with("/"))
        setting.remove_suffix(1);
    if (setting.empty())
        return std::nullopt;
    for (char c : setting) {
        if (!IsHostChar(c))
            return std::nullopt;
    }
    // A port, when there is one, is a number from 1 to 65535.
    auto colon = setting.rfind(':');
    auto bracket = setting.rfind(']');
    // After a bracketed address such as "[::1]:8480" only a colon behind the "]" starts a port.
    // Without brackets a single colon does, so "::1" passes as a host with no port check.
    bool hasPort = colon != std::string_view::npos &&
                   (bracket != std::string_view::npos ? colon > bracket : setting.find(':') == colon);
    if (hasPort) {
        auto digits = setting.substr(colon + 1);
        int port = 0;
        // Parsing stops at the first character that is no digit, so "80a" is caught by the end
        // check.
        auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
        if (digits.empty() || failure != std::errc() || end != digits.data() + digits.size() || port < 1 ||
            port > 65535)
            return std::nullopt;
    }
    address.host = std::string(setting);
    return address;
}

std::string ServerAddress::Url(std::string_view name) const {
    if (name.empty() || name.front() == '/' || host.empty())
        return "";
    for (char c : name) {
        if (!IsNameChar(c))
            return "";
    }
    // No path segment may climb out of the base path.
    std::string_view rest = name;
    while (!rest.empty()) {
        auto slash = rest.find('/');
        auto segment = rest.substr(0, slash);
        if (segment.empty() || segment == "." || segment == "..")
            return "";
        if (slash == std::string_view::npos)
            break;
        rest.remove_prefix(slash + 1);
        // The loop would end before seeing the empty segment after a final slash, so "a/" is
        // refused here.
        if (rest.empty())
            return "";
    }
    std::string url = https ? "https://" : "http://";
    url += host;
    url += basePath;
    url += name;
    return url;
}

}  // namespace engine
