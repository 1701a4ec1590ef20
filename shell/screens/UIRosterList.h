#pragma once
// The rival roster screen (RosterList).

#include "shell/UIScreen.h"

namespace shell {

class UIRosterList : public UIScreen {
  public:
    explicit UIRosterList(GameContext& context);

  protected:
    void BuildContent() override;
};

}  // namespace shell
