#include "engine/app/Input.h"

#include "engine/core/Time.h"
#include "engine/ui/InputField.h"

namespace engine {

namespace {
// The nearest widget from w upwards that takes presses (or drags).
Widget* Handler(Widget* w, bool drag) {
    for (; w; w = w->Parent()) {
        if (drag ? w->HandlesDrag() : w->HandlesPress())
            return w;
    }
    return nullptr;
}

// The nearest widget from w upwards that takes a drag starting with this movement.
Widget* DragHandler(Widget* w, Vec2 movement) {
    for (; w; w = w->Parent()) {
        if (w->HandlesDrag() && w->AcceptsDrag(movement) && w->GroupInteractable())
            return w;
    }
    return nullptr;
}
}  // namespace

void Input::BeginFrame() {
    downThisFrame = false;
    upThisFrame = false;
}

void Input::Reset() {
    held = dragging = false;
    pressTarget.reset();
    dragTarget.reset();
    hitTarget.reset();
}

void Input::Press(Widget* root, Vec2 p) {
    downThisFrame = true;
    held = true;
    dragging = false;
    position = pressPosition = lastPosition = p;
    lastTime = Time::RealtimeSinceStartup();
    pressTarget.reset();
    dragTarget.reset();
    hitTarget.reset();
    Widget* hit = root ? root->Raycast(p) : nullptr;
    Widget* press = Handler(hit, false);
    Widget* drag = Handler(hit, true);
    if (hit)
        hitTarget = hit->weak_from_this();
    // A press outside the focused text field ends its editing.
    if (InputField::Focused() && press != InputField::Focused())
        InputField::Unfocus();
    if (press && !press->GroupInteractable())
        press = nullptr;
    if (press)
        pressTarget = press->weak_from_this();
    if (drag)
        dragTarget = drag->weak_from_this();
    if (press) {
        PointerEvent e{p, p, {0, 0}, 0};
        press->OnPointerDown(e);
    }
}

void Input::Move(Widget*, Vec2 p) {
    Vec2 delta = p - lastPosition;
    double now = Time::RealtimeSinceStartup();
    float dt = static_cast<float>(now - lastTime);
    lastTime = now;
    lastPosition = p;
    position = p;
    if (!held)
        return;
    auto drag = dragTarget.lock();
    if (!dragging && drag && (p - pressPosition).Length() >= dragThreshold) {
        // The drag goes to the nearest widget that takes a drag in this direction.
        auto hit = hitTarget.lock();
        Widget* chosen = hit ? DragHandler(hit.get(), p - pressPosition) : nullptr;
        drag = chosen ? chosen->shared_from_this() : nullptr;
        dragTarget = drag;
    }
    if (!dragging && drag && (p - pressPosition).Length() >= dragThreshold) {
        dragging = true;
        auto press = pressTarget.lock();
        if (press && press != drag) {
            press->OnPointerCancel();
            pressTarget.reset();
        }
        PointerEvent begin{p, pressPosition, delta, dt};
        drag->OnBeginDrag(begin);
    }
    if (dragging && drag) {
        PointerEvent e{p, pressPosition, delta, dt};
        drag->OnDrag(e);
    }
}

void Input::Release(Widget*, Vec2 p) {
    if (!held)
        return;
    if (!(p == position))
        Move(nullptr, p);
    upThisFrame = true;
    held = false;
    PointerEvent e{p, pressPosition, {0, 0}, 0};
    auto drag = dragTarget.lock();
    if (dragging && drag)
        drag->OnEndDrag(e);
    auto press = pressTarget.lock();
    if (press) {
        press->OnPointerUp(e);
        // A click needs the release over the widget that took the press, and no drag away from it.
        bool clicked = press->ContainsCanvasPoint(p) && press->ActiveInHierarchy() &&
                       (!dragging || press == drag) && press->GroupInteractable();
        if (clicked && !(dragging && press == drag && press->HandlesDrag()))
            press->OnClick(e);
    }
    dragging = false;
    pressTarget.reset();
    dragTarget.reset();
    hitTarget.reset();
}

}  // namespace engine
