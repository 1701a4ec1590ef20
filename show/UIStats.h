#pragma once
// The statistics screen (StatSelect): a menu of three records — the win/loss table of a year, the
// title histories, the awards of a year. While a record is open the back button returns to the menu.

#include <array>
#include <memory>
#include <vector>

#include "engine/ui/ListView.h"
#include "model/stats/StatTables.h"
#include "show/TitleHistory.h"
#include "shell/UIScreen.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace shell {

class UIStats : public UIScreen, public engine::ListViewDelegate {
  public:
    explicit UIStats(GameContext& context);

    // The menu.
    void OpenWLRecords();
    void OpenTitlesRecords();
    void OpenAwards();
    // The year arrows of the win/loss table and of the awards.
    void ChangeYearWL(bool add);
    void ChangeYearAward(bool add);
    void SwitchTitlesRecords(engine::Widget* selector);
    void PopulateWLRecordsPanel(int32_t year, bool withWins, bool name);
    void PopulateTitlesRecordsPanel(engine::Widget* selector);
    void PopulateAwardsPanel(int32_t year);
    // Closes the open record and shows the menu again.
    void CloseCurrentStatsMenu();
    // [Year n, month index, week of the month] of a week number.
    std::array<int32_t, 3> WeekToDate(int32_t weekNum) const;

    // ListViewDelegate (the win/loss rows).
    int GetNumberOfCells(engine::ListView& list) override;
    float GetCellViewSize(engine::ListView& list, int dataIndex) override;
    engine::ListCell* GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;

    // A record is open (the back button closes it).
    bool RecordOpen() const { return recordOpen; }

    engine::Button* WLRecordButton = nullptr;
    engine::Button* TitlesButton = nullptr;
    engine::Button* AwardsButton = nullptr;
    engine::Widget* WLHeads = nullptr;
    engine::Widget* WLRecords = nullptr;
    engine::Widget* AwardHeads = nullptr;
    engine::Widget* AwardRecords = nullptr;
    engine::Text* wlYear = nullptr;
    engine::Text* awardYear = nullptr;
    engine::Button* sortWins = nullptr;
    engine::Button* sortLosses = nullptr;
    std::array<engine::Button*, 2> wlArrows{};
    std::array<engine::Button*, 2> awardArrows{};
    engine::ListView* scroller = nullptr;
    std::array<engine::Text*, 6> placeHolders{};
    TitleHistory titles;

    int32_t selectedYear = 0;
    // The record open last: 0 win/loss, 1 titles, 2 awards.
    int currentStatMenu = 0;
    std::vector<model::stats::WinLossRow> wrestlers;
    int32_t startYear = 1980;

  protected:
    void BuildContent() override;
    void OnShown() override;
    void OnDisable() override;
    void OnBack() override;

  private:
    void ShowMenu(bool on);
    void OpenRecord(int menu);
    bool yearChosen = false;
    bool recordOpen = false;
};

}  // namespace shell
