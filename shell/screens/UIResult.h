#pragma once
// The results screen (ShowResults).

#include "shell/UIScreen.h"

namespace shell {

class UIResult : public UIScreen {
  public:
    explicit UIResult(GameContext& context);

  protected:
    void BuildContent() override;
    void OnShown() override;
};

}  // namespace shell
