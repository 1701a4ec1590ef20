#pragma once
// The closed screen (GameClosed).

#include "shell/UIScreen.h"

namespace shell {

class UIGameClosed : public UIScreen {
  public:
    UIGameClosed();

  protected:
    void BuildContent() override;
    bool HasBack() const override { return false; }
};

}  // namespace shell
