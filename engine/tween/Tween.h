#pragma once
// A tween: a value driven from 0 to 1 over time through an easing curve, with delay, loops and callbacks.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine {

// How a looping tween starts its next round.
enum class LoopType { Restart, Yoyo };

// One running animation. Made by Tweens (or Animate for widgets), it plays from the next frame on.
class Tween : public std::enable_shared_from_this<Tween> {
  public:
    using Setter = std::function<void(float eased)>;
    Tween(float duration, Setter setter);
    virtual ~Tween() = default;

    // Settings, chainable.
    Tween& SetEase(Ease e);
    Tween& SetDelay(float seconds);
    // Number of rounds (-1: endless) and how each new round starts.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Real (unscaled) time instead of scaled time.
    Tween& SetRealTime(bool real = true);
    // Called every frame the tween moves, with the linear position in the current round, 0 to 1.
    Tween& OnUpdate(std::function<void(float progress)> fn);
    // Called once when the last round ends (not when killed without completing).
    Tween& OnComplete(std::function<void()> fn);
    // Called once, just before the first value is applied (after the delay).
    Tween& OnStart(std::function<void()> fn);
    // The tween dies with this object.
    Tween& SetTarget(std::weak_ptr<const void> target);
    // Whether what the tween moves can be seen now (always, unless set).
    Tween& SetShownWhile(std::function<bool()> shown);
    bool Shown() const { return !shownWhile || shownWhile(); }

    // Stops the tween; with complete=true it first jumps to its end and calls OnComplete.
    void Kill(bool complete = false);
    bool IsActive() const { return !killed && !finished; }
    bool IsComplete() const { return finished; }
    // Linear position in the current round, 0 to 1.
    float Progress() const { return progress; }
    float Duration() const { return duration; }
    float Delay() const { return delay; }
    int Loops() const { return loops; }
    bool UsesRealTime() const { return realTime; }
    // Seconds of one full run without delay (infinite loops count once).
    float RoundsDuration() const { return duration * (loops < 0 ? 1 : loops); }
    // Whether the owning target has gone away.
    bool TargetLost() const { return hasTarget && target.expired(); }

    // Moves by dt seconds; returns true when the tween has ended. Called by Tweens.
    bool Step(float dt);
    // Puts the tween at a time since its start (delay included); used by sequences.
    void Goto(float time);

  protected:
    // Applies the eased value; sequences override to place their children.
    virtual void ApplyLocal(float localTime, bool reversed);
    float duration;
    Setter setter;

  private:
    void Evaluate(float time);
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    bool started = false;
    bool killed = false;
    bool finished = false;
    bool hasTarget = false;
    std::function<bool()> shownWhile;
    float elapsed = 0;
    float progress = 0;
    std::weak_ptr<const void> target;
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onStart;
};

// Tweens played one after another (or joined to run beside the last one); itself a tween.
class Sequence : public Tween {
  public:
    Sequence();
    // Adds a tween after everything so far; it stops playing on its own.
    Sequence& Append(std::shared_ptr<Tween> tween);
    // Adds a tween starting together with the last appended one.
    Sequence& Join(std::shared_ptr<Tween> tween);
    // Adds a pause.
    Sequence& AppendInterval(float seconds);
    // Adds a call at the current end.
    Sequence& AppendCallback(std::function<void()> fn);

  protected:
    void ApplyLocal(float localTime, bool reversed) override;

  private:
    struct Item {
        float start;
        std::shared_ptr<Tween> tween;
        std::function<void()> callback;
    };
    std::vector<Item> items;
    float lastStart = 0;
    float cursor = -1;  // last local time applied (-1: none yet)
};

}  // namespace engine
