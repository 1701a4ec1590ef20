#pragma once
// The activity (news) board: three tabs (the player's federation and the two rivals), each a ring of
// pages flipped with two arrows. The pages come from the model's board; this screen draws them.

#include <array>
#include <vector>

#include "model/activity/Activity.h"
#include "shell/UIScreen.h"

namespace engine {
class Button;
class Image;
class Panel;
class Text;
}  // namespace engine

namespace shell {

class UIFedImage;

class UIActivity : public UIScreen {
  public:
    explicit UIActivity(GameContext& context);

    // The tab operations and the arrows.
    void SwitchMyFed() { SwitchFed(0); }
    void SwitchFedOne() { SwitchFed(1); }
    void SwitchFedTwo() { SwitchFed(2); }
    void Forward();
    void Backward();
    const model::rivals::ActivityBoard& Board() const { return board; }

    // The tab logos and their buttons: 0 own federation, 1 first rival, 2 second rival.
    std::array<engine::Button*, 3> tabs{};
    std::array<UIFedImage*, 3> feds{};
    engine::Panel* page = nullptr;
    engine::Text* header = nullptr;
    engine::Text* description = nullptr;
    engine::Text* injured = nullptr;
    engine::Text* pages = nullptr;
    engine::Text* wnames = nullptr;
    engine::Image* belt = nullptr;
    std::array<engine::Image*, 2> wrestlers{};
    std::array<engine::Image*, 2> heads{};
    std::array<std::vector<engine::Image*>, 2> banners;
    engine::Text* versus = nullptr;
    engine::Button* forward = nullptr;
    engine::Button* backward = nullptr;
    // Rival page 0: send wrestlers, the weekly results, the whole roster.
    engine::Button* buttonSend = nullptr;
    engine::Button* buttonResult = nullptr;
    engine::Button* buttonRoster = nullptr;

  protected:
    void BuildContent() override;
    void OnShown() override;

  private:
    void SwitchFed(int fed);
    void Draw();
    void Clean();
    model::rivals::ActivityBoard board;
};

}  // namespace shell
