#pragma once
// The tag match screen (TagMatchSetup).

#include "shell/UIScreen.h"

namespace shell {

class UITagMatchSegmentSetup : public UIScreen {
  public:
    explicit UITagMatchSegmentSetup(GameContext& context);

  protected:
    void BuildContent() override;
};

}  // namespace shell
