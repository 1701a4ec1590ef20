#pragma once
// The rival roster screen (RosterList).

#include "shell/UIScreen.h"

namespace shell {

class UIRosterList : public UIScreen {
  public:
    UIRosterList();

  protected:
    void BuildContent() override;
};

}  // namespace shell
