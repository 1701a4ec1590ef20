/*
 * Moves a content widget under a clipped viewport by dragging, coasting and springing back at the
 * edges. The offset is mirrored, negated, in the content's anchored position; SetOffset,
 * OnBeginDrag and Update first take up a position written there directly. The drag handlers own
 * the motion during a drag and leave a velocity behind, which Update then spends frame by frame.
 * When SetOffset, OnDrag or Update moves the content, OnScrolled runs first and onValueChanged
 * after it.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

ScrollView::ScrollView(std::string name_) : Widget(std::move(name_)) {
    clipChildren = true;
    auto c = std::make_shared<Widget>("Content");
    // Spans the view's width along its top edge, with no height until something sizes it. The
    // top-left pivot lets ApplyOffset use the plain negated offset.
    c->anchorMin = {0, 0};
    c->anchorMax = {1, 0};
    c->pivot = {0, 0};
    c->sizeDelta = {0, 0};
    content = AddChild(c);
}

Vec2 ScrollView::ContentSize() const {
    return content ? content->RectSize() : Vec2{0, 0};
}

Vec2 ScrollView::MaxOffset() const {
    Vec2 c = ContentSize(), v = ViewportSize();
    return {std::max(0.f, c.x - v.x), std::max(0.f, c.y - v.y)};
}

void ScrollView::SetOffset(Vec2 o) {
    SyncFromContent();
    Vec2 m = MaxOffset();
    // Not clamped during a drag. Otherwise, with content 1000 tall in a 600 view, 500 becomes 400.
    // Velocity is left as it is, so coasting goes on from the new place.
    if (movement != Movement::Unrestricted && !dragging) {
        o.x = std::clamp(o.x, 0.f, m.x);
        o.y = std::clamp(o.y, 0.f, m.y);
    }
    if (!horizontal)
        o.x = 0;
    if (!vertical)
        o.y = 0;
    if (o == offset) {
        ApplyOffset();
        return;
    }
    offset = o;
    ApplyOffset();
    OnScrolled();
    if (onValueChanged)
        onValueChanged(offset);
}

void ScrollView::ApplyOffset() {
    if (content)
        content->anchoredPosition = {-offset.x, -offset.y};
}

float ScrollView::HorizontalNormalizedPosition() const {
    Vec2 m = MaxOffset();
    return m.x > 0 ? offset.x / m.x : 0;
}

float ScrollView::VerticalNormalizedPosition() const {
    Vec2 m = MaxOffset();
    // With nothing to scroll the view counts as being at the top. At a maximum offset of 400,
    // offset 100 gives 0.75.
    return m.y > 0 ? 1 - offset.y / m.y : 1;
}

void ScrollView::SetHorizontalNormalizedPosition(float t) {
    SetOffset({MaxOffset().x * t, offset.y});
}

void ScrollView::SetVerticalNormalizedPosition(float t) {
    SetOffset({offset.x, MaxOffset().y * (1 - t)});
}

bool ScrollView::AcceptsDrag(Vec2 d) const {
    if (horizontal && !vertical)
        return std::fabs(d.x) >= std::fabs(d.y);
    if (vertical && !horizontal)
        return std::fabs(d.y) >= std::fabs(d.x);
    return horizontal || vertical;
}

void ScrollView::SyncFromContent() {
    if (content)
        offset = {-content->anchoredPosition.x, -content->anchoredPosition.y};
}

void ScrollView::OnBeginDrag(const PointerEvent& e) {
    SyncFromContent();
    dragging = true;
    velocity = {0, 0};
    dragStartOffset = offset;
    dragStartPointer = e.pressPosition;
    if (onBeginDrag)
        onBeginDrag(e);
}

void ScrollView::OnDrag(const PointerEvent& e) {
    if (!dragging)
        return;
    // Pointer movement in canvas units into this view's units.
    Affine w = WorldTransform();
    float sx = w.ScaleX() > 0 ? w.ScaleX() : 1, sy = w.ScaleY() > 0 ? w.ScaleY() : 1;
    Vec2 moved = e.position - dragStartPointer;
    // Worked out from the start of the drag, not from the last event, so the edge resistance below
    // isn't applied on top of itself.
    Vec2 target = dragStartOffset - Vec2{horizontal ? moved.x / sx : 0, vertical ? moved.y / sy : 0};
    if (movement == Movement::Elastic) {
        // Past an edge the content follows the pointer ever more reluctantly.
        Vec2 m = MaxOffset(), v = ViewportSize();
        auto rubber = [](float over, float view) {
            // The result levels off towards the view's length: pulling 600 past the edge of a 600
            // view shows about 213.
            return (1 - 1 / (std::fabs(over) * 0.55f / std::max(1.f, view) + 1)) * view * (over < 0 ? -1 : 1);
        };
        if (target.x < 0)
            target.x = rubber(target.x, v.x);
        if (target.x > m.x)
            target.x = m.x + rubber(target.x - m.x, v.x);
        if (target.y < 0)
            target.y = rubber(target.y, v.y);
        if (target.y > m.y)
            target.y = m.y + rubber(target.y - m.y, v.y);
    } else if (movement == Movement::Clamped) {
        Vec2 m = MaxOffset();
        target = {std::clamp(target.x, 0.f, m.x), std::clamp(target.y, 0.f, m.y)};
    }
    Vec2 before = offset;
    offset = target;
    ApplyOffset();
    if (!(before == offset)) {
        OnScrolled();
        if (onValueChanged)
            onValueChanged(offset);
    }
    float dt = e.dt > 0 ? e.dt : Time::UnscaledDeltaTime();
    if (dt > 0) {
        Vec2 v = (offset - before) * (1 / dt);
        // Blending evens out jerky events; at 1/60 s each one moves the velocity a sixth of the
        // way.
        velocity = Vec2::Lerp(velocity, v, std::min(1.f, dt * 10));
    }
    if (onDrag)
        onDrag(e);
}

void ScrollView::OnEndDrag(const PointerEvent& e) {
    dragging = false;
    if (!inertia)
        velocity = {0, 0};
    if (onEndDrag)
        onEndDrag(e);
}

void ScrollView::OnDisable() {
    // A flag left set would make Update return at once from then on.
    dragging = false;
    velocity = {0, 0};
}

void ScrollView::Update(float) {
    if (dragging)
        return;
    Vec2 before = offset;
    SyncFromContent();
    if (!(before == offset)) {
        OnScrolled();
        if (onValueChanged)
            onValueChanged(offset);
    }
    float dt = Time::UnscaledDeltaTime();
    if (!(velocity == Vec2{0, 0}))
        Time::RequestFrame();
    if (dt <= 0)
        return;
    Vec2 m = MaxOffset();
    Vec2 o = offset;
    for (int axis = 0; axis < 2; ++axis) {
        float& pos = axis == 0 ? o.x : o.y;
        float& vel = axis == 0 ? velocity.x : velocity.y;
        float hi = axis == 0 ? m.x : m.y;
        bool outside = movement != Movement::Unrestricted && (pos < 0 || pos > hi);
        if (outside && movement == Movement::Elastic) {
            // Spring back to the nearest edge.
            float edge = pos < 0 ? 0 : hi;
            // An exponential approach, so the pace doesn't depend on the frame rate. With
            // elasticity 0.1, a 1/60 s step closes about 39% of the gap and 0.1 s about 95%.
            float k = 1 - std::exp(-dt / std::max(0.01f, elasticity / 3));
            pos += (edge - pos) * k;
            if (std::fabs(pos - edge) < 0.5f)
                pos = edge;
            vel = 0;
            continue;
        }
        if (inertia && vel != 0) {
            pos += vel * dt;
            // At a rate of 0.135, 1000 units per second falls to 135 after one second, however
            // long the frames are.
            vel *= std::pow(decelerationRate, dt);
            if (std::fabs(vel) < 1)
                vel = 0;
        } else {
            vel = 0;
        }
        if (movement == Movement::Clamped && (pos < 0 || pos > hi)) {
            pos = std::clamp(pos, 0.f, hi);
            vel = 0;
        }
    }
    if (!(o == offset)) {
        // Written directly, because SetOffset would clamp an elastic overshoot away.
        offset = o;
        ApplyOffset();
        OnScrolled();
        if (onValueChanged)
            onValueChanged(offset);
    }
}

}  // namespace engine
