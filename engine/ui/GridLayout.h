#pragma once
// Arranges its active children in a grid of fixed-size cells, row by row.

#include "engine/ui/Widget.h"

namespace engine {

// A grid whose cell size can be set at any time.
class GridLayout : public Widget {
  public:
    using Widget::Widget;
    Vec2 cellSize{200, 200};
    Vec2 spacing{12, 12};
    // Cells per row; 0 fits as many as the width allows.
    int columns = 0;
    float paddingLeft = 0, paddingTop = 0;
    // Grows the height to hold every row (for use as scroll content).
    bool fitHeight = false;

    void SetCellSize(Vec2 s) { cellSize = s; }
    // Cells per row in effect.
    int ColumnCount() const;
    // Lays the children out now.
    void Arrange();

  protected:
    void Layout() override { Arrange(); }
};

}  // namespace engine
