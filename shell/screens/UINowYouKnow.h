#pragma once
// The now you know screen (NowYouKnow).

#include "shell/UIScreen.h"

namespace shell {

class UINowYouKnow : public UIScreen {
  public:
    UINowYouKnow();

  protected:
    void BuildContent() override;
};

}  // namespace shell
