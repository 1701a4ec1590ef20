#include "engine/core/Time.h"

namespace engine {

void Time::Advance(float realSeconds) {
    if (realSeconds < 0)
        realSeconds = 0;
    unscaledDeltaTime = realSeconds;
    deltaTime = realSeconds * timeScale;
    realTime += realSeconds;
    time += deltaTime;
    ++frameCount;
}

void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0;
    time = realTime = 0;
    frameCount = 0;
    timeScale = 1;
}

}  // namespace engine
