#pragma once
// Drives a headless app in tests: steps frames and time, finds widgets, presses and drags, reads texts,
// saves screenshots.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/app/App.h"

namespace engine {

class Widget;

// A headless app under a test's control. Fixed steps; the clocks start from zero.
class TestDriver {
  public:
    explicit TestDriver(int windowWidth = 540, int windowHeight = 960);
    ~TestDriver();
    bool Ok() const { return ok; }
    App& GetApp() { return app; }
    Widget* Root() const { return app.Root(); }

    // Runs frames of dt seconds.
    void Step(int frames = 1, float dt = 1.f / 60);
    // Runs frames until this much time has passed.
    void Advance(float seconds, float dt = 1.f / 60);

    // A widget by name anywhere under the root, or by a "/"-separated path from the root.
    Widget* Find(const std::string& name) const;
    Widget* FindPath(const std::string& path) const;
    template <class T>
    T* Find(const std::string& name) const {
        return dynamic_cast<T*>(Find(name));
    }

    // Presses and releases at a widget's centre (one frame between); false when the widget is not the
    // one the pointer would hit there.
    bool Press(Widget* w);
    bool Press(const std::string& name) { return Press(Find(name)); }
    void PressAt(Vec2 canvasPoint);
    // Pointer down, moves in steps (one frame each), pointer up.
    void Drag(Vec2 from, Vec2 to, int steps = 10, float dt = 1.f / 60);
    void PointerDown(Vec2 p);
    void PointerMove(Vec2 p);
    void PointerUp(Vec2 p);
    // Types into the focused text field.
    void Type(const std::string& text);

    // The plain text of a Text widget (or of the first Text below the widget).
    std::string TextOf(Widget* w) const;
    std::string TextOf(const std::string& name) const { return TextOf(Find(name)); }

    // The colour on screen at a canvas point as the frames so far left it (reading draws nothing).
    Color ShownColor(Vec2 canvasPoint);
    // Frames the app has drawn (a frame that would change nothing on screen draws nothing).
    uint64_t DrawnFrames() const { return app.DrawnFrames(); }

    // Draws a frame and saves it as PNG.
    bool Screenshot(const std::string& path);

  private:
    App app;
    bool ok = false;
};

}  // namespace engine
