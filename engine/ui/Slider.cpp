/*
 * Turns a pointer position into a value in a range and shows it with a track, a fill and a handle.
 * Presses and drags go through SetFromPointer to SetNormalizedValue and SetValue, which limits the
 * value, lays out the parts and calls onValueChanged.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Sprites.h"

namespace engine {

Slider::Slider(std::string name_) : Widget(std::move(name_)) {
    sizeDelta = {600, 60};
    auto t = std::make_shared<Image>("Track");
    t->Stretch(0, 18, 0, 18);
    t->sprite = Sprites::RoundedRect(12);
    t->type = Image::Type::Sliced;
    t->color = Color(1, 1, 1, 0.25f);
    t->raycastTarget = false;
    track = static_cast<Image*>(AddChild(t));
    auto f = std::make_shared<Image>("Fill");
    f->anchorMin = {0, 0};
    f->anchorMax = {0, 1};
    f->pivot = {0, 0.5f};
    f->sprite = Sprites::RoundedRect(12);
    f->type = Image::Type::Sliced;
    f->raycastTarget = false;
    fill = static_cast<Image*>(AddChild(f));
    auto h = std::make_shared<Image>("Handle");
    h->anchorMin = h->anchorMax = {0, 0.5f};
    h->sizeDelta = {60, 60};
    h->sprite = Sprites::RoundedRect(30);
    h->type = Image::Type::Sliced;
    h->raycastTarget = false;
    handle = static_cast<Image*>(AddChild(h));
}

float Slider::Clean(float v) const {
    // The limits may be given in either order, but clamp needs the lower one first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers)
        v = std::round(v);
    return v;
}

void Slider::SetValue(float v, bool notify) {
    v = Clean(v);
    if (v == value)
        return;
    value = v;
    Layout();
    // A handler may call SetValue itself: the value and the parts change, but it isn't called
    // again from inside.
    if (!notify || notifying || !onValueChanged)
        return;
    notifying = true;
    onValueChanged(value);
    notifying = false;
    // Picks up changes the handler made to the range or size.
    Layout();
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue)
        return 0;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float t, bool notify) {
    SetValue(minValue + (maxValue - minValue) * t, notify);
}

void Slider::Layout() {
    float t = NormalizedValue();
    Vec2 s = RectSize();
    // The fill is anchored to the full height, so -36 takes 18 off top and bottom to match the
    // track.
    if (fill)
        fill->sizeDelta = {s.x * t, -36};
    if (handle)
        handle->anchorMin = handle->anchorMax = {t, 0.5f};
}

void Slider::SetFromPointer(Vec2 p) {
    if (!GroupInteractable())
        return;
    Rect r = LocalRect();
    Vec2 local = CanvasToLocal(p);
    // A press 150 units into a 600 wide slider gives 0.25; past the ends the clamp below holds 0
    // or 1.
    float t = r.w > 0 ? (local.x - r.x) / r.w : 0;
    SetNormalizedValue(std::clamp(t, 0.f, 1.f));
}

void Slider::OnPointerDown(const PointerEvent& e) {
    SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
    SetFromPointer(e.position);
}

}  // namespace engine
