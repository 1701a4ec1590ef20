#pragma once
// The tonight screen (Show).

#include <memory>

#include "shell/UIScreen.h"

namespace model {
class Show;
}

namespace shell {

class UIShow : public UIScreen {
  public:
    explicit UIShow(GameContext& context);
    // The show being played back (its results are computed before it opens).
    std::shared_ptr<model::Show> show;

  protected:
    void BuildContent() override;
};

}  // namespace shell
