#pragma once
// The title history screen (StatSingle).

#include "shell/UIScreen.h"

namespace shell {

class UISingle : public UIScreen {
  public:
    explicit UISingle(GameContext& context);

  protected:
    void BuildContent() override;
};

}  // namespace shell
