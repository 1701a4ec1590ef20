#pragma once
// The merchandise screen (MerchTable).

#include "shell/UIScreen.h"

namespace shell {

class UIMerchTable : public UIScreen {
  public:
    explicit UIMerchTable(GameContext& context);

  protected:
    void BuildContent() override;
};

}  // namespace shell
