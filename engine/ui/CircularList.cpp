/*
 * Places entries on an endless loop along one axis and tracks which one lies nearest the centre. A
 * single unbounded scroll position drives it all: drags, glides, settling and CenterOn change it,
 * then ArrangeEntries turns it into child positions and UpdateCenter into an index. A drag leaves
 * its velocity behind, and Update spends it by gliding, then eases onto an entry.
 */
#include "engine/ui/CircularList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
Text* FirstText(Widget* w) {
    if (auto* t = dynamic_cast<Text*>(w))
        return t;
    for (auto& c : w->Children()) {
        if (Text* t = FirstText(c.get()))
            return t;
    }
    return nullptr;
}
}  // namespace

CircularList::CircularList(std::string name_) : Widget(std::move(name_)) {
    clipChildren = true;
}

int CircularList::Count() const {
    return static_cast<int>(Children().size());
}

std::string CircularList::LabelOf(int index) const {
    Widget* w = Child(static_cast<size_t>(std::max(0, index)));
    if (!w || index < 0)
        return "";
    Text* t = FirstText(w);
    return t ? t->PlainText() : "";
}

void CircularList::ArrangeEntries() {
    int n = Count();
    if (n == 0 || cellSpacing <= 0)
        return;
    float loop = n * cellSpacing;
    for (int i = 0; i < n; ++i) {
        Widget* w = Child(i);
        // fmod keeps the sign of its first argument, so the result can lie almost a whole loop
        // either way, and one correction brings it into [-loop/2, loop/2). With 5 entries 300
        // apart at position 0, entry 4 comes out at 1200 and moves to -300, just before entry 0.
        float p = std::fmod(i * cellSpacing - position, loop);
        if (p < -loop / 2)
            p += loop;
        if (p >= loop / 2)
            p -= loop;
        w->anchorMin = w->anchorMax = {0.5f, 0.5f};
        w->anchoredPosition = horizontal ? Vec2{p, 0} : Vec2{0, p};
    }
}

void CircularList::UpdateCenter(bool force) {
    int n = Count();
    int idx = -1;
    if (n > 0 && cellSpacing > 0) {
        // The remainder is negative for negative positions: at -300 with 5 entries 300 apart it is
        // -1, which becomes 4.
        idx = static_cast<int>(std::lround(position / cellSpacing)) % n;
        if (idx < 0)
            idx += n;
    }
    if (idx == centerIndex && !force)
        return;
    // Stored before the handler runs, so the handler already reads the new index from CenterIndex.
    centerIndex = idx;
    if (idx >= 0 && onCenterChanged)
        onCenterChanged(idx, LabelOf(idx));
}

void CircularList::Reinitialize() {
    ArrangeEntries();
    UpdateCenter(true);
}

void CircularList::CenterOn(int index, bool animated) {
    int n = Count();
    if (n == 0)
        return;
    index = ((index % n) + n) % n;
    // The nearest position around the loop that centres this entry.
    float loop = n * cellSpacing;
    float target = index * cellSpacing;
    // Counts the whole loops between the two positions. At position 1600 with a loop of 1500,
    // entry 0 gets target 1500, so the list moves back 100 instead of 1600.
    float k = std::round((position - target) / loop);
    target += k * loop;
    velocity = 0;
    if (animated) {
        settling = true;
        settleFrom = position;
        settleTo = target;
        settleT = 0;
    } else {
        settling = false;
        position = target;
        ArrangeEntries();
        UpdateCenter(false);
    }
}

void CircularList::OnBeginDrag(const PointerEvent& e) {
    dragging = true;
    settling = false;
    velocity = 0;
    dragStartPos = position;
    dragStartPointer = e.pressPosition;
}

void CircularList::OnDrag(const PointerEvent& e) {
    if (!dragging)
        return;
    float s = horizontal ? WorldTransform().ScaleX() : WorldTransform().ScaleY();
    if (s <= 0)
        s = 1;
    // Measured from the press, not from the last event, so errors don't add up over a long drag.
    Vec2 moved = e.position - dragStartPointer;
    float before = position;
    position = dragStartPos - (horizontal ? moved.x : moved.y) / s;
    float dt = e.dt > 0 ? e.dt : Time::UnscaledDeltaTime();
    // Blends the newest speed in by ten times the frame time, so one jerky event can't set the
    // fling speed; from 0.1 seconds on, the new speed replaces the old one.
    if (dt > 0)
        velocity += ((position - before) / dt - velocity) * std::min(1.f, dt * 10);
    ArrangeEntries();
    UpdateCenter(false);
}

void CircularList::OnEndDrag(const PointerEvent&) {
    dragging = false;
}

void CircularList::Update(float) {
    if (dragging || Count() == 0)
        return;
    if (settling || std::fabs(velocity) > 0)
        Time::RequestFrame();
    float dt = Time::UnscaledDeltaTime();
    if (dt <= 0)
        return;
    if (settling) {
        settleT = std::min(1.f, settleT + dt / std::max(0.01f, snapTime));
        position = settleFrom + (settleTo - settleFrom) * Evaluate(Ease::OutQuad, settleT);
        if (settleT >= 1)
            settling = false;
    } else if (std::fabs(velocity) > snapVelocityThreshold) {
        position += velocity * dt;
        // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.135, 13.5%
        // of the speed is left after one second.
        velocity *= std::pow(decelerationRate, dt);
    } else {
        float target = std::round(position / cellSpacing) * cellSpacing;
        velocity = 0;
        if (std::fabs(target - position) > 0.01f) {
            settling = true;
            settleFrom = position;
            settleTo = target;
            settleT = 0;
        }
    }
    ArrangeEntries();
    UpdateCenter(false);
}

void CircularList::Layout() {
    ArrangeEntries();
}

}  // namespace engine
