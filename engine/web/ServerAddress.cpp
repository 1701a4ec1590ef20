#include "engine/web/ServerAddress.h"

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
