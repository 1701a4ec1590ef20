/*
 * Moves the scaled and real clocks on by one frame step and drops a timed frame request once the
 * real clock has reached it.
 */
#include "engine/core/Time.h"

#include <limits>

namespace engine {

void Time::Advance(float realSeconds) {
    if (realSeconds < 0)
        realSeconds = 0;
    unscaledDeltaTime = realSeconds;
    deltaTime = realSeconds * timeScale;
    realTime += realSeconds;
    // At scale 0.5, a step of 0.2 adds 0.2 to realTime but 0.1 to time.
    time += deltaTime;
    ++frameCount;
    // This frame serves a time asked for that it has reached.
    if (frameDue <= realTime)
        frameDue = kNever;
}

double Time::SecondsUntilFrameDue() {
    if (frameDue >= kNever)
        return std::numeric_limits<double>::infinity();
    return frameDue > realTime ? frameDue - realTime : 0;
}

void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0;
    time = realTime = 0;
    frameCount = 0;
    timeScale = 1;
    frameRequested = false;
    frameDue = kNever;
}

}  // namespace engine
