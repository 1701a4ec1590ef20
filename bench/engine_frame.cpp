// bench-libs: ringside_engine
// Frame cost (update and draw, software renderer, headless) of a screen holding a recycling list of
// 1,000 rich-text rows while it scrolls. Target: under 4 ms a frame.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/HeadlessApp.h"
#include "engine/app/App.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class Row : public ListCell {
  public:
    Row() {
        auto* bg = Add<Panel>("Bg");
        bg->Stretch(12, 6, 12, 6);
        bg->color = Color::Rgb(0x1B2240);
        bg->shadow = false;
        label = Add<Text>("Label");
        label->Stretch(36, 12, 36, 12);
        label->fontSize = 36;
        label->vAlign = VAlign::Middle;
        label->color = Color::Rgb(0xF2F4F8);
    }
    Text* label;
};

class Rows : public ListViewDelegate {
  public:
    int GetNumberOfCells(ListView&) override { return 1000; }
    float GetCellViewSize(ListView&, int) override { return 132; }
    // The name asked for here must match the one given to RegisterTemplate below. A recycled row
    // still holds its former entry, so the text is set on every call: row 4 reads $1000 and
    // Wrestler 4.
    ListCell* GetCellView(ListView& list, int i, int) override {
        auto* row = list.GetCell<Row>("row");
        row->label->SetText("<color=#00ba46>$" + std::to_string(i * 250) + "</color> <b>Wrestler " +
                            std::to_string(i) +
                            "</b>\n<size=30><i><color=#AFAFAF>Main Eventer</color></i></size>");
        return row;
    }
};

void BM_ScrollingRichTextList(benchmark::State& state) {
    App app;
    if (!bench::StartHeadless(app)) {
        state.SkipWithError("SDL did not start");
        return;
    }
    // The list is given only a pointer to this, so it must live as long as the list is in use.
    Rows rows;
    auto* title = app.Root()->Add<Text>("Title");
    title->Place({0.5f, 0}, {0, 170}, {1000, 90});
    title->Style(FontFace::SansBold, 72, Color::Rgb(0xF2F4F8));
    title->SetText("Roster");
    auto* list = app.Root()->Add<ListView>("List");
    list->Stretch(24, 300, 24, 48);
    list->delegate = &rows;
    list->RegisterTemplate("row", [] { return std::make_shared<Row>(); });
    list->ReloadData();
    // One frame before timing starts, so the first frame after the reload isn't measured.
    app.Step(1.f / 60);
    float speed = 1800;  // units per second, turning at the ends
    for (auto _ : state) {
        // With the fixed step of 1/60 s this is 30 units a frame, whatever the frame really took,
        // so a 132-unit row passes about every 4.4 frames and rows keep being refilled.
        float next = list->ScrollPosition() + speed / 60;
        float maxPos = list->ContentSize().y - list->ViewportSize().y;
        // The turn takes effect from the following frame; this one is still given next.
        if (next > maxPos || next < 0)
            speed = -speed;
        list->SetScrollPosition(next);
        app.UpdateScene(1.f / 60);
        app.Render();
        Routines::EndOfFrame();
    }
    // Holds the count of the last frame only, and is read before Shutdown.
    state.counters["quads"] = app.LastQuadCount();
    app.Shutdown();
}

}  // namespace

BENCHMARK(BM_ScrollingRichTextList)->Unit(benchmark::kMillisecond)->MinTime(2.0);
