#pragma once
// Makes the screen object of each screen type from the screen table (ScreenType.h).

#include <memory>

#include "shell/ScreenType.h"
#include "shell/UIScreen.h"

namespace shell {

class ScreenFactory {
  public:
    // A new, unbuilt screen of the type for the game of the context; nullptr for a value outside the
    // enum.
    static std::shared_ptr<UIScreen> Create(ScreenType type, GameContext& context);
};

}  // namespace shell
