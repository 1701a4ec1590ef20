#pragma once
// The federation choice (FedSelect) and the commissioner choice (CommishSelect): one class, two screens.

#include "shell/UIScreen.h"

namespace shell {

class UIFCSelect : public UIScreen {
  public:
    // type is FedSelect or CommishSelect.
    UIFCSelect(GameContext& context, ScreenType type);

  protected:
    void BuildContent() override;
};

}  // namespace shell
