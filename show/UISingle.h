#pragma once
// The single-wrestler statistics (StatSingle): the title histories restricted to one wrestler card,
// dated in calendar years. Opened from the back of a wrestler card, which sets the card first.

#include <array>
#include <cstdint>

#include "show/TitleHistory.h"
#include "shell/UIScreen.h"

namespace engine {
class Text;
}

namespace shell {

class UISingle : public UIScreen {
  public:
    explicit UISingle(GameContext& context);

    // The wrestler card shown (kept in the session).
    int32_t Id() const;
    void SwitchTitlesRecords(engine::Widget* selector);
    void PopulateTitlesRecordsPanel(engine::Widget* selector);
    // [calendar year, month index, week of the month] of a week number.
    std::array<int32_t, 3> WeekToDate(int32_t weekNum) const;

    engine::Text* wrestlerName = nullptr;
    TitleHistory titles;
    int32_t startYear = 1980;

  protected:
    void BuildContent() override;
    void OnShown() override;
    // Opened from a card's back, it returns to that card.
    void OnBack() override;
};

}  // namespace shell
