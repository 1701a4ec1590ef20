#pragma once
// The closed screen (GameClosed).

#include "shell/UIScreen.h"

namespace shell {

class UIGameClosed : public UIScreen {
  public:
    explicit UIGameClosed(GameContext& context);

  protected:
    void BuildContent() override;
    bool HasBack() const override { return false; }
};

}  // namespace shell
