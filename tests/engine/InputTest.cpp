/*
 * Sends pointer, touch and typed input through a TestDriver to buttons, scroll views, toggles,
 * sliders, text fields and links, then checks which widget reacted and what state it is left in.
 * Callbacks count or record what they receive, and the driver's steps run the frames that move
 * springs, coasting and press effects along. Positions are in canvas units of 1080 by 1920, while
 * the screenshot is 540 by 960 pixels. Each test has its own driver, but checks within a test
 * often continue from the state left by earlier ones.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/app/Input.h"
#include "engine/gfx/Texture.h"
#include "engine/test/TestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/CircularList.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace engine;

// Two counters tell the listeners apart: after the first is removed by its id, a press raises only
// the second, from 1 to 2.
TEST(EngineInput, ButtonClicksOnReleaseOverItAndListenersCanBeRebound) {
    TestDriver d;
    auto* b = d.Root()->Add<Button>("Play");
    b->Place({0.5f, 0.5f}, {0, 0}, {400, 120});
    int a = 0, c = 0;
    int id = b->AddListener([&] { ++a; });
    b->AddListener([&] { ++c; });
    EXPECT_TRUE(d.Press("Play"));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(c, 1);
    b->RemoveListener(id);
    d.Press(b);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(c, 2);
    // SetListener replaces the listeners already there: the press adds 10 to the first counter,
    // giving 11, and the second stays at 2.
    b->SetListener([&] { a += 10; });
    d.Press(b);
    EXPECT_EQ(a, 11);
    EXPECT_EQ(c, 2);

    // Released away from the button: no click.
    d.PointerDown(b->CanvasCenter());
    d.Step();
    EXPECT_TRUE(b->IsPressed());
    d.PointerUp({10, 10});
    d.Step();
    EXPECT_EQ(a, 11);

    // Not interactable (itself or through a group): no click, drawn dimmed.
    b->interactable = false;
    d.Press(b);
    EXPECT_EQ(a, 11);
    EXPECT_FLOAT_EQ(b->GroupAlpha(), 0.4f);
    b->interactable = true;
    // The button's own flag is true again here, so only the parent's flag can hold the click back.
    d.Root()->interactable = false;
    d.Press(b);
    EXPECT_EQ(a, 11);
    d.Root()->interactable = true;
}

// The pressed and released flags can be read before the next step and are gone after the steps
// that follow, so each is checked on both sides of them. The shrink is animated: six frames bring
// the width from 400 to 95 percent of it, 380, and six more bring it back.
TEST(EngineInput, PressShrinksTheButtonAndReleasedThisFrameIsReported) {
    TestDriver d;
    auto* b = d.Root()->Add<Button>("B");
    b->Place({0.5f, 0.5f}, {0, 0}, {400, 200});
    Vec2 c = b->CanvasCenter();
    d.PointerDown(c);
    EXPECT_TRUE(Input::PointerDown());
    d.Step(6);  // 0.1 s
    EXPECT_NEAR(b->CanvasBounds().w, 400 * 0.95f, 0.5f);
    EXPECT_FALSE(Input::PointerDown());
    d.PointerUp(c);
    EXPECT_TRUE(Input::PointerReleased());
    d.Step(6);
    EXPECT_FALSE(Input::PointerReleased());
    EXPECT_NEAR(b->CanvasBounds().w, 400, 0.5f);
}

// The press starts on a button inside the content, so the view has to take the pointer over once
// it moves: no click, and one begin and one end of the drag.
TEST(EngineInput, DragInsideAScrollViewScrollsAndCancelsTheButton) {
    TestDriver d;
    auto* view = d.Root()->Add<ScrollView>("View");
    view->Place({0.5f, 0.5f}, {0, 0}, {800, 1000});
    view->content->sizeDelta = {0, 3000};
    auto* b = view->content->Add<Button>("Row");
    b->Place({0.5f, 0}, {0, 100}, {600, 200});
    int clicks = 0, began = 0, ended = 0;
    b->AddListener([&] { ++clicks; });
    view->onBeginDrag = [&](const PointerEvent&) { ++began; };
    view->onEndDrag = [&](const PointerEvent&) { ++ended; };

    Vec2 start = b->CanvasCenter();
    d.Drag(start, start - Vec2{0, 400}, 8);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(began, 1);
    EXPECT_EQ(ended, 1);
    // 400 dragged, plus one frame of coasting after the release.
    EXPECT_GE(view->Offset().y, 400);
    EXPECT_LT(view->Offset().y, 480);
    EXPECT_GT(view->Velocity().y, 0);
    float after = view->Offset().y;
    d.Step(30);
    EXPECT_GT(view->Offset().y, after);  // inertia carries on
    // Ten seconds of frames are enough for the coasting to end at a velocity of exactly zero.
    d.Step(600);
    EXPECT_EQ(view->Velocity().y, 0);

    // A position written straight into the content is where the view stands.
    view->StopMovement();
    // Content position and offset have opposite signs: content at -1200 means an offset of 1200.
    view->content->anchoredPosition = {0, -1200};
    d.Step();
    EXPECT_FLOAT_EQ(view->Offset().y, 1200);
    d.Drag(view->CanvasCenter(), view->CanvasCenter() - Vec2{0, 100}, 5);
    EXPECT_GE(view->Offset().y, 1300);
    EXPECT_LT(view->Offset().y, 1400);

    // Dragging past the top springs back.
    view->SetOffset({0, 0});
    d.Drag(view->CanvasCenter(), view->CanvasCenter() + Vec2{0, 300}, 5);
    d.Step(120);
    EXPECT_NEAR(view->Offset().y, 0, 0.5f);
    // The normalized position counts from the bottom, so the top is 1.
    EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 1);
}

TEST(EngineInput, ToggleSliderAndTextField) {
    TestDriver d;
    auto* t = d.Root()->Add<Toggle>("T");
    t->Place({0.5f, 0}, {0, 200}, {200, 120});
    auto* mark = t->Add<Image>("Mark");
    t->mark = mark;
    // Starting from off makes the two presses report true and then false.
    t->SetIsOn(false, false);
    std::vector<bool> seen;
    t->onValueChanged = [&](bool on) { seen.push_back(on); };
    d.Press(t);
    d.Press(t);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(mark->ActiveSelf());

    auto* s = d.Root()->Add<Slider>("S");
    s->Place({0.5f, 0}, {0, 500}, {800, 60});
    s->minValue = 0;
    s->maxValue = 6;
    s->wholeNumbers = true;
    // The handler refuses 6 and puts the value back to 5.
    std::vector<float> values;
    // The handler calls SetValue on the slider that is calling it. The recorded values end at 3
    // and 6, with no 5, so the nested call does not run the handler again.
    s->onValueChanged = [&](float v) {
        values.push_back(v);
        if (v > 5)
            s->SetValue(5);
    };
    Rect r = s->CanvasBounds();
    // 0.49 of a range of 6 is 2.94, which rounds to 3; one unit short of the right edge gives
    // about 5.99, which rounds to 6.
    d.PressAt({r.x + r.w * 0.49f, r.y + r.h / 2});
    EXPECT_EQ(s->Value(), 3);
    d.PressAt({r.x + r.w - 1, r.y + r.h / 2});
    EXPECT_EQ(s->Value(), 5);
    EXPECT_EQ(values, (std::vector<float>{3, 6}));

    auto* field = d.Root()->Add<InputField>("Code");
    field->Place({0.5f, 0}, {0, 800}, {700, 120});
    field->characterLimit = 5;
    std::string ended;
    field->onEndEdit = [&](const std::string& v) { ended = v; };
    d.Press(field);
    EXPECT_TRUE(field->IsFocused());
    d.Type("ABC");
    // Three characters are in and the limit is five, so only D and E of this text are taken.
    d.Type("DEFG");
    EXPECT_EQ(field->Value(), "ABCDE");
    // Backspace is called without a field and acts on the one being edited, leaving ABCD.
    InputField::Backspace();
    d.PressAt({10, 10});  // a press elsewhere ends editing
    EXPECT_EQ(ended, "ABCD");
}

// The link's place is taken from the computed layout, not from fixed numbers, so the test does not
// depend on exact glyph widths. The markup splits the line into pieces: the words before the link,
// the link, and the words after it.
TEST(EngineInput, TextLinksAreHitTestedAndScreenshotIsWritten) {
    TestDriver d;
    auto* bg = d.Root()->Add<Panel>("Bg");
    bg->Stretch(48, 48, 48, 48);
    bg->color = Color::Rgb(0x1B2240);
    auto* label = d.Root()->Add<Text>("Label");
    label->Place({0, 0}, {100, 300}, {880, 200});
    label->SetText("Read <link=\"terms\"><color=#FFD700>the terms</color></link> first");
    std::string clicked;
    label->onLinkClicked = [&](const std::string& id) { clicked = id; };
    const TextLayout& l = label->CurrentLayout();
    ASSERT_EQ(l.lines.size(), 1u);
    ASSERT_GE(l.lines[0].pieces.size(), 3u);
    const auto& link = l.lines[0].pieces[1];
    EXPECT_EQ(link.link, "terms");
    Rect b = label->CanvasBounds();
    d.PressAt({b.x + link.x + link.width / 2, b.y + 20});
    EXPECT_EQ(clicked, "terms");
    clicked.clear();
    // Five units in lies on the first word, before the link. The string was cleared above, so a
    // wrong hit would show.
    d.PressAt({b.x + 5, b.y + 20});
    EXPECT_EQ(clicked, "");

    std::string path = std::string(RINGSIDE_BINARY_DIR) + "/engine_screenshot.png";
    // A picture left by an earlier run could otherwise pass for a new one.
    std::filesystem::remove(path);
    ASSERT_TRUE(d.Screenshot(path));
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto tex = Texture::FromImageBytes(bytes);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->Width(), 540);
    EXPECT_EQ(tex->Height(), 960);
    // The panel's colour shows in the middle of the picture, the text's gold somewhere on its line.
    auto mid = tex->PixelAt(270, 700);
    EXPECT_NEAR(mid[0], 0x1B, 3);
    EXPECT_NEAR(mid[2], 0x40, 3);
    bool gold = false;
    // The picture is half the canvas size, so the label's top at 300 is row 150, and the 30 rows
    // searched cover canvas 300 to 360. The limits are loose because smoothed glyph edges mix gold
    // with the ground.
    for (int x = 0; x < 540 && !gold; ++x) {
        for (int y = 150; y < 180 && !gold; ++y) {
            auto p = tex->PixelAt(x, y);
            gold = p[0] > 200 && p[1] > 160 && p[2] < 80;
        }
    }
    EXPECT_TRUE(gold);
}

TEST(EngineInput, TouchPressesLikeTheMouseAndOtherFingersAreIgnored) {
    TestDriver d;
    auto* b = d.Root()->Add<Button>("B");
    b->Place({0.5f, 0.5f}, {0, 0}, {400, 200});
    int clicks = 0;
    b->AddListener([&] { ++clicks; });
    // SDL gives finger positions as shares of the window from 0 to 1, hence the division by the
    // canvas size. The step makes the app handle the queued event before the next check.
    auto finger = [&](Uint32 type, SDL_FingerID id, Vec2 canvas) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = canvas.x / 1080;
        e.tfinger.y = canvas.y / 1920;
        SDL_PushEvent(&e);
        d.Step();
    };
    Vec2 c = b->CanvasCenter();
    finger(SDL_FINGERDOWN, 7, c);
    EXPECT_TRUE(b->IsPressed());
    finger(SDL_FINGERDOWN, 8, {10, 10});  // a second finger elsewhere
    finger(SDL_FINGERUP, 8, {10, 10});    // lifting it releases nothing
    EXPECT_TRUE(b->IsPressed());
    finger(SDL_FINGERUP, 7, c);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Input::PointerHeld());
}

// A dial that turns sideways sits inside a page that scrolls up and down. Both drags start on the
// dial, so the direction alone decides which of the two moves.
TEST(EngineInput, ADragGoesToTheNearestViewThatScrollsThatWay) {
    TestDriver d;
    auto* page = d.Root()->Add<ScrollView>("Page");
    page->Stretch();
    page->content->sizeDelta = {0, 4000};
    auto* dial = page->content->Add<CircularList>("Dial");
    dial->Place({0.5f, 0}, {0, 400}, {1000, 300});
    dial->cellSpacing = 300;
    for (int i = 0; i < 4; ++i)
        dial->Add<Widget>("e" + std::to_string(i))->sizeDelta = {280, 280};
    dial->Reinitialize();
    Vec2 c = dial->CanvasCenter();
    d.Drag(c, c - Vec2{0, 300}, 6);  // up: the page scrolls, the dial stays
    EXPECT_GT(page->Offset().y, 250);
    EXPECT_EQ(dial->Position(), 0);
    page->SetOffset({0, 0});
    // Coasting left from the first drag would move the page and spoil the last check, which
    // expects an offset of exactly 0.
    page->StopMovement();
    d.Step();
    // The dial moved with the page, so its centre is read again once the page is back at the top.
    c = dial->CanvasCenter();
    d.Drag(c, c - Vec2{200, 0}, 6);  // sideways: the dial turns, the page stays
    EXPECT_GT(dial->Position(), 100);
    EXPECT_EQ(page->Offset().y, 0);
}
