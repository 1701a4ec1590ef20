#pragma once
// The shop screen (Shop): the card tab sells four cards at a time, redrawn at 00:00 and 12:00 UTC of
// the server time or for a token; the training and clinic tabs stand beside it.

#include <memory>

#include "engine/ui/ListView.h"
#include "model/shop/Shop.h"
#include "shell/UIScreen.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace shell {

class CardViewShop;
class Dialog;
class UICardBuy;
class UIShopInjured;
class UIShopTrain;

class UIShop : public UIScreen, public engine::ListViewDelegate {
  public:
    explicit UIShop(GameContext& context);

    // The buy button: the confirmation for the selected slot.
    void TryToBuyCard();
    // The confirmation's yes.
    void BuyCard();
    void TradeToken();
    // The refresh confirmation's yes.
    void RefreshShop();
    void ClearPopups();
    // Draws when the refresh time has passed (or nothing is on offer).
    void UpdateTimer();
    // The tabs.
    void ShowCards();
    void ShowTraining();
    void ShowInjured();

    // ListViewDelegate over the four slots.
    int GetNumberOfCells(engine::ListView& list) override;
    float GetCellViewSize(engine::ListView& list, int dataIndex) override;
    engine::ListCell* GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;

    // The shop's state (made when the screen is first shown).
    std::unique_ptr<model::Shop> shop;
    std::shared_ptr<model::BaseCard> currentCard;
    int selectedIndex = 0;

    engine::Widget* component = nullptr;
    engine::ListView* scroll = nullptr;
    UICardBuy* cardBuy = nullptr;
    Dialog* refreshDialog = nullptr;
    engine::Button *buyButton = nullptr, *refreshShop = nullptr, *tradeButton = nullptr;
    engine::Button *cardsTab = nullptr, *trainingTab = nullptr, *injuredTab = nullptr;
    engine::Text *cashCost = nullptr, *info = nullptr, *refreshTimer = nullptr, *noCardsTimer = nullptr;
    engine::Button* notEnough = nullptr;
    engine::Widget* noCardsMessage = nullptr;
    engine::Widget* purchasedOverlay = nullptr;
    UIShopTrain* training = nullptr;
    UIShopInjured* injured = nullptr;

  protected:
    void BuildContent() override;
    void OnShown() override;
    void OnDisable() override;
    void Update(float dt) override;

  private:
    void ShowCurrentCard();
    void CheckNoCards();
    void CountShopCards();
    void ShowTab(engine::Widget* panel);
    void Drew();
};

}  // namespace shell
