#pragma once
// The achievements screen (Achievements).

#include "shell/UIScreen.h"

namespace shell {

class UIAchievements : public UIScreen {
  public:
    explicit UIAchievements(GameContext& context);

  protected:
    void BuildContent() override;
};

}  // namespace shell
