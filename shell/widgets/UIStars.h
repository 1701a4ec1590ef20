#pragma once
// The login-streak panel the boot shows over the main menu: one star per login day counted by server
// day, the reward days marked, and the three reward tiles (5, 15 and 30 days) with their claims.

#include <array>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine {
class Button;
class Image;
class Panel;
class Text;
}  // namespace engine

namespace shell {

class GameContext;

// One reward tile: its progress toward `days`, the claim button and the claimed mark.
class UIReward : public engine::Widget {
  public:
    UIReward(GameContext& context, int days);
    const int days;
    engine::Button* claim = nullptr;
    engine::Widget* claimed = nullptr;
    engine::Image* progress = nullptr;
    engine::Text* label = nullptr;
    // Reads the streak and shows the tile (clears its flag while the streak is below it).
    void Refresh();
    // Takes the reward through the pop-up.
    void Claim();
    // Called after a claim (the 30-day one restarts every tile).
    std::function<void()> onClaimed;

  private:
    GameContext& context;
};

class UIStars : public engine::Widget {
  public:
    static constexpr int kStars = 30;
    explicit UIStars(GameContext& context);

    std::vector<engine::Image*> stars;
    // The discs under the reward days' stars.
    std::vector<engine::Image*> discs;
    engine::Image* glow = nullptr;
    engine::Panel* back = nullptr;
    engine::Text* days = nullptr;
    engine::Text* claim = nullptr;
    std::array<UIReward*, 3> rewards{};
    engine::Button* close = nullptr;

    // Shows the panel (the first showing of a run counts today's login).
    void Show();
    void Hide();
    // The login days counted this run (0 before the first showing).
    int Counted() const { return counted; }

  protected:
    void OnEnable() override;
    void Update(float dt) override;

  private:
    void Draw();
    GameContext& context;
    bool countedThisRun = false;
    int counted = 0;
    float spin = 0;
    engine::Image* spinning = nullptr;
};

}  // namespace shell
