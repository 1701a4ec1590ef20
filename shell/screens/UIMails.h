#pragma once
// The inbox screen (Inbox).

#include "shell/UIScreen.h"

namespace shell {

class UIMails : public UIScreen {
  public:
    explicit UIMails(GameContext& context);

  protected:
    void BuildContent() override;
};

}  // namespace shell
