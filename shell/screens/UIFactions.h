#pragma once
// The factions screen (Factions).

#include "shell/UIScreen.h"

namespace shell {

class UIFactions : public UIScreen {
  public:
    UIFactions();

  protected:
    void BuildContent() override;
};

}  // namespace shell
