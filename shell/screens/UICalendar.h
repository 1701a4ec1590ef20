#pragma once
// The calendar screen (MainCalendar).

#include "shell/UIScreen.h"

namespace shell {

class UICalendar : public UIScreen {
  public:
    UICalendar();

  protected:
    void BuildContent() override;
};

}  // namespace shell
