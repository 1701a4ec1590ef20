#pragma once
// Makes the screen object of each screen type.

#include <memory>

#include "shell/ScreenType.h"
#include "shell/UIScreen.h"

namespace shell {

class ScreenFactory {
  public:
    // A new, unbuilt screen of the type; nullptr for a value outside the enum.
    static std::shared_ptr<UIScreen> Create(ScreenType type);
};

}  // namespace shell
