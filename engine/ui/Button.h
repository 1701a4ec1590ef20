#pragma once
// A pressable button: click listeners, tint transitions, press feedback and a dimmed disabled state.

#include <functional>
#include <utility>
#include <vector>

#include "engine/ui/Image.h"

namespace engine {

// A clickable image. Clicks reach listeners in the order they were added.
class Button : public Image {
  public:
    explicit Button(std::string name = "");

    // Adds a listener; the returned id removes it.
    int AddListener(std::function<void()> fn);
    void RemoveListener(int id);
    void RemoveAllListeners();
    // Replaces every listener by this one.
    int SetListener(std::function<void()> fn);
    size_t ListenerCount() const { return listeners.size(); }
    // Runs the listeners as a click would (if interactable).
    void Click();

    // Whether the button itself and every group above it allow input.
    bool IsInteractable() const { return interactable && GroupInteractable(); }
    bool IsPressed() const { return pressed; }

    // Tints multiplied into the colour per state, faded over fadeDuration.
    Color normalTint = Color::white;
    Color pressedTint{0.8f, 0.8f, 0.8f, 1};
    float fadeDuration = 0.1f;
    // Scale while held and how long it takes to get there.
    float pressedScale = 0.95f;
    float pressDuration = 0.08f;
    // Opacity of a button that is not interactable.
    float disabledAlpha = 0.4f;
    // Called on every press (the click sound hangs here).
    static inline std::function<void()> onAnyPress;

    bool IsRaycastTarget() const override { return true; }
    bool HandlesPress() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnClick(const PointerEvent& e) override;
    void OnPointerCancel() override;

  protected:
    void Update(float dt) override;
    void OnDisable() override;
    void Draw(Painter& painter, const Affine& world, float alpha) override;
    float SelfAlpha() const override { return IsInteractable() ? 1.f : disabledAlpha; }

  private:
    std::vector<std::pair<int, std::function<void()>>> listeners;
    int nextId = 1;
    bool pressed = false;
    Color tint = Color::white;
    float pressT = 0;  // 0 released, 1 fully pressed
};

}  // namespace engine
