#pragma once
// The preview of a programme's pay-per-view (ShowPreview): its segments as tiles that cannot be
// opened, and Select, which makes it the month's programme.

#include <map>
#include <memory>

#include "booking/UISegment.h"
#include "shell/UIScreen.h"

namespace engine {
class ScrollView;
}

namespace shell {

class UIShowPreview : public UIScreen {
  public:
    explicit UIShowPreview(GameContext& context);

    engine::Image* showTypeImage = nullptr;
    engine::Text* showTypeName = nullptr;
    engine::ScrollView* segmentArea = nullptr;
    engine::Widget* segmentContainer = nullptr;
    engine::Button* selectShow = nullptr;
    int showTypeID = -1;
    std::map<int, std::shared_ptr<UISegment>> segments;

    // Shows programme showTypeID's pay-per-view template of the player's month.
    void Setup(int showTypeID);
    // Makes the previewed programme the month's and returns to the calendar.
    void Select();

  protected:
    void BuildContent() override;
};

// Lays tiles one under the other in a list's content, from the top, and sizes the content.
void StackTiles(engine::Widget* content, const std::vector<engine::Widget*>& tiles);

}  // namespace shell
