#pragma once
// The top bar: money, the inbox and achievement badges and the average star rating. Shown on the
// federation, scheme and commissioner choices and on the calendar only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
class Widget;
}  // namespace engine
namespace model {
class PlayerController;
}

namespace shell {

class GameContext;

class HUDController {
  public:
    // Builds the bar (hidden) at the top of the safe area.
    HUDController(GameContext& context, engine::Widget* safeArea);
    HUDController(const HUDController&) = delete;
    HUDController& operator=(const HUDController&) = delete;

    // The bar's object.
    engine::Widget* hud = nullptr;
    // Badges with the number of unread messages and of claimable achievements.
    engine::Text* unreadInbox = nullptr;
    engine::Text* unreadAchievements = nullptr;
    // The two icons and their full and empty pictures.
    engine::Image* inbox = nullptr;
    engine::Image* achievements = nullptr;
    std::shared_ptr<engine::Sprite> fullInbox, emptyInbox, fullAchievements, emptyAchievements;
    // Filled 0 to 1 by the average star rating.
    engine::Image* rating = nullptr;
    // Shown instead of the rating while it is 0.
    engine::Widget* dudRating = nullptr;
    // The bar's buttons.
    std::vector<engine::Button*> buttons;
    // The money labels (the game controller rewrites them every frame).
    engine::Text* cashLabel = nullptr;
    engine::Text* tokenLabel = nullptr;
    engine::Text* gimmickLabel = nullptr;

    // Shows the bar, then refreshes it.
    void Open();
    // Hides the bar.
    void Close();
    bool IsShown() const;
    // Refreshes badges, icons and the rating; nothing while the bar is hidden.
    void HUDUpdate();
    // Makes every bar button not interactable / interactable.
    void Disable();
    void Enable();

  private:
    GameContext& context;
    void Build(engine::Widget* safeArea);
};

}  // namespace shell
