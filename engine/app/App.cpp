/*
 * Runs an SDL window, or a hidden one backed by a memory surface, and drives a widget tree through
 * it. A frame takes in events, advances time, widgets, hooks, routines, tweens and audio, then
 * lists the paint operations and draws them only if they differ from the last picture drawn. Run
 * repeats this and sleeps while nothing moves. Input and drawing share one scale and origin, which
 * fit the fixed canvas into the window. Init has to succeed before frames do anything, and
 * Shutdown releases textures before the renderer they belong to.
 */
#include "engine/app/App.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/app/Input.h"
#include "engine/audio/Audio.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/gfx/Fonts.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/Sprites.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/InputField.h"

namespace engine {

App::~App() {
    Shutdown();
}

// A call while already running returns true and ignores cfg. On failure the SDL message stays in
// error and initialised stays false, so Frame, Step and Shutdown do nothing.
bool App::Init(const AppConfig& cfg) {
    if (initialised)
        return true;
    config = cfg;
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // An offscreen or dummy driver in the environment turns headless on even if cfg did not ask
    // for it. The hint below is set only when the variable is absent, so a driver named there
    // keeps its say.
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0))
        config.headless = true;
    if (config.headless) {
        if (!driver)
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        config.software = true;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // HandleEvent deals with mouse and finger events separately. If SDL also made one kind out of
    // the other, a single tap would press twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = SDL_GetError();
        return false;
    }
    IMG_Init(IMG_INIT_PNG);
    Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (config.headless ? SDL_WINDOW_HIDDEN : 0);
    window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              std::max(1, config.windowWidth), std::max(1, config.windowHeight), flags);
    if (!window) {
        error = SDL_GetError();
        SDL_Quit();
        return false;
    }
    if (config.headless) {
        // Headless frames are drawn into memory: nothing is shown, so nothing is presented.
        frame = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, config.windowWidth),
                                               std::max(1, config.windowHeight), 32, SDL_PIXELFORMAT_RGBA32);
        if (frame) {
            renderer = SDL_CreateSoftwareRenderer(frame);
        }
    } else {
        Uint32 rflags = config.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
        if (config.vsync && !config.software) {
            rflags |= SDL_RENDERER_PRESENTVSYNC;
        }
        renderer = SDL_CreateRenderer(window, -1, rflags | SDL_RENDERER_TARGETTEXTURE);
        // When the first choice fails, a software renderer is tried. config.software is not
        // updated, which is why KeepsPicture asks the renderer what it is.
        if (!renderer) {
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (!renderer) {
        error = SDL_GetError();
        SDL_DestroyWindow(window);
        window = nullptr;
        SDL_Quit();
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    Audio::Init(config.headless);
    Platform::headless = config.headless;
    root = std::make_shared<Widget>("Canvas");
    root->sizeDelta = {kCanvasWidth, kCanvasHeight};
    root->MakeRoot();
    current = this;
    initialised = true;
    quitting = false;
    // The clock starts here, so the first Frame does not count the time spent on setup. redrawAll
    // is set because there is no earlier picture to compare with.
    lastCounter = SDL_GetPerformanceCounter();
    redrawAll = true;
    drawnFrames = partialFrames = 0;
    UpdateViewport();
    return true;
}

// The order matters: routines and tweens stop before the widget tree goes, textures are released
// while their renderer exists, and the renderer goes before the surface it draws into. The first
// test makes a second call, such as the destructor's, do nothing.
void App::Shutdown() {
    if (!initialised)
        return;
    InputField::Unfocus();
    Input::Reset();
    Routines::Clear();
    Tweens::KillAll();
    root.reset();
    Widget::FlushDestroyed();
    Audio::Shutdown();
    copies.Clear();
    Sprites::ReleaseGpu();
    Fonts::ReleaseGpu();
    Fonts::Shutdown();
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (frame)
        SDL_FreeSurface(frame);
    frame = nullptr;
    if (window)
        SDL_DestroyWindow(window);
    renderer = nullptr;
    window = nullptr;
    IMG_Quit();
    SDL_Quit();
    // Another App may have become current in the meantime; its pointer must stay.
    if (current == this)
        current = nullptr;
    initialised = false;
}

// The size is in pixels, not window points, and is 0 by 0 without a renderer; UpdateViewport then
// keeps its earlier scale and origin.
Vec2 App::WindowSize() const {
    int w = 0, h = 0;
    if (renderer)
        SDL_GetRendererOutputSize(renderer, &w, &h);
    return {float(w), float(h)};
}

void App::SetWindowSize(int w, int h) {
    w = std::max(1, w);
    h = std::max(1, h);
    if (window)
        SDL_SetWindowSize(window, w, h);
    if (frame) {
        // A new memory frame of the new size; textures belong to the renderer and go with it.
        copies.Clear();
        Sprites::ReleaseGpu();
        Fonts::ReleaseGpu();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(frame);
        frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = frame ? SDL_CreateSoftwareRenderer(frame) : nullptr;
        if (renderer)
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    redrawAll = true;
    UpdateViewport();
}

void App::UpdateViewport() {
    Vec2 s = WindowSize();
    if (s.x <= 0 || s.y <= 0)
        return;
    // The smaller ratio makes the whole canvas fit, and origin centres it. In a window twice as
    // wide as the canvas and equally high, scale is 1 and origin.x is half a canvas width, leaving
    // equal bars left and right.
    scale = std::min(s.x / kCanvasWidth, s.y / kCanvasHeight);
    origin = {(s.x - kCanvasWidth * scale) / 2, (s.y - kCanvasHeight * scale) / 2};
}

Vec2 App::WindowToCanvas(Vec2 p) const {
    // Mouse events come in window points; the renderer may have more pixels (high DPI).
    int ww = 1, wh = 1;
    if (window)
        SDL_GetWindowSize(window, &ww, &wh);
    Vec2 px = WindowSize();
    // The memory frame is created with the window's own measures, so no pixel density factor
    // applies.
    if (frame)
        return {(p.x - origin.x) / scale, (p.y - origin.y) / scale};
    // With 1600 pixels across 800 window points kx is 2, so a pointer at 400 becomes pixel 800
    // before origin and scale are taken out.
    float kx = ww > 0 ? px.x / ww : 1, ky = wh > 0 ? px.y / wh : 1;
    return {(p.x * kx - origin.x) / scale, (p.y * ky - origin.y) / scale};
}

void App::HandleEvent(const SDL_Event& e) {
    if (onEvent)
        onEvent(e);
    // Read after onEvent has run, so a root replaced by that callback is the one that gets the
    // input.
    Widget* r = root.get();
    switch (e.type) {
        case SDL_QUIT:
            quitting = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
                UpdateViewport();
            }
            // The window system may have lost the picture.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED ||
                e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                // The paint list may be unchanged while the pixels are gone, so comparing lists
                // would wrongly skip the drawing.
                redrawAll = true;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            redrawAll = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                Input::Press(r, WindowToCanvas({float(e.button.x), float(e.button.y)}));
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Input::Move(r, WindowToCanvas({float(e.motion.x), float(e.motion.y)}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                Input::Release(r, WindowToCanvas({float(e.button.x), float(e.button.y)}));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The first finger down is the pointer until it lifts; other fingers are ignored.
            if (e.type == SDL_FINGERDOWN) {
                if (fingerDown)
                    break;
                fingerDown = true;
                finger = e.tfinger.fingerId;
            } else if (!fingerDown || e.tfinger.fingerId != finger) {
                break;
            }
            if (e.type == SDL_FINGERUP)
                fingerDown = false;
            int ww = 1, wh = 1;
            if (window)
                SDL_GetWindowSize(window, &ww, &wh);
            // Finger positions are fractions of the window: 0.5 in a window 800 points wide gives
            // 400, the unit WindowToCanvas expects.
            Vec2 p = WindowToCanvas({e.tfinger.x * ww, e.tfinger.y * wh});
            if (e.type == SDL_FINGERDOWN)
                Input::Press(r, p);
            if (e.type == SDL_FINGERMOTION)
                Input::Move(r, p);
            if (e.type == SDL_FINGERUP)
                Input::Release(r, p);
            break;
        }
        case SDL_TEXTINPUT:
            InputField::TypeText(e.text.text);
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_BACKSPACE)
                InputField::Backspace();
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                InputField::Submit();
            if (e.key.keysym.sym == SDLK_v && (e.key.keysym.mod & KMOD_CTRL) && InputField::Focused() &&
                SDL_HasClipboardText()) {
                // SDL hands over a copy of the text that the caller has to release with SDL_free.
                char* t = SDL_GetClipboardText();
                if (t)
                    InputField::TypeText(t);
                SDL_free(t);
            }
            break;
        default:
            break;
    }
}

// Ids only count up and are not reused, so removing an id twice can't hit a hook added later.
int App::AddFrameHook(std::function<void()> hook) {
    frameHooks.emplace_back(nextHook, std::move(hook));
    return nextHook++;
}

void App::RemoveFrameHook(int id) {
    std::erase_if(frameHooks, [id](const auto& h) { return h.first == id; });
}

void App::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        HandleEvent(e);
}

// Time advances first, so the later steps work with this frame's delta. Tweens get both the scaled
// and the unscaled one.
void App::UpdateScene(float realSeconds) {
    // Frames asked for count from this frame on.
    Time::TakeFrameRequest();
    Time::Advance(realSeconds);
    if (root)
        root->UpdateTree(Time::DeltaTime());
    // The loop runs over a copy, so hooks may add or remove hooks meanwhile. One added now first
    // runs next frame; one removed now can still run in this pass.
    auto hooks = frameHooks;
    for (auto& [id, hook] : hooks) {
        if (hook)
            hook();
    }
    Routines::Update();
    Tweens::Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
    Audio::Update();
}

void App::ListFrame(PaintList& list) {
    UpdateViewport();
    // DrawFrame swaps its two lists, so this one still holds the operations of an older frame.
    list.ops.clear();
    list.background = config.background;
    Affine toPixels{scale, 0, 0, scale, origin.x, origin.y};
    Painter painter(renderer, toPixels, {origin.x, origin.y, kCanvasWidth * scale, kCanvasHeight * scale}, &list,
                    KeepsPicture());
    // Clipping to the canvas keeps widgets that reach past its edge out of the bars around it.
    painter.PushClip({}, {0, 0, kCanvasWidth, kCanvasHeight});
    if (root)
        root->DrawTree(painter, {}, {0, 0}, 1);
    painter.PopClip();
    lastQuads = painter.QuadCount();
}

void App::Render() {
    DrawFrame(true);
}

// Returns false when nothing was drawn, either because the picture is unchanged or because there
// is no renderer.
bool App::RenderChanges() {
    return DrawFrame(false);
}

// A memory surface and SDL's software renderer still hold the last picture when the next frame
// starts. With other renderers the back buffer is undefined after presenting, so drawing only the
// changed parts would leave the rest to chance.
bool App::KeepsPicture() const {
    if (frame)
        return true;
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// Ends in one of three ways: nothing drawn because the lists match, only the damaged areas
// redrawn, or the whole picture redrawn. whole and redrawAll both force the last.
bool App::DrawFrame(bool whole) {
    drewLast = false;
    if (!renderer)
        return false;
    ListFrame(next);
    const bool comparable = !whole && !redrawAll;
    if (comparable && next == shown) {
        Fonts::ReleaseRetired();
        return false;
    }
    // A picture that stays in the target between frames needs only its changed parts drawn again,
    // unless they cover most of it.
    const bool keeps = KeepsPicture();
    bool drawn = false;
    if (comparable && keeps && next.background == shown.background) {
        const std::vector<PixelRect> areas = Painter::Damage(shown, next);
        long long changed = 0;
        for (const PixelRect& r : areas)
            changed += static_cast<long long>(r.w) * r.h;
        const Vec2 size = WindowSize();
        // At 1000 by 500 pixels the limit is 300,000: changes of 200,000 pixels are drawn in
        // parts, changes of 400,000 redraw everything. The sum is kept in long long so large areas
        // can't overflow it.
        if (changed < static_cast<long long>(0.6 * size.x * size.y))
            drawn = Painter::Replay(renderer, next, areas, copies);
        if (drawn)
            ++partialFrames;
    }
    // This also catches a partial Replay that returned false.
    if (!drawn)
        Painter::Replay(renderer, next, keeps ? &copies : nullptr);
    copies.EndFrame();
    Fonts::ReleaseRetired();
    // Only a list that was really drawn becomes shown, so the next comparison is against what is
    // on screen.
    std::swap(shown, next);
    redrawAll = false;
    drewLast = true;
    ++drawnFrames;
    return true;
}

// A frame that drew nothing is not presented, as swapping buffers could bring up an undefined one.
// A memory frame has no display to go to.
void App::Present() {
    if (renderer && !frame && drewLast)
        SDL_RenderPresent(renderer);
}

bool App::Frame() {
    if (!initialised)
        return false;
    Input::BeginFrame();
    PollEvents();
    uint64_t now = SDL_GetPerformanceCounter();
    double seconds = double(now - lastCounter) / double(SDL_GetPerformanceFrequency());
    lastCounter = now;
    UpdateScene(static_cast<float>(seconds));
    RenderChanges();
    // End-of-frame routines run once the picture is drawn, and destroyed widgets are flushed after
    // them, so the flush comes after the last step that works on this frame's tree.
    Routines::EndOfFrame();
    Widget::FlushDestroyed();
    Present();
    return !quitting;
}

void App::Step(float seconds) {
    if (!initialised)
        return;
    PollEvents();
    UpdateScene(seconds);
    RenderChanges();
    Routines::EndOfFrame();
    Widget::FlushDestroyed();
    Present();
    // Frame calls this before its events, Step after its update, so input given between two steps
    // still counts for the coming one.
    Input::BeginFrame();
    // Keeps a later Frame from adding the real time that passed before this step to its own.
    lastCounter = SDL_GetPerformanceCounter();
}

// Zero means the next frame should follow at once. The call also takes the pending frame request,
// so asking twice can give two answers. A frame that drew is always followed by another, and
// idling starts after one that drew nothing.
double App::IdleSeconds() const {
    const bool asked = Time::TakeFrameRequest();
    if (asked || drewLast || Tweens::NeedFrames() || Input::PointerHeld())
        return 0;
    // The nearest deadline wins, capped by kMaxIdleSeconds when nothing is due.
    return std::min({kMaxIdleSeconds, Routines::SecondsUntilDue(), Audio::SecondsUntilMusicEnds(),
                     Time::SecondsUntilFrameDue()});
}

namespace {

// Drivers whose event wait blocks in the window system; on the others SDL's wait pumps the
// queue every millisecond.
bool DriverBlocksInWait() {
    const char* d = SDL_GetCurrentVideoDriver();
    if (!d)
        return false;
    for (const char* blocking : {"x11", "wayland", "windows", "cocoa"}) {
        if (std::strcmp(d, blocking) == 0)
            return true;
    }
    return false;
}

}  // namespace

// Returns true when an event is waiting and leaves it in the queue for PollEvents: peeking takes
// nothing out, nor does SDL_WaitEventTimeout when given nullptr.
bool App::WaitForEvents(double seconds) {
    // Rounding up turns a wait of 0.2 ms into 1 ms; rounded down it would be 0 and return without
    // sleeping. Negative waits become 0.
    const Uint64 ms = static_cast<Uint64>(std::ceil(std::max(0.0, seconds) * 1000));
    if (!initialised || ms == 0)
        return SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
    if (DriverBlocksInWait())
        return SDL_WaitEventTimeout(nullptr, static_cast<int>(ms)) == 1;
    // Without a blocking wait: sleep in slices and look at the queue between them. Headless, only
    // the game itself (a quit, a pushed event) can add to it, so the slices are long.
    const Uint64 slice = config.headless ? 50 : 8;
    const Uint64 end = SDL_GetTicks64() + ms;
    for (;;) {
        SDL_PumpEvents();
        if (SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
            return true;
        const Uint64 now = SDL_GetTicks64();
        if (now >= end)
            return false;
        // The last slice is cut to the time left: with 10 ms to go and a slice of 50, it sleeps
        // 10. The test above keeps the unsigned subtraction from wrapping.
        SDL_Delay(static_cast<Uint32>(std::min(slice, end - now)));
    }
}

void App::Run() {
    // Without vsync the loop waits out the rest of a 60 Hz frame instead of spinning.
    const double frameSeconds = 1.0 / 60;
    const bool paced = config.software || config.headless || !config.vsync;
    // A quit asked for during an earlier run is done with.
    quitting = false;
    while (true) {
        uint64_t start = SDL_GetPerformanceCounter();
        if (!Frame())
            break;
        const double idle = IdleSeconds();
        double spent = double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
        // If something is due in 5 ms and the frame took 4 ms, the wait is about 12.7 ms, the rest
        // of the 60 Hz frame, since that is the longer of the two.
        if (idle > 0) {
            // Nothing moves: sleep until an event comes or something is due, never under a frame.
            WaitForEvents(std::max(idle, frameSeconds - spent));
            continue;
        }
        // A presented frame waits for the display; one that drew nothing must wait here.
        if (!paced && drewLast)
            continue;
        // The cast drops the fraction, so 12.7 ms left becomes a delay of 12 ms and the loop may
        // run slightly above 60 Hz.
        if (spent < frameSeconds)
            SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000));
    }
}

// Reads the pixels the renderer holds at this moment and draws nothing itself, so a picture has to
// be rendered beforehand. A failed read skips the saving and returns false.
bool App::SaveScreenshot(const std::string& path) {
    if (!renderer)
        return false;
    Vec2 s = WindowSize();
    int w = static_cast<int>(s.x), h = static_cast<int>(s.y);
    if (w <= 0 || h <= 0)
        return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return false;
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                   surface->pitch) == 0 &&
              IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
