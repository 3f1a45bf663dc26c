// Rigid bodies in the fixed step: falling, forces by mode, explosions,
// stacks settling, kinematic bodies pushing and carrying, frozen axes,
// contact calls, repeatable runs, settings as data and bad input refused.
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/FixedUpdate.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/EngineTypes.h"
#include "tests/support/EngineTestFixture.h"

using namespace Engine;

namespace {

// Shared by the logs on all objects, so one test can see both sides of a contact. It outlives a
// test, which is why SetUp empties it.
std::vector<std::string> g_RigidbodyContactCalls;

// Writes "<own object>.<call>(<other object>)" for each contact call.
class RigidbodyContactLog : public Behaviour {
public:
    void OnCollisionEnter(const Collision& c) override { Note("Enter", c); }
    void OnCollisionStay(const Collision& c) override { Note("Stay", c); }
    void OnCollisionExit(const Collision& c) override { Note("Exit", c); }

    int points = 0;  // contact points of the last enter or stay

private:
    // A box landing on the ground is written as "Box.Enter(Ground)" by the log on the box and
    // "Ground.Enter(Box)" by the log on the ground. The tests match these strings exactly.
    void Note(const char* call, const Collision& c) {
        g_RigidbodyContactCalls.push_back(gameObject()->name() + "." + call + "(" + c.collider->gameObject()->name() +
                                          ")");
        // An exit leaves the count alone, so points still describes the last touch after the
        // bodies part.
        if (std::string(call) != "Exit") points = c.contactCount();
    }
};

// Counts fixed steps in two ways, through the FixedUpdate hook and through a routine waiting on
// WaitForFixedUpdate, so a test can check that both run once per step.
class FixedStepProbe : public Behaviour {
public:
    std::vector<float> steps;
    int resumed = 0;
    void FixedUpdate() override {
        EXPECT_TRUE(Time::inFixedTimeStep());
        // Inside a fixed step deltaTime is the step's length, not the frame's: the test expects
        // 0.02 here during a frame of 0.05.
        steps.push_back(Time::deltaTime());
    }
    // Never returns. After it starts, resumed grows by one for each wait that completes.
    Routine WaitSteps() {
        for (;;) {
            co_await WaitForFixedUpdate{};
            ++resumed;
        }
    }
};

int ContactCallCount(const std::string& call) {
    int n = 0;
    for (const auto& c : g_RigidbodyContactCalls) n += c == call ? 1 : 0;
    return n;
}

class RigidbodyTest : public EngineTesting::EngineTest {
protected:
    // Also called in the middle of a test, after Application::Reset, to set the engine up again,
    // so it must work more than once per test.
    void SetUp() override {
        EngineTest::SetUp();
        g_RigidbodyContactCalls.clear();
    }

    // The top face is at y = 0, because the centre is at -0.5 and the thickness is 1. A unit box
    // therefore rests with its centre at 0.5. There is no Rigidbody, which makes the ground
    // static.
    static GameObject* Ground() {
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->setPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->setSize({40, 1, 40});
        return ground;
    }
    static Rigidbody* Box(const char* name, Vector3 position, float mass = 1.0f) {
        GameObject* box = GameObject::Create(name);
        box->transform()->setPosition(position);
        box->AddComponent<BoxCollider>();
        auto* body = box->AddComponent<Rigidbody>();
        body->setMass(mass);
        return body;
    }
    // Kinematic, so the test moves it with MovePosition and contacts do not push it back.
    static Rigidbody* KinematicCapsule(const char* name, Vector3 position) {
        GameObject* capsule = GameObject::Create(name);
        capsule->transform()->setPosition(position);
        capsule->AddComponent<CapsuleCollider>();
        auto* body = capsule->AddComponent<Rigidbody>();
        body->setIsKinematic(true);
        return body;
    }
    // Fixed steps of 0.02 s, one per frame.
    static void Steps(int count) { Frames(count, 0.02f); }
};

TEST_F(RigidbodyTest, TheFixedStepRunsHooksListenersSimulationAndRoutinesPerStep) {
    GameObject* object = GameObject::Create("Probe");
    auto* probe = object->AddComponent<FixedStepProbe>();
    Rigidbody* body = Box("Body", {0, 10, 0});
    int heard = 0;
    float heardHeight = 0.0f;
    FixedUpdate::AddListener([&](float step) {
        EXPECT_FLOAT_EQ(step, 0.02f);
        ++heard;
    });
    Frame(0.02f);  // the probe starts in this frame's update: its hooks follow
    probe->StartCoroutine(probe->WaitSteps());
    const int before = heard;
    const float start = body->position().y;
    // A frame of 0.05 holds two steps of 0.02 and leaves 0.01 in the accumulator for later frames.
    Frame(0.05f);
    // The listener was added before the first frame, so its earlier calls are subtracted. The
    // probe needs no such baseline, as its hooks had not run in that frame.
    EXPECT_EQ(heard - before, 2);
    EXPECT_EQ(probe->steps.size(), 2u);
    EXPECT_EQ(probe->resumed, 2);
    for (float s : probe->steps) EXPECT_FLOAT_EQ(s, 0.02f);
    EXPECT_NEAR(FixedUpdate::Accumulated(), 0.01f, 1e-5f);
    // The start height came from the body and this one is read from the transform, so the check
    // also shows that the simulated pose is written back.
    EXPECT_LT(body->transform()->position().y, start) << "the body stepped with the callbacks";
    EXPECT_FALSE(Time::inFixedTimeStep());

    // Time scale 0: no step, nothing moves.
    Time::setTimeScale(0.0f);
    // The variable is reused here for the body's height at the moment time stops.
    heardHeight = body->transform()->position().y;
    const int stopped = heard;
    Frames(5, 0.05f);
    EXPECT_EQ(heard, stopped);
    EXPECT_FLOAT_EQ(body->transform()->position().y, heardHeight);
    Time::setTimeScale(1.0f);
}

TEST_F(RigidbodyTest, ABodyFallsHalfGTSquaredAndForceModesChangeVelocityAsTheyShould) {
    Rigidbody* falling = Box("Falling", {0, 100, 0});
    // 50 steps of 0.02 s make one second, so the exact fall is 0.5 × 9.81 = 4.905. Updating
    // velocity before position in each step would give about 5.003, still inside the tolerance of
    // 0.1.
    Steps(50);
    EXPECT_NEAR(100.0f - falling->position().y, 4.905f, 0.1f) << "one second of falling";
    EXPECT_NEAR(falling->velocity().y, -9.81f, 0.05f);

    // (mode, speed gained along X by a push of 10 on a 2 kg body, after one step)
    const struct {
        ForceMode mode;
        float speed;
    } cases[] = {{ForceMode::Force, 0.1f},
                 {ForceMode::Acceleration, 0.2f},
                 {ForceMode::Impulse, 5.0f},
                 {ForceMode::VelocityChange, 10.0f}};
    // For a push of 10 on 2 kg over 0.02 s, Force gives 10 / 2 × 0.02 = 0.1 and Acceleration,
    // which ignores mass, 10 × 0.02 = 0.2. Impulse gives 10 / 2 = 5, and VelocityChange ignores
    // both mass and time.
    for (const auto& c : cases) {
        Rigidbody* body = Box("Pushed", {0, 50, 0}, 2.0f);
        body->setUseGravity(false);
        body->AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(body->velocity().x, c.speed, 1e-3f) << EnumToString(c.mode);
        // The next row creates its body at the same spot, so this one has to be gone or the two
        // would overlap and push each other.
        Object::DestroyImmediate(body->gameObject());
    }
}

TEST_F(RigidbodyTest, AnExplosionThrowsTheBodiesInsideItsRadiusOnly) {
    Ground();
    Rigidbody* near = Box("Near", {2, 0.5f, 0});
    Rigidbody* far = Box("Far", {20, 0.5f, 0});
    // Lets the boxes settle first, so the start positions do not include the small shifts of
    // coming to rest.
    Steps(5);
    const Vector3 nearStart = near->position(), farStart = far->position();
    // Both bodies get the same call. Near is 2 from the centre and Far is 20, against a radius of
    // 7, so the radius test alone must spare Far.
    for (Rigidbody* body : {near, far}) body->AddExplosionForce(5.0f, {0, 0.5f, 0}, 7.0f, 1.0f, ForceMode::Impulse);
    Steps(10);
    EXPECT_GT(near->position().x - nearStart.x, 0.5f) << "thrown away from the centre";
    EXPECT_GT(near->position().y, nearStart.y) << "and lifted by the upward modifier";
    EXPECT_LT((far->position() - farStart).magnitude(), 1e-3f);
}

TEST_F(RigidbodyTest, AStackSettlesAndFrozenAxesStayFrozen) {
    Ground();
    Rigidbody* bottom = Box("Bottom", {0, 0.5f, 0});
    Rigidbody* top = Box("Top", {0, 2.0f, 0});
    Rigidbody* sliding = Box("Sliding", {5, 3, 0});
    sliding->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    // The upward speed here, the torque below and gravity each work against a frozen axis. Only
    // the speed along x is free to act.
    sliding->setVelocity({1, 1, 0});
    sliding->AddTorque({0, 0, 50}, ForceMode::Impulse);
    Steps(100);
    EXPECT_LT(std::fabs(top->velocity().y), 0.1f);
    // The top box was released at 2.0, half a unit above its place, so it has to fall and settle
    // at 0.5 + 1 = 1.5.
    EXPECT_NEAR(top->position().y, 1.5f, 0.05f) << "resting on the bottom box";
    EXPECT_NEAR(bottom->position().y, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(sliding->position().y, 3.0f);
    // Two seconds at speed 1 would carry it from 5 to 7. The limit of 6.5 leaves room for some
    // loss of speed.
    EXPECT_GT(sliding->position().x, 6.5f) << "free along X";
    EXPECT_TRUE(Quaternion::Angle(sliding->rotation(), Quaternion::identity) < 0.01f);
}

TEST_F(RigidbodyTest, ContactsEnterOnceStayAndExitOnSeparationAndDestruction) {
    GameObject* ground = Ground();
    ground->AddComponent<RigidbodyContactLog>();
    // Starts 0.02 above its resting height, so the enter happens during the run. Falling that far
    // takes about 0.064 s, or 3 to 4 steps, which leaves enough of the ten for five stays.
    Rigidbody* box = Box("Box", {0, 0.52f, 0});
    auto* log = box->gameObject()->AddComponent<RigidbodyContactLog>();
    Steps(10);
    EXPECT_EQ(ContactCallCount("Box.Enter(Ground)"), 1);
    EXPECT_EQ(ContactCallCount("Ground.Enter(Box)"), 1);
    EXPECT_GE(ContactCallCount("Box.Stay(Ground)"), 5);
    EXPECT_GT(log->points, 0);

    box->setVelocity({0, 8, 0});
    Steps(10);
    EXPECT_EQ(ContactCallCount("Box.Exit(Ground)"), 1);
    EXPECT_EQ(ContactCallCount("Ground.Exit(Box)"), 1);

    // Thrown up at 8, the box is back after 2 × 8 / 9.81 = 1.63 s, about 82 steps. The ten above
    // and these hundred cover that.
    Steps(100);  // lands again
    EXPECT_EQ(ContactCallCount("Box.Enter(Ground)"), 2);
    g_RigidbodyContactCalls.clear();
    Object::DestroyImmediate(box->gameObject());
    // No step runs after the destruction, so the ground's exit call has to come from within
    // DestroyImmediate.
    EXPECT_EQ(ContactCallCount("Ground.Exit(Box)"), 1) << "the exit comes as the box goes";
}

TEST_F(RigidbodyTest, AKinematicCapsulePushesABoxAndAPlatformCarriesOne) {
    Ground();
    Rigidbody* pushed = Box("Pushed", {0, 0.5f, 0});
    pushed->gameObject()->AddComponent<RigidbodyContactLog>();
    Rigidbody* capsule = KinematicCapsule("Capsule", {-3, 1.0f, 0});
    capsule->gameObject()->AddComponent<RigidbodyContactLog>();
    Steps(20);  // the box comes to rest, asleep or not
    // Drops the calls made while things settled, so the counts below belong to the push.
    g_RigidbodyContactCalls.clear();
    for (int i = 0; i < 60; ++i) {
        // The target is built on the position the previous step reached, so 60 moves of 0.05 bring
        // the capsule from x = -3 to 0.
        capsule->MovePosition(capsule->position() + Vector3(0.05f, 0, 0));
        Steps(1);
    }
    // With its centre at x = 0 the capsule fills up to its radius, so the box cannot still be at
    // its start.
    EXPECT_GT(pushed->position().x, 0.5f);
    // One enter for the whole push means the contact held from step to step and did not break and
    // form again.
    EXPECT_EQ(ContactCallCount("Pushed.Enter(Capsule)"), 1);
    EXPECT_EQ(ContactCallCount("Capsule.Enter(Pushed)"), 1);
    EXPECT_EQ(ContactCallCount("Capsule.Enter(Ground)"), 0) << "kinematic against static reports nothing";
    EXPECT_NEAR(capsule->transform()->position().x, 0.0f, 1e-3f) << "the capsule went where it was moved";

    GameObject* platform = GameObject::Create("Platform");
    platform->transform()->setPosition({10, 3, 0});
    platform->AddComponent<BoxCollider>()->setSize({4, 0.5f, 4});
    auto* lift = platform->AddComponent<Rigidbody>();
    lift->setIsKinematic(true);
    // The platform's top is at 3 + 0.25 and the box is 0.5 from centre to base, so it rests at
    // 3.75. It starts 0.01 above that and has ten steps to settle.
    Rigidbody* rider = Box("Rider", {10, 3.76f, 0});
    Steps(10);
    for (int i = 0; i < 50; ++i) {
        lift->MovePosition(lift->position() + Vector3(0.02f, 0.02f, 0));
        Steps(1);
    }
    // 0.25 for half the platform plus 0.5 for half the box. The platform rises by 1 in total, so
    // the gap is measured against its current height.
    EXPECT_NEAR(rider->position().y - lift->position().y, 0.75f, 0.05f) << "still on the platform";
    // The platform moves 1 along x to reach 11. The limit of 10.6 allows the rider to slip a
    // little.
    EXPECT_GT(rider->position().x, 10.6f) << "carried along by friction";
}

TEST_F(RigidbodyTest, CodeMovingATransformTeleportsTheBodyAndTwoRunsGiveTheSamePoses) {
    // Each call builds the scene, simulates it, copies the poses and then resets the engine. Only
    // plain floats leave it, because the bodies do not outlast the reset.
    auto run = [this] {
        Ground();
        std::vector<Rigidbody*> bodies;
        // The spacing of 1.1 leaves a gap of 0.1 between unit boxes, and the sideways offsets make
        // the pile topple, so the run depends on many contacts.
        for (int i = 0; i < 4; ++i) bodies.push_back(Box("Box", {0.3f * i, 1.0f + 1.1f * i, 0.1f * i}));
        bodies[0]->AddTorque({3, 1, 2}, ForceMode::Impulse);
        Steps(60);
        std::vector<float> poses;
        for (Rigidbody* b : bodies) {
            const Vector3 p = b->transform()->position();
            const Quaternion q = b->transform()->rotation();
            poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        // The poses are already copied, so this move does not touch the comparison between runs.
        bodies[3]->transform()->setPosition({30, 10, 0});
        Steps(1);
        EXPECT_NEAR(bodies[3]->position().x, 30.0f, 0.1f) << "moved there, keeping its velocity";
        // The ground ends at x = 20, so at x = 30 the ray can only meet the moved box.
        EXPECT_TRUE(Physics::Raycast({30, 20, 0}, Vector3::down)) << "the queries see the new pose";
        // Reset clears the world of this run and SetUp prepares a new one, for the second run or
        // for the end of the test.
        Application::Reset();
        SetUp();
        return poses;
    };
    const std::vector<float> first = run();
    const std::vector<float> second = run();
    // Compares the floats with no tolerance, so even a rounding difference between the runs fails.
    EXPECT_EQ(first, second);
}

TEST_F(RigidbodyTest, SettingsComeAsData) {
    ASSERT_TRUE(Physics::LoadSettings(nlohmann::json::parse(
        R"({"fixedTimestep": 0.01, "maximumStepsPerFrame": 3, "gravity": [0, -5, 0], "solverIterations": 12})")));
    EXPECT_FLOAT_EQ(FixedUpdate::fixedDeltaTime(), 0.01f);
    EXPECT_EQ(FixedUpdate::maximumStepsPerFrame(), 3);
    EXPECT_EQ(Physics::defaultSolverIterations(), 12);
    Rigidbody* body = Box("Body", {0, 0, 0});
    Frames(10, 0.01f);
    // Ten frames of one 0.01 s step each under the loaded gravity: 0.1 × -5 = -0.5. One step per
    // frame stays below the limit of 3.
    EXPECT_NEAR(body->velocity().y, -0.5f, 1e-3f);

    ScopedLogCapture log;
    EXPECT_FALSE(Physics::LoadSettings(
        nlohmann::json::parse(R"({"fixedTimestep": -1, "gravity": [0, "down", 0], "solverIterations": 0})")));
    EXPECT_FLOAT_EQ(FixedUpdate::fixedDeltaTime(), 0.01f);
    // One bad element rejects the whole vector, so the earlier gravity stays in force.
    EXPECT_FLOAT_EQ(Physics::gravity().y, -5.0f);
    EXPECT_EQ(Physics::defaultSolverIterations(), 12);
}

TEST_F(RigidbodyTest, BadInputIsRefusedAndTheWorldGoesOn) {
    Ground();
    Rigidbody* body = Box("Body", {0, 3, 0}, 2.0f);
    GameObject* meshObject = GameObject::Create("Mesh");
    meshObject->transform()->setPosition({5, 1, 0});
    auto* mesh = meshObject->AddComponent<MeshCollider>();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // act feeds in the bad value, and type and message name the log entry expected by the end of
    // the following step.
    const struct {
        const char* what;
        std::function<void()> act;
        LogType type;
        const char* message;
    } cases[] = {
        {"a NaN force",
         [&] {
             body->AddForce({nan, 0, 0});
         },
         LogType::Error, "force that is not a finite vector"},
        {"an infinite velocity",
         [&] {
             body->setVelocity({0, inf, 0});
         },
         LogType::Error, "velocity that is not a finite"},
        {"a NaN position",
         [&] {
             body->MovePosition({0, nan, 0});
         },
         LogType::Error, "position that is not a finite"},
        {"a zero mass", [&] { body->setMass(0.0f); }, LogType::Error, "mass of 0 is refused"},
        {"a NaN mass", [&] { body->setMass(nan); }, LogType::Error, "is refused"},
        // A good triangle, a flat one and one past the vertices.
        {"an out-of-range triangle",
         [&] {
             // Index 9 is past the four vertices, so the third triangle is dropped. The second
             // joins (0,0,0), (1,0,0) and (2,0,0), which lie on one line, so it has no area but is
             // kept.
             mesh->SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {2, 0, 0}}, {0, 1, 2, 0, 1, 3, 0, 2, 9});
         },
         LogType::Error, "names no vertex"},
        {"a degenerate triangle", [] {}, LogType::Warning, "no area"},
    };
    for (const auto& c : cases) {
        ScopedLogCapture log;
        c.act();
        // This row has an empty act. It uses the flat triangle set by the row before and expects
        // the warning during this move or the step after it, so the last two rows must keep their
        // order.
        if (std::string(c.what) == "a degenerate triangle") meshObject->transform()->setPosition({5, 1.5f, 0});
        // Runs a step after each bad value, so one that slipped through would reach the simulation
        // and show in the position.
        Steps(1);
        EXPECT_TRUE(log->Contains(c.type, c.message)) << c.what;
        const Vector3 p = body->position();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << c.what;
    }
    // The mass set at the start survives both refused values.
    EXPECT_FLOAT_EQ(body->mass(), 2.0f);
    EXPECT_EQ(mesh->triangleCount(), 2) << "the triangles that name vertices stay";
    Steps(100);
    EXPECT_NEAR(body->position().y, 0.5f, 0.05f) << "the body still falls and lands";
}

// The shipped sample: after 2.5 s the stack stands, the platform has carried
// its rider along and the capsule has shoved the target box aside.
TEST_F(RigidbodyTest, TheSampleSceneStacksCarriesAndPushes) {
    RegisterEngineTypes();
    // Starts before the scene loads, so warnings raised by loading count as well as those from the
    // run.
    ScopedLogCapture log;
    SceneManager::LoadScene("PhysicsSample");
    Frames(150);
    for (const auto& entry : log->Entries())
        EXPECT_TRUE(entry.type != LogType::Warning && entry.type != LogType::Error) << entry.message;
    auto at = [](const char* name) { return GameObject::Find(name)->transform()->position(); };
    EXPECT_NEAR(at("Stack3").y, 2.0f, 0.05f);
    EXPECT_NEAR(at("Stack3").x, -5.0f, 0.05f);
    EXPECT_NEAR(at("Platform").x, 1.0f, 0.02f);
    // Measured against where the platform is now, so its own small error does not add to the
    // rider's.
    EXPECT_NEAR(at("Rider").x, at("Platform").x, 0.15f) << "carried";
    EXPECT_GT(at("Target").x, 5.5f) << "pushed from x = 4";
}

}  // namespace

namespace {

TEST_F(RigidbodyTest, ABodyAStepSendsPastFiniteValuesIsPutBackAloneAndLoggedOnce) {
    Ground();
    std::vector<Rigidbody*> boxes;
    // Unit boxes one unit apart touch face to face. x is the outer loop, so the box at (0, 0) has
    // index 1 × 3 + 1 = 4.
    for (int x = -1; x <= 1; ++x)
        for (int z = -1; z <= 1; ++z) boxes.push_back(Box("Box", {x * 1.0f, 0.5f, z * 1.0f}));
    Rigidbody* runaway = boxes[4];  // the middle one, touching all the others
    // The other eight are all called Box. The new name lets the count at the end pick out this
    // body's errors.
    runaway->gameObject()->setName("Runaway");
    Steps(20);
    std::vector<Vector3> before;
    for (const Rigidbody* box : boxes) before.push_back(box->position());

    ScopedLogCapture log;
    // 3e38 is close to the largest float, about 3.4e38, so it is still finite going in, but
    // squaring it overflows. The first velocity drives into a neighbour, the second into the
    // ground and a neighbour.
    for (const Vector3 velocity : {Vector3{3e38f, 0, 0}, Vector3{0, -3e38f, 3e38f}}) {
        SCOPED_TRACE(velocity.z);
        runaway->setVelocity(velocity);
        Steps(10);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const Vector3 p = boxes[i]->position();
            const Vector3 v = boxes[i]->velocity();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << i;
            ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << i;
            // Applies to the runaway too: it has to be back near its resting place, and its
            // neighbours must not have been thrown.
            EXPECT_LT((p - before[i]).magnitude(), 0.1f) << "box " << i << " stays where it was";
        }
    }
    std::size_t runawayErrors = 0;
    for (const auto& entry : log->Entries())
        if (entry.type == LogType::Error && entry.message.find("'Runaway'") != std::string::npos) ++runawayErrors;
    // The body is sent off twice within one capture, so the second time must add no further error.
    EXPECT_EQ(runawayErrors, 1u) << "logged once for the body";
    // Neighbours may be caught up and logged as well, but nine bodies allow at most nine errors.
    EXPECT_LE(log->Count(LogType::Error), boxes.size()) << "at most once a body";
    EXPECT_TRUE(std::isfinite(runaway->rotation().w));
}

}  // namespace
