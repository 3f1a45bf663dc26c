// Agents on the test mesh: arriving at the stopping distance, a written
// velocity, enabling and disabling, data removed under them, two agents
// meeting in the corridor, and the inputs they refuse.
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/Object.h"
#include "tests/engine/navigation/NavigationTestSupport.h"

using namespace Engine;
using NavigationTesting::NavigationTest;

namespace {

/// Whether an agent has arrived, read as the stadium's navigation controller reads it.
bool HasReachedDestination(const NavMeshAgent& agent) {
    // An agent off the mesh, or one still waiting for its path, is ruled out first: the distance
    // read on the next line is infinite while a path is pending.
    if (!agent.isOnNavMesh() || agent.pathPending()) return false;
    // A stopped agent skips the distance test, so once it no longer moves it counts as arrived
    // wherever it stands on the mesh.
    if (!agent.isStopped() && agent.remainingDistance() > agent.stoppingDistance()) return false;
    // With a path left and some speed left, only an agent without auto braking counts as arrived;
    // a braking one must first come to a full stop.
    if (agent.hasPath() && agent.velocity().magnitude() > 0.0f) return !agent.autoBraking();
    return true;
}

// Distance on the xz plane: both heights are set to 0, so a difference in y cannot fail a check on
// where an agent stands. For example (0, 3, 0) and (3, 0, 4) are 5 apart here.
float Flat(Vector3 a, Vector3 b) { return Vector3::Distance(Vector3(a.x, 0, a.z), Vector3(b.x, 0, b.z)); }

TEST_F(NavigationTest, AgentComesToRestAtItsStoppingDistanceAroundTheHole) {
    NavMeshAgent* agent = Agent("Truck", {5, 0, 1});
    ASSERT_TRUE(agent->isOnNavMesh());
    agent->setStoppingDistance(1.0f);
    const Vector3 goal(5, 0, 9);
    ASSERT_TRUE(agent->SetDestination(goal));
    EXPECT_TRUE(agent->pathPending()) << "the path comes in a later frame";
    // Infinity keeps a plain comparison with the stopping distance from reading as arrival before
    // the path is known.
    EXPECT_TRUE(std::isinf(agent->remainingDistance()));
    EXPECT_FALSE(HasReachedDestination(*agent));
    Frame();
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    // The straight line of 8 is blocked by the hole. The way round by (4, 4) and (4, 6) is twice
    // the square root of 10 plus 2, about 8.32, so 7 leaves room for the first frame's movement.
    EXPECT_GT(agent->remainingDistance(), 7.0f);

    int frames = 0;
    bool sawMoving = false;
    float nearestHole = 10.0f;
    // The cap of 900 frames, 15 seconds at 60 frames a second, ends the loop for an agent that
    // never arrives; the assertion after it then reports that.
    while (!HasReachedDestination(*agent) && frames < 900) {
        Frame();
        ++frames;
        // Remembers any frame above speed 1, so the test cannot pass on an agent that was reported
        // as arrived without having travelled.
        sawMoving = sawMoving || agent->velocity().magnitude() > 1.0f;
        const Vector3 p = agent->transform()->position();
        if (p.z > 4 && p.z < 6) nearestHole = std::min(nearestHole, std::min(std::fabs(p.x - 4), std::fabs(p.x - 6)));
        // The path bends at the hole's corners, so the agent may touch its edge; the margin of
        // 0.001 forgives rounding there and nothing deeper.
        ASSERT_FALSE(p.x > 4.001f && p.x < 5.999f && p.z > 4.001f && p.z < 5.999f) << "never inside the hole";
    }
    ASSERT_LT(frames, 900) << "arrives";
    EXPECT_TRUE(sawMoving);
    const Vector3 rest = agent->transform()->position();
    EXPECT_LE(Flat(rest, goal), 1.0f + 1e-3f);
    EXPECT_GE(Flat(rest, goal), 0.9f) << "auto braking stops it at the stopping distance, not at the goal";
    EXPECT_LE(agent->remainingDistance(), agent->stoppingDistance() + 1e-3f);
    EXPECT_EQ(agent->velocity(), Vector3::zero);
    // Half a second more would show an agent that creeps on or swings back after it was reported
    // as arrived.
    Frames(30);
    EXPECT_LT(Flat(agent->transform()->position(), rest), 1e-4f) << "and stays";
    EXPECT_TRUE(HasReachedDestination(*agent));
}

TEST_F(NavigationTest, AgentWithoutStoppingDistanceEndsItsPathAtTheGoal) {
    NavMeshAgent* agent = Agent("Truck", {1, 0, 1});
    ASSERT_TRUE(agent->SetDestination({1, 0, 8}));
    Frames(300);
    EXPECT_LT(Flat(agent->transform()->position(), {1, 0, 8}), 0.01f);
    // At the goal the path is dropped, so the helper's velocity test no longer applies and the
    // last check rests on the remaining distance of 0.
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_TRUE(HasReachedDestination(*agent));
}

TEST_F(NavigationTest, WrittenVelocityCarriesTheAgentOnAndSteeringGoesOnFromIt) {
    NavMeshAgent* agent = Agent("Truck", {1, 0, 2});
    agent->setAcceleration(4.0f);
    agent->setVelocity({0, 0, 6});
    Frame();
    const float moved = agent->transform()->position().z - 2.0f;
    // Braking comes before the move: 4 / 60 off the speed of 6 leaves 5.933, and a sixtieth of
    // that is 0.0989. Moving first would give 0.1, which the tolerance of 1e-4 tells apart.
    EXPECT_NEAR(moved, (6.0f - 4.0f / 60.0f) / 60.0f, 1e-4f) << "no path: it brakes from the written velocity";
    Frames(5);
    // Six frames of braking take 6 * 4 / 60 = 0.4 off the written 6, leaving about 5.6.
    EXPECT_GT(agent->velocity().z, 5.0f);

    // Heading east, pushed north: it drifts north, then steers back and arrives.
    ASSERT_TRUE(agent->Warp({1, 0, 1}));
    ASSERT_TRUE(agent->SetDestination({9, 0, 1}));
    Frames(30);
    agent->setVelocity({0, 0, 5});
    Frame();
    // A frame at speed 5 covers 0.083, and an acceleration of 4 can take back only a little of it,
    // so the drift stays above 0.05.
    EXPECT_GT(agent->transform()->position().z, 1.05f);
    Frames(400);
    EXPECT_LT(Flat(agent->transform()->position(), {9, 0, 1}), 0.01f);
}

TEST_F(NavigationTest, AgentTurnsAtItsAngularSpeedAndHonoursItsUpdateFlags) {
    NavMeshAgent* agent = Agent("Truck", {1, 0, 1});  // facing +z
    agent->setAngularSpeed(90.0f);
    agent->setAcceleration(100.0f);
    ASSERT_TRUE(agent->SetDestination({9, 0, 1}));  // due east
    Frames(2);
    const float turned = Vector3::Angle(Vector3::forward, agent->transform()->forward());
    // The result is 3 degrees, so the agent already turns in the first frame, the one in which its
    // path arrives.
    EXPECT_NEAR(turned, 2.0f * 90.0f / 60.0f, 0.01f) << "two frames of turning at 90 degrees a second";
    // With the two frames before, this makes 62 frames of 1.5 degrees, 93 in all: just enough for
    // the quarter turn from north to east.
    Frames(60);
    EXPECT_NEAR(Vector3::Angle(Vector3::right, agent->transform()->forward()), 0.0f, 0.5f);

    // Without the update flags the agent moves and its object stays.
    agent->setUpdatePosition(false);
    agent->setUpdateRotation(false);
    const Vector3 object = agent->transform()->position();
    const Quaternion facing = agent->transform()->rotation();
    // From here on the agent's own position is read from nextPosition, since the transform no
    // longer follows it.
    const Vector3 before = agent->nextPosition();
    Frames(10);
    EXPECT_EQ(agent->transform()->position(), object);
    EXPECT_EQ(agent->transform()->rotation(), facing);
    EXPECT_GT(agent->nextPosition().x, before.x + 0.3f);
}

TEST_F(NavigationTest, DisablingForgetsThePathAndEnablingPlacesTheAgentAgain) {
    NavMeshAgent* agent = Agent("Truck", {2, 0, 2});
    ASSERT_TRUE(agent->SetDestination({2, 0, 9}));
    Frames(10);
    agent->setEnabled(false);
    const Vector3 stopped = agent->transform()->position();
    Frames(30);
    EXPECT_EQ(agent->transform()->position(), stopped) << "a disabled agent does not move";
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->isOnNavMesh());

    // Half a unit above the surface and half a unit outside the edge at z 0. Enabling moves the
    // object itself onto the nearest point, (3, 0, 0).
    agent->transform()->setPosition({3, 0.5f, -0.5f});  // just off the square's edge
    agent->setEnabled(true);
    ASSERT_TRUE(agent->isOnNavMesh());
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), {3, 0, 0}), 1e-3f);
    EXPECT_FALSE(agent->hasPath());
    Frames(10);
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), {3, 0, 0}), 1e-3f) << "no goal: it stands";

    // The capture starts only now, so the warning looked for below must come from the second
    // placement, not the first.
    ScopedLogCapture log;
    agent->setEnabled(false);
    agent->transform()->setPosition({50, 0, 50});
    agent->setEnabled(true);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_TRUE(log->Contains(LogType::Warning, "not close enough to the navigation mesh"));
    // The goal lies on the mesh; the refusal comes from the agent not being on it.
    EXPECT_FALSE(agent->SetDestination({2, 0, 2}));
}

TEST_F(NavigationTest, RemovingTheDataLeavesItsAgentsOffTheMesh) {
    NavMeshAgent* agent = Agent("Truck", {1, 0, 1});
    ASSERT_TRUE(agent->SetDestination({9, 0, 9}));
    Frames(20);
    // Opened before the removal, so the warning is caught whether it is logged at once or in a
    // later frame.
    ScopedLogCapture log;
    m_Instance.Remove();
    // Read with no frame in between: the removal takes effect on the agent immediately.
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath());
    const Vector3 left = agent->transform()->position();
    Frames(20);
    EXPECT_EQ(agent->transform()->position(), left);
    EXPECT_TRUE(log->Contains(LogType::Warning, "no longer on the navigation mesh"));
    EXPECT_FALSE(agent->SetDestination({2, 0, 2}));
}

/// Two agents meet head-on in the corridor (1 wide, room for one): the
/// positions of both every frame until both arrive, or the frame limit.
struct CorridorRun {
    // Frames are counted from 1, so 0 means that it has not happened yet. The same holds for
    // secondThrough.
    int firstThrough = 0;   // the frame the priority-10 agent left the corridor on the square's side
    int secondThrough = 0;  // the frame the priority-50 agent reached the room
    bool bothArrived = false;
    // Two entries a frame, the priority-10 agent's first. Comparing two traces therefore also
    // compares how many frames the runs took.
    std::vector<Vector3> trace;
};

TEST_F(NavigationTest, InTheCorridorTheLowerPriorityNumberPassesFirst) {
    auto run = [this] {
        NavMeshAgent* a = Agent("A", {19, 0, 5});
        NavMeshAgent* b = Agent("B", {8, 0, 5});
        a->setAvoidancePriority(10);
        b->setAvoidancePriority(50);
        // The goals make the agents swap sides, so both need the corridor. This one ends at z 8,
        // clear of the other's start and line. The checks in here are EXPECT because ASSERT
        // returns void and cannot stand in a lambda that returns a value.
        EXPECT_TRUE(a->SetDestination({6.5f, 0, 8}));
        EXPECT_TRUE(b->SetDestination({19, 0, 5}));
        CorridorRun r;
        for (int frame = 1; frame <= 1800 && !r.bothArrived; ++frame) {
            Frame();
            const Vector3 pa = a->transform()->position(), pb = b->transform()->position();
            r.trace.push_back(pa);
            r.trace.push_back(pb);
            if (r.firstThrough == 0 && pa.x < 10.0f) r.firstThrough = frame;
            if (r.secondThrough == 0 && pb.x > 16.0f) r.secondThrough = frame;
            r.bothArrived = Flat(pa, {6.5f, 0, 8}) < 0.05f && Flat(pb, {19, 0, 5}) < 0.05f;
            EXPECT_GE(Flat(pa, pb), 0.5f) << "frame " << frame << ": they never sit on each other";
        }
        // Both are destroyed at once, so the second run starts without the first pair standing on
        // its starting points.
        Object::DestroyImmediate(a->gameObject());
        Object::DestroyImmediate(b->gameObject());
        return r;
    };
    const CorridorRun first = run();
    ASSERT_TRUE(first.bothArrived);
    ASSERT_GT(first.firstThrough, 0);
    ASSERT_GT(first.secondThrough, 0);
    EXPECT_LT(first.firstThrough, first.secondThrough);
    const CorridorRun again = run();
    EXPECT_EQ(again.trace, first.trace) << "the same inputs give the same motion";
}

TEST_F(NavigationTest, RefusedInputsAreLoggedAndMoveNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture; that is why the
        // NaN reaches them through a static.
        void (*act)(NavMeshAgent&);
        LogType type;
        const char* message;
    };
    static float s_Nan;
    s_Nan = nan;
    const Case cases[] = {
        {"NaN destination",
         [](NavMeshAgent& a) {
             EXPECT_FALSE(a.SetDestination({s_Nan, 0, 5}));
         },
         LogType::Error, "is no point"},
        {"NaN destination property",
         [](NavMeshAgent& a) {
             // The setter returns nothing, so the log and the unmoved agent are the only signs of
             // the refusal.
             a.setDestination({5, s_Nan, 5});
         },
         LogType::Error, "is no point"},
        {"NaN velocity",
         [](NavMeshAgent& a) {
             a.setVelocity({0, 0, s_Nan});
         },
         LogType::Error, "is no velocity"},
        {"NaN warp",
         [](NavMeshAgent& a) {
             EXPECT_FALSE(a.Warp({s_Nan, 0, 0}));
         },
         LogType::Error, "is no point"},
        {"negative speed", [](NavMeshAgent& a) { a.setSpeed(-1.0f); }, LogType::Error, "speed must be"},
        {"zero speed",
         [](NavMeshAgent& a) {
             a.setSpeed(0.0f);
             // Zero speed is accepted, unlike a negative one: the destination is taken too, and
             // the agent gets a warning and stays where it is.
             EXPECT_TRUE(a.SetDestination({2, 0, 9}));
         },
         LogType::Warning, "speed of 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshAgent* agent = Agent(c.what, {2, 0, 2});
        ScopedLogCapture log;
        c.act(*agent);
        // Checked before any frame runs, so the message has to come from the call itself.
        EXPECT_TRUE(log->Contains(c.type, c.message));
        Frames(30);
        EXPECT_LT(Vector3::Distance(agent->transform()->position(), {2, 0, 2}), 1e-4f);
        EXPECT_TRUE(std::isfinite(agent->velocity().x) && std::isfinite(agent->velocity().z));
        // Each case starts at the same point, so the agent must be gone before the next one is
        // created.
        Object::DestroyImmediate(agent->gameObject());
    }
}

}  // namespace
