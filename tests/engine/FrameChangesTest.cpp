// The frame loop draws only what changes the picture on screen: a still screen draws nothing, and any
// change after a still period is drawn in the next frame.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/gfx/Sprites.h"
#include "engine/gfx/Texture.h"
#include "engine/test/TestDriver.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

const Color kGround = Color::Rgb(0x102040);
const Color kRed = Color::Rgb(0xE02020);
const Color kGreen = Color::Rgb(0x20C040);
const Color kYellow = Color::Rgb(0xF0E020);

bool Near(Color a, Color b) {
    return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
}

std::string Describe(Color c) {
    return std::to_string(int(c.r * 255)) + "," + std::to_string(int(c.g * 255)) + "," + std::to_string(int(c.b * 255));
}

Image* Flat(Widget* parent, const std::string& name, Color c, Vec2 pos, Vec2 size) {
    return parent->Add<Image>(name, [&](Image& img) {
        img.Place({0, 0}, pos, size);
        img.sprite = Sprites::White();
        img.color = c;
    });
}

// A ground over the whole canvas and a red box from (200, 200) to (400, 400), drawn and settled.
struct Scene {
    TestDriver d;
    Image* ground = nullptr;
    Image* box = nullptr;
    Scene() {
        ground = d.Root()->Add<Image>("Ground", [](Image& img) {
            img.Stretch();
            img.sprite = Sprites::White();
            img.color = kGround;
        });
        box = Flat(d.Root(), "Box", kRed, {200, 200}, {200, 200});
        d.Step(2);
    }
    // Frames of a still screen draw nothing and let the loop sleep.
    void ExpectStill(const std::string& what) {
        const uint64_t before = d.DrawnFrames();
        d.Step(30);
        EXPECT_EQ(d.DrawnFrames(), before) << what;
        EXPECT_GT(d.GetApp().IdleSeconds(), 0) << what;
    }
};

}  // namespace

TEST(EngineFrames, AStillScreenDrawsNothingAndEveryChangeAfterAStillPeriodIsDrawn) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        Vec2 probe;
        Color expected;
    };
    auto other = Texture::FromPixels(2, 2, std::vector<unsigned char>(16, 0));
    const std::vector<Case> cases = {
        {"colour", [](Scene& s) { s.box->color = kGreen; }, {300, 300}, kGreen},
        {"position", [](Scene& s) { s.box->anchoredPosition = {600, 200}; }, {300, 300}, kGround},
        {"position, new place", [](Scene& s) { s.box->anchoredPosition = {600, 200}; }, {700, 300}, kRed},
        {"size", [](Scene& s) { s.box->sizeDelta = {50, 50}; }, {300, 300}, kGround},
        {"scale", [](Scene& s) { s.box->scale = {0.2f, 0.2f}; }, {300, 300}, kGround},
        {"rotation", [](Scene& s) { s.box->rotation = 45; }, {210, 210}, kGround},
        {"hidden", [](Scene& s) { s.box->SetActive(false); }, {300, 300}, kGround},
        {"group alpha", [](Scene& s) { s.box->alpha = 0; }, {300, 300}, kGround},
        {"destroyed", [](Scene& s) { s.box->Destroy(); }, {300, 300}, kGround},
        {"added", [](Scene& s) { Flat(s.d.Root(), "Cover", kYellow, {250, 250}, {100, 100}); }, {300, 300}, kYellow},
        {"added below", [](Scene& s) { Flat(s.box, "Child", kGreen, {0, 0}, {100, 100}); }, {250, 250}, kGreen},
        {"draw order",
         [](Scene& s) {
             s.box->SetAsFirstSibling();  // now under the ground
         },
         {300, 300},
         kGround},
        {"sprite",
         [&other](Scene& s) {
             // A transparent picture in place of the white one.
             s.box->sprite = std::make_shared<Sprite>("Clear", other, Rect{0, 0, 2, 2});
         },
         {300, 300},
         kGround},
        {"ground colour", [](Scene& s) { s.ground->color = kYellow; }, {100, 100}, kYellow},
    };
    for (const Case& c : cases) {
        Scene s;
        ASSERT_TRUE(s.d.Ok());
        ASSERT_TRUE(Near(s.d.ShownColor({300, 300}), kRed)) << Describe(s.d.ShownColor({300, 300}));
        s.ExpectStill(std::string(c.what) + ", before");
        const uint64_t before = s.d.DrawnFrames();
        c.change(s);
        s.d.Step();
        EXPECT_EQ(s.d.DrawnFrames(), before + 1) << c.what;
        EXPECT_TRUE(Near(s.d.ShownColor(c.probe), c.expected))
            << c.what << ": " << Describe(s.d.ShownColor(c.probe)) << " instead of " << Describe(c.expected);
        // A frame that drew keeps the loop awake for one more, which finds the screen still.
        EXPECT_EQ(s.d.GetApp().IdleSeconds(), 0) << c.what;
        s.ExpectStill(std::string(c.what) + ", after");
    }
}

TEST(EngineFrames, ANewTextOfTheSameSizeIsDrawn) {
    Scene s;
    Text* label = s.d.Root()->Add<Text>("Label", [](Text& t) {
        t.Place({0, 0}, {600, 600}, {300, 200});
        t.fontSize = 120;
        t.color = kRed;
    });
    // A full block, then an upper half block: the same size, so only the picture differs.
    label->SetText("\u2588");
    s.d.Step(2);
    // Inside the lower half of the glyph, which starts at the label's top left corner.
    const Vec2 lower{640, 720};
    ASSERT_TRUE(Near(s.d.ShownColor(lower), kRed)) << Describe(s.d.ShownColor(lower));
    s.ExpectStill("a text");
    for (int round = 0; round < 3; ++round) {
        label->SetText("\u2580");
        s.d.Step();
        EXPECT_TRUE(Near(s.d.ShownColor(lower), kGround)) << round << ": " << Describe(s.d.ShownColor(lower));
        label->SetText("\u2588");
        s.d.Step();
        EXPECT_TRUE(Near(s.d.ShownColor(lower), kRed)) << round << ": " << Describe(s.d.ShownColor(lower));
    }
}

namespace {

// Turns green once the real clock reaches `at`, asking for a frame at that time until then.
class Timed : public Image {
  public:
    double at = 0;

  protected:
    void Update(float) override {
        if (Time::RealtimeSinceStartup() >= at)
            color = kGreen;
        else
            Time::RequestFrameAt(at);
    }
};

struct Later {
    Routine Paint(Image* target, float seconds) {
        co_await WaitForRealSeconds(seconds);
        target->color = kGreen;
    }
};

}  // namespace

TEST(EngineFrames, TweensRoutinesAndFramesAskedForByTimeWakeTheLoopAndAreDrawn) {
    {
        // A tween runs: the loop stays awake and its end is on screen.
        Scene s;
        Animate::Fade(s.box, 0, 0.25f);
        EXPECT_EQ(s.d.GetApp().IdleSeconds(), 0);
        s.d.Advance(0.4f);
        EXPECT_TRUE(Near(s.d.ShownColor({300, 300}), kGround)) << Describe(s.d.ShownColor({300, 300}));
        s.ExpectStill("after the fade");
    }
    {
        // A routine's timed wait is the loop's deadline; what it changes then is drawn.
        Scene s;
        Later later;
        Routines::Start(&later, later.Paint(s.box, 0.3f));
        EXPECT_NEAR(s.d.GetApp().IdleSeconds(), 0.3, 0.02);
        s.d.Advance(0.2f);
        EXPECT_TRUE(Near(s.d.ShownColor({300, 300}), kRed));
        s.d.Advance(0.15f);
        EXPECT_TRUE(Near(s.d.ShownColor({300, 300}), kGreen)) << Describe(s.d.ShownColor({300, 300}));
        Routines::StopAll(&later);
    }
    {
        // A widget that changes by the clock asks for a frame at that time: the loop sleeps until then.
        Scene s;
        Timed* timed = s.d.Root()->Add<Timed>("Timed", [](Timed& t) {
            t.Place({0, 0}, {600, 600}, {100, 100});
            t.sprite = Sprites::White();
            t.color = kRed;
        });
        timed->at = Time::RealtimeSinceStartup() + 0.2;
        s.d.Step(2);
        EXPECT_NEAR(s.d.GetApp().IdleSeconds(), 0.2 - 2.0 / 60, 0.02);
        const uint64_t before = s.d.DrawnFrames();
        s.d.Step(6);
        EXPECT_EQ(s.d.DrawnFrames(), before);
        s.d.Advance(0.15f);
        EXPECT_TRUE(Near(s.d.ShownColor({650, 650}), kGreen)) << Describe(s.d.ShownColor({650, 650}));
        EXPECT_EQ(s.d.DrawnFrames(), before + 1);
        // Served: no time is asked for any more.
        s.d.Step();
        EXPECT_DOUBLE_EQ(s.d.GetApp().IdleSeconds(), App::kMaxIdleSeconds);
    }
}

TEST(EngineFrames, APictureThatMayBeLostIsDrawnAgain) {
    Scene s;
    App& app = s.d.GetApp();
    // A frame drawn aside (a screenshot) leaves another picture on screen than the last frame's; going
    // back to the last frame's state must still be drawn.
    s.box->color = kGreen;
    app.Render();
    s.box->color = kRed;
    s.d.Step();
    EXPECT_TRUE(Near(s.d.ShownColor({300, 300}), kRed)) << Describe(s.d.ShownColor({300, 300}));
    s.ExpectStill("after the screenshot");

    // The window system asks for the picture again.
    for (Uint8 event : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        const uint64_t before = s.d.DrawnFrames();
        s.d.Step();
        EXPECT_EQ(s.d.DrawnFrames(), before + 1) << int(event);
    }
    s.ExpectStill("after the window events");

    // A new window size is a new, empty picture.
    app.SetWindowSize(270, 480);
    s.d.Step();
    EXPECT_TRUE(Near(s.d.ShownColor({300, 300}), kRed)) << Describe(s.d.ShownColor({300, 300}));
    EXPECT_TRUE(Near(s.d.ShownColor({100, 100}), kGround)) << Describe(s.d.ShownColor({100, 100}));
    s.ExpectStill("after the new size");
}

namespace {

std::vector<Uint8> Pixels(App& app) {
    const Vec2 size = app.WindowSize();
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    std::vector<Uint8> out(static_cast<size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(app.Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), w * 4) != 0)
        out.clear();
    return out;
}

// How many pixels of two pictures differ, and the first of them.
std::string Differences(const std::vector<Uint8>& a, const std::vector<Uint8>& b, int width) {
    if (a.size() != b.size())
        return "sizes differ";
    size_t count = 0, first = 0;
    for (size_t i = 0; i < a.size(); i += 4) {
        if (std::memcmp(&a[i], &b[i], 4) != 0) {
            if (count++ == 0)
                first = i / 4;
        }
    }
    if (count == 0)
        return "";
    return std::to_string(count) + " pixels, the first at " + std::to_string(first % width) + "," +
           std::to_string(first / width);
}

}  // namespace

TEST(EngineFrames, ChangedPartsDrawnAloneMakeThePictureAWholeFrameMakes) {
    Scene s;
    App& app = s.d.GetApp();
    // What screens are made of: a gradient ground, a soft light scaled over it, a dimmed layer, panels
    // with shadows and edges, text, a turned picture, a cut list, and an opaque panel hiding part of
    // the light.
    s.ground->SetGradient(true, Color::Rgb(0x203060), Color::Rgb(0x050810));
    Image* light = s.d.Root()->Add<Image>("Light", [](Image& img) {
        img.Place({0.5f, 0.5f}, {0, -240}, {1000, 1000});
        img.sprite = Sprites::SoftShadow(480);
        img.color = Color(0.55f, 0.62f, 1.0f, 0.25f);
    });
    s.d.Root()->Add<Image>("Dim", [](Image& img) {
        img.Stretch();
        img.sprite = Sprites::White();
        img.color = Color(0.02f, 0.03f, 0.08f, 0.72f);
    });
    // Shown and hidden under the opaque panel and beside it: the lists differ in length.
    Image* under = Flat(s.d.Root(), "Under", kRed, {100, 500}, {300, 300});
    s.d.Root()->Add<Panel>("Cover", [](Panel& p) {
        p.Place({0.5f, 0.5f}, {0, -100}, {900, 900});
        p.color = Color::Rgb(0x26304F);
    });
    Image* star = s.d.Root()->Add<Image>("Star", [](Image& img) {
        // On the opaque panel, drawn after it.
        img.Place({0.5f, 0}, {-300, 600}, {96, 96});
        img.pivot = {0.5f, 0.5f};
        img.sprite = Sprites::RoundedRect(20);
        img.type = Image::Type::Sliced;
        img.color = kYellow;
    });
    Widget* list = s.d.Root()->Add<Widget>("List", [](Widget& w) {
        w.Place({0, 0}, {100, 1400}, {880, 300});
        w.clipChildren = true;
    });
    Text* label = list->Add<Text>("Label", [](Text& t) {
        t.Place({0, 0}, {-40, 20}, {1000, 120});
        t.fontSize = 64;
        t.SetText("A still line of text, cut at both ends of its list");
    });
    Image* card = list->Add<Image>("Card", [](Image& img) {
        img.Place({0, 0}, {300, 150}, {300, 200});
        img.sprite = Sprites::SoftShadow(60);
        img.color = kGreen;
    });
    s.d.Step(2);
    const int width = static_cast<int>(app.WindowSize().x);
    const uint64_t partlyBefore = app.PartlyDrawnFrames();
    auto compare = [&](const std::string& what) {
        const std::vector<Uint8> partly = Pixels(app);
        ASSERT_FALSE(partly.empty());
        app.InvalidateFrame();
        s.d.Step();
        EXPECT_EQ(Differences(partly, Pixels(app), width), "") << what;
    };
    for (int i = 1; i <= 12; ++i) {
        light->anchoredPosition.x += 7.3f;
        s.d.Step();
        compare("the light moved " + std::to_string(i));
        star->rotation += 15;
        s.d.Step();
        compare("the star turned " + std::to_string(i));
        card->anchoredPosition.x += 11.7f;
        card->color.a = 1 - 0.05f * i;
        s.d.Step();
        compare("the card moved " + std::to_string(i));
        label->anchoredPosition.x -= 3.1f;
        s.d.Step();
        compare("the text moved " + std::to_string(i));
        label->SetText(std::to_string(i) + " lines of text, cut at both ends of their list");
        s.d.Step();
        compare("the text changed " + std::to_string(i));
        under->SetActive(i % 2 == 0);
        star->rotation += 15;
        s.d.Step();
        compare("a picture shown or hidden " + std::to_string(i));
    }
    // The changes above were drawn in part (the whole frames between them do not count).
    EXPECT_GE(app.PartlyDrawnFrames() - partlyBefore, 60u);
}
