#pragma once
// The merchandise screen (MerchTable).

#include "shell/UIScreen.h"

namespace shell {

class UIMerchTable : public UIScreen {
  public:
    UIMerchTable();

  protected:
    void BuildContent() override;
};

}  // namespace shell
