#pragma once
// The checklist screen (CheckList).

#include "shell/UIScreen.h"

namespace shell {

class UIList : public UIScreen {
  public:
    UIList();

  protected:
    void BuildContent() override;
};

}  // namespace shell
