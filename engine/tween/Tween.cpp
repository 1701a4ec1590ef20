/*
 * Turns elapsed time into eased values for a setter, and strings tweens and callbacks together
 * into sequences. Step adds a frame's time, Evaluate splits what lies past the delay into a round
 * and a place within it, and ApplyLocal eases that place. A Sequence is itself a tween whose
 * ApplyLocal places its items through Goto, so it takes delays and loops like any other. Callbacks
 * may kill the running tween, which is why Step looks at killed again after each stage.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"

namespace engine {

Tween::Tween(float duration_, Setter setter_)
    : duration(std::max(0.f, duration_)), setter(std::move(setter_)) {}

Tween& Tween::SetEase(Ease e) {
    ease = e;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    delay = std::max(0.f, seconds);
    return *this;
}
Tween& Tween::SetLoops(int count, LoopType type) {
    // A count of 0 means one round. Negative counts never end, because the completion tests
    // require loops > 0.
    loops = count == 0 ? 1 : count;
    loopType = type;
    return *this;
}
Tween& Tween::SetRealTime(bool real) {
    realTime = real;
    return *this;
}
Tween& Tween::OnUpdate(std::function<void(float)> fn) {
    onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnStart(std::function<void()> fn) {
    onStart = std::move(fn);
    return *this;
}
Tween& Tween::SetTarget(std::weak_ptr<const void> t) {
    target = std::move(t);
    // Needed because an expired weak pointer can't be told from one never set by expired() alone.
    hasTarget = true;
    return *this;
}

Tween& Tween::SetShownWhile(std::function<bool()> shown) {
    shownWhile = std::move(shown);
    return *this;
}

// Completing jumps to the end of the last round and calls onComplete, but not onUpdate. An endless
// tween has no end to jump to and just stops.
void Tween::Kill(bool complete) {
    if (!IsActive())
        return;
    if (complete && loops > 0) {
        Evaluate(delay + duration * loops);
        finished = true;
        if (onComplete)
            onComplete();
    }
    killed = true;
}

void Tween::ApplyLocal(float localTime, bool reversed) {
    float t = duration <= 0 ? 1.f : std::clamp(localTime / duration, 0.f, 1.f);
    // Progress is kept before easing and reversal, so onUpdate sees it rise from 0 to 1 in a
    // backward Yoyo round too.
    progress = t;
    float eased = engine::Evaluate(ease, reversed ? 1 - t : t);
    if (setter)
        setter(eased);
}

void Tween::Evaluate(float time) {
    if (time < delay)
        return;
    if (!started) {
        started = true;
        if (onStart)
            onStart();
        // onStart may have killed the tween, and then the setter must not run.
        if (killed)
            return;
    }
    float t = time - delay;
    int round = 0;
    float local = t;
    if (duration > 0) {
        round = static_cast<int>(std::floor(t / duration));
        // With duration 2 and 2 loops, t = 4 gives round 2, which is pulled back to round 1 at
        // local 2. Otherwise the tween would finish on the start of a new round. Endless, t = 5 is
        // round 2 at local 1.
        if (loops > 0 && round >= loops) {
            round = loops - 1;
            local = duration;
        } else {
            local = t - round * duration;
        }
    } else {
        local = 0;
        // An instant tween goes straight to its last round, so a Yoyo with two loops ends on its
        // starting value.
        round = loops > 0 ? loops - 1 : 0;
    }
    bool reversed = loopType == LoopType::Yoyo && (round % 2 == 1);
    ApplyLocal(local, reversed);
    if (duration <= 0)
        progress = 1;
}

// Jumps to an absolute time, forwards or backwards, where Step adds to it. The finished flag is
// not cleared on going back, so a sequence may place an item repeatedly and onComplete still runs
// once.
void Tween::Goto(float time) {
    elapsed = std::max(0.f, time);
    if (elapsed < delay || killed)
        return;
    Evaluate(elapsed);
    if (onUpdate)
        onUpdate(progress);
    if (!finished && loops > 0 && elapsed >= delay + duration * loops) {
        finished = true;
        if (onComplete)
            onComplete();
    }
}

// Returns true once the tween is over, whether finished, killed or without its target. Negative dt
// counts as 0.
bool Tween::Step(float dt) {
    if (!IsActive())
        return true;
    // Checked before the setter runs, since the setter may work on the target that is gone.
    if (TargetLost()) {
        killed = true;
        return true;
    }
    elapsed += std::max(0.f, dt);
    if (elapsed < delay)
        return false;
    Evaluate(elapsed);
    if (killed)
        return true;
    if (onUpdate)
        onUpdate(progress);
    if (killed)
        return true;
    if (loops > 0 && elapsed >= delay + duration * loops) {
        finished = true;
        if (onComplete)
            onComplete();
        return true;
    }
    return false;
}

Sequence::Sequence() : Tween(0, nullptr) {
    SetEase(Ease::Linear);
}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
    Tweens::Detach(tween);
    lastStart = duration;
    // Read before the pointer is moved away below. The length is fixed here, so later changes to
    // the tween's delay, loops or duration don't shift what follows.
    float length = tween->Delay() + tween->RoundsDuration();
    items.push_back({duration, std::move(tween), nullptr});
    duration += length;
    return *this;
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
    Tweens::Detach(tween);
    float length = tween->Delay() + tween->RoundsDuration();
    items.push_back({lastStart, std::move(tween), nullptr});
    // Starts together with the last appended part and lengthens the sequence only if it ends
    // later: at start 2, a length of 3 turns a duration of 3.5 into 5.
    duration = std::max(duration, lastStart + length);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // A Join after an interval therefore starts with the interval, not after it.
    lastStart = duration;
    duration += std::max(0.f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    // Takes no time and leaves lastStart alone, so a later Join still lines up with the part
    // before the callback.
    items.push_back({duration, nullptr, std::move(fn)});
    return *this;
}

void Sequence::ApplyLocal(float localTime, bool reversed) {
    // A reversed round becomes a plain position on the timeline: with duration 4, local time 1 is
    // position 3.
    float t = std::clamp(reversed ? duration - localTime : localTime, 0.f, duration);
    Tween::ApplyLocal(localTime, false);  // progress bookkeeping only: a sequence has no setter
    float from = cursor;
    // -1 lies before every start, so even a callback at 0 counts as newly passed.
    if (!reversed && t < from)
        from = -1;  // a restarted round plays its calls again
    cursor = t;
    auto place = [&](Item& item) {
        if (item.tween) {
            float lt = std::clamp(t - item.start, 0.f, item.tween->Delay() + item.tween->RoundsDuration());
            // Items not reached yet are left alone, so their setters don't overwrite earlier ones.
            // One just passed going backwards is placed once more, at its time 0.
            if (t >= item.start || from > item.start)
                item.tween->Goto(lt);
        } else if (item.callback && from < item.start && t >= item.start) {
            item.callback();
        }
    };
    if (t >= from) {
        for (auto& item : items)
            place(item);
    } else {
        // Backwards, the earliest item is placed last, so where two items drive the same value the
        // earlier one decides it.
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            place(*it);
    }
}

}  // namespace engine
