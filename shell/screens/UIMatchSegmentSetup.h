#pragma once
// The match screen (MatchSetup).

#include "shell/UIScreen.h"

namespace shell {

class UIMatchSegmentSetup : public UIScreen {
  public:
    explicit UIMatchSegmentSetup(GameContext& context);

  protected:
    void BuildContent() override;
};

}  // namespace shell
