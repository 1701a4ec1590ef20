#pragma once
// The pay-per-view screen (AddP4V).

#include "shell/UIScreen.h"

namespace shell {

class UIAddP4V : public UIScreen {
  public:
    UIAddP4V();

  protected:
    void BuildContent() override;
};

}  // namespace shell
