#pragma once
// The main menu (Main): continue the saved game, start a new game (or, once the tutorial is complete,
// a new game plus after a confirmation), the tips, settings, help and credits, and the store link.

#include "shell/UIScreen.h"

namespace engine {
class Image;
}

namespace shell {

class Dialog;
class UIStars;

class UIMain : public UIScreen {
  public:
    explicit UIMain(GameContext& context);

    // The store listing the rate link opens.
    static constexpr const char* kStoreLink = "market://details?id=org.ringside.game";

    engine::Button* continueButton = nullptr;
    // The new-game button and the "+" it wears once the tutorial is complete.
    engine::Button* newGame = nullptr;
    engine::Widget* newGamePlus = nullptr;
    // Asked before a new game once the tutorial is complete: new game plus, new game or cancel.
    Dialog* confirmation = nullptr;
    // The login-streak panel the boot shows over the menu.
    UIStars* stars = nullptr;

    void OnContinue();
    // Where a game without a commissioner goes on, or the played game starts.
    void Next();
    void OnNewButton();
    void OnNewGame();
    void OnNewGamePlus();
    void OnCredits();
    // Opens a link with the platform's browser (http, https and the store only).
    static bool OpenUrl(const std::string& url);
    // The start year chosen on the welcome screen (or 1980): opens the federation choice.
    void SelectYear(int year);

  protected:
    void BuildContent() override;
    void OnShown() override;
    bool HasBack() const override { return false; }
};

}  // namespace shell
