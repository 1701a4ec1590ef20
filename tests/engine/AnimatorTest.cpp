/*
 * Drives one state machine with two layers through a trigger, an exit time, a bool, an integer and
 * a direct Play. Each state appends its name to a shared list on entry, so the final check covers
 * the order of entries across both layers. The checks build on one another, each starting in the
 * state the one before left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/test/TestDriver.h"
#include "engine/ui/Animator.h"

using namespace engine;

TEST(EngineAnimator, StatesMoveByBoolsTriggersExitTimeAndLayers) {
    TestDriver d;
    auto* anim = d.Root()->Add<Animator>("Anim");
    std::vector<std::string> entered;
    float lastTime = -1;
    auto state = [&](std::string name, float length, bool loop) {
        Animator::State s;
        s.name = name;
        s.length = length;
        s.loop = loop;
        // The name is captured by value, since the parameter is gone by the time the callback
        // runs.
        s.onEnter = [&entered, name] { entered.push_back(name); };
        return s;
    };
    anim->AddState(state("Idle", 1, true));
    Animator::State flip = state("Flip", 0.5f, false);
    flip.onUpdate = [&](float t) { lastTime = t; };
    anim->AddState(flip);
    anim->AddState(state("Shown", 1, true));
    anim->AddTransition({"Idle", "Flip", {{"turn", Animator::Condition::Kind::Trigger, 0}}, false, 1});
    anim->AddTransition({"Flip", "Shown", {}, true, 1});
    // An empty source name matches whatever state is current; below it leads from Shown to Idle.
    anim->AddTransition({"", "Idle", {{"reset", Animator::Condition::Kind::IfTrue, 0}}, false, 1});
    int overlay = anim->AddLayer("Overlay");
    anim->AddState(state("Dim", 1, true), overlay);
    anim->AddState(state("Glow", 1, true), overlay);
    anim->AddTransition({"Dim", "Glow", {{"level", Animator::Condition::Kind::Greater, 2}}, false, 1},
                        overlay);

    d.Step();
    EXPECT_EQ(anim->CurrentStateName(), "Idle");
    EXPECT_EQ(anim->CurrentStateName(overlay), "Dim");
    anim->SetTrigger("turn");
    d.Step();
    EXPECT_EQ(anim->CurrentStateName(), "Flip");
    d.Advance(0.25f);
    // Time arrives as a share of the state's length: 0.25 s of 0.5 s gives 0.5.
    EXPECT_NEAR(lastTime, 0.5f, 0.05f);
    d.Advance(0.3f);
    EXPECT_EQ(anim->CurrentStateName(), "Shown");  // left after its exit time
    // Without looping the last time reported is exactly 1, though 0.55 s have passed.
    EXPECT_EQ(lastTime, 1);

    // The trigger was used up: back in Idle it does not fire again.
    anim->SetBool("reset", true);
    d.Step();
    EXPECT_EQ(anim->CurrentStateName(), "Idle");
    anim->SetBool("reset", false);
    d.Step(5);
    EXPECT_EQ(anim->CurrentStateName(), "Idle");

    anim->SetInteger("level", 3);
    d.Step();
    EXPECT_TRUE(anim->IsInState("Glow", overlay));
    EXPECT_EQ(anim->CurrentStateName(), "Idle");

    // Play enters the state at once, with no step needed.
    EXPECT_TRUE(anim->Play("Shown"));
    EXPECT_FALSE(anim->Play("Nowhere"));
    EXPECT_EQ(anim->CurrentStateName(), "Shown");
    EXPECT_EQ(anim->CurrentStateName(7), "");
    EXPECT_EQ(entered, (std::vector<std::string>{"Idle", "Dim", "Flip", "Shown", "Idle", "Glow", "Shown"}));
}
