#pragma once
// The application: window, renderer, the reference canvas and the one frame loop.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/ScaledCopies.h"
#include "engine/ui/Widget.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
union SDL_Event;

namespace engine {

// How the app opens.
struct AppConfig {
    std::string title = "Ringside";
    int windowWidth = 540;
    int windowHeight = 960;
    // No visible window and silent audio (SDL's offscreen or dummy video driver).
    bool headless = false;
    // Software rendering (always on when headless).
    bool software = false;
    bool vsync = true;
    Color background = Color::Rgb(0x0E1220);
};

// The running game: one instance at a time.
class App {
  public:
    static constexpr float kCanvasWidth = 1080;
    static constexpr float kCanvasHeight = 1920;

    App() = default;
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Opens the window and renderer; false (with Error()) when SDL cannot start.
    bool Init(const AppConfig& config);
    void Shutdown();
    static App* Current() { return current; }
    const std::string& Error() const { return error; }

    // The canvas: the root of every screen, 1080 x 1920 reference units.
    Widget* Root() const { return root.get(); }

    // One frame on the real clock; false once the app should quit.
    bool Frame();
    // One frame of a fixed step (tests and benchmarks).
    void Step(float seconds);
    // Frames until quit (asked for from now on): at most 60 a second while something moves; while nothing does, the loop
    // sleeps until an event, a routine's timed wait, a frame asked for by time or kMaxIdleSeconds.
    void Run();
    // Longest sleep of an idle loop. A frame that changes nothing on screen draws nothing, so this
    // wake costs only the scene's update; it catches a widget that changes by the clock unasked.
    static constexpr double kMaxIdleSeconds = 0.5;
    // Seconds the loop may sleep after this frame: 0 while a tween (not an endless one of a hidden
    // widget), a routine waiting for frames or conditions, a held pointer or a widget asks for frames,
    // and after a frame that changed the picture (whatever changed it may go on changing).
    double IdleSeconds() const;
    // Sleeps until an event is queued or `seconds` have passed, without spinning; whether an event
    // is queued.
    bool WaitForEvents(double seconds);
    void Quit() { quitting = true; }
    bool IsQuitting() const { return quitting; }
    // Called for each SDL event before the app handles it.
    std::function<void(const SDL_Event&)> onEvent;
    // Adds work done every frame before the routines resume (polling web requests, for one);
    // the id removes it.
    int AddFrameHook(std::function<void()> hook);
    void RemoveFrameHook(int id);

    // Parts of a frame, for callers that drive their own loop.
    void PollEvents();
    void UpdateScene(float realSeconds);
    // Draws the whole canvas (benchmarks and screenshots).
    void Render();
    // Draws the canvas only when it would differ from the picture on screen (or that picture may be
    // lost: a new window size, an exposed window), and with software drawing only the parts that
    // differ; whether it drew. Frame and Step draw this way.
    bool RenderChanges();
    // Shows what was drawn (nothing when the last RenderChanges drew nothing).
    void Present();
    // Frames drawn since Init: a still screen adds none.
    uint64_t DrawnFrames() const { return drawnFrames; }
    // Those of them that drew only the parts that changed (software drawing keeps the rest).
    uint64_t PartlyDrawnFrames() const { return partialFrames; }
    // The next RenderChanges draws whatever it finds.
    void InvalidateFrame() { redrawAll = true; }

    // Uniform scale from canvas units to window pixels and the letterbox offset.
    float CanvasScale() const { return scale; }
    Vec2 CanvasOrigin() const { return origin; }
    Vec2 WindowToCanvas(Vec2 windowPixels) const;
    // The safe area of the canvas (the whole canvas unless set).
    Rect SafeArea() const { return safeArea; }
    void SetSafeArea(Rect r) { safeArea = r; }
    // Window size in pixels.
    Vec2 WindowSize() const;
    void SetWindowSize(int w, int h);
    bool IsHeadless() const { return config.headless; }

    SDL_Renderer* Renderer() const { return renderer; }
    SDL_Window* Window() const { return window; }
    // Quads drawn by the last Render.
    int LastQuadCount() const { return lastQuads; }
    // Saves what the last Render drew as a PNG file.
    bool SaveScreenshot(const std::string& path);

  private:
    void UpdateViewport();
    void HandleEvent(const SDL_Event& e);
    static inline App* current = nullptr;
    AppConfig config;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* frame = nullptr;  // headless: the picture drawn into memory
    std::shared_ptr<Widget> root;
    std::string error;
    bool quitting = false;
    bool initialised = false;
    float scale = 0.5f;
    Vec2 origin;
    Rect safeArea{0, 0, kCanvasWidth, kCanvasHeight};
    uint64_t lastCounter = 0;
    std::vector<std::pair<int, std::function<void()>>> frameHooks;
    int nextHook = 1;
    int lastQuads = 0;
    void ListFrame(PaintList& list);
    bool DrawFrame(bool whole);
    // Whether the target keeps its picture from one frame to the next (software drawing).
    bool KeepsPicture() const;
    // The renderer calls of the picture on screen, and of the frame being compared with it.
    PaintList shown, next;
    ScaledCopies copies;
    bool redrawAll = true;
    bool drewLast = false;
    uint64_t drawnFrames = 0;
    uint64_t partialFrames = 0;
    bool fingerDown = false;
    int64_t finger = 0;
};

}  // namespace engine
