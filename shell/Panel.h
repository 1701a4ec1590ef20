#pragma once
// One screen of the game: a widget tagged with its screen type, shown while its object is active.

#include "engine/ui/Widget.h"
#include "shell/ScreenType.h"

namespace shell {

// A screen's root. Its canvas group is the widget's own alpha and interactable flag.
class Panel : public engine::Widget {
  public:
    explicit Panel(ScreenType type);

    // Which screen this is.
    ScreenType screenType;

    // Activates the screen, interactable, alpha 1. The time is not used: switches are immediate.
    void Open(float time = 0.15f);
    // Not interactable, alpha 0, then deactivated. The time is not used.
    void Close(float time = 0.15f);
    // Whether the screen's object is active.
    bool IsShown() const { return ActiveSelf(); }
};

}  // namespace shell
