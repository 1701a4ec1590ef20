#pragma once
// The tonight screen (Show).

#include "shell/UIScreen.h"

namespace shell {

class UIShow : public UIScreen {
  public:
    explicit UIShow(GameContext& context);

  protected:
    void BuildContent() override;
};

}  // namespace shell
