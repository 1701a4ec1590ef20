#pragma once
// The colours screen (SchemeSelect).

#include "shell/UIScreen.h"

namespace shell {

class UISchemeSelect : public UIScreen {
  public:
    explicit UISchemeSelect(GameContext& context);

  protected:
    void BuildContent() override;
};

}  // namespace shell
