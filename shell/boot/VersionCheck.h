#pragma once
// The comparison of the app's version with the server's current one.

#include <string>

namespace shell {

class VersionCheck {
  public:
    // True when the app must be updated: the dotted components are compared in order and the first
    // index where both parse as decimal integers and differ decides (a lower app component means
    // outdated, a higher one means newer). Components that do not parse and those beyond the shorter
    // text are skipped.
    static bool IsOutdated(const std::string& appVersion, const std::string& serverVersion);
};

}  // namespace shell
