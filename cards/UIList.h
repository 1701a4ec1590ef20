#pragma once
// The checklist (CheckList): every card of one kind in the catalogue, ticked where the player owns it,
// under the owned count; one button cycles the kinds, another reverses the order.

#include <memory>
#include <vector>

#include "engine/ui/ListView.h"
#include "model/collection/CheckList.h"
#include "shell/UIScreen.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace model {
class BaseCard;
}

namespace shell {

class GameContext;

// One row of the checklist: number, name, kind and the tick of an owned card.
class UILine : public engine::ListCell {
  public:
    UILine();
    GameContext* context = nullptr;
    engine::Text *number, *cardname, *rarity, *type, *checkBox;
    // Fills the row for the card at a place (shown as index + 1).
    void Fill(int index, const model::BaseCard& card);
    // Owned (grey with a tick) and not owned (white).
    void ColorBlack();
    void ColorWhite();
};

class UIList : public UIScreen, public engine::ListViewDelegate {
  public:
    explicit UIList(GameContext& context);
    // The colour of owned rows.
    static constexpr engine::Color dgray = engine::Color(0.75f, 0.75f, 0.75f, 1);
    // Row height on the canvas.
    static constexpr float kRowHeight = 66;

    engine::ListView* scroller = nullptr;
    engine::Text* collection = nullptr;
    engine::Text* type = nullptr;
    engine::Button* typeButton = nullptr;
    engine::Button* orderButton = nullptr;
    int count = 0;
    bool isReverse = false;
    model::CheckType activeType = model::CheckType::WRESTLER;
    std::vector<std::shared_ptr<model::BaseCard>> checkLines;

    void OpenCheckListScreen();
    void CheckListSwitchType();
    void SwitchOrder();
    void PopulateCheckList(model::CheckType checkType, bool ascending);

    int GetNumberOfCells(engine::ListView& list) override;
    float GetCellViewSize(engine::ListView& list, int dataIndex) override;
    engine::ListCell* GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;

  protected:
    void BuildContent() override;
    void OnShown() override;
    void OnDisable() override;
};

}  // namespace shell
