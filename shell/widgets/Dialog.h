#pragma once
// A confirmation dialog over a screen: the screen dims behind a rounded panel with a message, an
// optional picture and a row of buttons.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Widget.h"

namespace engine {
class Button;
class Image;
class Panel;
class Text;
}  // namespace engine

namespace shell {

class Dialog : public engine::Widget {
  public:
    // Hidden until shown; height is the panel's.
    explicit Dialog(float height = 700);
    engine::Panel* box = nullptr;
    engine::Text* message = nullptr;
    // Room above the message for a picture (empty unless a caller fills it).
    engine::Widget* pictureSlot = nullptr;
    std::vector<engine::Button*> buttons;

    // Adds a button to the row at the bottom (primary ones filled with fill).
    engine::Button* AddButton(const std::string& name, const std::string& caption, bool primary, engine::Color fill,
                              std::function<void()> onPress);
    // Gives the picture slot a height (the message moves below it).
    void SetPictureHeight(float h);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

  private:
    void LayoutButtons();
    float height;
    float pictureHeight = 0;
};

}  // namespace shell
