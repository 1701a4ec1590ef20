#pragma once
// The saved games screen (DataCollision).

#include "shell/UIScreen.h"

namespace shell {

class UIDataCollision : public UIScreen {
  public:
    UIDataCollision();

  protected:
    void BuildContent() override;
    bool HasBack() const override { return false; }
};

}  // namespace shell
