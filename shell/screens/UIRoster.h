#pragma once
// The loans screen (Roster).

#include "shell/UIScreen.h"

namespace shell {

class UIRoster : public UIScreen {
  public:
    explicit UIRoster(GameContext& context);

  protected:
    void BuildContent() override;
};

}  // namespace shell
