#pragma once
// The boot shown on the game's screens: the loading bar, picture and retry line on Loading, the texts
// and buttons of the closure and update notices, the reconnect prompt and the collision warning.

#include <functional>
#include <string>

#include "shell/boot/BootView.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace shell {

class Boot;
class MainScene;
class UIScreen;

class SceneBootView : public BootView {
  public:
    // The address of the store listing the update notice opens.
    static constexpr const char* kStoreLink = "market://details?id=org.ringside.game";

    // restart reloads the whole game (the boot runs again).
    SceneBootView(MainScene& scene, std::function<void()> restart);

    // The boot whose buttons (reconnect, restore) this view serves.
    void SetBoot(Boot* b) { boot = b; }

    void SetProgress(float fill) override;
    void ShowPicture(const std::string& sprite) override;
    void SetStatus(const std::string& text) override;
    void Open(ScreenType type) override;
    void SetClosedText(const std::string& text) override;
    void SetReconnectText(const std::string& text) override;
    void SetCollisionText(const std::string& text) override;
    void ShowCollision() override;
    void ShowPopUp(const std::string& message) override;
    void SetSupportKey(const std::string& key) override;
    void ShowStars() override;
    void Restart() override;

    // The support key shown on the screens that offer copying it.
    const std::string& SupportKey() const { return supportKey; }
    // The button that puts the support key on the clipboard.
    void CopyToClipboard() const;

  private:
    UIScreen* Screen(ScreenType type) const;

    MainScene& scene;
    std::function<void()> restart;
    Boot* boot = nullptr;
    engine::Image* bar = nullptr;
    engine::Image* picture = nullptr;
    engine::Text* status = nullptr;
    engine::Text* supportLabel = nullptr;
    std::string supportKey;
};

}  // namespace shell
