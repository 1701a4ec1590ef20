/*
 * Places active children row by row in fixed-size cells and can size itself to its rows.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

int GridLayout::ColumnCount() const {
    if (columns > 0)
        return columns;
    float w = RectSize().x - paddingLeft;
    float step = cellSize.x + spacing.x;
    if (step <= 0)
        return 1;
    // The last column needs no gap after it, so one gap is added to the width: 836 holds four
    // cells of 200 with gaps of 12, as 848 / 212 = 4.
    return std::max(1, static_cast<int>(std::floor((w + spacing.x) / step)));
}

void GridLayout::Arrange() {
    int cols = ColumnCount();
    int i = 0;
    for (auto& c : Children()) {
        if (!c->ActiveSelf())
            continue;
        int row = i / cols, col = i % cols;
        c->anchorMin = c->anchorMax = {0, 0};
        c->pivot = {0, 0};
        c->sizeDelta = cellSize;
        c->anchoredPosition = {paddingLeft + col * (cellSize.x + spacing.x),
                               paddingTop + row * (cellSize.y + spacing.y)};
        ++i;
    }
    if (fitHeight) {
        int rows = (i + cols - 1) / cols;
        float h = paddingTop + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
        float parentH = Parent() ? Parent()->RectSize().y : 0;
        // sizeDelta adds to the height the anchors already span, so that share of the parent is
        // taken off.
        sizeDelta.y = h - (anchorMax.y - anchorMin.y) * parentH;
    }
}

}  // namespace engine
