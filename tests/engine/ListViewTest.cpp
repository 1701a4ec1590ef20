#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/test/TestDriver.h"
#include "engine/ui/CircularList.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class Row : public ListCell {
  public:
    Row() { label = Add<Text>("Label"); }
    Text* label;
};

// 1000 rows: every tenth is a tall header.
class Rows : public ListViewDelegate {
  public:
    int count = 1000;
    int GetNumberOfCells(ListView&) override { return count; }
    float GetCellViewSize(ListView&, int i) override { return i % 10 == 0 ? 200.f : 100.f; }
    ListCell* GetCellView(ListView& list, int i, int) override {
        auto* row = list.GetCell<Row>(i % 10 == 0 ? "header" : "row");
        row->label->SetText("<b>Row</b> " + std::to_string(i));
        return row;
    }
};

struct EngineListFixture : ::testing::Test {
    TestDriver d;
    Rows rows;
    ListView* list = nullptr;
    void SetUp() override {
        list = d.Root()->Add<ListView>("List");
        list->Place({0.5f, 0.5f}, {0, 0}, {1000, 1000});
        list->delegate = &rows;
        list->RegisterTemplate("row", [] { return std::make_shared<Row>(); });
        list->RegisterTemplate("header", [] { return std::make_shared<Row>(); });
        list->ReloadData();
        d.Step();
    }
    // Start of entry i along the content.
    static float Start(int i) { return i * 100.f + ((i + 9) / 10) * 100.f; }
};

}  // namespace

TEST_F(EngineListFixture, ShowsOnlyTheRowsInViewAndRecyclesThem) {
    EXPECT_EQ(list->StartDataIndex(), 0);
    EXPECT_EQ(list->EndDataIndex(), 9);  // 200 + 8 * 100 fills 1000; row 9 starts exactly at the edge
    size_t created = list->CellsCreated();
    for (int i = 0; i < 200; ++i) {
        list->SetScrollPosition(i * 487.f);
        d.Step();
        EXPECT_LE(list->ActiveCells().size(), 12u);
    }
    // However far it scrolls, the pools bound the cells ever made.
    EXPECT_LE(list->CellsCreated(), created + 12);
    // Live cells show consecutive entries at their positions.
    auto cells = list->ActiveCells();
    ASSERT_FALSE(cells.empty());
    for (size_t k = 1; k < cells.size(); ++k)
        EXPECT_EQ(cells[k]->dataIndex, cells[k - 1]->dataIndex + 1);
    auto* first = static_cast<Row*>(cells.front());
    EXPECT_EQ(first->label->PlainText(), "Row " + std::to_string(first->dataIndex));
    EXPECT_FLOAT_EQ(first->anchoredPosition.y, Start(first->dataIndex));
}

TEST_F(EngineListFixture, JumpPlacesTheEntryByScrollerAndCellOffsets) {
    list->JumpToDataIndex(500);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), Start(500));
    list->JumpToDataIndex(500, 0.5f, 0.5f);  // centred
    EXPECT_FLOAT_EQ(list->ScrollPosition(), Start(500) + 100 - 500);
    list->JumpToDataIndex(501, 1, 1);  // its end at the view's end
    EXPECT_FLOAT_EQ(list->ScrollPosition(), Start(501) + 100 - 1000);
    // Ends are clamped and indexes out of range go to the nearest entry.
    list->JumpToDataIndex(-5);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0);
    list->JumpToDataIndex(5000);
    float maxPos = Start(999) + 100 - 1000;
    EXPECT_FLOAT_EQ(list->ScrollPosition(), maxPos);
    EXPECT_NE(list->CellAt(999), nullptr);

    // A tweened jump glides there.
    bool done = false;
    list->JumpToDataIndex(20, 0, 0, false, 0.5f, Ease::Linear, [&] { done = true; });
    d.Advance(0.25f);
    EXPECT_GT(list->ScrollPosition(), Start(20));
    EXPECT_FALSE(done);
    d.Advance(0.3f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), Start(20));

    // With spacing counted, the cell's extent takes half the gap on each side.
    list->spacing = 20;
    list->ReloadData();
    float start = Start(30) + 30 * 20;
    list->JumpToDataIndex(30, 0, 0, true);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), start - 10);
    list->JumpToDataIndex(30, 0.5f, 0.5f, false);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), start + 200 / 2 - 500);  // entry 30 is a header
    list->spacing = 0;

    // Reload keeps the delegate's new count and a normalised position.
    rows.count = 30;
    list->ReloadData(1);
    EXPECT_EQ(list->NumberOfCells(), 30);
    EXPECT_FLOAT_EQ(list->NormalizedScrollPosition(), 1);
    EXPECT_EQ(list->EndDataIndex(), 29);
    rows.count = 0;
    list->ReloadData();
    EXPECT_TRUE(list->ActiveCells().empty());
}

TEST_F(EngineListFixture, SnapsTheWatchedEntryOnceItSlowsDown) {
    list->snapping = true;
    list->snapVelocityThreshold = 200;
    list->snapTweenTime = 0.1f;
    list->snapWatchOffset = 0.5f;
    list->snapJumpToOffset = 0.5f;
    list->snapCellCenterOffset = 0.5f;
    int snapped = -1;
    list->onSnapped = [&](ListView&, int index) { snapped = index; };
    list->SetScrollPosition(3000);
    list->SetLinearVelocity(2000);
    d.Step(5);
    EXPECT_EQ(snapped, -1);  // still fast
    d.Advance(3);
    ASSERT_GE(snapped, 0);
    // The snapped entry's centre is the view's centre.
    float centre = Start(snapped) + rows.GetCellViewSize(*list, snapped) / 2;
    EXPECT_NEAR(list->ScrollPosition() + 500, centre, 0.5f);
    EXPECT_GT(list->ScrollPosition(), 3000);

    // Snap can also be asked for at once.
    list->snapping = false;
    snapped = -1;
    list->SetScrollPosition(10000);
    list->Snap();
    d.Advance(0.2f);
    EXPECT_EQ(snapped, list->DataIndexAtViewOffset(0.5f));
}

TEST(EngineCircularList, ReportsTheCentreEntryAndItsLabelAndLoops) {
    TestDriver d;
    auto* dial = d.Root()->Add<CircularList>("Dial");
    dial->Place({0.5f, 0.5f}, {0, 0}, {1000, 200});
    dial->cellSpacing = 250;
    const char* names[] = {"All", "Wrestlers", "Matches", "Venues", "Skits"};
    for (const char* n : names) {
        auto* cell = dial->Add<Widget>(n);
        cell->sizeDelta = {240, 200};
        cell->Add<Text>("Label")->SetText(std::string("<b>") + n + "</b>");
    }
    std::vector<std::string> seen;
    dial->onCenterChanged = [&](int, const std::string& label) { seen.push_back(label); };
    dial->Reinitialize();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.back(), "All");

    // Drag one and a bit cells to the left and hold still: it settles on the next entry.
    Vec2 c = dial->CanvasCenter();
    auto dragAndHold = [&](Vec2 to) {
        d.PointerDown(c);
        d.Step();
        for (int i = 1; i <= 10; ++i) {
            d.PointerMove(Vec2::Lerp(c, to, i / 10.f));
            d.Step();
        }
        for (int i = 0; i < 40; ++i) {
            d.PointerMove(to);
            d.Step();
        }
        d.PointerUp(to);
    };
    // A fast flick coasts on over several entries.
    d.Drag(c, c - Vec2{320, 0}, 10, 1.f / 60);
    d.Advance(3);
    EXPECT_GT(dial->CenterIndex(), 1);
    dial->CenterOn(0);

    dragAndHold(c - Vec2{320, 0});
    d.Advance(2);
    EXPECT_EQ(dial->CenterIndex(), 1);
    EXPECT_EQ(seen.back(), "Wrestlers");
    EXPECT_NEAR(std::fmod(dial->Position(), 250.f), 0, 0.5f);

    // Past the first entry it wraps round to the last.
    dial->CenterOn(0);
    dragAndHold(c + Vec2{260, 0});
    d.Advance(2);
    EXPECT_EQ(dial->CenterIndex(), 4);
    EXPECT_EQ(seen.back(), "Skits");
    EXPECT_NEAR(dial->Child(4)->anchoredPosition.x, 0, 0.5f);

    // Re-initialising after a change reports the centre again.
    seen.clear();
    dial->Child(0)->Destroy();
    dial->Reinitialize();
    ASSERT_EQ(seen.size(), 1u);
}
