/*
 * Runs an app without a window and moves it forward by hand, so that frames pass when a test asks
 * for them. The clocks are reset before the app starts and again after it has shut down, which
 * keeps one test's time out of the next. Pointer calls hand canvas points to Input together with
 * the current root, and the composed gestures step frames between them so the app can react to
 * each stage.
 */
#include "engine/test/TestDriver.h"

#include <SDL.h>

#include "engine/app/Input.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace engine {

TestDriver::TestDriver(int w, int h) {
    Time::Reset();
    AppConfig cfg;
    cfg.headless = true;
    cfg.windowWidth = w;
    cfg.windowHeight = h;
    cfg.vsync = false;
    ok = app.Init(cfg);
}

TestDriver::~TestDriver() {
    app.Shutdown();
    Time::Reset();
}

void TestDriver::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i)
        app.Step(dt);
}

void TestDriver::Advance(float seconds, float dt) {
    // Rounds to the nearest frame count, so a float error in the division doesn't lose a frame:
    // 0.5 s at 1/60 s is 30 frames. Even 0 s runs one.
    int frames = static_cast<int>(seconds / dt + 0.5f);
    Step(frames < 1 ? 1 : frames, dt);
}

Widget* TestDriver::Find(const std::string& name) const {
    if (!Root())
        return nullptr;
    if (name.find('/') != std::string::npos)
        return FindPath(name);
    return Root()->FindDescendant(name);
}

Widget* TestDriver::FindPath(const std::string& path) const {
    if (!Root())
        return nullptr;
    std::string p = path;
    // A path may start with the root's own name.
    std::string rootPrefix = Root()->name + "/";
    // With a root named "Main", "Main/Menu/Play" becomes "Menu/Play", the form the root's own
    // lookup takes.
    if (p.rfind(rootPrefix, 0) == 0)
        p = p.substr(rootPrefix.size());
    return Root()->FindPath(p);
}

void TestDriver::PointerDown(Vec2 p) {
    Input::Press(Root(), p);
}
void TestDriver::PointerMove(Vec2 p) {
    Input::Move(Root(), p);
}
void TestDriver::PointerUp(Vec2 p) {
    Input::Release(Root(), p);
}

void TestDriver::PressAt(Vec2 p) {
    PointerDown(p);
    Step();
    PointerUp(p);
    Step();
}

// Null or inactive widgets are refused without a press. A covered widget still gets the press at
// its centre, and only the result tells that something else was hit.
bool TestDriver::Press(Widget* w) {
    if (!w || !w->ActiveInHierarchy())
        return false;
    Step(0);
    Vec2 c = w->CanvasCenter();
    Widget* hit = Root()->Raycast(c);
    bool reaches = false;
    // Climbs from the widget hit, so a label inside a button counts as the button. This is settled
    // before the press, which may change the widget tree.
    for (Widget* x = hit; x; x = x->Parent())
        reaches = reaches || x == w;
    PressAt(c);
    return reaches;
}

void TestDriver::Drag(Vec2 from, Vec2 to, int steps, float dt) {
    PointerDown(from);
    Step(1, dt);
    for (int i = 1; i <= steps; ++i) {
        // The last move has a fraction of 1 and lands on the end point before the release. With 0
        // steps there are no moves.
        PointerMove(Vec2::Lerp(from, to, float(i) / steps));
        Step(1, dt);
    }
    PointerUp(to);
    Step(1, dt);
}

void TestDriver::Type(const std::string& text) {
    InputField::TypeText(text);
}

namespace {
// Searches depth first, starting with the widget itself and then its children in order.
Text* FirstText(Widget* w) {
    if (!w)
        return nullptr;
    if (auto* t = dynamic_cast<Text*>(w))
        return t;
    for (auto& c : w->Children()) {
        if (Text* t = FirstText(c.get()))
            return t;
    }
    return nullptr;
}
}  // namespace

std::string TestDriver::TextOf(Widget* w) const {
    Text* t = FirstText(w);
    return t ? t->PlainText() : "";
}

Color TestDriver::ShownColor(Vec2 p) {
    const float k = app.CanvasScale();
    const Vec2 o = app.CanvasOrigin();
    // Canvas points become output pixels: with scale 2 and origin (10, 0), point (5, 5) reads
    // pixel (20, 10).
    const SDL_Rect px{static_cast<int>(o.x + p.x * k), static_cast<int>(o.y + p.y * k), 1, 1};
    Uint8 rgba[4] = {0, 0, 0, 0};
    // Without a renderer, or when reading fails, the answer is transparent black.
    if (!app.Renderer() || SDL_RenderReadPixels(app.Renderer(), &px, SDL_PIXELFORMAT_RGBA32, rgba, 4) != 0)
        return {0, 0, 0, 0};
    return {rgba[0] / 255.f, rgba[1] / 255.f, rgba[2] / 255.f, rgba[3] / 255.f};
}

bool TestDriver::Screenshot(const std::string& path) {
    app.Render();
    return app.SaveScreenshot(path);
}

}  // namespace engine
