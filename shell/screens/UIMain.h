#pragma once
// The ringside screen (Main).

#include "shell/UIScreen.h"

namespace shell {

class UIMain : public UIScreen {
  public:
    explicit UIMain(GameContext& context);

  protected:
    void BuildContent() override;
    bool HasBack() const override { return false; }
};

}  // namespace shell
