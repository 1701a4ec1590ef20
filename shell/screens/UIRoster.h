#pragma once
// The loans screen (Roster).

#include "shell/UIScreen.h"

namespace shell {

class UIRoster : public UIScreen {
  public:
    UIRoster();

  protected:
    void BuildContent() override;
};

}  // namespace shell
