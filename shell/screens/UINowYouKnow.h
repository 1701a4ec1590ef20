#pragma once
// The tips pager (NowYouKnow): one tip of the catalogue at a time, paged forward and back.

#include "shell/UIScreen.h"

namespace engine {
class Text;
}

namespace shell {

class UINowYouKnow : public UIScreen {
  public:
    explicit UINowYouKnow(GameContext& context);
    engine::Text* text = nullptr;
    engine::Text* page = nullptr;
    engine::Button* forward = nullptr;
    engine::Button* backward = nullptr;
    // The tip shown; chosen once (the first while the tutorial runs, else at random).
    int currentNYK = -1;

    void Forward();
    void Backward();

  protected:
    void BuildContent() override;
    void OnShown() override;
    void OnBack() override { OpenPrevious(); }

  private:
    void Display();
};

}  // namespace shell
