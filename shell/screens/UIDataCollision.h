#pragma once
// The saved games screen (DataCollision).

#include "shell/UIScreen.h"

namespace shell {

class UIDataCollision : public UIScreen {
  public:
    explicit UIDataCollision(GameContext& context);

  protected:
    void BuildContent() override;
    bool HasBack() const override { return false; }
};

}  // namespace shell
