// The axis checker turns its object so the chosen axis points along its
// vector; the two cross products point the forward axis opposite ways.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "tests/support/EngineTestFixture.h"
#include "tools/capture/VectorDebugger.h"

namespace VectorDebuggerTesting {

using Tamsel::Racing::VectorDebugger;

class VectorDebuggerTest : public EngineTesting::EngineTest {};

void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

TEST_F(VectorDebuggerTest, PointsEachAxisAlongItsVector) {
    auto* debugger = Engine::GameObject::Create("Axes")->AddComponent<VectorDebugger>();
    Engine::Transform* t = debugger->transform();
    debugger->m_Forward = Engine::Vector3(0, 0, -2);
    debugger->m_Right = Engine::Vector3(0, 1, 0);
    debugger->m_Up = Engine::Vector3(1, 0, 0);

    debugger->ApplyForward();
    ExpectNear(t->forward(), {0, 0, -1}, "forward");
    debugger->ApplyRight();
    ExpectNear(t->right(), {0, 1, 0}, "right");
    debugger->ApplyUp();
    ExpectNear(t->up(), {1, 0, 0}, "up");
    // right (0,1,0) x up (1,0,0) = (0,0,-1); the other order points the other way.
    debugger->CrossRightUp();
    ExpectNear(t->forward(), {0, 0, -1}, "right x up");
    debugger->CrossUpRight();
    ExpectNear(t->forward(), {0, 0, 1}, "up x right");
}

}  // namespace VectorDebuggerTesting
