#pragma once
// The federation screen (Fed).

#include "shell/UIScreen.h"

namespace shell {

class UIFed : public UIScreen {
  public:
    explicit UIFed(GameContext& context);

  protected:
    void BuildContent() override;
};

}  // namespace shell
