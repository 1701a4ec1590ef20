#pragma once
// The shop screen (Shop).

#include "shell/UIScreen.h"

namespace shell {

class UIShop : public UIScreen {
  public:
    explicit UIShop(GameContext& context);

  protected:
    void BuildContent() override;
};

}  // namespace shell
