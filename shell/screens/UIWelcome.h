#pragma once
// The welcome screen of a new game (Welcome): the choice of the start year.

#include <array>

#include "shell/UIScreen.h"

namespace shell {

class UIWelcome : public UIScreen {
  public:
    explicit UIWelcome(GameContext& context);
    // The years a career can start in, one button each.
    static constexpr std::array<int, 4> kYears = {1980, 1985, 1990, 1995};
    std::array<engine::Button*, 4> years{};

  protected:
    void BuildContent() override;
};

}  // namespace shell
