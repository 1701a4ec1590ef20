#pragma once
// The results screen (ShowResults): the show's labels, money lines and stars, one result card per
// segment, and the after-show bookkeeping of a show just played back. The year-end notice waits on
// this screen until the player takes it.

#include <memory>
#include <vector>

#include "shell/UIScreen.h"

namespace engine {
class Button;
class ScrollView;
class Text;
class Widget;
}  // namespace engine

namespace model {
class Show;
}

namespace shell {

class StarBar;
class UIResultDisplay;

class UIResult : public UIScreen {
  public:
    explicit UIResult(GameContext& context);

    // The screen shows a show that has just been played back (read by the tag result card).
    static inline bool isFromBattle = false;

    // Shows the show of the current week; a show just played back (isFromBattle) is first paid out,
    // saved and, after a pay-per-view, moves the calendar on. False when that save was refused.
    bool SetResultsData(bool isFromBattle);
    // Gives the oldest pending year-end notice in the pop-up; nothing when none is pending.
    void GiveYearUnlocks();

    std::shared_ptr<model::Show> showData;
    // The sixteen labels.
    engine::Text *showTitle = nullptr, *venueName = nullptr, *totaldrawResult = nullptr,
                 *attendanceResult = nullptr, *ticketTag = nullptr, *ticketResult = nullptr, *venueResult = nullptr,
                 *merchResult = nullptr, *sponsorResult = nullptr, *matchesResult = nullptr,
                 *commishResult = nullptr, *multRating = nullptr, *subtotal1 = nullptr, *subtotal2 = nullptr,
                 *subtotal3 = nullptr, *totalEarnings = nullptr;
    StarBar* ratingsValue = nullptr;
    std::vector<engine::Widget*> p4vObjects;
    engine::Widget* resultAnchor = nullptr;
    engine::ScrollView* resultScroll = nullptr;
    std::vector<UIResultDisplay*> results;
    // Takes the pending year-end notice; shown while one is pending.
    engine::Button* yearEnd = nullptr;
    // Back to the calendar (gives a pending notice first).
    engine::Button* done = nullptr;

  protected:
    void BuildContent() override;
    void OnShown() override;
    bool HasBack() const override { return false; }

  private:
    void WipeResultsOutput();
    void UpdateResultsOutput();
    void RefreshYearEnd();
    engine::Widget* header = nullptr;
};

}  // namespace shell
