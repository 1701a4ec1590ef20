#pragma once
// The choice of which favourites lists a wrestler selection keeps: all cards, list 1, list 2 or both.

#include <array>

#include "engine/core/Math.h"
#include "engine/ui/Widget.h"

namespace engine {
class Button;
}

namespace shell {

class GameContext;

class UIFavoriteToggle : public engine::Widget {
  public:
    explicit UIFavoriteToggle(GameContext* context);
    GameContext* context;
    engine::Button *buttonALL, *buttonF1, *buttonF2, *buttonFF;
    // The tint of the chosen (and of every disabled) button.
    engine::Color disable = engine::Color(0.45f, 0.45f, 0.45f, 1);

    void PressALL() { Press(0); }
    void PressF1() { Press(1); }
    void PressF2() { Press(2); }
    void PressFF() { Press(3); }
    void DisableAll();

  protected:
    void OnEnable() override;

  private:
    void Press(int option);
    std::array<engine::Button*, 4> Buttons() const { return {buttonALL, buttonF1, buttonF2, buttonFF}; }
};

}  // namespace shell
