#pragma once
// A rival's whole roster (RosterList): the player's wrestlers on loan there, its catalogue wrestlers
// and its twenty invented ones, one row each; the player's own cards are white.

#include <memory>
#include <vector>

#include "engine/ui/ListView.h"
#include "shell/UIScreen.h"

namespace engine {
class Text;
}
namespace model {
class WrestlerBaseCard;
}

namespace shell {

class UIRosterList : public UIScreen, public engine::ListViewDelegate {
  public:
    explicit UIRosterList(GameContext& context);

    engine::Text* header = nullptr;
    engine::ListView* scroller = nullptr;
    // The rows.
    std::vector<std::shared_ptr<model::WrestlerBaseCard>> notOwned;

    // Rebuilds the heading and the rows and shows the list from its top.
    void OpenCheckListScreen();

    int GetNumberOfCells(engine::ListView& list) override;
    float GetCellViewSize(engine::ListView& list, int dataIndex) override;
    engine::ListCell* GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;

  protected:
    void BuildContent() override;
    void OnShown() override;
    void OnDisable() override;
};

}  // namespace shell
