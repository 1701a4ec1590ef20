#pragma once
// The add a segment screen (AddSegment).

#include "shell/UIScreen.h"

namespace shell {

class UIAddSegment : public UIScreen {
  public:
    explicit UIAddSegment(GameContext& context);

  protected:
    void BuildContent() override;
};

}  // namespace shell
