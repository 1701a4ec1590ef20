#pragma once
// The awards screen (Awards).

#include "shell/UIScreen.h"

namespace shell {

class UIAwards : public UIScreen {
  public:
    explicit UIAwards(GameContext& context);

  protected:
    void BuildContent() override;
};

}  // namespace shell
