// The carousel: the centred cell, turn and shrink of the side cells, gliding, snapping and the ends.

#include <gtest/gtest.h>

#include <vector>

#include "engine/test/TestDriver.h"
#include "engine/ui/Carousel.h"

using namespace engine;

namespace {

struct CarouselFixture : ::testing::Test {
    TestDriver d;
    Carousel* carousel = nullptr;
    std::vector<int> centred;
    void SetUp() override {
        carousel = d.Root()->Add<Carousel>("Carousel");
        carousel->Place({0.5f, 0.5f}, {0, 0}, {1080, 700});
        for (int i = 0; i < 5; ++i)
            carousel->AddCell<Widget>("Cell" + std::to_string(i))->sizeDelta = {440, 616};
        carousel->onCentred = [this](int i) { centred.push_back(i); };
        d.Step();
    }
    // Drags by dx, holding still at the end so that nothing is flung.
    void DragAndHold(float dx) {
        Vec2 c = carousel->CanvasCenter();
        d.PointerDown(c);
        d.Step();
        for (int i = 1; i <= 10; ++i) {
            d.PointerMove(c + Vec2{dx * static_cast<float>(i) / 10, 0});
            d.Step();
        }
        for (int i = 0; i < 30; ++i) {
            d.PointerMove(c + Vec2{dx, 0});
            d.Step();
        }
        d.PointerUp(c + Vec2{dx, 0});
    }
};

}  // namespace

TEST_F(CarouselFixture, AnnouncesTheCentredCellAndShrinksTheSideOnes) {
    ASSERT_EQ(centred, std::vector<int>{0});
    EXPECT_EQ(carousel->SelectedIndex(), 0);
    EXPECT_FLOAT_EQ(carousel->Cell(0)->scale.x, 1);
    EXPECT_FLOAT_EQ(carousel->Cell(0)->tiltY, 0);
    // The neighbour is turned the full 35 degrees and drawn at 0.86.
    EXPECT_NEAR(carousel->Cell(1)->tiltY, 35, 0.01f);
    EXPECT_NEAR(carousel->Cell(1)->scale.x, 0.86f, 0.001f);
    EXPECT_NEAR(carousel->shape.ScaleFor(-35), 0.86f, 0.001f);
    // A screen's factor scales the shrink.
    carousel->shape.shrinkFactor = 0.5f;
    EXPECT_NEAR(carousel->shape.ScaleFor(35), 0.93f, 0.001f);

    // Showing again announces the same cell once more.
    carousel->ResetSelection();
    d.Step();
    EXPECT_EQ(centred, (std::vector<int>{0, 0}));
}

TEST_F(CarouselFixture, ADragSnapsToTheNearestCell) {
    DragAndHold(-300);
    d.Advance(1.5f);
    EXPECT_EQ(carousel->SelectedIndex(), 1);
    EXPECT_NEAR(carousel->content->anchoredPosition.x, carousel->LocalX(1), 0.5f);
    EXPECT_EQ(centred.back(), 1);
}

TEST_F(CarouselFixture, AFlingGlidesThenSnapsAndStopsAtTheEnd) {
    Vec2 c = carousel->CanvasCenter();
    d.Drag(c, c - Vec2{500, 0}, 5, 1.f / 60);
    d.Step();
    EXPECT_GT(std::fabs(carousel->Velocity().x), 400);
    d.Advance(3);
    EXPECT_GT(carousel->SelectedIndex(), 1);
    EXPECT_NEAR(carousel->content->anchoredPosition.x, carousel->LocalX(carousel->SelectedIndex()), 0.5f);

    // Past the first cell: the motion stops and the first cell comes back to the centre.
    carousel->JumpTo(0);
    d.Drag(c, c + Vec2{400, 0}, 5, 1.f / 60);
    d.Advance(2);
    EXPECT_EQ(carousel->SelectedIndex(), 0);
    EXPECT_NEAR(carousel->content->anchoredPosition.x, carousel->LocalX(0), 0.5f);
}
