#pragma once
// The shop's injury clinic tab: an injured wrestler is healed at once for 1000 cash per show left.

#include "cards/ShopWrestlerTab.h"

namespace shell {

class UIShopInjured : public ShopWrestlerTab {
  public:
    explicit UIShopInjured(GameContext* context);

    // Rebuilds the tab (the "Injured" tab button, and after every healing).
    void PopulateInjury();
    // The confirmation's yes.
    void Heal();

    engine::Button* clearButton = nullptr;
    engine::Text *myCash = nullptr, *confirmText = nullptr;

  protected:
    void ShowCurrentCard(CardView* cell) override;

  private:
    std::shared_ptr<model::WrestlerBaseCard> Selected() const;
};

}  // namespace shell
