/*
 * Turns a screen type into its screen object by expanding the screen table into one switch case
 * per line. Each case calls Make with the class named there, and Make picks the constructor that
 * class offers. The class headers are needed here because make_shared requires complete types.
 */
#include "shell/ScreenFactory.h"

#include <type_traits>

// One header per class of the screen table (a screen moved to cards/, booking/ or show/ is included
// from there).
#include "booking/UIAddSegment.h"
#include "booking/UICalendar.h"
#include "booking/UIP4VOptions.h"
#include "booking/UIShowPreview.h"
#include "booking/UIShowSetup.h"
#include "cards/UICards.h"
#include "cards/UIList.h"
#include "shell/UIPopUp.h"
#include "shell/screens/UIAchievements.h"
#include "show/UIAwards.h"
#include "shell/screens/UICheat.h"
#include "shell/screens/UICredits.h"
#include "shell/screens/UIDataCollision.h"
#include "shell/screens/UIDisclaimer.h"
#include "shell/screens/UIFCSelect.h"
#include "show/UIFactions.h"
#include "shell/screens/UIFed.h"
#include "shell/screens/UIGameCenter.h"
#include "shell/screens/UIGameClosed.h"
#include "shell/screens/UIGameVersion.h"
#include "shell/screens/UIHelp.h"
#include "shell/screens/UILoading.h"
#include "shell/screens/UIMails.h"
#include "shell/screens/UIMain.h"
#include "booking/UISegmentSetup.h"
#include "booking/UIMerchTable.h"
#include "shell/screens/UINews.h"
#include "shell/screens/UINowYouKnow.h"
#include "show/UIActivity.h"
#include "show/UIFedResult.h"
#include "show/UIResult.h"
#include "show/UIRoster.h"
#include "show/UIRosterList.h"
#include "shell/screens/UISchemeSelect.h"
#include "cards/UIShop.h"
#include "show/UIShow.h"
#include "show/UISingle.h"
#include "show/UIStats.h"
#include "shell/screens/UIWelcome.h"

namespace shell {

namespace {

// A class that serves several screens is told which one it is.
template <class Screen>
std::shared_ptr<UIScreen> Make(GameContext& context, ScreenType type) {
    // Decided at compile time for each class: the type is passed on when the constructor accepts
    // it. FedSelect (6) and CommishSelect (7) share UIFCSelect, so only that argument could tell
    // such objects apart.
    if constexpr (std::is_constructible_v<Screen, GameContext&, ScreenType>)
        return std::make_shared<Screen>(context, type);
    else
        return std::make_shared<Screen>(context);
}

}  // namespace

std::shared_ptr<UIScreen> ScreenFactory::Create(ScreenType type, GameContext& context) {
    switch (type) {
// The Shop line becomes case ScreenType::Shop, returning Make<UIShop>(context, type). A number
// used twice in the table fails to compile as a duplicate case.
#define RINGSIDE_SCREEN_CASE(member, number, cls) \
    case ScreenType::member:                      \
        return Make<cls>(context, type);
        RINGSIDE_SCREENS(RINGSIDE_SCREEN_CASE)
#undef RINGSIDE_SCREEN_CASE
    }
    // Reached by a number cast to the enum without a table line, such as 44.
    return nullptr;
}

}  // namespace shell
