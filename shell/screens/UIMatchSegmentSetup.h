#pragma once
// The match screen (MatchSetup).

#include "shell/UIScreen.h"

namespace shell {

class UIMatchSegmentSetup : public UIScreen {
  public:
    UIMatchSegmentSetup();

  protected:
    void BuildContent() override;
};

}  // namespace shell
