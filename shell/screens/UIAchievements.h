#pragma once
// The achievements list (Achievements): every achievement with its reward, progress and, once
// complete, a claim button that pays the reward through the pop-up.

#include <vector>

#include "engine/ui/ListView.h"
#include "shell/UIScreen.h"

namespace engine {
class Panel;
class Text;
}  // namespace engine
namespace model {
class Achievement;
}

namespace shell {

// One row.
class UIAchievement : public engine::ListCell {
  public:
    explicit UIAchievement(GameContext& context);
    engine::Text* label = nullptr;
    engine::Button* claim = nullptr;
    engine::Panel* frame = nullptr;
    model::Achievement* achievement = nullptr;
    void Init(model::Achievement& a);
    // Pays the reward once and marks the achievement claimed.
    void Claim();

  private:
    GameContext& context;
};

class UIAchievements : public UIScreen, public engine::ListViewDelegate {
  public:
    explicit UIAchievements(GameContext& context);

    engine::ListView* scroller = nullptr;
    // Measures a row's text at the row's font and width.
    engine::Text* templateText = nullptr;
    // One row height per achievement.
    std::vector<float> data;

    int GetNumberOfCells(engine::ListView& list) override;
    float GetCellViewSize(engine::ListView& list, int dataIndex) override;
    engine::ListCell* GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;

    // The achievement of row i, in the player's order.
    model::Achievement* At(int i) const;

  protected:
    void BuildContent() override;
    void OnShown() override;
    void OnBack() override { OpenPrevious(); }

  private:
    void Measure();
};

}  // namespace shell
