#pragma once
// One week tile of the calendar: the show's logo, its state (up next, locked, the winners or the
// defending champions), the earnings and stars of a finished show. Pressing it opens the week.

#include <memory>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace model {
class Week;
}

namespace shell {

class GameContext;

class UIWeek : public engine::Widget {
  public:
    static constexpr float kWidth = 504;
    static constexpr float kHeight = 410;

    // number is the tile's week of the month, 0 to 3.
    UIWeek(GameContext& context, int number);

    GameContext& context;

    // The week shown (set by the calendar).
    std::shared_ptr<model::Week> week;
    // The three layers of the show logo.
    engine::Image* logoA = nullptr;
    engine::Image* logoB = nullptr;
    engine::Image* logoC = nullptr;
    engine::Image* locked = nullptr;
    // The rows of headshots and belts.
    engine::Widget* head = nullptr;
    engine::Widget* belt = nullptr;
    std::vector<engine::Image*> heads;
    std::vector<engine::Image*> belts;
    // The "choose the programme" hint; its first child pulses.
    engine::Widget* message = nullptr;
    engine::Image* outline = nullptr;
    engine::Text* weekLabel = nullptr;
    engine::Text* showName = nullptr;
    engine::Text* showEarnings = nullptr;
    // The star display and its filled part (the show's star fraction).
    engine::Widget* stars = nullptr;
    engine::Widget* showRating = nullptr;
    engine::Button* weekButton = nullptr;

    // Whether the tile can be pressed and whether it shows the hint (set by the calendar).
    void SetState(bool enabled, bool hint);
    // Draws the tile for its week.
    void SetupShow();
    // The press: the programme choice, the results, December's awards or the show setup.
    void OpenShow();
    // The share of the five stars shown, 0 to 1.
    void SetStars(float fraction);

  private:
    int number = 0;
    // Puts the head at index i with a card's headshot and shows it.
    void ShowHead(size_t i, int cardId);
};

}  // namespace shell
