#pragma once
// The awards screen (Awards).

#include "shell/UIScreen.h"

namespace shell {

class UIAwards : public UIScreen {
  public:
    UIAwards();

  protected:
    void BuildContent() override;
};

}  // namespace shell
