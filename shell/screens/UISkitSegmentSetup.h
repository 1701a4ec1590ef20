#pragma once
// The skit screen (SkitSetup).

#include "shell/UIScreen.h"

namespace shell {

class UISkitSegmentSetup : public UIScreen {
  public:
    UISkitSegmentSetup();

  protected:
    void BuildContent() override;
};

}  // namespace shell
