#pragma once
// The federation home (Fed): the logo in the chosen colours, the commissioner, the average show rating
// (or none yet), the scroll-speed setting and the ways to the colours, news, code and other pages.

#include "shell/UIScreen.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace shell {

class StarRating;
class UIFedImage;

class UIFed : public UIScreen {
  public:
    explicit UIFed(GameContext& context);

    static constexpr const char* kScrollSpeed = "ScrollSpeed";
    static constexpr float kDefaultScrollSpeed = 2;

    UIFedImage* fedImage = nullptr;
    engine::Text* fedName = nullptr;
    engine::Image* comImage = nullptr;
    engine::Text* comName = nullptr;
    engine::Slider* scrollSlider = nullptr;
    engine::Text* scrollValue = nullptr;
    StarRating* rating = nullptr;
    engine::Widget* dudRating = nullptr;
    engine::Button* redeem = nullptr;
    engine::Button* cheat = nullptr;
    engine::Button* news = nullptr;

    void SaveScrollSpeed(float value);

  protected:
    void BuildContent() override;
    void OnShown() override;
};

}  // namespace shell
