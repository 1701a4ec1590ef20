#pragma once
// The support and settings screen (News): the player's support key with a copy button, the second
// code redemption, the graphics quality and the music, sound and animation settings.

#include "shell/UIScreen.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

namespace shell {

class RedeemBox;

class UINews : public UIScreen {
  public:
    explicit UINews(GameContext& context);

    engine::ScrollView* scroll = nullptr;
    engine::Text* supportKey = nullptr;
    engine::Button* copy = nullptr;
    // "Copied!" for a moment after a copy.
    engine::Text* copied = nullptr;
    RedeemBox* redeemConfirm = nullptr;
    engine::Button* defaultQuality = nullptr;
    engine::Button* halfQuality = nullptr;
    // The sound settings built by the sound controller.
    engine::Widget* soundSettings = nullptr;

    void CopyToClipboard();
    void SetDefaultQuality();
    void SetHalfQuality();

  protected:
    void BuildContent() override;
    void OnShown() override;
    void OnBack() override { OpenPrevious(); }
    void Update(float dt) override;

  private:
    void ShowQuality();
    float copiedFor = 0;
};

}  // namespace shell
