#pragma once
// The screens of the game; a value is stored and passed by its number.

#include <array>
#include <optional>
#include <string_view>

namespace shell {

// Every screen of the game, by number.
enum class ScreenType : int {
    Loading = 0,
    Main = 1,
    Disclaimer = 2,
    StatSelect = 3,
    CheckList = 4,
    Welcome = 5,
    FedSelect = 6,
    CommishSelect = 7,
    Fed = 8,
    CardView = 9,
    MainCalendar = 10,
    ShowSetup = 11,
    MatchSetup = 12,
    TagMatchSetup = 13,
    MicSpotSetup = 14,
    SkitSetup = 15,
    Show = 16,
    ShowResults = 17,
    Shop = 18,
    NowYouKnow = 19,
    PopUp = 20,
    Help = 21,
    Credits = 22,
    Awards = 23,
    Inbox = 24,
    SchemeSelect = 25,
    AddSegment = 26,
    MerchTable = 27,
    GameCenter = 28,
    Cheat = 29,
    AddP4V = 30,
    ShowPreview = 31,
    BattleRoyalSetup = 32,
    GameVersion = 33,
    DataCollision = 34,
    Achievements = 35,
    News = 36,
    StatSingle = 37,
    Roster = 38,
    FedResults = 39,
    RosterList = 40,
    Factions = 41,
    GameClosed = 42,
};

// Number of screen types.
inline constexpr int kScreenTypeCount = 43;

// The member's name ("Loading" … "GameClosed"); "" for a value outside the enum.
std::string_view ToName(ScreenType type);
// The member of that exact (case-sensitive) name, or none.
std::optional<ScreenType> ScreenTypeFromName(std::string_view name);
// Every member in number order.
const std::array<ScreenType, kScreenTypeCount>& AllScreenTypes();

}  // namespace shell
