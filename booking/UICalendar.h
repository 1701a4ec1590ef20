#pragma once
// The calendar (MainCalendar): the year and month with their arrows, the month's four week tiles and
// the television ratings board with its prize; the way to the other parts of the game.

#include <array>

#include "booking/UIWeek.h"
#include "shell/UIScreen.h"

namespace shell {
class UIFedImage;
}

namespace shell {

class UICalendar : public UIScreen {
  public:
    explicit UICalendar(GameContext& context);

    engine::Text* year = nullptr;
    engine::Text* month = nullptr;
    engine::Button* forward = nullptr;
    engine::Button* backward = nullptr;
    engine::Widget* claimNews = nullptr;
    engine::Button* claimReward = nullptr;
    engine::Image* outline = nullptr;
    std::array<UIWeek*, 4> weeks{};
    UIFedImage* newsFed = nullptr;
    std::array<UIFedImage*, 4> fedTitle{};
    std::array<engine::Text*, 4> fedValue{};
    std::array<engine::Text*, 4> fedName{};

    void UpdateCalendar();
    void UpdateRatings();
    // Shows a federation's logo in the player's colour scheme.
    void ShowFederation(UIFedImage& logo, int fed);
    void ClaimTVBonus();
    void MonthForward();
    void MonthBackward();

  protected:
    void BuildContent() override;
    void OnShown() override;

  private:
    void SetClaimable(bool on);
    bool gameStartedWritten = false;
};

}  // namespace shell
