#pragma once
// The title histories as the statistics screens draw them: a heading with the table's picture, the
// rows of the table chosen on a bar of ten selectors, newest first, and the layout routine that sizes
// the rows once the frame has laid the panel out. The statistics screen shows every entry; the
// single-wrestler screen only one card's.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/gfx/Fonts.h"
#include "engine/ui/Text.h"
#include "model/stats/StatTables.h"

namespace engine {
class Button;
class GridLayout;
class Image;
class ScrollView;
class Text;
class Widget;
}  // namespace engine

namespace shell {

class GameContext;

// A text cell of a records row: left at x in the row, as wide as given, the row's full height, one
// line that shrinks to fit.
engine::Text* RecordCell(engine::Widget* row, const std::string& name, float x, float width, engine::FontFace face,
                         float size, engine::Color colour, const std::string& value, engine::HAlign align);

// A secondary button of the least touch height with a one-line caption in the secondary size, for
// narrow places (the title bar, the win/loss sort buttons).
engine::Button* SmallButton(engine::Widget* parent, const std::string& name, const std::string& caption);

class TitleHistory {
  public:
    // The card whose entries are shown, or 0 for all (read at every fill).
    TitleHistory(GameContext& context, std::function<int32_t()> onlyCard);

    // Makes the three parts under parent: heading from `top`, the selector bar at the bottom, the
    // records between them.
    void Build(engine::Widget* parent, float top, float bottom);
    // Shows or hides the three parts.
    void SetActive(bool on);

    // Fills the table of a selector (its name in upper case is the key).
    void PopulateTitlesRecordsPanel(engine::Widget* selector);
    // Waits for the end of the frame, then sizes the rows to the records' width.
    engine::Routine AdjustTitlesRecords(engine::GridLayout* container);
    // Sets the heading picture of the table shown.
    void ShowTitleHeader();

    // The table filled last.
    const model::stats::TitleTable& Table() const { return table; }
    // The rows now in the container (the headings row excluded).
    std::vector<engine::Widget*> Rows() const;

    engine::Widget* TitlesHeads = nullptr;
    engine::Widget* TitlesRecords = nullptr;
    engine::Widget* TitlesBottoms = nullptr;
    engine::ScrollView* recordsScroll = nullptr;
    engine::GridLayout* container = nullptr;
    engine::Image* titleHeader = nullptr;
    engine::Text* tableName = nullptr;
    engine::Text* defence = nullptr;
    engine::Text* nameHeading = nullptr;
    engine::Text* dateHeading = nullptr;
    engine::Text* empty = nullptr;
    // The selectors, in the order of model::stats::kTitleKeys; World is the first.
    std::vector<engine::Button*> selectors;
    engine::Button* World = nullptr;
    // Layout routines started so far (tests read it).
    int adjustments = 0;

  private:
    engine::Widget* MakeRow(const model::stats::TitleRow& row);
    // Lays the rows out and gives the scroll view their height.
    void FitContent();
    // Draws only the rows in the scroll view's window.
    void ShowRowsInView();
    GameContext& context;
    std::function<int32_t()> onlyCard;
    model::stats::TitleTable table;
    engine::Button* selected = nullptr;
};

}  // namespace shell
