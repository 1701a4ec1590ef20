#pragma once
// The rival show screen (FedResults).

#include "shell/UIScreen.h"

namespace shell {

class UIFedResult : public UIScreen {
  public:
    explicit UIFedResult(GameContext& context);

  protected:
    void BuildContent() override;
};

}  // namespace shell
