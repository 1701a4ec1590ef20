#pragma once
// Frame clocks: scaled game time, unscaled real time and the global time scale.

#include <cstdint>

namespace engine {

// The clocks of the frame loop. Scaled time stops when the time scale is 0; real time never does.
class Time {
  public:
    // Seconds of scaled time this frame.
    static float DeltaTime() { return deltaTime; }
    // Seconds of real time this frame.
    static float UnscaledDeltaTime() { return unscaledDeltaTime; }
    // Scaled seconds since start.
    static double Now() { return time; }
    // Real seconds since start, including time spent in the background.
    static double RealtimeSinceStartup() { return realTime; }
    // Frames completed since start.
    static uint64_t FrameCount() { return frameCount; }
    static float TimeScale() { return timeScale; }
    // Sets the global time scale (negative values count as 0).
    static void SetTimeScale(float scale) { timeScale = scale < 0 ? 0 : scale; }
    // Advances the clocks by a real step (called once per frame by the loop).
    static void Advance(float realSeconds);
    // Longest frame step the clocks take at once (seconds).
    static constexpr float kMaxStep = 0.25f;
    // Back to zero (tests).
    static void Reset();
    // Asks the frame loop for another frame soon (something moves that no tween or routine drives:
    // scrolling, a pressed button, a blinking caret, a moving sheen). Without it the loop may sleep.
    static void RequestFrame() { frameRequested = true; }
    // Asks for a frame once the real clock (RealtimeSinceStartup) reaches `realSeconds`: something changes
    // then that no tween or routine drives (a step of a turning star, a countdown's next second). The
    // earliest time asked for holds until a frame reaches it.
    static void RequestFrameAt(double realSeconds) {
        if (realSeconds < frameDue)
            frameDue = realSeconds;
    }
    static void RequestFrameIn(double realSeconds) { RequestFrameAt(realTime + realSeconds); }
    // Real seconds from now until the frame asked for by time (0 once due, infinity when none is).
    static double SecondsUntilFrameDue();
    // Whether a frame was asked for since the last call; clears the request.
    static bool TakeFrameRequest() {
        bool r = frameRequested;
        frameRequested = false;
        return r;
    }

  private:
    static constexpr double kNever = 1e300;
    static inline float deltaTime = 0;
    static inline float unscaledDeltaTime = 0;
    static inline double time = 0;
    static inline double realTime = 0;
    static inline uint64_t frameCount = 0;
    static inline float timeScale = 1;
    static inline bool frameRequested = false;
    static inline double frameDue = kNever;
};

}  // namespace engine
