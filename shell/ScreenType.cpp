/*
 * Expands the screen table into a compile-time array that serves the lookups in both directions.
 * The build stops unless entry i has number i, which lets ToName index directly while
 * ScreenTypeFromName scans.
 */
#include "shell/ScreenType.h"

namespace shell {

namespace {

struct Entry {
    ScreenType type;
    std::string_view name;
};

constexpr std::array<Entry, kScreenTypeCount> kEntries = {{
#define RINGSIDE_SCREEN_ENTRY(type, number, cls) {ScreenType::type, #type},
    RINGSIDE_SCREENS(RINGSIDE_SCREEN_ENTRY)
#undef RINGSIDE_SCREEN_ENTRY
}};

// The table lists the screens in number order, from 0 without a gap.
constexpr bool InNumberOrder() {
    // A screen numbered 2 at position 1 would return false and fail the assertion below.
    for (size_t i = 0; i < kEntries.size(); ++i) {
        if (static_cast<size_t>(kEntries[i].type) != i)
            return false;
    }
    return true;
}
static_assert(InNumberOrder(), "the screen table must list the screens in number order");

}  // namespace

std::string_view ToName(ScreenType type) {
    int v = static_cast<int>(type);
    // Keeps the index inside the array: 43 (Activity) is the last one accepted, while 44 and -1
    // give an empty name.
    if (v < 0 || v >= kScreenTypeCount)
        return {};
    return kEntries[static_cast<size_t>(v)].name;
}

std::optional<ScreenType> ScreenTypeFromName(std::string_view name) {
    for (const Entry& e : kEntries) {
        if (e.name == name)
            return e.type;
    }
    return std::nullopt;
}

const std::array<ScreenType, kScreenTypeCount>& AllScreenTypes() {
    static const std::array<ScreenType, kScreenTypeCount> all = [] {
        std::array<ScreenType, kScreenTypeCount> a{};
        for (size_t i = 0; i < a.size(); ++i)
            a[i] = kEntries[i].type;
        return a;
    }();
    return all;
}

}  // namespace shell
