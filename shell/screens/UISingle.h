#pragma once
// The title history screen (StatSingle).

#include "shell/UIScreen.h"

namespace shell {

class UISingle : public UIScreen {
  public:
    UISingle();

  protected:
    void BuildContent() override;
};

}  // namespace shell
