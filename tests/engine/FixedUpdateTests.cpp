/*
 * Checks how frame time is turned into fixed steps of 0.02 and which owners are called for them.
 * Scaled time gathers in an accumulator, whole steps are taken out of it and the rest waits for
 * the next frame. The first test drives this through the fixture's Frame, the second calls Advance
 * directly to choose the amounts.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/FixedUpdate.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "tests/support/EngineTestFixture.h"

namespace {

class FixedStepCounter : public Engine::Behaviour {};

class FixedUpdateTest : public EngineTesting::EngineTest {};

TEST_F(FixedUpdateTest, FramesRunWholeStepsOfScaledTimeCarryingTheRest) {
    auto* owner = Engine::GameObject::Create("Owner")->AddComponent<FixedStepCounter>();
    std::vector<float> steps;
    Engine::FixedUpdate::Add(owner, [&](float step) { steps.push_back(step); });
    // (frame time, time scale, steps run by the end of the frame)
    const struct {
        float frame, scale;
        std::size_t total;
    } cases[] = {{0.05f, 1.0f, 2}, {0.03f, 1.0f, 4}, {0.1f, 0.5f, 6}, {0.1f, 0.0f, 6}};
    // Two steps out of 0.05 leave 0.01; adding 0.03 makes 0.04 and two more steps; 0.1 at half
    // speed gives another two; at scale 0 no time is added and the total stays at 6.
    for (const auto& c : cases) {
        Engine::Time::setTimeScale(c.scale);
        Frame(c.frame);
        EXPECT_EQ(steps.size(), c.total) << c.frame << " x " << c.scale;
    }
    Engine::Time::setTimeScale(1.0f);
    for (float step : steps) EXPECT_FLOAT_EQ(step, 0.02f);
}

TEST_F(FixedUpdateTest, ALongFrameIsCappedAndOnlyLiveEnabledOwnersAreCalled) {
    Engine::GameObject* go = Engine::GameObject::Create("Owner");
    auto* owner = go->AddComponent<FixedStepCounter>();
    int calls = 0;
    const auto handle = Engine::FixedUpdate::Add(owner, [&](float) { ++calls; });
    Engine::Time::setMaximumDeltaTime(10.0f);
    // One second holds 50 steps of 0.02, so the number returned here is set by the cap.
    EXPECT_EQ(Engine::FixedUpdate::Advance(1.0f), Engine::FixedUpdate::maximumStepsPerFrame());
    // Time beyond the cap is dropped; carried over, it would burden the following frames with the
    // backlog.
    EXPECT_LT(Engine::FixedUpdate::Accumulated(), Engine::FixedUpdate::fixedDeltaTime());
    calls = 0;
    owner->setEnabled(false);
    Engine::FixedUpdate::Advance(0.1f);
    EXPECT_EQ(calls, 0);
    owner->setEnabled(true);
    Engine::FixedUpdate::Remove(handle);
    Engine::FixedUpdate::Add(owner, [&](float) { ++calls; });
    Engine::Object::DestroyImmediate(go);
    Engine::FixedUpdate::Advance(0.1f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Engine::FixedUpdate::Count(), 0u);
    // A step of zero would never use up the accumulated time, so the old value stays.
    Engine::FixedUpdate::setFixedDeltaTime(0.0f);  // refused
    EXPECT_FLOAT_EQ(Engine::FixedUpdate::fixedDeltaTime(), 0.02f);
}

}  // namespace
