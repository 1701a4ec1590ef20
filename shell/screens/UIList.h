#pragma once
// The checklist screen (CheckList).

#include "shell/UIScreen.h"

namespace shell {

class UIList : public UIScreen {
  public:
    explicit UIList(GameContext& context);

  protected:
    void BuildContent() override;
};

}  // namespace shell
