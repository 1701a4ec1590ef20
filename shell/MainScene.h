#pragma once
// The main object of the game: the arena ground, the "SafeArea" with every screen, the HUD and the
// pop-up, and the five controllers published through GameController's static references. Reloading
// the game (reconnect, restore) destroys it and makes a new one.

#include <memory>

namespace engine {
class Image;
class Widget;
}  // namespace engine
namespace model {
class Bundle;
class PlayerController;
}  // namespace model

namespace shell {

class GameController;
class HUDController;
class SoundController;
class UIController;
class UIPopUp;

class MainScene {
  public:
    // Builds everything under the canvas and shows the Loading screen. The player state is created here
    // and installed as the current one; it reads nothing until the boot starts it.
    explicit MainScene(engine::Widget* canvas);
    ~MainScene();
    MainScene(const MainScene&) = delete;
    MainScene& operator=(const MainScene&) = delete;

    // Registers the sound bundle's clips, takes its playlist and starts the music.
    void LoadSounds(const model::Bundle& soundBundle);

    engine::Widget* Root() const { return root; }
    engine::Widget* SafeArea() const { return safeArea; }
    engine::Image* Background() const { return background; }
    UIController& UI() const { return *ui; }
    HUDController& HUD() const { return *hud; }
    SoundController& Sound() const { return *sound; }
    model::PlayerController& Player() const { return *player; }
    GameController& Game() const { return *game; }
    // The pop-up screen.
    UIPopUp& PopUp() const { return *popUp; }

  private:
    engine::Widget* root = nullptr;
    engine::Widget* safeArea = nullptr;
    engine::Image* background = nullptr;
    UIPopUp* popUp = nullptr;
    std::unique_ptr<model::PlayerController> player;
    std::unique_ptr<SoundController> sound;
    std::unique_ptr<UIController> ui;
    std::unique_ptr<HUDController> hud;
    std::unique_ptr<GameController> game;
};

}  // namespace shell
