#pragma once
// The disclaimer of a new game (Disclaimer): agreeing leads on to the welcome screen.

#include "shell/Style.h"
#include "shell/UIScreen.h"

namespace engine {
class Panel;
}

namespace shell {

class UIDisclaimer : public UIScreen {
  public:
    explicit UIDisclaimer(GameContext& context);
    engine::Panel* panel = nullptr;
    engine::Button* agree = nullptr;

  protected:
    void BuildContent() override;
};

}  // namespace shell
