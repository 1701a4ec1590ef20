#pragma once
// The mic spot screen (MicSpotSetup).

#include "shell/UIScreen.h"

namespace shell {

class UIMicSpotSegmentSetup : public UIScreen {
  public:
    explicit UIMicSpotSegmentSetup(GameContext& context);

  protected:
    void BuildContent() override;
};

}  // namespace shell
