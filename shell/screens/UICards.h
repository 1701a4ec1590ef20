#pragma once
// The card collection screen (CardView) and its card-select mode.

#include "shell/UIScreen.h"

namespace shell {

class UISelector;

class UICards : public UIScreen {
  public:
    explicit UICards(GameContext& context);
    // Opens the collection in select mode for a slot: its candidates are listed for the pick.
    void OpenCardSelect(UISelector* slot);
    // The slot being picked for, or nullptr outside select mode.
    UISelector* selector = nullptr;

  protected:
    void BuildContent() override;
    void OnShown() override;
    void OnDisable() override;
};

}  // namespace shell
