#pragma once
// The now you know screen (NowYouKnow).

#include "shell/UIScreen.h"

namespace shell {

class UINowYouKnow : public UIScreen {
  public:
    explicit UINowYouKnow(GameContext& context);

  protected:
    void BuildContent() override;
};

}  // namespace shell
