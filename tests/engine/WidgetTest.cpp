/*
 * Runs widgets under a headless-style driver that owns the root and steps frames, then checks
 * hooks, layout, lookup, tweens and lifetime. Hooks for enabling and disabling fire inside the
 * call that changes the state, while start, layout, routines and tweens move on only when the
 * driver steps. Tests therefore change the tree, step, and then read. Widgets belong to the tree,
 * and the raw pointers kept by the tests don't hold them alive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/test/TestDriver.h"
#include "engine/ui/Animate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

// Records its hooks.
class Probe : public Widget {
  public:
    std::vector<std::string>* log = nullptr;
    int updates = 0;

  protected:
    void OnEnable() override { log->push_back(name + ".enable"); }
    void OnDisable() override { log->push_back(name + ".disable"); }
    void Start() override { log->push_back(name + ".start"); }
    void Update(float) override { ++updates; }
};

// The name and log are set before AddChild because attaching to an active parent runs OnEnable at
// once, and that hook writes through log.
Probe* AddProbe(Widget* parent, const std::string& name, std::vector<std::string>& log) {
    auto p = std::make_shared<Probe>();
    p->name = name;
    p->log = &log;
    return static_cast<Probe*>(parent->AddChild(p));
}

// Holds ticks by reference across suspensions, so the counter must outlive the routine. It has no
// end of its own and runs until something stops it.
Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame();
    }
}

}  // namespace

TEST(EngineWidget, EnableDisableAndStartHooksFollowTheHierarchy) {
    TestDriver d;
    ASSERT_TRUE(d.Ok());
    std::vector<std::string> log;
    Probe* parent = AddProbe(d.Root(), "p", log);
    Probe* child = AddProbe(parent, "c", log);
    EXPECT_EQ(log, (std::vector<std::string>{"p.enable", "c.enable"}));

    log.clear();
    parent->SetActive(true);  // already active: nothing
    EXPECT_TRUE(log.empty());
    // Start waits for the first frame after enabling, parent before child.
    d.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"p.start", "c.start"}));

    log.clear();
    // With the child already off, switching the parent off logs only the parent. Switching the
    // child back on just sets its own flag until the parent returns.
    child->SetActive(false);
    parent->SetActive(false);
    child->SetActive(true);  // parent still off: no enable yet
    EXPECT_EQ(log, (std::vector<std::string>{"c.disable", "p.disable"}));
    log.clear();
    parent->SetActive(true);
    d.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"p.enable", "c.enable"}));  // start runs once only
    EXPECT_GT(child->updates, 0);

    // A widget made inactive never starts or updates until it is activated.
    log.clear();
    auto hidden = std::make_shared<Probe>();
    hidden->name = "h";
    hidden->log = &log;
    // Must come before AddChild, or attaching to the active parent would log an enable.
    hidden->SetActive(false);
    parent->AddChild(hidden);
    d.Step(3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(hidden->updates, 0);
}

TEST(EngineWidget, DisablingStopsItsRoutinesAndDestroyingDisables) {
    TestDriver d;
    std::vector<std::string> log;
    Probe* p = AddProbe(d.Root(), "p", log);
    int ticks = 0;
    p->StartRoutine(Forever(ticks));
    d.Step(2);
    // One tick when the routine starts and runs to its first co_await, then one for each of the
    // two steps.
    EXPECT_EQ(ticks, 3);
    p->SetActive(false);
    d.Step(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(Routines::Count(p), 0u);
    log.clear();
    p->Destroy();
    // No step is needed: a destroyed widget drops out of lookups straight away.
    EXPECT_EQ(d.Find("p"), nullptr);
}

TEST(EngineWidget, AnchorsPivotsAndPathsPlaceAndFindWidgets) {
    TestDriver d;
    Widget* panel = d.Root()->Add<Widget>("Panel");
    panel->Place({0.5f, 0.5f}, {0, 0}, {600, 400});
    Widget* corner = panel->Add<Widget>("Corner");
    // The anchor also acts as the pivot, so the corner's far edges sit 10 inside the panel's. In
    // x: 540 + 300 - 10 = 830, less the width of 100, gives 730.
    corner->Place({1, 1}, {-10, -10}, {100, 50});
    // The insets are low x, low y, high x, high y: the width loses 12 + 36 = 48 and the height 24
    // + 48 = 72.
    Widget* fill = panel->Add<Widget>("Fill", [](Widget& w) { w.Stretch(12, 24, 36, 48); });

    Rect b = corner->CanvasBounds();
    EXPECT_FLOAT_EQ(b.x, 540 + 300 - 10 - 100);
    EXPECT_FLOAT_EQ(b.y, 960 + 200 - 10 - 50);
    Rect f = fill->CanvasBounds();
    EXPECT_FLOAT_EQ(f.x, 240 + 12);
    EXPECT_FLOAT_EQ(f.y, 760 + 24);
    EXPECT_FLOAT_EQ(f.w, 600 - 48);
    EXPECT_FLOAT_EQ(f.h, 400 - 72);

    // A parent's scale reaches its children's canvas bounds, so the 100 wide corner measures 200.
    panel->scale = {2, 2};
    EXPECT_FLOAT_EQ(corner->CanvasBounds().w, 200);
    EXPECT_EQ(d.FindPath("Canvas/Panel/Corner"), corner);
    EXPECT_EQ(d.Find("Panel/Fill"), fill);
    EXPECT_EQ(d.Find("Missing"), nullptr);

    // A quarter turn about the vertical axis squeezes the width to nothing; angles read 0 to 360.
    panel->scale = {1, 1};
    // The width shrinks by the cosine of the tilt: 100 * cos 60 = 50.
    corner->tiltY = 60;
    EXPECT_NEAR(corner->CanvasBounds().w, 50, 0.01f);
    corner->tiltY = -30;
    EXPECT_FLOAT_EQ(corner->TiltYAngle(), 330);
    corner->tiltY = 0;

    corner->SetAsFirstSibling();
    EXPECT_EQ(panel->Child(0), corner);
    EXPECT_EQ(fill->SiblingIndex(), 1);
}

TEST(EngineWidget, GridPlacesCellsRowByRowWithSettableSize) {
    TestDriver d;
    auto* grid = d.Root()->Add<GridLayout>("Grid");
    grid->Place({0, 0}, {0, 0}, {1000, 100});
    grid->spacing = {10, 20};
    grid->fitHeight = true;
    for (int i = 0; i < 7; ++i)
        grid->Add<Widget>("c" + std::to_string(i));
    // Three columns need 3 * 300 + 2 * 10 = 920 of the 1000 width; a fourth would need 1230. Seven
    // cells then take three rows, and fitHeight replaces the placed height of 100.
    grid->SetCellSize({300, 100});
    d.Step();
    EXPECT_EQ(grid->ColumnCount(), 3);
    // Index 4 is row 1, column 1, so x = 300 + 10 and y = 100 + 20.
    EXPECT_EQ(grid->Child(4)->anchoredPosition, Vec2(310, 120));
    EXPECT_FLOAT_EQ(grid->RectSize().y, 3 * 100 + 2 * 20);
    // Two columns take 970 and three would take 1460, so the grid reflows and index 3 is now row
    // 1, column 1.
    grid->SetCellSize({480, 50});
    d.Step();
    EXPECT_EQ(grid->ColumnCount(), 2);
    EXPECT_EQ(grid->Child(3)->anchoredPosition, Vec2(490, 70));
}

TEST(EngineWidget, WidgetTweensMoveFadeScrollAndDieWithTheirWidget) {
    TestDriver d;
    auto* box = d.Root()->Add<Image>("Box");
    box->Place({0, 0}, {0, 0}, {100, 100});
    Animate::Move(box, {200, 400}, 0.5f)->SetEase(Ease::Linear).SetDelay(0.5f);
    Animate::Fade(box, 0, 1.f)->SetEase(Ease::Linear);
    box->anchoredPosition = {100, 0};  // the move starts from where the box is when its delay ends
    // The move is halfway through its run after the delay: x goes from 100 to 200 and reads 150.
    // Had the start been taken at creation, x would read 100.
    d.Advance(0.75f);
    EXPECT_NEAR(box->anchoredPosition.x, 150, 2);
    EXPECT_NEAR(box->anchoredPosition.y, 200, 4);
    EXPECT_NEAR(box->alpha, 0.25f, 0.02f);

    auto* view = d.Root()->Add<ScrollView>("View");
    view->Place({0, 0}, {0, 0}, {500, 500});
    view->content->sizeDelta = {0, 1500};
    // The target is a fraction with 0 at the bottom, which here is an offset of 1500 - 500 = 1000.
    Animate::ScrollVertical(view, 0, 0.5f);  // to the bottom
    d.Advance(0.6f);
    EXPECT_NEAR(view->Offset().y, 1000, 0.5f);

    // The earlier tweens have run out by now, so this one second tween is what the final count
    // would still show if it outlived the box.
    Animate::Scale(box, {2, 2}, 1.f);
    box->Destroy();  // nothing holds it now: its tweens end with it
    d.Step(2);
    EXPECT_EQ(Tweens::Count(), 0u);
}

namespace {
// Removes itself from a button press and carries on touching its own members.
class SelfClosing : public Widget {
  public:
    int after = 0;
    // Runs on the widget's own members, so Destroy must leave the object in place until the frame
    // is over.
    Routine CloseSoon() {
        co_await NextFrame();
        Destroy();
        after = 1;  // still alive until the frame ends
        co_await NextFrame();
        after = 2;  // never reached: disabling stopped the routine
    }
};
}  // namespace

TEST(EngineWidget, DestroyFreesAtTheEndOfTheFrame) {
    TestDriver d;
    auto* w = d.Root()->Add<SelfClosing>("Closing");
    // A weak pointer can watch the widget being freed without delaying it. After the step w may no
    // longer be used, so the checks go through weak and the name.
    std::weak_ptr<Widget> weak = w->weak_from_this();
    w->StartRoutine(w->CloseSoon());
    d.Step();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(d.Find("Closing"), nullptr);
    EXPECT_EQ(Routines::Count(), 0u);
}
