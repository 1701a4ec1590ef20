#pragma once
// Tweens of widget and sound properties. Each tween dies with its target.

#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Widget;
class Graphic;
class Image;
class ScrollView;
class AudioSource;

// Ready-made tweens; each starts from the property's value when it begins (after its delay).
class Animate {
  public:
    // Anchored position.
    static std::shared_ptr<Tween> Move(Widget* w, Vec2 to, float duration);
    static std::shared_ptr<Tween> Rotate(Widget* w, float degrees, float duration);
    static std::shared_ptr<Tween> Scale(Widget* w, Vec2 to, float duration);
    // The widget's group alpha.
    static std::shared_ptr<Tween> Fade(Widget* w, float to, float duration);
    static std::shared_ptr<Tween> ColorTo(Graphic* g, Color to, float duration);
    // The graphic colour's alpha.
    static std::shared_ptr<Tween> FadeColor(Graphic* g, float to, float duration);
    static std::shared_ptr<Tween> Fill(Image* img, float to, float duration);
    // Normalised scroll positions (vertical: 1 = top).
    static std::shared_ptr<Tween> ScrollVertical(ScrollView* s, float to, float duration);
    static std::shared_ptr<Tween> ScrollHorizontal(ScrollView* s, float to, float duration);
    static std::shared_ptr<Tween> Volume(const std::shared_ptr<AudioSource>& source, float to,
                                         float duration);
    // Kills every tween made here for a target.
    static void Kill(const void* target, bool complete = false);
};

}  // namespace engine
