#pragma once
// The calendar screen (MainCalendar).

#include "shell/UIScreen.h"

namespace shell {

class UICalendar : public UIScreen {
  public:
    explicit UICalendar(GameContext& context);

  protected:
    void BuildContent() override;
    void OnShown() override;
};

}  // namespace shell
