#pragma once
// A rival federation's weekly show (FedResults): the week's title, the rival's logo and one result card
// per segment. The show is the model's, built once per rival and rival week number.

#include <memory>
#include <vector>

#include "shell/UIScreen.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine
namespace model {
class Show;
}

namespace shell {

class UIFedImage;
class UIResultDisplay;

class UIFedResult : public UIScreen {
  public:
    explicit UIFedResult(GameContext& context);

    // The rival show on screen.
    std::shared_ptr<model::Show> showData;
    engine::Text* weekLabel = nullptr;
    UIFedImage* fedImage = nullptr;
    engine::Widget* resultAnchor = nullptr;
    engine::ScrollView* resultScroll = nullptr;
    std::vector<UIResultDisplay*> results;

    void WipeResultsOutput();
    void UpdateResultsOutput();

  protected:
    void BuildContent() override;
    void OnShown() override;
};

}  // namespace shell
