#pragma once
// The large card of the start-up carousels: a picture (a federation's or commissioner's card) or a
// federation logo in a scheme, with a name under it.

#include <string>

#include "engine/ui/Image.h"

namespace engine {
class Text;
}
namespace model {
class DataLoader;
}

namespace shell {

class UIController;
class UIFedImage;

class ChoiceCard : public engine::Widget {
  public:
    // The carousel cell's size (5 : 7).
    static constexpr float kWidth = 440;
    static constexpr float kHeight = 616;

    ChoiceCard();

    engine::Panel* frame = nullptr;
    engine::Image* picture = nullptr;
    UIFedImage* logo = nullptr;
    engine::Text* caption = nullptr;

    // Shows a card picture ("pictures/fed_0") filling the cell.
    void ShowPicture(const std::string& spriteName);
    // Shows federation fed's logo in a scheme on a card of that scheme's colours, with a caption.
    void ShowLogo(const model::DataLoader& loader, const UIController& colours, int fed, int scheme,
                  const std::string& name);
};

}  // namespace shell
