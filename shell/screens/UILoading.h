#pragma once
// The ringside screen (Loading).

#include "shell/UIScreen.h"

namespace shell {

class UILoading : public UIScreen {
  public:
    explicit UILoading(GameContext& context);

  protected:
    void BuildContent() override;
    bool HasBack() const override { return false; }
};

}  // namespace shell
