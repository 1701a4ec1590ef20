#pragma once
// The skit screen (SkitSetup).

#include "shell/UIScreen.h"

namespace shell {

class UISkitSegmentSetup : public UIScreen {
  public:
    explicit UISkitSegmentSetup(GameContext& context);

  protected:
    void BuildContent() override;
};

}  // namespace shell
