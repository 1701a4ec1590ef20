#pragma once
// A horizontal carousel of cells: the cell nearest the centre is the selected one, the cells beside it
// turn about the vertical axis and shrink, a fling glides until it slows down and then eases onto the
// nearest cell, and the motion stops at both ends.

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

class Carousel : public ScrollView {
  public:
    explicit Carousel(std::string name = "");

    // Width of a cell and the gap between cells (reference units).
    float cellWidth = 440;
    float spacing = 48;
    // Turn of a cell per unit of its distance from the centre, and the largest turn (degrees).
    float tiltPerUnit = 35.f / 488.f;
    float maxTilt = 35;
    // Shrink per degree of turn; a screen's own factor multiplies it.
    float shrinkPerDegree = 0.004f;
    float scaleFactor = 1;
    // Above this speed (units per second) a released carousel glides; at or below it snaps.
    float glideSpeed = 400;
    // Rate of the ease onto the nearest cell (times the frame's duration).
    float snapRate = 10;

    // Called when another cell becomes the centred one (also the first time after ResetSelection).
    std::function<void(int index)> onCentred;

    // Adds a cell (laid out at its place in the row) and returns it.
    template <class T>
    T* AddCell(std::string cellName) {
        auto cell = std::make_shared<T>();
        T* raw = cell.get();
        AddCellWidget(std::move(cell), std::move(cellName));
        return raw;
    }
    void AddCellWidget(std::shared_ptr<Widget> cell, std::string cellName);
    // Removes every cell.
    void ClearCells();
    int CellCount() const { return static_cast<int>(cells.size()); }
    Widget* Cell(int i) const { return i >= 0 && i < CellCount() ? cells[static_cast<size_t>(i)] : nullptr; }

    // The centred cell; -1 until the first frame after ResetSelection.
    int SelectedIndex() const { return selected; }
    // Forgets the centred cell, so the next frame announces it again.
    void ResetSelection() { selected = -1; }
    // The content position at which cell i is centred.
    float LocalX(int i) const;
    // Centres cell i at once.
    void JumpTo(int i);
    // The scale of a cell turned by this angle (degrees, either way).
    float ScaleFor(float tilt) const;
    // Lays the cells out and turns and scales them for the current position (also done every frame).
    void Refresh();

  protected:
    void Update(float dt) override;
    void Layout() override;

  private:
    std::vector<Widget*> cells;
    int selected = -1;
};

}  // namespace engine
