#pragma once
// The common part of the shop's training and clinic tabs: a carousel of wrestlers, one cell per
// person, with an A to Z letter slider, and the jump to a wrestler that a card back asks for.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"
#include "model/shop/Training.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace shell {

class CardView;
class Dialog;
class GameContext;

class ShopWrestlerTab : public engine::Widget, public engine::ListViewDelegate {
  public:
    ShopWrestlerTab(const std::string& name, GameContext* context);

    // Turns the carousel to the person of a wrestler card (nothing when the card is not listed).
    void SwitchToSelected(int32_t id);
    void OnLetterChange();
    void EndScroll();

    // ListViewDelegate.
    int GetNumberOfCells(engine::ListView& list) override;
    float GetCellViewSize(engine::ListView& list, int dataIndex) override;
    engine::ListCell* GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;

    // The tab's wrestlers (all versions) and the carousel's cells (one per person).
    model::WrestlerList myCards;
    model::WrestlerList myViewCards;
    CardView* currentCard = nullptr;
    int selectedIndex = 0;
    bool isSkip = false;
    std::vector<std::string> alphabet;

    engine::ListView* scroller = nullptr;
    engine::Slider* alphabetSlider = nullptr;
    engine::Text* currentLetterSmall = nullptr;
    engine::Text* currentLetterBig = nullptr;
    // The not-enough-cash notice (pressed away).
    engine::Button* notEnough = nullptr;
    // The confirmation of the tab's action.
    Dialog* confirm = nullptr;
    // Shown over an empty list.
    engine::Text* emptyLabel = nullptr;

  protected:
    void Update(float dt) override;
    // Fills the list and resets the carousel and the slider.
    void Fill(model::WrestlerList cards);
    // The selection display of the tab.
    virtual void ShowCurrentCard(CardView* cell) = 0;
    void Jump(int index);
    GameContext* context;
    // Where the tab's own controls start, below the carousel.
    static constexpr float kPanelTop = 1150;
};

}  // namespace shell
