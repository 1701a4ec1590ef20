#pragma once
// The support and settings screen (News): music, sound and animation settings and the track list.

#include "shell/UIScreen.h"

namespace shell {

class UINews : public UIScreen {
  public:
    explicit UINews(GameContext& context);
    // The sound settings built by the sound controller, or nullptr without one.
    engine::Widget* soundSettings = nullptr;

  protected:
    void BuildContent() override;
};

}  // namespace shell
