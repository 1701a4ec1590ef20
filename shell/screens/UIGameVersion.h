#pragma once
// The update screen (GameVersion).

#include "shell/UIScreen.h"

namespace shell {

class UIGameVersion : public UIScreen {
  public:
    explicit UIGameVersion(GameContext& context);

  protected:
    void BuildContent() override;
    bool HasBack() const override { return false; }
};

}  // namespace shell
