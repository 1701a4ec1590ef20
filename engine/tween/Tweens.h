#pragma once
// The tween player: every active tween moves once per frame.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Plays tweens frame by frame, in creation order.
class Tweens {
  public:
    // A tween of a float from a to b handed to the setter.
    static std::shared_ptr<Tween> Float(float from, float to, float duration,
                                        std::function<void(float)> setter);
    // A tween that only counts time (for its callbacks).
    static std::shared_ptr<Tween> Timer(float duration);
    // A new empty sequence, playing.
    static std::shared_ptr<Sequence> NewSequence();
    // Starts playing a tween made elsewhere.
    static void Play(std::shared_ptr<Tween> tween);
    // Starts playing a tween filed under a target (for KillTarget).
    static void PlayFor(std::shared_ptr<Tween> tween, const void* target);
    // Takes a tween out of the player (a sequence drives it now).
    static void Detach(const std::shared_ptr<Tween>& tween);
    // Kills every tween of a target.
    static void KillTarget(const void* target, bool complete = false);
    // Kills every tween.
    static void KillAll();
    // Active tweens.
    static size_t Count();
    // Whether a frame loop must keep drawing for them: an endless tween of something not shown
    // does not count (it never ends, so no completion waits on it).
    static bool NeedFrames();
    // Moves every tween by this frame's time. Called by the frame loop.
    static void Update(float scaledDt, float realDt);

  private:
    struct Entry {
        std::shared_ptr<Tween> tween;
        const void* target;
    };
    static inline std::vector<Entry> active;
};

}  // namespace engine
