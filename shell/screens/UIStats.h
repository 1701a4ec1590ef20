#pragma once
// The statistics screen (StatSelect).

#include "shell/UIScreen.h"

namespace shell {

class UIStats : public UIScreen {
  public:
    explicit UIStats(GameContext& context);

  protected:
    void BuildContent() override;
};

}  // namespace shell
