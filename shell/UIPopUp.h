#pragma once
// The message box of the whole game: notices and rewards. Showing it pays the gifts set on it; it is
// shown by activating its object, over the current screen, which stays current.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "shell/UIScreen.h"
#include "shell/UISelector.h"

namespace model {
class PlayerController;
}

namespace shell {

class UIPopUp : public UIScreen {
  public:
    explicit UIPopUp(GameContext& context);

    // Decoration of the television-rating reward; hidden whenever the pop-up is shown.
    engine::Widget* tv = nullptr;
    // The gift panel and its three rows.
    engine::Widget* gift = nullptr;
    engine::Widget* giftCashObject = nullptr;
    engine::Widget* giftTokenObject = nullptr;
    engine::Widget* giftGimmickObject = nullptr;
    engine::Text* giftCashLabel = nullptr;
    engine::Text* giftTokenLabel = nullptr;
    engine::Text* giftGimmickLabel = nullptr;
    // The message (rich text).
    engine::Text* message = nullptr;
    // The dialog box, the confirm and the close buttons.
    engine::Widget* dialog = nullptr;
    engine::Button* okay = nullptr;
    engine::Button* close = nullptr;
    // The pop-up reports a code redemption.
    bool isReedem = false;
    // The pop-up is the year-end notice (its amounts are shown, not paid).
    bool isYear = false;
    // Amounts paid when the pop-up is shown.
    int32_t giftCash = 0;
    int32_t giftToken = 0;
    int32_t giftGimmick = 0;
    // Cards given when the pop-up is shown.
    std::optional<std::vector<int32_t>> giftCards;
    // The cards given by the last showing, for the card select.
    UISelector selector;

    // Sets the message (the usual first step of a caller).
    void SetMessage(const std::string& text);
    // Shows the pop-up over the current screen (activates its object).
    void Show();
    // Hides the pop-up (deactivates its object).
    void Hide();
    // The confirm button.
    void Okay();
    // The close button: hides the pop-up only while its message is empty.
    void CloseAll();

  protected:
    void BuildContent() override;
    void OnShown() override;
    void OnDisable() override;
    bool HasBack() const override { return false; }
    bool IsOverlay() const override { return true; }

  private:
    void PayGifts();
};

}  // namespace shell
