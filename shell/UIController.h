#pragma once
// The screen manager: every screen under "SafeArea", the current and the previous one, the switch
// between them, the HUD's visibility per screen, the colour schemes and the safe area.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/gfx/Fonts.h"
#include "shell/Panel.h"
#include "shell/ScreenType.h"

namespace model {
class ColourSchemeTable;
}

namespace shell {

class GameContext;

class UIController {
  public:
    // Collects every Panel under the widget named "SafeArea" below sceneRoot (inactive ones included),
    // makes Loading current and fits the safe area to the app's.
    UIController(GameContext& context, engine::Widget* sceneRoot);
    UIController(const UIController&) = delete;
    UIController& operator=(const UIController&) = delete;

    // The shared UI font for texts made at run time.
    engine::FontFace font = engine::FontFace::Sans;
    // The root of all screens, fitted to the safe area.
    engine::Widget* safeAreaTransform = nullptr;
    // Every screen.
    std::vector<Panel*> screens;
    // Scheme part A before a scheme is chosen.
    engine::Color defaultA = engine::Color::Rgb(0x2E6BD1);
    // Parts A, B and C of each colour scheme.
    std::vector<engine::Color> schemeA, schemeB, schemeC;
    // The schemes' names, in the same order.
    std::vector<std::string> schemeNames;
    // One colour per wrestler alignment.
    std::vector<engine::Color> schemeAlign;

    // Takes the colours of the scheme table.
    void SetSchemes(const model::ColourSchemeTable& table);

    // Switches from the current screen to another (leaving CardView always returns to the screen
    // before it). The time is not used. False, with nothing changed, when no screen has the type.
    bool Open(ScreenType type, float time = 0.15f);
    // For buttons: the member's exact name. False (nothing changed) for a name that is no member.
    bool Open(const std::string& type);
    // The first screen of that type, or nullptr.
    Panel* GetScreen(ScreenType type) const;
    // The screen of that type as its class, or nullptr.
    template <class T>
    T* GetScreenAs(ScreenType type) const {
        return dynamic_cast<T*>(GetScreen(type));
    }
    Panel* Current() const { return current; }
    Panel* Previous() const { return previous; }
    // Shows the HUD on the federation, commissioner and scheme choices and the calendar; hides it elsewhere.
    static bool ShowsHUD(ScreenType type);
    void CheckHUD(ScreenType type);
    // Colour of scheme part type (0 = A, 1 = B, 2 = C) of the player's scheme.
    engine::Color CurrentScheme(int type) const;
    // The same for a given scheme (-1: none chosen).
    engine::Color SchemeColour(int scheme, int type) const;
    // How many schemes the tables hold.
    int SchemeCount() const;
    // Fits safeAreaTransform to a safe area (x, y, width, height) of a screen of the given size.
    void UpdateSafeArea(engine::Rect safeArea, engine::Vec2 screen);

    bool isPreviousShop() const { return PreviousIs(ScreenType::Shop); }
    bool isPreviousFed() const { return PreviousIs(ScreenType::Fed); }
    bool isPreviousCalendar() const { return PreviousIs(ScreenType::MainCalendar); }
    bool isPreviousRoster() const { return PreviousIs(ScreenType::Roster); }
    bool isPreviousShowSetup() const { return PreviousIs(ScreenType::ShowSetup); }
    // Tests the current screen (Roster), not the previous one: read after a pick has brought the player
    // back from the collection.
    bool isPreviousNews() const { return current && current->screenType == ScreenType::Roster; }

  private:
    GameContext& context;
    bool PreviousIs(ScreenType type) const { return previous && previous->screenType == type; }
    Panel* current = nullptr;
    Panel* previous = nullptr;
};

}  // namespace shell
