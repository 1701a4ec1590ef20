#pragma once
// The rival show screen (FedResults).

#include "shell/UIScreen.h"

namespace shell {

class UIFedResult : public UIScreen {
  public:
    UIFedResult();

  protected:
    void BuildContent() override;
};

}  // namespace shell
