/*
 * An image that turns pointer events into listener calls and eases its own press look. Pointer
 * events only set the pressed flag or call Click; Update turns that flag into a scale and a tint,
 * and Draw multiplies the tint into the colour. Frames are requested only while either is still
 * changing.
 */
#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/gfx/Sprites.h"

namespace engine {

Button::Button(std::string name_) : Image(std::move(name_)) {}

int Button::AddListener(std::function<void()> fn) {
    // Ids count up and are not reused, so an old id cannot remove a newer listener.
    int id = nextId++;
    listeners.emplace_back(id, std::move(fn));
    return id;
}

void Button::RemoveListener(int id) {
    std::erase_if(listeners, [id](const auto& l) { return l.first == id; });
}

void Button::RemoveAllListeners() {
    listeners.clear();
}

int Button::SetListener(std::function<void()> fn) {
    listeners.clear();
    return AddListener(std::move(fn));
}

void Button::Click() {
    if (!IsInteractable() || !ActiveInHierarchy())
        return;
    // A listener may change the listeners or destroy the button: call a copy and keep the button alive.
    auto keep = shared_from_this();
    auto copy = listeners;
    for (auto& [id, fn] : copy) {
        if (fn)
            fn();
    }
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable())
        return;
    pressed = true;
    if (onAnyPress)
        onAnyPress();
}

void Button::OnPointerUp(const PointerEvent&) {
    pressed = false;
}

void Button::OnPointerCancel() {
    pressed = false;
}

void Button::OnClick(const PointerEvent&) {
    Click();
}

void Button::OnDisable() {
    pressed = false;
    pressT = 0;
    visualScale = {1, 1};
}

void Button::Update(float) {
    float dt = Time::UnscaledDeltaTime();
    bool down = pressed && IsInteractable();
    // The share of the press done this frame: 0.016 s of 0.08 s is 0.2, so five such frames reach
    // full press. A duration of 0 jumps there at once.
    float step = pressDuration > 0 ? dt / pressDuration : 1;
    pressT = std::clamp(pressT + (down ? step : -step), 0.f, 1.f);
    float s = 1 + (pressedScale - 1) * pressT;
    visualScale = {s, s};
    Color target = down ? pressedTint : normalTint;
    // Each frame covers a share of the remaining gap, so the tint nears its target ever more
    // slowly and needs the snap below to arrive.
    float k = fadeDuration > 0 ? std::min(1.f, dt / fadeDuration) : 1;
    tint = Color::Lerp(tint, target, k);
    // The fade ends once the tint is within a step of a colour channel.
    const float near = 1.f / 512;
    if (std::fabs(tint.r - target.r) < near && std::fabs(tint.g - target.g) < near &&
        std::fabs(tint.b - target.b) < near && std::fabs(tint.a - target.a) < near)
        tint = target;
    if ((down ? pressT < 1 : pressT > 0) || !(tint == target))
        Time::RequestFrame();
}

void Button::Draw(Painter& painter, const Affine& world, float alpha) {
    // Image::Draw reads the colour member, so the tinted colour is put there for the call and the
    // untinted one restored, or tints would pile up frame after frame.
    Color keep = color;
    color = color * tint;
    Image::Draw(painter, world, alpha);
    color = keep;
}

}  // namespace engine
