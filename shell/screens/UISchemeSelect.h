#pragma once
// The colour-scheme choice (SchemeSelect): a carousel of the federation's logo in every scheme. Browsing
// only previews a scheme; Verify stores the centred one.

#include <vector>

#include "shell/UIScreen.h"

namespace engine {
class Carousel;
class Text;
}  // namespace engine

namespace shell {

class ChoiceCard;
class Dialog;
class UIFedImage;

class UISchemeSelect : public UIScreen {
  public:
    explicit UISchemeSelect(GameContext& context);

    Dialog* verify = nullptr;
    UIFedImage* fedcomMinImage = nullptr;
    engine::Carousel* scroll = nullptr;
    std::vector<ChoiceCard*> viewCards;
    engine::Text* schemeName = nullptr;
    engine::Button* choose = nullptr;

    // The centred card; -1 until the first frame after showing.
    int SelectedIndex() const;
    // Stores the centred scheme and shows the confirmation (nothing while none is centred).
    void Verify();
    // Goes on: the commissioner choice in a new game, else back to the federation home.
    void Buy();

  protected:
    void BuildContent() override;
    void OnShown() override;
    void OnBack() override;

  private:
    void Fill();
};

}  // namespace shell
