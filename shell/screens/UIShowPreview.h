#pragma once
// The preview screen (ShowPreview).

#include "shell/UIScreen.h"

namespace shell {

class UIShowPreview : public UIScreen {
  public:
    explicit UIShowPreview(GameContext& context);

  protected:
    void BuildContent() override;
};

}  // namespace shell
