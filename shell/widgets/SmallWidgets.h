#pragma once
// Small components that screens place in their layouts (the checklist's row is the collection's own): the
// row of a rival's roster, a rich-text link opener, the shop's refresh confirmation text, a card image that turns, a
// self-hiding effect, a card-back widget, a switch of screen objects, a scrolling texture, the cell of
// the factions list and the shop's swiping-hand hint.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine
namespace model {
class BaseCard;
class PlayerController;
class WrestlerBaseCard;
}  // namespace model

namespace shell {

class GameContext;

// A row of a rival's roster list: the player's own wrestlers are white.
class UIRLine : public engine::ListCell {
  public:
    static constexpr engine::Color gray{0.75f, 0.75f, 0.75f, 1};
    static constexpr engine::Color dgray{0.5f, 0.5f, 0.5f, 1};
    UIRLine();
    engine::Text* number = nullptr;
    engine::Text* cardname = nullptr;
    engine::Text* type = nullptr;
    void Fill(int index, const model::WrestlerBaseCard& c, const model::PlayerController& player);
    void ColorWhite();
    void ColorBlack();
    void ColorGray();

  private:
    void Recolour(engine::Color c);
};

// Opens the link under a click on a rich-text label; only http, https and store addresses.
struct UILink {
    static void Attach(engine::Text& label);
    // What a click on link id does: opens it when it is an address the game may open.
    static bool Open(const std::string& id);
};

// The shop's refresh confirmation text, written each time its dialog shows.
class UIRefreshText : public engine::Text {
  public:
    static constexpr const char* kText = "THIS WILL REFRESH THE SHOP!\n\nARE YOU SURE?";
    std::vector<engine::Widget*> buttons;

  protected:
    void OnEnable() override { SetText(kText); }
};

// A card image that turns over to show its back and turns back.
class Placeholder : public engine::Widget {
  public:
    static constexpr float kDuration = 0.5f;
    engine::Image* cardImage = nullptr;
    engine::Widget* back = nullptr;
    void Flip() { TurnTo(180, true); }
    void Back() { TurnTo(0, false); }
    void Reset();
    bool Turning() const { return turning; }

  protected:
    void Update(float dt) override;

  private:
    void TurnTo(float degrees, bool showBack);
    bool turning = false, showing = false, switched = false;
    float from = 0, to = 0, elapsed = 0;
};

// An effect that jumps to the screen object named "Versus" when shown and hides itself 3 s later.
class Disabler : public engine::Widget {
  public:
    static constexpr float kLife = 3;

  protected:
    void OnEnable() override;
    void Update(float dt) override;

  private:
    float left = 0;
};

// A card-back widget: its logo follows a pivot; sliders recolour the fan-status line and name the
// status.
class PariclesBack : public engine::Widget {
  public:
    engine::Widget* pivot = nullptr;
    engine::Widget* logo = nullptr;
    std::vector<engine::Image*> images;
    std::vector<std::string> statuses;
    std::vector<engine::Color> colors;
    engine::Text* description = nullptr;
    engine::Text* turn = nullptr;
    engine::Text* status = nullptr;
    engine::Text* currentStatus = nullptr;
    std::shared_ptr<model::BaseCard> card;
    void Init(std::shared_ptr<model::BaseCard> c) { card = std::move(c); }
    void OnValueChanged(const engine::Slider& slider);
    void OnStatusChanged(const engine::Slider& slider);

  protected:
    void Update(float dt) override;
};

// When shown: activates every object of `enable` that is inactive, then deactivates every object of
// `disable` that is active.
class AddSegment : public engine::Widget {
  public:
    std::vector<engine::Widget*> enable;
    std::vector<engine::Widget*> disable;

  protected:
    void OnEnable() override;
};

// Scrolls an image's texture by a tenth of its height per second of game time.
class Offset : public engine::Widget {
  public:
    engine::Image* material = nullptr;

  protected:
    void Update(float dt) override;
};

// The cell of the factions list: opens the wrestler's card on the card view (not during the tutorial).
class FactionMember : public engine::ListCell {
  public:
    explicit FactionMember(GameContext& context);
    int32_t id = 0;
    engine::Text* label = nullptr;
    engine::Button* wrestler = nullptr;
    // Shows card id on the card view once it is open (the collection's SwitchToSelected).
    std::function<void(int32_t)> switchToSelected;
    void OpenCard();

  private:
    GameContext& context;
};

// The swiping-hand hint of the shop: shows after 3 s without a tap; each tap that hides the visible
// hand makes the next wait 3 s longer.
class ScrollTutorial : public engine::Widget {
  public:
    explicit ScrollTutorial(GameContext& context);
    engine::Image* sprite = nullptr;
    double timer = 0;
    float delay = 3;
    // Whether the hint belongs on screen now (the shop, once the tutorial is complete).
    bool Applies() const;
    // A tap anywhere (the frame loop or a test calls it).
    void Tap();

  protected:
    void OnEnable() override;
    void Update(float dt) override;

  private:
    GameContext& context;
    float swing = 0;
};

}  // namespace shell
