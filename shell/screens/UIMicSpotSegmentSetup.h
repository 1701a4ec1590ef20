#pragma once
// The mic spot screen (MicSpotSetup).

#include "shell/UIScreen.h"

namespace shell {

class UIMicSpotSegmentSetup : public UIScreen {
  public:
    UIMicSpotSegmentSetup();

  protected:
    void BuildContent() override;
};

}  // namespace shell
