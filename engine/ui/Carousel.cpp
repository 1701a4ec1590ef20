/*
 * A scrolling row of cells that settles with one cell in the centre, tilting and shrinking cells
 * by their distance from it. The content's x position is the shared state: ScrollView moves it,
 * Refresh places and shapes the cells from it, and Update picks the nearest cell and eases the
 * content towards it. ApplyCarousel gives the cells of a ListView the same shape without moving
 * them.
 */
#include "engine/ui/Carousel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

Carousel::Carousel(std::string name_) : ScrollView(std::move(name_)) {
    horizontal = true;
    vertical = false;
    movement = Movement::Unrestricted;
    inertia = false;
    decelerationRate = 0.05f;
    content->anchorMin = {0, 0};
    content->anchorMax = {0, 1};
    content->pivot = {0, 0};
    // Inertia is on only from the start of a drag until Update sees the fling slow down or reach
    // an end, so it does not work against the snapping.
    onBeginDrag = [this](const PointerEvent&) { inertia = true; };
}

void Carousel::AddCellWidget(std::shared_ptr<Widget> cell, std::string cellName) {
    cell->name = std::move(cellName);
    cell->anchorMin = cell->anchorMax = {0, 0.5f};
    cell->pivot = {0.5f, 0.5f};
    cells.push_back(content->AddChild(std::move(cell)));
    Refresh();
}

void Carousel::ClearCells() {
    for (Widget* c : cells)
        c->Destroy();
    cells.clear();
    // No cell is selected now, so the first Update with new cells reports its nearest one through
    // onCentred.
    selected = -1;
}

float Carousel::LocalX(int i) const {
    // The content position that centres cell i. Content moves left for later cells: width 100 and
    // spacing 20 put cell 2 at -240.
    return -static_cast<float>(i) * (cellWidth + spacing);
}

void Carousel::JumpTo(int i) {
    StopMovement();
    // The inner max keeps the clamp range valid with no cells, where CellCount() - 1 is -1.
    content->anchoredPosition.x = LocalX(std::clamp(i, 0, std::max(0, CellCount() - 1)));
    SyncFromContent();
    Refresh();
}

float CarouselShape::TiltAt(float fromCentre) const {
    return std::clamp(fromCentre * tiltPerUnit, -maxTilt, maxTilt);
}

float CarouselShape::ScaleFor(float tilt) const {
    // The tilt's sign is dropped, so cells on both sides shrink alike; an upright cell gets
    // uprightScale.
    return (1 - shrinkPerDegree * std::fabs(tilt) * shrinkFactor) * uprightScale;
}

int ApplyCarousel(ListView& list, const CarouselShape& shape) {
    auto cells = list.ActiveCells();
    const float centre = list.CanvasCenter().x;
    int nearest = -1;
    float best = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        ListCell* cell = cells[i];
        const float dx = cell->CanvasCenter().x - centre;
        // The strict comparison keeps the earlier cell on a tie. The result indexes the active
        // cells, not the list's data, and is -1 when there are none.
        if (nearest < 0 || std::fabs(dx) < best) {
            nearest = static_cast<int>(i);
            best = std::fabs(dx);
        }
        cell->tiltY = shape.TiltAt(dx);
        const float s = shape.ScaleFor(cell->tiltY);
        cell->scale = {s, s};
    }
    return nearest;
}

void Carousel::Layout() {
    Refresh();
}

void Carousel::Refresh() {
    const float view = RectSize().x;
    const float step = cellWidth + spacing;
    const float first = view / 2;
    // Half a view of room on both sides lets the end cells reach the centre. A view of 400, a step
    // of 120 and three cells give 640.
    content->sizeDelta.x = view + step * static_cast<float>(std::max(0, CellCount() - 1));
    const float x = content->anchoredPosition.x;
    for (size_t i = 0; i < cells.size(); ++i) {
        Widget* c = cells[i];
        const float local = first + step * static_cast<float>(i);
        c->anchoredPosition = {local, 0};
        // Distance of the cell from the view's centre.
        const float fromCentre = x + local - first;
        const float tilt = shape.TiltAt(fromCentre);
        c->tiltY = tilt;
        const float s = shape.ScaleFor(tilt);
        c->scale = {s, s};
    }
}

void Carousel::Update(float dt) {
    ScrollView::Update(dt);
    if (cells.empty())
        return;
    float x = content->anchoredPosition.x;
    const bool drag = IsDragging();
    // A fling stops at the ends.
    if ((x >= LocalX(0) || x <= LocalX(CellCount() - 1)) && !drag) {
        inertia = false;
        StopMovement();
    }
    // The nearest cell; the earlier one on equal distances.
    int nearest = 0;
    float best = std::fabs(x - LocalX(0));
    for (int i = 1; i < CellCount(); ++i) {
        float d = std::fabs(x - LocalX(i));
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    Refresh();
    if (nearest != selected) {
        selected = nearest;
        if (onCentred)
            onCentred(selected);
    }
    const float v = std::fabs(Velocity().x);
    if (v < glideSpeed && !drag) {
        inertia = false;
        StopMovement();
    }
    // While dragged or still gliding fast the content is left alone; snapping starts once the
    // fling has slowed.
    if (v > glideSpeed || drag)
        return;
    const float frame = Time::UnscaledDeltaTime() > 0 ? Time::UnscaledDeltaTime() : dt;
    const float t = std::clamp(frame * snapRate, 0.f, 1.f);
    // Smoothstep of this frame's share, applied to the remaining distance: t of 0.25 gives
    // 0.15625, so small shares move gently.
    const float eased = t * t * (3 - 2 * t);
    const float target = LocalX(selected);
    x += (target - x) * eased;
    // Closing only a share of the gap each frame would not quite arrive, so the last half unit is
    // jumped.
    if (std::fabs(target - x) < 0.5f)
        x = target;
    content->anchoredPosition.x = x;
    SyncFromContent();
    // The cells were shaped for the position before the snap, so they are placed again for the new
    // one.
    Refresh();
}

}  // namespace engine
