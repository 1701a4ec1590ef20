/*
 * Decides whether the app is older than the server's version by comparing dotted numbers from the
 * left.
 */
#include "shell/boot/VersionCheck.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

#include "shell/net/SaveStrings.h"

namespace shell {

namespace {
std::optional<int64_t> Component(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    int64_t v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Trailing characters make it no number: "12b" stops at the b and is refused.
    if (ec != std::errc() || ptr != text.data() + text.size())
        return std::nullopt;
    return v;
}
}  // namespace

bool VersionCheck::IsOutdated(const std::string& appVersion, const std::string& serverVersion) {
    auto app = SaveStrings::Split(appVersion, '.');
    auto server = SaveStrings::Split(serverVersion, '.');
    for (size_t i = 0; i < app.size() && i < server.size(); ++i) {
        auto a = Component(app[i]);
        auto s = Component(server[i]);
        if (!a || !s || *a == *s)
            continue;
        // Compared as numbers: "1.9" against "1.10" gives 9 < 10, outdated, where a text
        // comparison would say the opposite.
        return *a < *s;
    }
    return false;
}

}  // namespace shell
