#pragma once
// Starting the app for a bench: offscreen video, the dummy sound device, no vsync.

#include <cstdlib>

#include "engine/app/App.h"

namespace bench {

// Starts app headless; false when SDL would not start.
inline bool StartHeadless(engine::App& app) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::AppConfig cfg;
    cfg.headless = true;
    cfg.vsync = false;
    return app.Init(cfg);
}

}  // namespace bench
