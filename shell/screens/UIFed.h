#pragma once
// The federation screen (Fed).

#include "shell/UIScreen.h"

namespace shell {

class UIFed : public UIScreen {
  public:
    UIFed();

  protected:
    void BuildContent() override;
};

}  // namespace shell
