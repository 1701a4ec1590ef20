#pragma once
// The factions screen (Factions).

#include "shell/UIScreen.h"

namespace shell {

class UIFactions : public UIScreen {
  public:
    explicit UIFactions(GameContext& context);

  protected:
    void BuildContent() override;
};

}  // namespace shell
