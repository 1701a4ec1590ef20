// Screens: every one exists and builds, switching, the collection's return rule, the HUD per screen.

#include <set>
#include <string>

#include "ShellFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/UIScreen.h"
#include "shell/widgets/SchemeWidgets.h"
#include "cards/UICards.h"
#include "shell/screens/UINews.h"

using namespace shell;
using shelltest::ShellTest;

namespace {

// Counts the widgets of a subtree and fails on a widget without a name or on two siblings of one name.
int Walk(engine::Widget* w, const std::string& where) {
    int n = 1;
    std::set<std::string> names;
    for (const auto& child : w->Children()) {
        EXPECT_FALSE(child->name.empty()) << "unnamed widget under " << where;
        EXPECT_TRUE(names.insert(child->name).second)
            << "two widgets named " << child->name << " under " << where;
        n += Walk(child.get(), where + "/" + child->name);
    }
    return n;
}

}  // namespace

TEST_F(ShellTest, EveryScreenTypeHasOneBuiltScreenWithItsTitleAndBack) {
    ASSERT_EQ(ui().screens.size(), static_cast<size_t>(kScreenTypeCount));
    for (ScreenType type : AllScreenTypes()) {
        SCOPED_TRACE(std::string(ToName(type)));
        Panel* panel = ui().GetScreen(type);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->screenType, type);
        auto* screen = dynamic_cast<UIScreen*>(panel);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->IsBuilt());
        EXPECT_GT(Walk(screen, std::string(ToName(type))), 1);
        if (type == ScreenType::PopUp)
            continue;
        ASSERT_NE(screen->titleLabel, nullptr);
        EXPECT_FALSE(screen->titleLabel->GetText().empty());
        ASSERT_NE(screen->back, nullptr);
        ASSERT_NE(screen->body, nullptr);
        // A link never opens its own screen, and every target exists.
        for (const auto& [button, target] : screen->links) {
            EXPECT_NE(target, type);
            EXPECT_NE(ui().GetScreen(target), nullptr);
            EXPECT_NE(button, nullptr);
        }
    }
    // The front screens have nowhere to go back to.
    for (ScreenType t :
         {ScreenType::Loading, ScreenType::Main, ScreenType::GameVersion, ScreenType::GameClosed})
        EXPECT_FALSE(dynamic_cast<UIScreen*>(ui().GetScreen(t))->back->ActiveSelf()) << ToName(t);
    EXPECT_TRUE(dynamic_cast<UIScreen*>(ui().GetScreen(ScreenType::Shop))->back->ActiveSelf());
    // Builds without drawing a frame: the whole tree exists before the first one.
    Walk(scene->Root(), "Main");
}

TEST_F(ShellTest, ScreenNamesRoundTripAndUnknownNamesOpenNothing) {
    for (ScreenType t : AllScreenTypes())
        EXPECT_EQ(ScreenTypeFromName(ToName(t)), t);
    EXPECT_EQ(ToName(static_cast<ScreenType>(43)), "");
    EXPECT_EQ(ToName(static_cast<ScreenType>(-1)), "");
    EXPECT_FALSE(ScreenTypeFromName("shop"));  // case-sensitive
    EXPECT_FALSE(ScreenTypeFromName(""));

    Panel* before = ui().Current();
    EXPECT_FALSE(ui().Open(std::string("NoSuchScreen")));
    EXPECT_EQ(ui().Current(), before);
    EXPECT_TRUE(ui().Open(std::string("Shop")));
    EXPECT_EQ(ui().Current()->screenType, ScreenType::Shop);
}

TEST_F(ShellTest, StartsOnLoadingAndOpenSwitchesExactlyOneScreen) {
    ASSERT_NE(ui().Current(), nullptr);
    EXPECT_EQ(ui().Current()->screenType, ScreenType::Loading);
    EXPECT_EQ(ui().Previous(), nullptr);
    EXPECT_TRUE(ui().Current()->ActiveSelf());

    ui().Open(ScreenType::Main);
    ui().Open(ScreenType::MainCalendar);
    EXPECT_EQ(ui().Current()->screenType, ScreenType::MainCalendar);
    EXPECT_EQ(ui().Previous()->screenType, ScreenType::Main);
    int shown = 0;
    for (Panel* p : ui().screens) {
        if (p->ActiveSelf()) {
            ++shown;
            EXPECT_EQ(p->alpha, 1);
            EXPECT_TRUE(p->interactable);
        }
    }
    EXPECT_EQ(shown, 1);
    Panel* main = ui().GetScreen(ScreenType::Main);
    EXPECT_FALSE(main->ActiveSelf());
    EXPECT_EQ(main->alpha, 0);
    EXPECT_FALSE(main->interactable);

    // Opening the current screen again closes and reopens it; it becomes its own previous.
    ui().Open(ScreenType::MainCalendar);
    EXPECT_EQ(ui().Previous(), ui().Current());
    EXPECT_TRUE(ui().Current()->ActiveSelf());
}

TEST_F(ShellTest, LeavingTheCollectionAlwaysReturnsToTheScreenBeforeIt) {
    ui().Open(ScreenType::Roster);
    ui().Open(ScreenType::CardView);
    EXPECT_TRUE(ui().isPreviousRoster());
    ui().Open(ScreenType::Shop);  // asked for the shop, back to the roster
    EXPECT_EQ(ui().Current()->screenType, ScreenType::Roster);
    EXPECT_EQ(ui().Previous()->screenType, ScreenType::CardView);
    EXPECT_FALSE(ui().isPreviousRoster());
    EXPECT_TRUE(ui().isPreviousNews());  // tests the current screen

    ui().Open(ScreenType::ShowSetup);
    EXPECT_TRUE(ui().isPreviousRoster());
    EXPECT_FALSE(ui().isPreviousNews());
    ui().Open(ScreenType::Shop);
    EXPECT_TRUE(ui().isPreviousShowSetup());
    ui().Open(ScreenType::Fed);
    EXPECT_TRUE(ui().isPreviousShop());
    ui().Open(ScreenType::MainCalendar);
    EXPECT_TRUE(ui().isPreviousFed());
    ui().Open(ScreenType::Main);
    EXPECT_TRUE(ui().isPreviousCalendar());
}

TEST_F(ShellTest, TheHudShowsOnTheFourChoiceAndCalendarScreensOnly) {
    const std::set<ScreenType> withHud = {ScreenType::FedSelect, ScreenType::CommishSelect,
                                          ScreenType::MainCalendar, ScreenType::SchemeSelect};
    EXPECT_FALSE(hud().IsShown());
    for (ScreenType t : AllScreenTypes()) {
        ui().Open(ScreenType::Main);  // never from the collection, which would return instead
        ui().Open(t);
        EXPECT_EQ(hud().IsShown(), withHud.count(t) == 1) << ToName(t);
    }
}

TEST_F(ShellTest, ButtonsNavigateByPressAndBack) {
    ui().Open(ScreenType::MainCalendar);
    driver.Step(2);
    auto* calendar = dynamic_cast<UIScreen*>(ui().Current());
    ASSERT_NE(calendar, nullptr);
    engine::Button* fed = nullptr;
    for (const auto& [b, target] : calendar->links) {
        if (target == ScreenType::Fed)
            fed = b;
    }
    ASSERT_NE(fed, nullptr);
    ASSERT_TRUE(driver.Press(fed));
    EXPECT_EQ(ui().Current()->screenType, ScreenType::Fed);
    auto* home = dynamic_cast<UIScreen*>(ui().Current());
    ASSERT_TRUE(driver.Press(home->back));
    EXPECT_EQ(ui().Current()->screenType, ScreenType::MainCalendar);

    // Screens reached from several places go back where the player came from.
    ui().Open(ScreenType::Fed);
    ui().Open(ScreenType::News);
    driver.Step(2);
    ASSERT_TRUE(driver.Press(dynamic_cast<UIScreen*>(ui().Current())->back));
    EXPECT_EQ(ui().Current()->screenType, ScreenType::Fed);
    ui().Open(ScreenType::Main);
    ui().Open(ScreenType::News);
    driver.Step(2);
    ASSERT_TRUE(driver.Press(dynamic_cast<UIScreen*>(ui().Current())->back));
    EXPECT_EQ(ui().Current()->screenType, ScreenType::Main);

    ui().Open(ScreenType::Shop);
    driver.Step(2);
    auto* shop = dynamic_cast<UIScreen*>(ui().Current());
    ASSERT_TRUE(driver.Press(shop->back));
    EXPECT_EQ(ui().Current()->screenType, shop->BackTo());
}

TEST_F(ShellTest, TheCardSelectListsTheCandidatesAndReturnsToTheCaller) {
    ui().Open(ScreenType::MainCalendar);
    UISelector slot;
    slot.type = model::CardType::VENUE;
    slot.cards.push_back(loader().GetCard(300));
    auto* cards = ui().GetScreenAs<UICards>(ScreenType::CardView);
    ASSERT_NE(cards, nullptr);
    cards->OpenCardSelect(&slot);
    EXPECT_EQ(ui().Current()->screenType, ScreenType::CardView);
    ASSERT_EQ(cards->myViewCards.size(), 1u);
    EXPECT_EQ(cards->myViewCards[0]->name, "Garden");
    ui().Open(ScreenType::Main);
    EXPECT_EQ(ui().Current()->screenType, ScreenType::MainCalendar);
    // The slot stays the screen's until the collection is next opened in its own mode.
    EXPECT_EQ(cards->Selector(), &slot);
    cards->OpenCardRegular();
    EXPECT_EQ(cards->Selector(), nullptr);
}

TEST_F(ShellTest, SchemeColoursFollowThePlayersChoice) {
    ui().defaultA = engine::Color::Rgb(0x112233);
    ui().schemeA = {engine::Color::Rgb(0xAA0000), engine::Color::Rgb(0x00AA00)};
    ui().schemeB = {engine::Color::Rgb(0xBB0000), engine::Color::Rgb(0x00BB00)};
    ui().schemeC = {engine::Color::Rgb(0xCC0000), engine::Color::Rgb(0x00CC00)};
    // No scheme chosen: A is the default, the others white.
    EXPECT_EQ(ui().CurrentScheme(0), engine::Color::Rgb(0x112233));
    EXPECT_EQ(ui().CurrentScheme(1), engine::Color::white);
    EXPECT_EQ(ui().CurrentScheme(2), engine::Color::white);
    EXPECT_EQ(ui().CurrentScheme(7), engine::Color::white);
    player().SetColorScheme(1);
    EXPECT_EQ(ui().CurrentScheme(0), engine::Color::Rgb(0x00AA00));
    EXPECT_EQ(ui().CurrentScheme(1), engine::Color::Rgb(0x00BB00));
    EXPECT_EQ(ui().CurrentScheme(2), engine::Color::Rgb(0x00CC00));
    EXPECT_EQ(ui().CurrentScheme(3), engine::Color::black);
    // A stored scheme beyond the tables reads as none chosen instead of indexing past them.
    player().SetColorScheme(5);
    EXPECT_EQ(ui().CurrentScheme(0), engine::Color::Rgb(0x112233));
    EXPECT_EQ(ui().CurrentScheme(2), engine::Color::white);

    // Primary buttons take colour A when their screen is shown.
    player().SetColorScheme(0);
    ui().Open(ScreenType::MainCalendar);
    auto* calendar = dynamic_cast<UIScreen*>(ui().Current());
    ASSERT_FALSE(calendar->links.empty());
    EXPECT_EQ(calendar->links.front().first->color, engine::Color::Rgb(0xAA0000));

    // A scheme component colours its graphic each time the graphic is shown, not while it stays shown.
    auto* plate = driver.Root()->Add<engine::Image>("Plate");
    auto* scheme = UIScheme::On(*plate, context(), UIScheme::Type::C, true);
    EXPECT_EQ(plate->color, (engine::Color{0xCC / 255.f, 0, 0, 0.85f}));
    player().SetColorScheme(1);
    driver.Step();
    EXPECT_EQ(plate->color, (engine::Color{0xCC / 255.f, 0, 0, 0.85f}));
    plate->SetActive(false);
    plate->SetActive(true);
    EXPECT_EQ(plate->color, (engine::Color{0, 0xCC / 255.f, 0, 0.85f}));
    scheme->transparency = false;
    scheme->type = UIScheme::Type::B;
    scheme->Apply();
    EXPECT_EQ(plate->color, engine::Color::Rgb(0x00BB00));
}

TEST_F(ShellTest, TheSafeAreaFitsItsAnchors) {
    ui().UpdateSafeArea({0, 60, 1080, 1800}, {1080, 1920});
    EXPECT_FLOAT_EQ(ui().safeAreaTransform->anchorMin.x, 0);
    EXPECT_FLOAT_EQ(ui().safeAreaTransform->anchorMin.y, 60.f / 1920);
    EXPECT_FLOAT_EQ(ui().safeAreaTransform->anchorMax.x, 1);
    EXPECT_FLOAT_EQ(ui().safeAreaTransform->anchorMax.y, 1860.f / 1920);
    // A zero screen size changes nothing.
    ui().UpdateSafeArea({0, 0, 10, 10}, {0, 0});
    EXPECT_FLOAT_EQ(ui().safeAreaTransform->anchorMax.y, 1860.f / 1920);
}

TEST_F(ShellTest, TheContextReachesTheScenesPartsAndANewSceneHasItsOwn) {
    EXPECT_EQ(context().ui, &ui());
    EXPECT_EQ(context().hud, &hud());
    EXPECT_EQ(&context().player, &player());
    EXPECT_EQ(&context().sound, &sound());
    EXPECT_EQ(context().game, &scene->Game());
    EXPECT_EQ(context().store, store.get());

    // A reload makes a new scene before the old one goes; each keeps its own context, and the old
    // one's going leaves the new one working.
    auto second = std::make_unique<MainScene>(driver.Root(), store.get());
    EXPECT_NE(&second->Context(), &context());
    EXPECT_EQ(second->Context().ui, &second->UI());
    scene.reset();
    EXPECT_EQ(second->Context().ui, &second->UI());
    second->Player().SetCash(1234);
    second->UI().Open(ScreenType::Main);
    driver.Step(3);
    EXPECT_EQ(second->HUD().cashLabel->GetText(), "$ 1234");
    scene = std::move(second);
}
