#pragma once
// A slider over a range with a fill bar and a handle; value-change handlers may set the value back.

#include <cmath>
#include <functional>

#include "engine/ui/Image.h"

namespace engine {

// A horizontal value picker.
class Slider : public Widget {
  public:
    explicit Slider(std::string name = "");
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    // Called when the value changes. A handler may set the value again: that value stands and is drawn,
    // without calling the handlers once more.
    std::function<void(float)> onValueChanged;

    float Value() const { return value; }
    // Clamps (and rounds for whole numbers); handlers run when notify and the value changed.
    void SetValue(float v, bool notify = true);
    float NormalizedValue() const;
    void SetNormalizedValue(float t, bool notify = true);

    // Made by the slider: the track, the fill and the handle.
    Image* track = nullptr;
    Image* fill = nullptr;
    Image* handle = nullptr;

    bool IsRaycastTarget() const override { return true; }
    bool HandlesPress() const override { return true; }
    bool HandlesDrag() const override { return true; }
    bool AcceptsDrag(Vec2 d) const override { return std::fabs(d.x) >= std::fabs(d.y); }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

  protected:
    void Layout() override;

  private:
    void SetFromPointer(Vec2 canvasPoint);
    float Clean(float v) const;
    float value = 0;
    bool notifying = false;
};

}  // namespace engine
