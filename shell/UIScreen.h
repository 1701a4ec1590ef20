#pragma once
// The common base of the screens: the full safe-area root, the title under the HUD, a body text, the
// back button and buttons that open other screens.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shell/GameContext.h"
#include "shell/Panel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace shell {

class UIScheme;

class UIController;

// A screen with a title and a back button. Build makes its widgets; a screen adds its own in
// BuildContent. The logic a screen runs when shown goes in OnShown. Everything of the game a screen
// reads or changes it reaches through `context`.
class UIScreen : public Panel {
  public:
    // backTo is the screen the back button opens.
    UIScreen(GameContext& context, ScreenType type, std::string title, ScreenType backTo);

    // Makes the widget tree once (the screen should be inactive while it is built).
    void Build();
    bool IsBuilt() const { return built; }

    // The title text under the HUD.
    engine::Text* titleLabel = nullptr;
    // The text in the middle of the screen.
    engine::Text* body = nullptr;
    // Opens backTo; hidden on screens that have nowhere to go back to.
    engine::Button* back = nullptr;
    // The buttons that open other screens, with their targets, in order.
    std::vector<std::pair<engine::Button*, ScreenType>> links;

    const std::string& Title() const { return title; }
    ScreenType BackTo() const { return backTo; }
    // Recolours the primary buttons with the scheme's part A now (they are recoloured each time the
    // screen shows).
    void ApplyScheme();

  protected:
    // The game this screen belongs to.
    GameContext& context;
    // Adds the screen's own widgets (after the title, body and back button exist).
    virtual void BuildContent() {}
    // Runs each time the screen is shown.
    virtual void OnShown() {}
    // The back button: opens backTo unless a screen goes back elsewhere.
    virtual void OnBack();
    // Goes back to the screen that was current before this one (backTo when there is none).
    void OpenPrevious();
    // A screen shown over the current one without the screen manager (a card back opens its pages
    // so) closes and shows that one again; false when this screen is the current one.
    bool CloseOverCurrent();
    // Whether the back button is offered.
    virtual bool HasBack() const { return true; }
    // An overlay (a dialog over the current screen) builds only its own content.
    virtual bool IsOverlay() const { return false; }
    // A primary button in the link column that opens a screen.
    engine::Button* AddLink(const std::string& name, const std::string& caption, ScreenType target);
    // Tints a primary button placed elsewhere with the scheme's part A now and whenever the screen shows.
    void AddPrimary(engine::Button* b);
    // A primary button in the link column with its own action.
    engine::Button* AddAction(const std::string& name, const std::string& caption, std::function<void()> fn);
    // The screen manager (null until the main scene has made it).
    UIController* Screens() const { return context.ui; }
    void OnEnable() override;

  private:
    // The scheme components of the primary buttons.
    std::vector<UIScheme*> schemes;
    std::string title;
    ScreenType backTo;
    bool built = false;
    engine::Widget* column = nullptr;
    std::vector<engine::Button*> primary;
};

}  // namespace shell
