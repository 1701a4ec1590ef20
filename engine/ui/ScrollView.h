#pragma once
// A scroll view: a clipped viewport over a content widget, dragged with inertia and kept in bounds.

#include <functional>

#include "engine/ui/Widget.h"

namespace engine {

// Scrolls its content. The content's top-left sits at minus the scroll offset.
class ScrollView : public Widget {
  public:
    enum class Movement { Clamped, Elastic, Unrestricted };
    explicit ScrollView(std::string name = "");

    // The scrolled widget (made by the view; size it, or let a list size it).
    Widget* content = nullptr;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    bool inertia = true;
    // Share of the velocity kept after one second of coasting.
    float decelerationRate = 0.135f;
    // Seconds an elastic overshoot takes to settle.
    float elasticity = 0.1f;

    // Content offset in reference units (0, 0: top-left shown). Writing the content's anchored position
    // directly moves the view too.
    Vec2 Offset() const {
        return content ? Vec2{-content->anchoredPosition.x, -content->anchoredPosition.y} : offset;
    }
    void SetOffset(Vec2 o);
    // Largest offset on each axis.
    Vec2 MaxOffset() const;
    // Normalised positions: horizontal 0 = left; vertical 1 = top, 0 = bottom.
    float HorizontalNormalizedPosition() const;
    float VerticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float t);
    void SetVerticalNormalizedPosition(float t);
    // Velocity in reference units per second (of the offset).
    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 v) { velocity = v; }
    // Stops coasting.
    void StopMovement() { velocity = {0, 0}; }
    bool IsDragging() const { return dragging; }
    Vec2 ViewportSize() const { return RectSize(); }
    Vec2 ContentSize() const;

    std::function<void(Vec2 offset)> onValueChanged;
    std::function<void(const PointerEvent&)> onBeginDrag, onDrag, onEndDrag;

    bool IsRaycastTarget() const override { return true; }
    bool HandlesDrag() const override { return true; }
    bool AcceptsDrag(Vec2 delta) const override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

  protected:
    void Update(float dt) override;
    void OnDisable() override;
    // Called whenever the offset changed.
    virtual void OnScrolled() {}
    void ApplyOffset();
    // Takes up a position written straight into the content.
    void SyncFromContent();

  private:
    float Axis(Vec2 v, int axis) const { return axis == 0 ? v.x : v.y; }
    Vec2 offset{0, 0};
    Vec2 velocity{0, 0};
    bool dragging = false;
    Vec2 dragStartOffset;
    Vec2 dragStartPointer;
};

}  // namespace engine
