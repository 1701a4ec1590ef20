/*
 * Shows a long row or column with cells only for the entries in view. ReloadData asks the delegate
 * for the sizes and works out every start position; after that, scrolling makes Refresh compare
 * the visible index range with the last one, pool the cells that left and ask the delegate for the
 * new ones. Delegates get their cells from GetCell, which reuses pooled cells before it makes
 * more. Jumps and snaps share one tween, and a drag or a reload stops it.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"

namespace engine {

ListView::ListView(std::string name_) : ScrollView(std::move(name_)) {
    movement = Movement::Elastic;
}

ListView::~ListView() {
    StopTween();
}

void ListView::RegisterTemplate(const std::string& identifier,
                                std::function<std::shared_ptr<ListCell>()> factory) {
    factories[identifier] = std::move(factory);
}

ListCell* ListView::GetCell(const std::string& identifier) {
    auto& pool = pools[identifier];
    std::shared_ptr<ListCell> cell;
    // Takes the cell pooled last; the factory runs only when this identifier's pool is empty. An
    // identifier without a factory gives null.
    if (!pool.empty()) {
        cell = std::move(pool.back());
        pool.pop_back();
    } else {
        auto f = factories.find(identifier);
        if (f == factories.end() || !f->second)
            return nullptr;
        cell = f->second();
        if (!cell)
            return nullptr;
        ++created;
    }
    // Recycle uses this identifier to find the pool the cell goes back to.
    cell->cellIdentifier = identifier;
    ListCell* raw = cell.get();
    content->AddChild(cell);
    raw->SetActive(true);
    return raw;
}

void ListView::Recycle(ListCell* cell) {
    // Told before the index is cleared, so the handler can still read which entry the cell showed.
    if (onCellVisibilityChanged)
        onCellVisibilityChanged(*cell, false);
    cell->SetActive(false);
    cell->dataIndex = -1;
    // Detach hands over the shared pointer, and the pool then keeps the cell alive while it has no
    // parent.
    auto owned = std::static_pointer_cast<ListCell>(cell->Detach());
    pools[cell->cellIdentifier].push_back(std::move(owned));
}

void ListView::ClearCells() {
    auto copy = live;
    // Emptied before the loop, so handlers called by Recycle don't find cells in it that are being
    // put away.
    live.clear();
    for (ListCell* c : copy)
        Recycle(c);
    first = last = -1;
}

float ListView::ViewLength() const {
    Vec2 v = ViewportSize();
    return horizontal ? v.x : v.y;
}

void ListView::ReloadData(float factor) {
    StopTween();
    ClearCells();
    if (horizontal) {
        vertical = false;
        // Pinned to the start along the scroll axis and stretched across the other, so sizeDelta
        // below holds the content length on one axis and 0 on the other.
        content->anchorMin = {0, 0};
        content->anchorMax = {0, 1};
    } else {
        content->anchorMin = {0, 0};
        content->anchorMax = {1, 0};
    }
    content->pivot = {0, 0};
    int n = delegate ? std::max(0, delegate->GetNumberOfCells(*this)) : 0;
    sizes.assign(n, 0);
    starts.assign(n, 0);
    float pos = paddingStart;
    for (int i = 0; i < n; ++i) {
        sizes[i] = std::max(0.f, delegate->GetCellViewSize(*this, i));
        starts[i] = pos;
        // Gaps go between cells only. With a start padding of 10, two cells of 100 and spacing 20,
        // the starts are 10 and 130, and the content ends at 230 plus the end padding.
        pos += sizes[i] + (i + 1 < n ? spacing : 0);
    }
    contentLength = pos + paddingEnd;
    if (horizontal) {
        content->sizeDelta = {contentLength, 0};
    } else {
        content->sizeDelta = {0, contentLength};
    }
    float maxPos = std::max(0.f, contentLength - ViewLength());
    Vec2 o = Offset();
    float p = std::clamp(factor, 0.f, 1.f) * maxPos;
    if (horizontal) {
        o.x = p;
    } else {
        o.y = p;
    }
    StopMovement();
    SetOffset(o);
    Refresh(true);
}

void ListView::RefreshActiveCells() {
    for (ListCell* c : live)
        c->RefreshCellView();
}

float ListView::PositionOfDataIndex(int i) const {
    if (i < 0 || i >= static_cast<int>(starts.size()))
        return 0;
    return starts[i];
}

int ListView::DataIndexAtPosition(float position) const {
    if (starts.empty())
        return -1;
    // Finds the last cell starting at or before the position, so a gap belongs to the cell before
    // it. With starts 10 and 130, position 129 gives 0 and 130 gives 1; position 5 lies before the
    // first cell and is clamped to 0.
    auto it = std::upper_bound(starts.begin(), starts.end(), position);
    int i = static_cast<int>(it - starts.begin()) - 1;
    return std::clamp(i, 0, static_cast<int>(starts.size()) - 1);
}

float ListView::ScrollPosition() const {
    return horizontal ? Offset().x : Offset().y;
}

void ListView::SetScrollPosition(float position) {
    Vec2 o = Offset();
    if (horizontal) {
        o.x = position;
    } else {
        o.y = position;
    }
    SetOffset(o);
}

float ListView::NormalizedScrollPosition() const {
    float maxPos = std::max(0.f, contentLength - ViewLength());
    // Content that fits the view can't scroll and answers 0, which also avoids dividing by zero.
    return maxPos > 0 ? ScrollPosition() / maxPos : 0;
}

float ListView::LinearVelocity() const {
    return horizontal ? Velocity().x : Velocity().y;
}

void ListView::SetLinearVelocity(float v) {
    Vec2 vel = Velocity();
    if (horizontal) {
        vel.x = v;
    } else {
        vel.y = v;
    }
    SetVelocity(vel);
    // A push from code also ends in a snap, as a drag does.
    snapArmed = true;
}

void ListView::StopTween() {
    if (jump)
        jump->Kill();
    jump.reset();
    // An interrupted snap must not leave this set, or Update would not snap again.
    snapInProgress = false;
}

void ListView::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                               float tweenTime, Ease ease, std::function<void()> done) {
    if (sizes.empty()) {
        if (done)
            done();
        return;
    }
    dataIndex = std::clamp(dataIndex, 0, static_cast<int>(sizes.size()) - 1);
    float cellStart = starts[dataIndex], cellSize = sizes[dataIndex];
    if (useSpacing) {
        // The cell is widened by half a gap on either side, so offsets count from the middle of
        // the gaps.
        cellStart -= spacing / 2;
        cellSize += spacing;
    }
    // Puts the chosen point of the cell at the chosen point of the view. A cell of 200 starting at
    // 1000, with both offsets 0.5 and a view of 800, gives 1000 + 100 - 400 = 700.
    float target = cellStart + cellOffset * cellSize - scrollerOffset * ViewLength();
    float maxPos = std::max(0.f, contentLength - ViewLength());
    target = std::clamp(target, 0.f, maxPos);
    // Both the old tween and any leftover glide are stopped first, so nothing else moves the
    // position during the jump.
    StopTween();
    StopMovement();
    if (tweenTime <= 0) {
        SetScrollPosition(target);
        if (done)
            done();
        return;
    }
    float from = ScrollPosition();
    // The tween may outlive the list, so its callbacks check this before they touch any member.
    std::weak_ptr<Widget> self = weak_from_this();
    jump = Tweens::Float(from, target, tweenTime, [this, self](float v) {
        if (!self.expired())
            SetScrollPosition(v);
    });
    jump->SetEase(ease).SetTarget(self).OnComplete([this, self, done] {
        if (self.expired())
            return;
        // Released before done runs, so a jump started by done keeps its own handle.
        jump.reset();
        if (done)
            done();
    });
}

std::vector<ListCell*> ListView::ActiveCells() const {
    auto out = live;
    // The live list is in the order cells were added: scrolling back puts lower indices at its
    // end, hence the sort.
    std::sort(out.begin(), out.end(), [](ListCell* a, ListCell* b) { return a->dataIndex < b->dataIndex; });
    return out;
}

ListCell* ListView::CellAt(int dataIndex) const {
    for (ListCell* c : live) {
        if (c->dataIndex == dataIndex)
            return c;
    }
    return nullptr;
}

void ListView::OnScrolled() {
    Refresh(false);
}

void ListView::Refresh(bool force) {
    int n = static_cast<int>(sizes.size());
    if (n == 0 || !delegate) {
        ClearCells();
        return;
    }
    float pos = ScrollPosition();
    float view = ViewLength();
    int a = DataIndexAtPosition(pos);
    int b = DataIndexAtPosition(pos + view);
    // Most scroll steps keep the same range and end here without touching a cell.
    if (!force && a == first && b == last)
        return;
    // Cells that left the range go back to their pools.
    auto copy = live;
    live.clear();
    // Leaving cells are pooled before new ones are requested, so GetCell can reuse them at once.
    // Moving from entries 2 to 5 on to 3 to 6 pools the cell of 2, keeps 3 to 5 and asks only for
    // 6. A forced refresh pools them all.
    for (ListCell* c : copy) {
        if (force || c->dataIndex < a || c->dataIndex > b) {
            Recycle(c);
        } else {
            live.push_back(c);
        }
    }
    for (int i = a; i <= b; ++i) {
        if (!force && i >= first && i <= last && first >= 0)
            continue;
        ListCell* cell = delegate->GetCellView(*this, i, cellsAsked++);
        // An entry without a cell stays blank and isn't asked for again while it remains in the
        // range, unless the refresh is forced.
        if (!cell)
            continue;
        cell->dataIndex = i;
        if (horizontal) {
            cell->anchorMin = {0, 0};
            cell->anchorMax = {0, 1};
            cell->pivot = {0, 0};
            cell->anchoredPosition = {starts[i], 0};
            cell->sizeDelta = {sizes[i], 0};
        } else {
            cell->anchorMin = {0, 0};
            cell->anchorMax = {1, 0};
            cell->pivot = {0, 0};
            cell->anchoredPosition = {0, starts[i]};
            cell->sizeDelta = {0, sizes[i]};
        }
        live.push_back(cell);
        if (onCellVisibilityChanged)
            onCellVisibilityChanged(*cell, true);
    }
    first = a;
    last = b;
}

void ListView::OnBeginDrag(const PointerEvent& e) {
    StopTween();
    snapArmed = true;
    ScrollView::OnBeginDrag(e);
}

int ListView::DataIndexAtViewOffset(float fraction) const {
    // At scroll position 300 with a view of 800, fraction 0.5 looks up position 700.
    return DataIndexAtPosition(ScrollPosition() + fraction * ViewLength());
}

void ListView::Snap() {
    if (sizes.empty())
        return;
    // Disarmed until the next drag or SetLinearVelocity, so a list at rest doesn't snap again
    // every frame.
    snapArmed = false;
    int index = DataIndexAtViewOffset(snapWatchOffset);
    std::weak_ptr<Widget> self = weak_from_this();
    JumpToDataIndex(index, snapJumpToOffset, snapCellCenterOffset, false, snapTweenTime, snapEase,
                    [this, self, index] {
                        if (self.expired())
                            return;
                        snapInProgress = false;
                        if (onSnapped)
                            onSnapped(*this, index);
                    });
    // Set after the call, because JumpToDataIndex clears the flag through StopTween. Without a
    // tween time the jump has already finished and left no tween, so the flag stays false.
    snapInProgress = jump != nullptr;
}

void ListView::Update(float dt) {
    // The base class moves the content first, so the speed test below sees this frame's velocity.
    ScrollView::Update(dt);
    if (!snapping || !snapArmed || IsDragging() || snapInProgress || sizes.empty())
        return;
    // Waits for the glide to slow down; snapping sooner would cut a fling short.
    if (std::fabs(LinearVelocity()) > snapVelocityThreshold)
        return;
    Snap();
}

}  // namespace engine
