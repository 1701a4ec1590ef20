#pragma once
// The pay-per-view screen (AddP4V).

#include "shell/UIScreen.h"

namespace shell {

class UIAddP4V : public UIScreen {
  public:
    explicit UIAddP4V(GameContext& context);

  protected:
    void BuildContent() override;
};

}  // namespace shell
