#pragma once
// The month's programme choice (AddP4V): one option per programme with its icon and, from the second
// on, the month's roster requirement; an option opens the preview of its pay-per-view.

#include <vector>

#include "shell/UIScreen.h"

namespace shell {

class UIShowPreview;

class UIP4VOptions : public UIScreen {
  public:
    explicit UIP4VOptions(GameContext& context);

    std::vector<engine::Widget*> options;
    std::vector<engine::Image*> logo;
    std::vector<engine::Text*> required;
    std::vector<engine::Text*> names;
    std::vector<engine::Button*> buttons;

    // Option id pressed: the preview of programme id.
    void UIShowPreview(int id);
    // Fills the options for the player's month.
    void Fill();

  protected:
    void BuildContent() override;
    void OnShown() override;

  private:
    engine::Widget* list = nullptr;
    void MakeOptions(int count);
};

}  // namespace shell
