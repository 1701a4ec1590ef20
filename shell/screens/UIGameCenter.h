#pragma once
// The reconnect screen (GameCenter).

#include "shell/UIScreen.h"

namespace shell {

class UIGameCenter : public UIScreen {
  public:
    UIGameCenter();

  protected:
    void BuildContent() override;
};

}  // namespace shell
