#pragma once
// The reconnect screen (GameCenter).

#include "shell/UIScreen.h"

namespace shell {

class UIGameCenter : public UIScreen {
  public:
    explicit UIGameCenter(GameContext& context);

  protected:
    void BuildContent() override;
};

}  // namespace shell
