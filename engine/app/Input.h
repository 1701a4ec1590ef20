#pragma once
// Pointer state from mouse and touch, per frame, and the dispatch of presses, clicks and drags to widgets.

#include "engine/core/Math.h"
#include "engine/ui/Widget.h"

namespace engine {

// The one pointer of the game (mouse or first finger), in canvas units.
class Input {
  public:
    static bool PointerDown() { return downThisFrame; }    // pressed this frame
    static bool PointerHeld() { return held; }             // held now
    static bool PointerReleased() { return upThisFrame; }  // released this frame
    static Vec2 PointerPosition() { return position; }
    // Whether the current press has become a drag.
    static bool IsDragging() { return dragging; }
    // Movement in canvas units before a press turns into a drag.
    static inline float dragThreshold = 12;

    // Feeds pointer events (the frame loop, or a test).
    static void Press(Widget* root, Vec2 canvasPoint);
    static void Move(Widget* root, Vec2 canvasPoint);
    static void Release(Widget* root, Vec2 canvasPoint);
    // Clears the this-frame flags (start of each frame).
    static void BeginFrame();
    // Forgets the press (its widgets went away).
    static void Reset();
    // The widget that took the current press, if any.
    static Widget* PressTarget() { return pressTarget.lock().get(); }

  private:
    static inline bool downThisFrame = false, upThisFrame = false, held = false, dragging = false;
    static inline Vec2 position, pressPosition, lastPosition;
    static inline double lastTime = 0;
    static inline std::weak_ptr<Widget> pressTarget, dragTarget, hitTarget;
};

}  // namespace engine
