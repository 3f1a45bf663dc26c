// Trigger volumes over several frames: enter, stay and exit on both objects,
// and the exits sent when one side is switched off or destroyed inside.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/PlayerLoop.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineTestFixture.h"

#include <nlohmann/json.hpp>

using namespace Engine;

namespace {

// Drives a box trigger and a sphere through frames and compares the exact, ordered list of trigger
// calls that results. Both objects carry a logging behaviour that appends to this one shared list,
// and Take() empties it, so an expectation covers just the calls made since the previous Take(). A
// test usually places the sphere, runs a frame and then checks. Switching off a side or destroying
// it immediately reports without a frame, while an ordinary destruction needs one.
std::vector<std::string> g_TriggerCalls;

// Writes "<own object>.<call>(<other object>)" for each trigger call.
class TriggerLog : public Behaviour {
public:
    std::function<void(Collider*)> onEnter;

    void OnTriggerEnter(Collider* other) override {
        Note("Enter", other);
        // Runs after the call is noted, so when the hook destroys the other object, the Enter
        // entry stands before the Exit it causes.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider* other) override { Note("Stay", other); }
    void OnTriggerExit(Collider* other) override { Note("Exit", other); }

private:
    void Note(const char* call, Collider* other) {
        // Reads the other object's name during the call, so the other object must still be alive
        // whenever a trigger call arrives, Exit included.
        g_TriggerCalls.push_back(gameObject()->name() + "." + call + "(" + other->gameObject()->name() + ")");
    }
};

class TriggerTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list is global and outlives the fixture, so entries left by one test would show up
        // in the next.
        g_TriggerCalls.clear();
        volume = GameObject::Create("Volume");
        auto* box = volume->AddComponent<BoxCollider>();
        // A size of 2 puts the faces 1 unit from the centre. A sphere centred at x = 0.9 is
        // therefore inside, and one at 1.6 is clear as long as its radius is below 0.6.
        box->setSize({2, 2, 2});
        box->setIsTrigger(true);
        volumeLog = volume->AddComponent<TriggerLog>();
        car = GameObject::Create("Car");
        // Starts well outside the box, so there is no contact until a test moves the car.
        car->transform()->setPosition({-5, 0, 0});
        car->AddComponent<SphereCollider>();
        car->AddComponent<TriggerLog>();
    }

    // Hands over the collected calls and leaves the list empty in one step.
    std::vector<std::string> Take() { return std::exchange(g_TriggerCalls, {}); }

    GameObject* volume = nullptr;
    TriggerLog* volumeLog = nullptr;
    GameObject* car = nullptr;
};

using Calls = std::vector<std::string>;

TEST_F(TriggerTest, EnterStayAndExitReachBothObjectsOverFrames) {
    Frame();
    EXPECT_EQ(Take(), Calls{});
    car->transform()->setPosition({0.9f, 0, 0});  // the sphere reaches into the box
    Frame();
    EXPECT_EQ(Take(), (Calls{"Volume.Enter(Car)", "Car.Enter(Volume)"}));
    // The frame that sent Enter sent no Stay. Each further frame of overlap sends one pair, so two
    // frames give four calls, the volume's first.
    Frames(2);
    EXPECT_EQ(Take(), (Calls{"Volume.Stay(Car)", "Car.Stay(Volume)", "Volume.Stay(Car)", "Car.Stay(Volume)"}));
    car->transform()->setPosition({1.6f, 0, 0});  // just clear of the box
    Frame();
    EXPECT_EQ(Take(), (Calls{"Volume.Exit(Car)", "Car.Exit(Volume)"}));
    Frame();
    EXPECT_EQ(Take(), Calls{});
}

TEST_F(TriggerTest, ExitIsSentWhenTheOtherObjectIsDestroyedInside) {
    car->transform()->setPosition(Vector3::zero);
    Frame();
    // Drops the Enter pair so that the checks below see just what the destruction causes.
    Take();
    Object::Destroy(car);
    EXPECT_EQ(Take(), Calls{}) << "destruction waits for the end of the frame";
    Frame();
    // The volume hears of it while the car still exists, so it can still look at it.
    EXPECT_EQ(Take(), (Calls{"Volume.Stay(Car)", "Car.Stay(Volume)", "Volume.Exit(Car)"}));
    // The contact went with the car, so later frames send neither Stay nor a second Exit.
    Frames(2);
    EXPECT_EQ(Take(), Calls{});
}

TEST_F(TriggerTest, ExitIsSentWhenEitherSideIsSwitchedOffInside) {
    car->transform()->setPosition(Vector3::zero);
    Frame();
    Take();

    car->SetActive(false);  // at once: the car's own behaviours are off already
    EXPECT_EQ(Take(), Calls{"Volume.Exit(Car)"});
    // The Exit went out inside SetActive, and the next trigger pass must not repeat it.
    Frame();
    EXPECT_EQ(Take(), Calls{});
    car->SetActive(true);
    // The overlap is found afresh by the next pass, so it counts as an Enter and not as a Stay.
    Frame();
    EXPECT_EQ(Take(), (Calls{"Volume.Enter(Car)", "Car.Enter(Volume)"}));

    volume->GetComponent<BoxCollider>()->setEnabled(false);  // both objects stay active
    // Only the collider is off, so both behaviours still hear the Exit. The car is told first
    // here, the reverse of the order within a frame.
    EXPECT_EQ(Take(), (Calls{"Car.Exit(Volume)", "Volume.Exit(Car)"}));
    volume->GetComponent<BoxCollider>()->setEnabled(true);
    Frame();
    EXPECT_EQ(Take(), (Calls{"Volume.Enter(Car)", "Car.Enter(Volume)"}));

    Object::DestroyImmediate(volume);  // the trigger itself goes
    EXPECT_EQ(Take(), Calls{"Car.Exit(Volume)"});
}

TEST_F(TriggerTest, ACallbackThatDestroysTheOtherObjectEndsTheContactSafely) {
    // The car is destroyed in the middle of the volume's Enter, before its own Enter is due. The
    // car therefore logs nothing, and the volume gets its Exit in the same frame.
    volumeLog->onEnter = [](Collider* other) { Object::DestroyImmediate(other->gameObject()); };
    car->transform()->setPosition(Vector3::zero);
    Frame();
    EXPECT_EQ(Take(), (Calls{"Volume.Enter(Car)", "Volume.Exit(Car)"}));
    Frames(2);
    EXPECT_EQ(Take(), Calls{});
}

TEST_F(TriggerTest, LayersThatIgnoreEachOtherNeverMeet) {
    car->setLayer(8);
    Physics::IgnoreLayerCollision(0, 8);
    // The layers are asked for in the opposite order to show that the setting is symmetric.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 0));
    car->transform()->setPosition(Vector3::zero);
    Frame();
    EXPECT_EQ(Take(), Calls{});
    Physics::IgnoreLayerCollision(0, 8, false);
    // The objects have overlapped all along; lifting the ignore is enough for the next pass to
    // report an Enter.
    Frame();
    EXPECT_EQ(Take(), (Calls{"Volume.Enter(Car)", "Car.Enter(Volume)"}));
    // Two solid colliders never make a contact; nor do colliders of one object.
    volume->GetComponent<BoxCollider>()->setIsTrigger(false);
    auto* inner = volume->AddComponent<SphereCollider>();
    inner->setIsTrigger(true);
    inner->setRadius(0.05f);
    inner->setCenter({0.9f, 0.9f, 0.9f});  // inside the volume's own box, clear of the car
    // The inner sphere's centre is about 1.56 from the car's (0.9 times the root of 3), so it
    // touches only the volume's own box. The old pair has no trigger left and ends with an Exit.
    Frame();
    EXPECT_EQ(Take(), (Calls{"Volume.Exit(Car)", "Car.Exit(Volume)"}));
}

TEST_F(TriggerTest, TheTriggerPassIsAFrameStepBeforeTheUpdates) {
    auto loop = PlayerLoop::GetCurrentPlayerLoop();
    const auto& update = loop[static_cast<std::size_t>(PlayerLoopPhase::Update)];
    EXPECT_EQ(update.IndexOf(Physics::kTriggerStepTag), 0);
    EXPECT_LT(update.IndexOf(Physics::kTriggerStepTag), update.IndexOf(PlayerLoopTags::ScriptRunBehaviourUpdate));
}

TEST_F(TriggerTest, SettingsGiveLayerNamesAndTheCollisionMatrixAsData) {
    ScopedLogCapture log;
    const auto settings = nlohmann::json::parse(R"({
        "layers": { "8": "CollisionDetection", "9": "Detection", "40": "TooHigh" },
        "ignoreCollisions": [ ["CollisionDetection", "Detection"], [0, 9], ["Nowhere", 0] ],
        "queriesHitTriggers": false
    })");
    // The result is false if any entry is refused, yet the good entries still apply, as the checks
    // below show.
    EXPECT_FALSE(Physics::LoadSettings(settings)) << "two entries are refused";
    EXPECT_EQ(LayerMask::NameToLayer("CollisionDetection"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Detection"), 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 0));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 0));
    // A cleared bit means the layer is ignored: bits 8 and 0 must both be missing from layer 9's
    // mask.
    EXPECT_EQ(Physics::GetLayerCollisionMask(9) & ((1 << 8) | (1 << 0)), 0);
    EXPECT_FALSE(Physics::queriesHitTriggers());
    EXPECT_TRUE(log->Contains(LogType::Error, "\"40\""));
    EXPECT_TRUE(log->Contains(LogType::Error, "Nowhere"));
}

}  // namespace
