#pragma once
// The add a segment screen (AddSegment).

#include "shell/UIScreen.h"

namespace shell {

class UIAddSegment : public UIScreen {
  public:
    UIAddSegment();

  protected:
    void BuildContent() override;
};

}  // namespace shell
