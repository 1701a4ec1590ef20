#pragma once
// What the boot shows: the loading bar and picture, a retry notice, the notices that end the boot,
// the warnings and the screen switches. The game binds it to its screens; tests record it.

#include <string>

#include "shell/ScreenType.h"

namespace shell {

class BootView {
  public:
    virtual ~BootView() = default;
    // The loading bar's fill, 0 to 1.
    virtual void SetProgress(float fill) = 0;
    // The loading screen's picture (a sprite name such as "cards/17").
    virtual void ShowPicture(const std::string& /*sprite*/) {}
    // A line under the bar while a request is being retried ("" hides it).
    virtual void SetStatus(const std::string& /*text*/) {}
    // Opens a screen through the screen manager.
    virtual void Open(ScreenType type) = 0;
    // The texts of the closure notice, the reconnect prompt and the collision warning.
    virtual void SetClosedText(const std::string& /*text*/) {}
    virtual void SetReconnectText(const std::string& /*text*/) {}
    virtual void SetCollisionText(const std::string& /*text*/) {}
    // Shows the collision warning over whatever screen is open (not a screen switch).
    virtual void ShowCollision() {}
    // Shows the generic pop-up with a message.
    virtual void ShowPopUp(const std::string& /*message*/) {}
    // The support key label.
    virtual void SetSupportKey(const std::string& /*key*/) {}
    // Shows the login-streak panel.
    virtual void ShowStars() {}
    // Reloads the whole game so that the boot runs again (reconnect, restore).
    virtual void Restart() {}
};

}  // namespace shell
