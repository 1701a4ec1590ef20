#pragma once
// Carousels: the cell nearest the centre is the selected one, the cells beside it turn about the
// vertical axis and shrink. `Carousel` holds its cells, glides after a fling until it slows down, then
// eases onto the nearest cell and stops at both ends; `ApplyCarousel` gives a recycling list the look.

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"

namespace engine {

// How a carousel turns and shrinks its cells; each use sets its own rules.
struct CarouselShape {
    // Turn of a cell per unit of its distance from the centre, and the largest turn (degrees).
    float tiltPerUnit = 35.f / 488.f;
    float maxTilt = 35;
    // Shrink per degree of turn, and a screen's factor on that shrink.
    float shrinkPerDegree = 0.004f;
    float shrinkFactor = 1;
    // Scale of the upright cell.
    float uprightScale = 1;

    // The turn of a cell this far from the centre (signed, units).
    float TiltAt(float fromCentre) const;
    // The scale of a cell turned by this angle (degrees, either way).
    float ScaleFor(float tilt) const;
};

// The carousel look on a horizontal recycling list (for rows too long to build every cell): turns and
// scales its live cells; answers the index among ActiveCells() of the cell nearest the centre (the
// first of equals), or -1 when none is live.
int ApplyCarousel(ListView& list, const CarouselShape& shape);

// A carousel of built cells that glides and snaps onto a cell.
class Carousel : public ScrollView {
  public:
    explicit Carousel(std::string name = "");

    // Width of a cell and the gap between cells (reference units).
    float cellWidth = 440;
    float spacing = 48;
    // How the cells beside the centre turn and shrink.
    CarouselShape shape;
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
