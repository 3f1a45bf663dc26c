// The props on real rigid bodies: pushes and explosions of a smash, a stack
// settling, the indestructible prop's shove and sound, and the moving
// platform carrying a box; the world is stepped by the engine's frames.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/audio/AudioManager.h"
#include "framework/content/localization/TableLocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "game/audio/players/SoundPlayerTypes.h"
#include "game/stadium/props/IndestructibleRigidbodyController.h"
#include "game/stadium/props/ModifyRigidbodyBehaviour.h"
#include "game/stadium/props/MovingPlatformParentController.h"
#include "game/stadium/props/StackableRigidbodyController.h"
#include "game/stadium/props/StadiumPropTypes.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/eWorldObjectTag.h"
#include "tests/game/stadium/sandbox/SandboxDrivingTruckSupport.h"

namespace {

using namespace CharacterTesting;
using Engine::RigidbodyConstraints;
using RXN::WorldObjects::IndestructibleRigidbodyController;
using RXN::WorldObjects::ModifyRigidbodyBehaviour;
using RXN::WorldObjects::MovingPlatformParentController;
using RXN::WorldObjects::StackableRigidbodyController;

// Shared scene for the prop tests: flat ground, a character service and helpers for trucks and
// boxes. Physics moves on only while a test calls Drive or Frame, so each check follows a chosen
// number of frames.
class RigidbodyPropTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        RXN::RegisterStadiumPropTypes();
        LoadArenaNavigation();
        Engine::GameObject* ground = Engine::GameObject::Create("Ground");
        // The ground is 1 thick and centred at -0.5, which puts its top at y = 0. A unit box
        // centred at y = 0.5 therefore rests on it without falling or overlapping.
        ground->transform()->setPosition({0, -0.5f, 0});
        ground->AddComponent<Engine::BoxCollider>()->setSize({60, 1, 60});
        m_Characters = Engine::GameObject::Create("Characters")->AddComponent<KOVA::Characters::CharacterService>();
        KOVA::Services::Locator::Set(m_Characters);
    }

    /// A driving truck with a kinematic capsule body, the current one.
    DrivingTruck Truck(Engine::Vector3 position) {
        DrivingTruck truck = MakeDrivingTruck(nullptr, position);
        auto* capsule = truck.Truck->gameObject()->AddComponent<Engine::CapsuleCollider>();
        capsule->setCenter({0, 0.9f, 0});
        capsule->setRadius(0.9f);
        capsule->setHeight(2.0f);
        capsule->setDirection(2);
        // A kinematic body shoves dynamic ones without being pushed back, so the truck stays where
        // the test puts it.
        truck.Truck->gameObject()->AddComponent<Engine::Rigidbody>()->setIsKinematic(true);
        // Each new truck takes over as the current one, so a test with several would have the last
        // one current.
        m_Characters->SetAsCurrentCharacter(truck.Truck);
        return truck;
    }
    /// A unit box resting on the ground at (x, z).
    static Engine::Rigidbody* Box(const std::string& name, Engine::Vector3 position, float mass = 10.0f) {
        // The position is used as given, y included: 0.5 stands on the ground, while 1.5 and 2.5
        // stand on one and two boxes below.
        Engine::GameObject* box = Engine::GameObject::Create(name);
        box->transform()->setPosition(position);
        box->AddComponent<Engine::BoxCollider>();
        auto* body = box->AddComponent<Engine::Rigidbody>();
        body->setMass(mass);
        return body;
    }
    // Makes the behaviour but does not trigger it, so a test can still set it up. It applies a
    // force unless told otherwise, which is why tests about explosions or constraints call
    // SetAddForce(false). The list may hold a null body.
    static ModifyRigidbodyBehaviour* Push(std::vector<Engine::Rigidbody*> bodies) {
        auto* push = Engine::GameObject::Create("Push")->AddComponent<ModifyRigidbodyBehaviour>();
        for (Engine::Rigidbody* body : bodies) push->RigidBodies().emplace_back(body);
        return push;
    }

    KOVA::Characters::CharacterService* m_Characters = nullptr;
};

TEST_F(RigidbodyPropTest, APushThrowsTheBoxAwayFromTheTruckHarderTheFasterItDrives) {
    DrivingTruck truck = Truck({-8, 0, -8});
    Drive(truck.Truck, 10);
    // Standing: the multiplier alone.
    Engine::Rigidbody* still = Box("Still", {-5, 0.5f, -8}, 4.0f);
    // Lets the box come to rest first, so that the distance measured later is due to the push.
    Drive(truck.Truck, 20);
    const Engine::Vector3 stillRest = still->position();
    ModifyRigidbodyBehaviour* standingPush = Push({still});
    standingPush->TriggerBehavior();
    EXPECT_FLOAT_EQ(standingPush->AppliedForce(), 10.0f);
    Drive(truck.Truck, 30);
    const float stillMoved = still->position().x - stillRest.x;
    EXPECT_GT(stillMoved, 0.1f) << "pushed away from the truck, along +x";
    // Truck and box share z = -8, so a push straight away from the truck has no z part.
    EXPECT_NEAR(still->position().z, stillRest.z, 0.05f);

    // Driving at twice the default speed: 2 × 2 × 10.
    bool moving = false;
    // The route runs along z for 20 units. At speed 12 the 60 frames below cover at most 12 of
    // them, so the truck is still driving when the push is triggered.
    truck.Parts.Navigation->MoveTo({-8, 0, 12}, moving, true, true);
    ASSERT_TRUE(moving);
    // The speed is set in two places: the speed controller, whose normalized value is checked
    // below, and the navigation agent that moves the truck.
    truck.Parts.Speed->SetCurrentSpeed(12.0f, false);
    truck.Parts.Agent->setSpeed(12.0f);
    Drive(truck.Truck, 60);
    ASSERT_NEAR(truck.Parts.Speed->NormalizedSpeed(), 2.0f, 0.05f);
    // Read after the drive, so the second box appears 3 units to the truck's side, the same
    // distance the first box had from the standing truck.
    const Engine::Vector3 at = truck.Truck->transform()->position();
    Engine::Rigidbody* fast = Box("Fast", at + Engine::Vector3(3, 0.5f, 0), 4.0f);
    const Engine::Vector3 fastRest = fast->position();
    ModifyRigidbodyBehaviour* drivingPush = Push({fast});
    drivingPush->TriggerBehavior();
    // The tolerance follows from the speed check: 0.05 off in the normalized speed changes 2 × 2 ×
    // 10 by 1.
    EXPECT_NEAR(drivingPush->AppliedForce(), 40.0f, 1.0f);
    Drive(truck.Truck, 30);
    // Equal masses and equal frames make the two distances comparable. Only a factor of two is
    // asked for, not four, which leaves room for friction and contact.
    EXPECT_GT(fast->position().x - fastRest.x, 2.0f * stillMoved) << "four times the impulse goes further";
}

// The list mixes two active bodies, a deactivated one and a null entry; the trigger has to pass
// over the last two and still reach the others.
TEST_F(RigidbodyPropTest, AnExplosionLiftsTheActiveBodiesAndSetsTheirConstraintsAndKinematicFlag) {
    DrivingTruck truck = Truck({-8, 0, -8});
    Engine::Rigidbody* near = Box("Near", {-4, 0.5f, -8}, 1.0f);
    Engine::Rigidbody* far = Box("Far", {6, 0.5f, -8}, 1.0f);
    Engine::Rigidbody* hidden = Box("Hidden", {-4, 0.5f, -4}, 1.0f);
    Drive(truck.Truck, 20);
    // Switched off after settling but before the trigger, since the active state at the moment of
    // the trigger is what counts.
    hidden->gameObject()->SetActive(false);
    ModifyRigidbodyBehaviour* blast = Push({near, far, hidden, nullptr});
    // Without the plain force, any lift comes from the explosion.
    blast->SetAddForce(false);
    blast->SetAddExplosionForce(true);
    blast->SetConstraints(true, RigidbodyConstraints::FreezeRotation);
    blast->TriggerBehavior();
    // A short wait, so the boxes are looked at before gravity has brought them back down to 0.5.
    Drive(truck.Truck, 10);
    EXPECT_GT(near->position().y, 0.6f) << "thrown upwards";
    EXPECT_GT(far->position().y, 0.6f) << "each body's own explosion is centred on it";
    EXPECT_EQ(near->constraints(), RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(hidden->constraints(), RigidbodyConstraints::None) << "an inactive body is left alone";

    // A second behaviour for the kinematic flag alone, used after the flight was measured, because
    // a kinematic body no longer answers to forces.
    ModifyRigidbodyBehaviour* freeze = Push({near, hidden});
    freeze->SetAddForce(false);
    freeze->SetKinematic(true, true);
    freeze->TriggerBehavior();
    EXPECT_TRUE(near->isKinematic());
    EXPECT_FALSE(hidden->isKinematic());
}

// The constraints are given as a pair, initial then final: FreezeAll holds a body until it is
// disturbed, None is what it gets once it has moved and settled. The lone box is the control that
// nothing disturbs.
TEST_F(RigidbodyPropTest, AStackSettlesIntoItsFinalConstraintsAndAnUntouchedBodyKeepsItsInitialOnes) {
    DrivingTruck truck = Truck({-8, 0, -8});
    std::vector<StackableRigidbodyController*> stack;
    std::vector<Engine::Rigidbody*> bodies;
    for (int level = 0; level < 3; ++level) {
        // Centres at 0.5, 1.5 and 2.5, so the boxes touch without overlapping and the solver has
        // no reason to push them apart.
        bodies.push_back(Box("Stack" + std::to_string(level), {4, 0.5f + level, 4}));
        stack.push_back(bodies.back()->gameObject()->AddComponent<StackableRigidbodyController>());
        stack.back()->SetRigidbody(bodies.back());
        stack.back()->SetConstraints(RigidbodyConstraints::FreezeAll, RigidbodyConstraints::None);
        stack.back()->Initialize(nullptr);
    }
    Engine::Rigidbody* lone = Box("Lone", {-4, 0.5f, 4});
    auto* loneController = lone->gameObject()->AddComponent<StackableRigidbodyController>();
    loneController->SetRigidbody(lone);
    loneController->SetConstraints(RigidbodyConstraints::FreezeAll, RigidbodyConstraints::None);
    loneController->Initialize(nullptr);
    // Advances physics by one frame and then calls each controller's late update by hand with the
    // matching 1/60 s. The order matters: the controllers judge the bodies after they have moved.
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            Drive(truck.Truck, 1);
            for (StackableRigidbodyController* controller : stack) controller->LateUpdateController(1.0f / 60.0f);
            loneController->LateUpdateController(1.0f / 60.0f);
        }
    };
    // A second at rest must not count as settling, since nothing has moved yet.
    frames(60);
    for (StackableRigidbodyController* controller : stack)
        EXPECT_FALSE(controller->AreConstraintsSet()) << "held in place, nothing moves";
    // The smash frees the stack sideways; the bodies slide and settle.
    ModifyRigidbodyBehaviour* push = Push(bodies);
    push->SetAddForce(false);
    // Replaces FreezeAll, which would block any slide, yet keeps the rotation locked so the boxes
    // stay upright.
    push->SetConstraints(true, RigidbodyConstraints::FreezeRotation);
    push->TriggerBehavior();
    // Must follow the trigger, while the bodies are free to slide. A velocity change ignores mass,
    // so the three boxes set off together at 3 units a second.
    for (Engine::Rigidbody* body : bodies) body->AddForce({3, 0, 0}, Engine::ForceMode::VelocityChange);
    // Four seconds, enough for the slide to end and for the controllers to notice it.
    frames(240);
    for (std::size_t level = 0; level < stack.size(); ++level) {
        SCOPED_TRACE(level);
        EXPECT_TRUE(stack[level]->AreConstraintsSet());
        // None rather than FreezeRotation shows that the controller has replaced what the push had
        // set.
        EXPECT_EQ(bodies[level]->constraints(), RigidbodyConstraints::None);
    }
    // It went through the same 300 late updates as the stack, so the time passed alone does not
    // complete a controller.
    EXPECT_FALSE(loneController->AreConstraintsSet());
    EXPECT_EQ(lone->constraints(), RigidbodyConstraints::FreezeAll) << "never moved: its initial constraints";
}

TEST_F(RigidbodyPropTest, TheTrucksBodyShovesTheIndestructiblePropWithOneSoundPerCooldown) {
    Tamsel::Racing::RegisterSoundPlayerTypes();
    auto localization = std::make_shared<Tamsel::Localization::TableLocalizationService>();
    // The localization service and its locale are in place before the audio manager is first asked
    // for.
    localization->CurrentLocale = Tamsel::Localization::Locale::Parse("en");
    Tamsel::Core::CoreServices::Set<Tamsel::Localization::ILocalizationService>(localization);
    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    // One frame for the audio manager to start, then the record is emptied, so the count at the
    // end holds sounds of this test alone.
    Frame();
    audio->ClearPlayedSounds();
    DrivingTruck truck = Truck({-8, 0, -8});
    // Its near face lies at z = -5, well clear of the truck at -8, so there is no contact until
    // the first tap.
    Engine::Rigidbody* prop = Box("Cone", {-8, 0.5f, -4.5f});
    auto* indestructible = prop->gameObject()->AddComponent<IndestructibleRigidbodyController>();
    indestructible->SetRigidbody(prop);
    // Keeps the prop from tipping over, so a hit shows as a slide that can be measured along z.
    prop->setConstraints(RigidbodyConstraints::FreezeRotation);
    indestructible->SetForceOnHit(400.0f, true);
    // A single entry makes the random pick certain, and the sound can be counted by its path.
    indestructible->RandomSfxOnHit() = {"RXNA_Race_BoostReady"};
    Drive(truck.Truck, 30);
    const Engine::Vector3 rest = prop->position();
    // Two contact starts 0.2 s apart: the truck taps the prop, backs off and taps it again.
    Engine::Rigidbody* truckBody = truck.Truck->gameObject()->GetComponent<Engine::Rigidbody>();
    // At z = -5.6 the capsule's radius of 0.9 alone reaches -4.7, past the prop's face at -5, so
    // they touch. Going back to -8 ends the contact, which the next tap needs in order to start a
    // new one.
    const auto tap = [&] {
        truckBody->MovePosition({-8, 0, -5.6f});
        Drive(truck.Truck, 2);
        truckBody->MovePosition({-8, 0, -8});
        Drive(truck.Truck, 2);
    };
    tap();
    // Taken now, because the prop is put back before the second tap.
    const float shoved = prop->position().z - rest.z;
    prop->setPosition(rest);  // back in the truck's way
    // Left-over speed would carry the prop off during the wait, and the later distance would no
    // longer belong to the second tap.
    prop->setVelocity(Engine::Vector3::zero);
    // The first tap took 2 + 2 frames; with these 8 that makes 12 frames, or 0.2 s at 60 a second.
    Drive(truck.Truck, 8);  // 0.2 s from the first contact to the second
    tap();
    Drive(truck.Truck, 10);
    EXPECT_GT(shoved, 0.2f) << "shoved away from the truck";
    int sounds = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& sound : audio->PlayedSounds()) sounds += sound.Path == "RXNA_Race_BoostReady";
    EXPECT_EQ(sounds, 1) << "the second contact came within the cooldown";
    EXPECT_GT(prop->position().z, rest.z + 0.2f) << "shoved again, though silently";
    EXPECT_NEAR(prop->position().y, rest.y, 0.1f) << "flat: the height was taken out of the force";
}

// Two boxes lie within the carrying volume in turn: an untagged one from the start and a tagged
// one later, so the tag is what separates their results.
TEST_F(RigidbodyPropTest, ABoxRidesTheMovingPlatformAndRollsOffUnderTheWorldParent) {
    DrivingTruck truck = Truck({-8, 0, -8});
    Engine::GameObject* world = Engine::GameObject::Create("WorldObjects");
    Engine::GameObject* platform = Engine::GameObject::Create("Platform");
    // The platform is 0.2 thick and centred at 0.1, so its top is at 0.2 and a unit box centred at
    // 0.7 stands on it.
    platform->transform()->setPosition({4, 0.1f, 0});
    platform->AddComponent<Engine::BoxCollider>()->setSize({4, 0.2f, 4});
    platform->AddComponent<Engine::Rigidbody>()->setIsKinematic(true);
    Engine::GameObject* volume = Engine::GameObject::Create("Volume");
    volume->transform()->SetParent(platform->transform(), false);
    // The centre comes to 1.1 in the world, so the volume spans y 0.3 to 1.9 over the platform's
    // own 4 by 4 area. A box standing on top, from 0.2 to 1.2, reaches into it.
    volume->transform()->setLocalPosition({0, 1, 0});
    auto* trigger = volume->AddComponent<Engine::BoxCollider>();
    trigger->setSize({4, 1.6f, 4});
    // A trigger reports overlaps without blocking, so boxes can enter and leave the volume.
    trigger->setIsTrigger(true);
    auto* carrier = volume->AddComponent<MovingPlatformParentController>();
    // First the parent for objects inside the volume, then the one they get on leaving it.
    carrier->SetParents(platform->transform(), world->transform());

    Engine::Rigidbody* box = Box("Box", {-2, 0.5f, 0}, 1.0f);
    // Starts under the world parent with its placement kept, outside the volume.
    box->transform()->SetParent(world->transform(), true);
    auto* worldObject = box->gameObject()->AddComponent<KOVA::WorldObjects::WorldObject>();
    worldObject->AddTag(KOVA::WorldObjects::eWorldObjectTag::MT_STADIUM_WO);
    Engine::Rigidbody* untagged = Box("Untagged", {4, 0.7f, 1.2f}, 1.0f);
    Drive(truck.Truck, 10);
    EXPECT_EQ(untagged->transform()->parent(), nullptr) << "an untagged object stays where it was";

    // Moved through its body rather than driven there; the frames that follow let physics report
    // the overlap.
    box->setPosition({4, 0.7f, -1});
    Drive(truck.Truck, 10);
    ASSERT_EQ(box->transform()->parent(), platform->transform()) << "inside the volume: carried";
    // From z = -1 the platform's far edge is at 2, and at 16 units a second the box clears it
    // early in the 90 frames.
    box->AddForce({0, 0, 16}, Engine::ForceMode::VelocityChange);  // it rolls off the far side
    Drive(truck.Truck, 90);
    EXPECT_EQ(box->transform()->parent(), world->transform());
    EXPECT_GT(box->position().z, 2.0f) << "off the platform, where the roll took it";
    // Transform and body must still agree after two changes of parent; a local position mistaken
    // for a world one would part them.
    EXPECT_NEAR(box->transform()->position().z, box->position().z, 0.01f) << "its world placement kept";
}

}  // namespace
