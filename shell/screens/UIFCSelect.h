#pragma once
// The federation choice (FedSelect) and the commissioner choice (CommishSelect): one class, two screens.

#include "shell/UIScreen.h"

namespace shell {

class UIFCSelect : public UIScreen {
  public:
    // type is FedSelect or CommishSelect.
    explicit UIFCSelect(ScreenType type);

  protected:
    void BuildContent() override;
};

}  // namespace shell
