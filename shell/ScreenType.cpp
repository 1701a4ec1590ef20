#include "shell/ScreenType.h"

namespace shell {

namespace {

constexpr std::array<std::string_view, kScreenTypeCount> kNames = {
    "Loading",      "Main",        "Disclaimer",       "StatSelect",    "CheckList",
    "Welcome",      "FedSelect",   "CommishSelect",    "Fed",           "CardView",
    "MainCalendar", "ShowSetup",   "MatchSetup",       "TagMatchSetup", "MicSpotSetup",
    "SkitSetup",    "Show",        "ShowResults",      "Shop",          "NowYouKnow",
    "PopUp",        "Help",        "Credits",          "Awards",        "Inbox",
    "SchemeSelect", "AddSegment",  "MerchTable",       "GameCenter",    "Cheat",
    "AddP4V",       "ShowPreview", "BattleRoyalSetup", "GameVersion",   "DataCollision",
    "Achievements", "News",        "StatSingle",       "Roster",        "FedResults",
    "RosterList",   "Factions",    "GameClosed",
};

}  // namespace

std::string_view ToName(ScreenType type) {
    int v = static_cast<int>(type);
    if (v < 0 || v >= kScreenTypeCount)
        return {};
    return kNames[static_cast<size_t>(v)];
}

std::optional<ScreenType> ScreenTypeFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name)
            return static_cast<ScreenType>(i);
    }
    return std::nullopt;
}

const std::array<ScreenType, kScreenTypeCount>& AllScreenTypes() {
    static const std::array<ScreenType, kScreenTypeCount> all = [] {
        std::array<ScreenType, kScreenTypeCount> a{};
        for (int i = 0; i < kScreenTypeCount; ++i)
            a[static_cast<size_t>(i)] = static_cast<ScreenType>(i);
        return a;
    }();
    return all;
}

}  // namespace shell
