#pragma once
// The screens of the game; a value is stored and passed by its number.

#include <array>
#include <optional>
#include <string_view>

namespace shell {

// THE screen table: one line per screen, X(type, number, class). The type's name is the member's
// name; the class is made by ScreenFactory with the game context (and the type, for a class that
// serves several screens). A new screen is one line here plus its class, whose header
// ScreenFactory.cpp includes. Numbers are stored: never reuse or renumber one.
#define RINGSIDE_SCREENS(X)                            \
    X(Loading, 0, UILoading)                           \
    X(Main, 1, UIMain)                                 \
    X(Disclaimer, 2, UIDisclaimer)                     \
    X(StatSelect, 3, UIStats)                          \
    X(CheckList, 4, UIList)                            \
    X(Welcome, 5, UIWelcome)                           \
    X(FedSelect, 6, UIFCSelect)                        \
    X(CommishSelect, 7, UIFCSelect)                    \
    X(Fed, 8, UIFed)                                   \
    X(CardView, 9, UICards)                            \
    X(MainCalendar, 10, UICalendar)                    \
    X(ShowSetup, 11, UIShowSetup)                      \
    X(MatchSetup, 12, UIMatchSegmentSetup)             \
    X(TagMatchSetup, 13, UITagMatchSegmentSetup)       \
    X(MicSpotSetup, 14, UIMicSpotSegmentSetup)         \
    X(SkitSetup, 15, UISkitSegmentSetup)               \
    X(Show, 16, UIShow)                                \
    X(ShowResults, 17, UIResult)                       \
    X(Shop, 18, UIShop)                                \
    X(NowYouKnow, 19, UINowYouKnow)                    \
    X(PopUp, 20, UIPopUp)                              \
    X(Help, 21, UIHelp)                                \
    X(Credits, 22, UICredits)                          \
    X(Awards, 23, UIAwards)                            \
    X(Inbox, 24, UIMails)                              \
    X(SchemeSelect, 25, UISchemeSelect)                \
    X(AddSegment, 26, UIAddSegment)                    \
    X(MerchTable, 27, UIMerchTable)                    \
    X(GameCenter, 28, UIGameCenter)                    \
    X(Cheat, 29, UICheat)                              \
    X(AddP4V, 30, UIP4VOptions)                        \
    X(ShowPreview, 31, UIShowPreview)                  \
    X(BattleRoyalSetup, 32, UIBattleRoyalSegmentSetup) \
    X(GameVersion, 33, UIGameVersion)                  \
    X(DataCollision, 34, UIDataCollision)              \
    X(Achievements, 35, UIAchievements)                \
    X(News, 36, UINews)                                \
    X(StatSingle, 37, UISingle)                        \
    X(Roster, 38, UIRoster)                            \
    X(FedResults, 39, UIFedResult)                     \
    X(RosterList, 40, UIRosterList)                    \
    X(Factions, 41, UIFactions)                        \
    X(GameClosed, 42, UIGameClosed)                    \
    X(Activity, 43, UIActivity)

// Every screen of the game, by number.
enum class ScreenType : int {
#define RINGSIDE_SCREEN_MEMBER(type, number, cls) type = number,
    RINGSIDE_SCREENS(RINGSIDE_SCREEN_MEMBER)
#undef RINGSIDE_SCREEN_MEMBER
};

// Number of screen types.
#define RINGSIDE_SCREEN_ONE(type, number, cls) +1
inline constexpr int kScreenTypeCount = 0 RINGSIDE_SCREENS(RINGSIDE_SCREEN_ONE);
#undef RINGSIDE_SCREEN_ONE

// The member's name ("Loading" … "GameClosed"); "" for a value outside the enum.
std::string_view ToName(ScreenType type);
// The member of that exact (case-sensitive) name, or none.
std::optional<ScreenType> ScreenTypeFromName(std::string_view name);
// Every member in number order.
const std::array<ScreenType, kScreenTypeCount>& AllScreenTypes();

}  // namespace shell
