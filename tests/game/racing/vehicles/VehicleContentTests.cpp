// The shipped car templates: every car of the car progression data has one,
// and a registered copy wires its parts (its definition, its contact
// receiver on the capsule of its visual, on the collision layer, its
// power-ups and its contact tuning, the named parts its body controllers,
// effects and detail levels use). Two such cars touching record a contact
// only while the race plays and the hit car is on the ground. The shipped
// warp glows a car and shrinks it into the vortex, and both finish pieces
// show the vortex's anchors on their visuals.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/motion/Director.h"
#include "engine/physics/Physics.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/driving/OffGroundVehicleSimulationHandler.h"
#include "game/driving/VehicleAutopilotState.h"
#include "game/driving/VehicleCountdownState.h"
#include "game/driving/VehiclePhysicsSimulationState.h"
#include "game/driving/VehicleRespawnState.h"
#include "game/driving/VehicleRoad.h"
#include "game/driving/VehicleToVehicleCollider.h"
#include "game/driving/VehicleWarpToVortexState.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/racing/RacingModeContext.h"
#include "game/rendering/AssetVisual.h"
#include "game/tracks/collision/CollisionCaster.h"
#include "game/tracks/collision/CollisionCasterData.h"
#include "game/vehicles/TrajectoryAdjustmentHandler.h"
#include "game/vehicles/TrajectoryAdjustmentParameters.h"
#include "game/vehicles/VFXTypeToParticleSystems.h"
#include "game/vehicles/VehicleAnimationController.h"
#include "game/vehicles/VehicleCameraAnchors.h"
#include "game/vehicles/VehicleCameraTarget.h"
#include "game/vehicles/VehicleCollisionHandler.h"
#include "game/vehicles/VehicleCrushedState.h"
#include "game/vehicles/VehicleDirectionArrow.h"
#include "game/vehicles/VehicleEndDriftBoostState.h"
#include "game/vehicles/VehicleLODMapper.h"
#include "game/vehicles/VehicleLowPolyMeshesHandler.h"
#include "game/vehicles/VehicleOilSlickController.h"
#include "game/vehicles/VehiclePickupEdgeVisual.h"
#include "game/vehicles/VehicleShieldController.h"
#include "game/vehicles/VehicleSpeedBoostState.h"
#include "game/vehicles/VehicleTimerStopState.h"
#include "game/vehicles/VehicleWarpToVortexAnimator.h"
#include "tests/game/driving/vehicles/VehicleTestScene.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace VehicleTesting;

// Base for the tests on real car templates. It adds the shipped physics settings and a road
// service to the vehicle scene, and both are in place before a test makes its first car.
class VehicleTemplateTest : public VehicleSceneTest {
protected:
    void SetUp() override {
        VehicleSceneTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its layers.
        ASSERT_TRUE(Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings"));  // names the layers
        RacingServices::Set<IVehicleRoad>(std::make_shared<VehicleRoad>());
    }
    // The road is removed after the base class has taken the scene down, so it is still registered
    // while the cars go away.
    void TearDown() override {
        VehicleSceneTest::TearDown();
        RacingServices::Remove<IVehicleRoad>();
    }
    /// A registered copy of the shipped car at the position.
    VehicleComponent* Car(const std::string& id, Engine::Vector3 position) {
        // The id is the template's file name without its extension. The copy is placed before it
        // is registered, so the car is already at its position when the manager takes it in.
        Engine::GameObject* copy =
            Engine::Instantiate(Engine::Content::LoadTemplate("GameScene/Prefabs/Vehicles/" + id));
        copy->transform()->setPosition(position);
        auto* car = copy->GetComponent<VehicleComponent>();
        manager->RegisterVehicle(copy->GetComponent<GridObject>(), car, false);
        return car;
    }
};

// Runs its tests once for each car name in the list below, with the name as the parameter.
class VehicleContentTest : public VehicleTemplateTest, public ::testing::WithParamInterface<std::string> {};

// The steps of Car() are written out here so that a missing template or component fails at its own
// check instead of crashing in the helper.
TEST_P(VehicleContentTest, ARegisteredCopyOfTheTemplateWiresItsParts) {
    // Capturing starts before the template is loaded, so errors from loading, copying and
    // registering all count.
    Engine::ScopedLogCapture log;
    const Engine::GameObject* asset = Engine::Content::LoadTemplate("GameScene/Prefabs/Vehicles/" + GetParam());
    ASSERT_NE(asset, nullptr);
    Engine::GameObject* copy = Engine::Instantiate(asset);
    auto* gridObject = copy->GetComponent<GridObject>();
    auto* car = copy->GetComponent<VehicleComponent>();
    ASSERT_NE(gridObject, nullptr);
    ASSERT_NE(car, nullptr);
    manager->RegisterVehicle(gridObject, car, false);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
    ASSERT_TRUE(car->GetVehicleDefinition());
    // One name has to agree in three places: the template's file, the entry of the vehicle enum
    // and the item id of the grid object.
    EXPECT_EQ(Engine::EnumName(car->VehicleID()), GetParam());
    EXPECT_EQ(gridObject->ItemID(), GetParam());
    // The expectation comes from the name itself. QuintrelMonsterTruck has to be a monster truck
    // and Quintrel must not be one.
    EXPECT_EQ(car->GetVehicleDefinition()->IsMonsterTruck(), GetParam().find("MonsterTruck") != std::string::npos);
    CollisionCapsuleCaster* caster = car->GetCollisionCapsuleCaster();
    ASSERT_NE(caster, nullptr);
    // The car hands out its receiver through a more general type. The cast proves that it is the
    // vehicle-to-vehicle one, and the checks below need that type.
    auto* receiver = dynamic_cast<VehicleToVehicleCollider*>(car->VehicleToVehicleCollider());
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(receiver->Collider(), caster->GetCollider()) << "the capsule is the other cars' target";
    EXPECT_EQ(receiver->ThisVehicle(), car);
    EXPECT_EQ(caster->GetCollider()->gameObject()->layer(), GameConstants::LayerInfo::Layers::COLLISION_DETECTION());
    ASSERT_NE(car->OilSlickController(), nullptr);
    ASSERT_NE(car->QuakeController(), nullptr);
    ASSERT_NE(car->MagnetController(), nullptr);
    ASSERT_NE(car->ShieldController(), nullptr);
    EXPECT_TRUE(car->ShieldController()->ShieldStatsModifier()->m_Invulnerable);
    const VehicleCollisionHandler* contacts = car->GetVehicleCollisionHandler();
    ASSERT_NE(contacts, nullptr);
    EXPECT_NE(contacts->Properties(), nullptr);
    EXPECT_NE(contacts->MonsterTruckCollisionStatsModifier(), nullptr);
    const VehicleAnimationController* animations = car->GetVehicleAnimationController();
    ASSERT_NE(animations, nullptr);
    EXPECT_NE(animations->GetVehicleVisualElementsAccessor()->GetVisualTransform("Body"), nullptr)
        << "a visual with named parts";
    // The simulation handler is reached through a general type too, so only the cast shows which
    // class was installed for this mode.
    EXPECT_NE(dynamic_cast<OffGroundVehicleSimulationHandler*>(
                  car->GetVehicleSimulationController().GetSimulationHandler(eSimulationMode::SIMULATION)),
              nullptr)
        << "flights are the car layer's";
}

TEST_P(VehicleContentTest, TheVisualNamesThePartsItsControllersEffectsAndDetailLevelsUse) {
    using VFX = GameEnums::eVFXType;
    Engine::ScopedLogCapture log;
    VehicleComponent* car = Car(GetParam(), {0, 0, 0});
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
    VehicleAnimationController* animations = car->GetVehicleAnimationController();
    ASSERT_NE(animations, nullptr);
    const VehicleVisualElementsAccessor* accessor = animations->GetVehicleVisualElementsAccessor();
    ASSERT_NE(accessor, nullptr);
    // The controllers all move parts of the same car, so they have to share one accessor. With
    // another one, a controller would animate parts the others do not know about.
    const BaseVehicleVisualController* controllers[] = {
        animations->GetVehicleWheelsController(), animations->GetVehicleDriftController(),
        animations->GetVehicleStuntController(), animations->GetVehicleWheelieController(),
        animations->GetVehicleWarpToVortexAnimator()};
    for (const BaseVehicleVisualController* controller : controllers) {
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->GetVehicleVisualElementsAccessor(), accessor);
    }
    for (Engine::Transform* anchor :
         {accessor->RootTransform(), accessor->DriftAnchor(), accessor->WheelieAnchor(),
          accessor->AnimationXTransform(), accessor->AnimationYTransform(), accessor->AnimationZTransform(),
          accessor->VortexAnimatorTransform(), accessor->GetShellTransformInfo().m_ShellTransform.get()})
        EXPECT_NE(anchor, nullptr);
    const CarWheelsData::CarWheels& wheels = accessor->CarWheels();
    ASSERT_FALSE(wheels.IsNull());
    EXPECT_NE(wheels.m_RearLeftWheel.m_WheelRotation.get(), nullptr);
    // The circumference is 2 times pi times the radius, so a radius of 0.5 would give about
    // 3.1416. It has to follow the radius, as a wheel turns once for each circumference travelled.
    EXPECT_NEAR(accessor->FrontWheelsCircumference(), 2.0f * 3.14159265f * accessor->m_FrontWheelsRadius, 1e-4f);
    const VehicleTrackPieceAnimationController& pieces = car->GetVehicleTrackPieceAnimationController();
    ASSERT_NE(pieces.m_TrackPieceAnimationsAnchor.get(), nullptr);
    EXPECT_EQ(pieces.m_TrackPieceAnimationsAnchor->parent(), accessor->GetShellTransformInfo().m_ShellTransform.get())
        << "the special pieces' effects ride the body";
    EXPECT_NE(pieces.m_PoliceSirensAnchor.get(), nullptr);
    EXPECT_NE(pieces.m_LeftBackWheelAnchor.get(), nullptr);
    EXPECT_NE(pieces.m_RightBackWheelAnchor.get(), nullptr);

    // The drift smoke plays from every tyre, each with a trail.
    VehicleParticleSystemHandler& particles = car->GetVehicleParticleSystemHandler();
    // The particles are started first because the checks below ask whether the system on each tyre
    // is actually playing.
    particles.PlayParticles(VFX::DRIFTING);
    EXPECT_TRUE(particles.IsVFXPlaying(VFX::DRIFTING));
    const VFXTypeToParticleSystems* drift = particles.GetVFXTypeToParticleSystem(VFX::DRIFTING);
    ASSERT_NE(drift, nullptr);
    // With at(), an empty effect list throws instead of reading past its end.
    const ParticleSystemToTransform& smoke = drift->m_Effects.at(0);
    ASSERT_EQ(smoke.CurrentParticleSystems().size(), 4u);
    // The two lists run in parallel: system i has to hang under the part whose name is entry i. A
    // different order in either one would put the smoke on the wrong tyre.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(smoke.CurrentParticleSystems()[i]->transform()->parent(),
                  accessor->GetVisualTransform(smoke.m_TransformNames[i]));
        EXPECT_TRUE(smoke.CurrentParticleSystems()[i]->isPlaying());
    }
    EXPECT_EQ(smoke.InstantiatedTrails().size(), 3u) << "the first tyre keeps the trail itself";
    const VFXTypeToParticleSystems* boost = particles.GetVFXTypeToParticleSystem(VFX::BOOSTING);
    ASSERT_NE(boost, nullptr);
    EXPECT_TRUE(boost->m_Effects.at(0).m_IsParticlesColorCoded);
    const VFXTypeToParticleSystems* pickup = particles.GetVFXTypeToParticleSystem(VFX::PICKUP_PARTICLES);
    ASSERT_NE(pickup, nullptr);
    EXPECT_FALSE(pickup->m_GUIEffects.empty()) << "a screen-space part";
    // The car keeps this effect behind the common base type. The cast shows that the on-road
    // effect is the kind that reacts to speed.
    EXPECT_NE(dynamic_cast<const SpeedAffectedVFXTypeToParticleSystems*>(
                  particles.GetVFXTypeToParticleSystem(VFX::ON_ROAD_VFX)),
              nullptr);

    // Its own low-polygon skin shows; the detail levels have a list for each scene kind.
    const auto* lowPoly = car->Visual()->GetComponentInChildren<VehicleLowPolyMeshesHandler>(true);
    ASSERT_NE(lowPoly, nullptr);
    ASSERT_NE(lowPoly->CurrentLowPolyRenderers(), nullptr);
    ASSERT_EQ(lowPoly->CurrentLowPolyRenderers()->size(), 1u);
    // This fixture sets up no race. The race test at the end of this group expects the opposite,
    // with the same kind of skin active.
    EXPECT_FALSE(lowPoly->CurrentLowPolyRenderers()->front()->gameObject()->activeSelf())
        << "hidden in a scene without detail levels";
    const auto* lod = car->GetComponent<VehicleLODMapper>();
    ASSERT_NE(lod, nullptr);
    EXPECT_FALSE(lod->m_BuilderModeLODTierDefinitions.empty());
    EXPECT_FALSE(lod->m_RacingModeLODTierDefinitions.empty());
    EXPECT_NE(lod->m_LODSetting.get(), nullptr);
}

// Each name has to be both a template file and an entry of the vehicle enum, since the tests above
// compare the two. The scan of the folder below reaches the templates not listed here.
INSTANTIATE_TEST_SUITE_P(ShippedCars, VehicleContentTest,
                         ::testing::Values("Ambrak", "Corvane3", "Pelmaro", "PelmaroGildmark", "Quintrel",
                                           "QuintrelMonsterTruck", "Zantor"));

/// Every car and truck template the race can load, by its file under GameScene/Prefabs/Vehicles/.
std::vector<std::string> ShippedCarTemplates() {
    // Reads the folder at run time, so a newly added template is tested without touching a list.
    // Zantor.json, for example, becomes Zantor, and files with other extensions are skipped.
    std::vector<std::string> names;
    const std::filesystem::path folder =
        std::filesystem::path(EngineTesting::ResourcesDir()) / "GameScene" / "Prefabs" / "Vehicles";
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    // The directory iterator gives no fixed order. Sorting makes the runs and their failure
    // messages the same on every machine.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(VehicleTemplateTest, EveryCarTemplateGivesTheRacingCamerasAndTheGuidingArrowWhatTheyRead) {
    const std::vector<std::string> names = ShippedCarTemplates();
    // Without a lower limit, an empty or half-filled folder would make the loop pass without
    // checking much.
    ASSERT_GE(names.size(), 20u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // The cars of earlier rounds stay in the scene at the same place. The checks compare each
        // car only with its own parts, so this does not disturb them.
        VehicleComponent* car = Car(name, {0, 0, 0});
        ASSERT_NE(car, nullptr);
        const VehicleCameraTarget target(car);
        Engine::Transform* follow = target.FollowParent();
        Engine::Transform* backwards = target.JumpBackwardsFollow();
        ASSERT_NE(follow, nullptr) << "the chase, jump, airborne, crash and win cameras follow it";
        ASSERT_NE(backwards, nullptr) << "the jump camera follows it when the car flies backwards";
        EXPECT_TRUE(follow->IsChildOf(car->transform())) << "the anchors move with the car";
        EXPECT_TRUE(backwards->IsChildOf(car->transform()));
        EXPECT_GT(follow->position().y, car->transform()->position().y) << "above the road";
        // For two unit vectors a dot product above 0.99 means they are less than about 8 degrees
        // apart. Below -0.99, as in the next check, they are that close to opposite.
        EXPECT_GT(Engine::Vector3::Dot(follow->forward(), car->transform()->forward()), 0.99f);
        EXPECT_LT(Engine::Vector3::Dot(backwards->forward(), car->transform()->forward()), -0.99f) << "turned round";
        EXPECT_NE(target.GridObjectTransform(), nullptr);
        EXPECT_NE(target.TrackFollowerTransform(), nullptr);
        EXPECT_NE(target.VehicleObject(), nullptr) << "the bounce camera's car";
        EXPECT_NE(target.VehicleBase(), nullptr);

        auto* arrow = car->GetComponentInChildren<VehicleDirectionArrow>(true);
        ASSERT_NE(arrow, nullptr) << "the guiding arrow";
        Engine::GameObject* visual = arrow->m_VisualContainer.get();
        Engine::Director* sweep = arrow->m_Timeline.get();
        ASSERT_NE(visual, nullptr);
        ASSERT_NE(sweep, nullptr);
        ASSERT_NE(sweep->playableAsset(), nullptr);
        // With a duration of zero the three samples below would all be taken at the same time and
        // could not differ.
        ASSERT_GT(sweep->duration(), 0.0);
        EXPECT_NE(visual->GetComponentInChildren<Engine::MeshRenderer>(true), nullptr) << "something to see";
        // The steering input is shown by a position in the sequence: the start is full left, the
        // middle is no input and the end is full right. The sequence is sampled at these three
        // times and never played.
        sweep->Evaluate(0.0);
        const float left = visual->transform()->localPosition().x;
        sweep->Evaluate(sweep->duration() * 0.5);
        const float middle = visual->transform()->localPosition().x;
        sweep->Evaluate(sweep->duration());
        const float right = visual->transform()->localPosition().x;
        EXPECT_LT(left, middle) << "full left input points the arrow left";
        EXPECT_LT(middle, right) << "full right input points it right";
        EXPECT_NEAR(middle, 0.0f, 1e-4f) << "no input points it straight ahead";
    }
}

// The same touch is offered four times with the cars standing still. Only the race and the state
// of the hit car change in between, so they alone decide whether a contact is recorded.
TEST_F(VehicleTemplateTest, TouchingCarsRecordAContactOnlyWhileTheRacePlaysAndTheHitCarIsOnTheGround) {
    VehicleComponent* hit = Car("Pelmaro", {0, 0, 0});
    // The cars are only 0.5 apart, so their capsules overlap. The direction from the hitter to the
    // hit car is (0 - 0.5) / 0.5 = -1 along x, which the last check expects.
    VehicleComponent* hitter = Car("Zantor", {0.5f, 0, 0});
    auto* contact = dynamic_cast<VehicleToVehicleCollider*>(hit->VehicleToVehicleCollider());
    ASSERT_NE(contact, nullptr);
    // One cast serves for all the attempts, as it refers to the hitter, which does not change.
    CollisionCasterData cast(hitter->OwnerGridObject());
    contact->ProcessCollsionCastReceived(&cast);
    EXPECT_EQ(contact->OtherVehicle(), nullptr) << "no race: the builder's cars pass through each other";

    auto* scene = Engine::GameObject::Create("Race");
    auto* race = scene->AddComponent<RacingModeContext>();
    auto* wrapper = scene->AddComponent<GameSceneContextWrapperService>();
    wrapper->SetGameSceneContext(race);
    RacingServices::Set(wrapper);
    race->SwitchRaceState("COUNTDOWN");
    contact->ProcessCollsionCastReceived(&cast);
    EXPECT_EQ(contact->OtherVehicle(), nullptr) << "the countdown";

    race->SwitchRaceState("PLAY");
    // The race is already playing here, so being in the air is the only reason left to refuse the
    // contact. The check below makes sure that this state really counts as in the air.
    hit->GetVehicleContext()->SetState(eVehicleStateID::KNOCK_OUT);
    ASSERT_TRUE(hit->GetVehicleContext()->InAirState());
    contact->ProcessCollsionCastReceived(&cast);
    EXPECT_EQ(contact->OtherVehicle(), nullptr) << "in the air";

    hit->GetVehicleContext()->SetState(eVehicleStateID::NORMAL_RACING);
    contact->ProcessCollsionCastReceived(&cast);
    EXPECT_EQ(contact->OtherVehicle(), hitter);
    EXPECT_GT(contact->IntersectionDistance(), 0.0f);
    EXPECT_NEAR(contact->ThemToMeDirection().x, -1.0f, 1e-4f);
    RacingServices::Remove<GameSceneContextWrapperService>();
}

// Checks the shipped states in three steps: there is one for each id, chosen ids have the right
// class and data, and the transitions between them are allowed or refused as the race needs.
TEST_F(VehicleTemplateTest, TheShippedStateSetGivesEachIdItsClassAndLetsEveryFollowerIn) {
    Engine::ScopedLogCapture log;
    VehicleComponent* car = Car("Pelmaro", {0, 0, 0});
    const VehicleContext& context = *car->GetVehicleContext();
    ASSERT_NE(context.StateSet(), nullptr);
    EXPECT_EQ(log->Count(Engine::LogType::Error) + log->Count(Engine::LogType::Warning), 0u);
    EXPECT_EQ(log->Count(Engine::LogType::Log), 0u) << "no state shows a free-text id";
    // Equal counts together with the loop below mean that every id has its state and that none is
    // left over or missing.
    EXPECT_EQ(context.States().size(), Engine::EnumEntries<eVehicleStateID>().size());
    for (const auto& entry : Engine::EnumEntries<eVehicleStateID>()) {
        const VehicleState* state = context.GetVehicleState(entry.Value);
        ASSERT_NE(state, nullptr) << entry.Name;
        EXPECT_EQ(state->VehicleStateID(), entry.Value);
    }
    using Id = eVehicleStateID;
    // The second argument is a null pointer used only for its type. A cast of a missing state
    // gives null as well, so a missing state counts as a wrong class.
    auto is = [&context](Id id, auto* type) {
        return dynamic_cast<decltype(type)>(context.GetVehicleState(id)) != nullptr;
    };
    EXPECT_TRUE(is(Id::COUNTDOWN, static_cast<VehicleCountdownState*>(nullptr)));
    EXPECT_TRUE(is(Id::KNOCK_OUT, static_cast<VehicleKnockOutState*>(nullptr)));
    EXPECT_TRUE(is(Id::CRUSHED, static_cast<VehicleCrushedState*>(nullptr)));
    EXPECT_TRUE(is(Id::STOP_WITH_TIMER, static_cast<VehicleTimerStopState*>(nullptr)));
    EXPECT_TRUE(is(Id::END_DRIFT_BOOST, static_cast<VehicleEndDriftBoostState*>(nullptr)));
    EXPECT_TRUE(is(Id::TRACK_SPECIFIC_AUTOPILOT, static_cast<VehicleAutopilotState*>(nullptr)));
    EXPECT_TRUE(is(Id::WARP_TO_VORTEX, static_cast<VehicleWarpToVortexState*>(nullptr)));
    for (Id id : {Id::AIR_BOOST, Id::ROCKET_AIR_BOOST}) {
        const auto* air = dynamic_cast<const VehicleAirBoostState*>(context.GetVehicleState(id));
        ASSERT_NE(air, nullptr);
        // Both modifiers are needed: one missing asset is enough to fail the check.
        EXPECT_TRUE(air->m_BoostModifier && air->m_LightweightBoost);
    }
    // A cast also accepts derived classes. END_DRIFT_BOOST appears here and in the class checks
    // above, so its state has to be a speed boost as well as its own class.
    for (Id id : {Id::SPEED_BOOST, Id::ZIPPER_BOOST, Id::ROCKET_BOOST, Id::TRICK_BOOST, Id::END_DRIFT_BOOST,
                  Id::RACE_START_BOOST, Id::ENDLESS_BOOST, Id::TEMP_INVINCIBLE}) {
        const auto* boost = dynamic_cast<const VehicleSpeedBoostState*>(context.GetVehicleState(id));
        ASSERT_NE(boost, nullptr) << Engine::EnumName(id);
        EXPECT_NE(boost->BoostModifier(), nullptr) << Engine::EnumName(id);
    }

    // Every follower the states name is let in; what happens on the track does not cut the guarded ones short.
    struct Step {
        // A row asks whether the first state may be interrupted by the second. CRASH, for example,
        // gives way to RESPAWN and WARP_TO_VORTEX but not to SPEED_BOOST or SPIN_OUT.
        Id from;
        Id to;
        bool accepted;
    } const steps[] = {
        {Id::INTRO, Id::COUNTDOWN, true},
        {Id::COUNTDOWN, Id::NORMAL_RACING, true},
        {Id::COUNTDOWN, Id::RACE_START_BOOST, true},
        {Id::CRASH, Id::RESPAWN, true},
        {Id::RESPAWN, Id::NORMAL_RACING, true},
        {Id::RESPAWN, Id::WRONG_WAY, true},
        {Id::RESPAWN, Id::STOP, true},
        {Id::AIRBORN, Id::AIR_BOOST, true},
        {Id::AIRBORN, Id::PHYSICS_SIMULATION, true},
        {Id::PHYSICS_SIMULATION, Id::CRASH, true},
        {Id::PHYSICS_SIMULATION, Id::TRICK_BOOST, true},
        {Id::KNOCK_OUT, Id::NORMAL_RACING, true},
        {Id::WRONG_WAY, Id::CRASH, true},
        {Id::ENDLESS_BOOST, Id::TEMP_INVINCIBLE, true},
        {Id::TEMP_INVINCIBLE, Id::ENDLESS_NORMAL_RACING, true},
        {Id::CRASH, Id::WARP_TO_VORTEX, true},
        {Id::CRASH, Id::SPEED_BOOST, false},
        {Id::CRASH, Id::SPIN_OUT, false},
        {Id::COUNTDOWN, Id::COLLISION_SPIN_OUT, false},
        {Id::AIR_BOOST, Id::SPEED_BOOST, false},
    };
    // The question goes straight to the state and the car does not change state, so the order of
    // the rows does not matter. The follower is passed by its enum name as text.
    for (const Step& step : steps)
        EXPECT_EQ(context.GetVehicleState(step.from)->CanBeInterruptedBy(Engine::EnumName(step.to)), step.accepted)
            << Engine::EnumName(step.from) << " -> " << Engine::EnumName(step.to);
}

// The puzzle manager is separate from the fixture's own. It has to be initialized before it can
// lend a context, and it is cleaned up after the last check on that context.
TEST_F(VehicleTemplateTest, ThePuzzleRegisterLendsContextsWhoseRespawnGoesBackToTheStartLine) {
    PuzzleVehicleManager puzzle;
    puzzle.Initialize();
    const std::shared_ptr<VehicleContext> context = puzzle.GetVehicleContext();
    EXPECT_NE(dynamic_cast<PuzzleVehicleRespawnState*>(context->GetVehicleState(eVehicleStateID::RESPAWN)), nullptr);
    EXPECT_NE(dynamic_cast<VehicleCountdownState*>(context->GetVehicleState(eVehicleStateID::COUNTDOWN)), nullptr)
        << "the rest as every car has it";
    puzzle.CleanUp();
}

}  // namespace

namespace {

// The landing help's shipped tuning for the players' cars and the computer's, and its default
// when an asset is missing.
TEST_F(VehicleTemplateTest, TheLandingHelpTakesItsWidthFromTheShippedTuning) {
    // The players' and the computer's parameters are loaded separately, and both have to give the
    // same danger zone and the same width.
    for (bool computer : {false, true}) {
        SCOPED_TRACE(computer);
        const std::shared_ptr<TrajectoryAdjustmentParameters> parameters =
            TrajectoryAdjustmentParameters::Load(computer);
        ASSERT_NE(parameters, nullptr);
        EXPECT_FLOAT_EQ(parameters->LandingDangerZone(), 0.15f);
        TrajectoryAdjustmentHandler help;
        help.SetAdjustmentParameters(parameters);
        EXPECT_FLOAT_EQ(help.MaxTrackWidthRatio(), 0.7f);
    }
    // A handler that was never given parameters uses its built-in ratio, which equals the shipped
    // one.
    TrajectoryAdjustmentHandler untuned;
    EXPECT_FLOAT_EQ(untuned.MaxTrackWidthRatio(), 0.7f);
}

TEST_F(VehicleTemplateTest, TheShippedWarpGlowsTheCarAndShrinksItIntoTheVortexUntilAReset) {
    // The warp changes the car's materials, so the service that duplicates them is registered
    // before the car is made.
    RacingServices::Set(std::make_shared<MaterialDuplicator>());
    // A failing ASSERT leaves the test body early. The destructor runs in that case too, so the
    // service does not stay behind for the next test.
    struct Removed {
        ~Removed() { RacingServices::Remove<MaterialDuplicator>(); }
    } removed;
    VehicleComponent* car = Car("Pelmaro", {0, 0, 0});
    VehicleAnimationController* animations = car->GetVehicleAnimationController();
    ASSERT_NE(animations, nullptr);
    VehicleWarpToVortexAnimator* warp = animations->GetVehicleWarpToVortexAnimator();
    ASSERT_NE(warp, nullptr);
    Engine::Transform* vortex = animations->GetVehicleVisualElementsAccessor()->VortexAnimatorTransform();
    animations->StartWarpToVortexAnimation();
    ASSERT_FALSE(warp->DuplicatedMaterials().empty());
    // 120 frames of 1/60 s are 2 s, enough for the shipped warp to reach its end.
    for (int frame = 0; frame < 120; ++frame) animations->UpdateAnimations(0.0f, 1.0f / 60.0f);
    EXPECT_NEAR(warp->m_EmissionColourLevel, 1.0f, 1e-4f);
    // The level is checked twice because it passes through two places: the sequence moves the
    // animator's field, and the animator has to write it into the duplicated material for the glow
    // to be seen.
    EXPECT_NEAR(warp->DuplicatedMaterials()[0]->GetFloat(VehicleWarpToVortexAnimator::EMISSION_COLOUR_LEVEL), 1.0f,
                1e-4f);
    EXPECT_LT(vortex->localScale().x, 0.1f) << "gone into the vortex";

    // The reset has to take effect at once, as no frame runs before the checks. Without it a car
    // coming back from the warp would keep its tiny scale and its glow.
    animations->ResetCurrentState();
    EXPECT_EQ(vortex->localScale(), Engine::Vector3(1, 1, 1));
    EXPECT_EQ(vortex->localPosition(), Engine::Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(warp->DuplicatedMaterials()[0]->GetFloat(VehicleWarpToVortexAnimator::EMISSION_COLOUR_LEVEL), 0.0f);
}

// Follows the outline through its three sequences: show with a flash, a looping idle, and hide.
// The frame counts are chosen to land inside or after each of them.
TEST_F(VehicleTemplateTest, TheShippedOutlineFlashesInIdlesAndFlashesOutOnItsSequences) {
    RacingServices::Set(std::make_shared<MaterialDuplicator>());
    struct Removed {
        ~Removed() { RacingServices::Remove<MaterialDuplicator>(); }
    } removed;
    VehicleComponent* car = Car("Pelmaro", {0, 0, 0});
    VehiclePickupEdgeVisual* edge = VehiclePickupEdgeVisual::Of(car);
    ASSERT_NE(edge, nullptr);
    ASSERT_EQ(edge->EffectRenderer().size(), 1u);
    ASSERT_EQ(edge->CarFlashEffect().size(), 1u);
    EXPECT_NE(edge->DuplicatedMaterial(), nullptr);
    EXPECT_FALSE(edge->IsEffectActive()) << "off until the car is protected";
    edge->ShowVisual();
    const Engine::MeshRenderer* flash = edge->CarFlashEffect()[0].get();
    Frames(6);  // 0.1 s: the flash at its brightest
    // The colour is read from the renderer's property block, not from its material, and w is its
    // alpha.
    EXPECT_GT(flash->propertyBlock().GetVector("_Color").w, 0.5f);
    // This makes 26 frames, about 0.43 s since the start. By then the show sequence is over and
    // the idle one has taken its place.
    Frames(20);
    EXPECT_FALSE(flash->enabled()) << "the flash ends with the show sequence";
    EXPECT_TRUE(edge->m_IdleEffectTimeline->isPlaying());
    // Two more seconds pass, so that an idle sequence that played only once would have time to
    // stop.
    Frames(120);
    EXPECT_TRUE(edge->m_IdleEffectTimeline->isPlaying()) << "the idle sequence loops";
    EXPECT_TRUE(edge->IsEffectActive());
    edge->HideVisual();
    // The effect is not expected to go off at once, as the hide sequence has to play first. 30
    // frames give it 0.5 s.
    Frames(30);
    EXPECT_FALSE(edge->IsEffectActive());
    EXPECT_FALSE(flash->enabled());
}

// The race finish and the puzzle finish are separate templates, but the warp looks up its anchors
// by the same names on both, so each has to carry them.
TEST_F(VehicleTemplateTest, BothFinishPiecesShowTheVortexAnchorsOnTheirVisuals) {
    for (const char* path : {"Templates/GridObjects/FinishLineGridObject", "Templates/TrackPieces/1x1_PuzzleFinish"}) {
        SCOPED_TRACE(path);
        const Engine::GameObject* asset = Engine::Content::LoadTemplate(path);
        ASSERT_NE(asset, nullptr);
        Engine::GameObject* copy = Engine::Instantiate(asset);
        Engine::Transform* node = copy->transform()->Find(GridObject::VISUAL_NODE_NAME);
        // A template without the visual node gives a null visual, so the check below fails instead
        // of the test crashing here.
        const AssetVisual* visual = node != nullptr ? node->GetComponent<AssetVisual>() : nullptr;
        ASSERT_NE(visual, nullptr);
        EXPECT_NE(visual->GetAsset<Engine::Transform>(VehicleWarpToVortexAnimator::VORTEX_END), nullptr);
        EXPECT_NE(visual->GetAsset<Engine::Transform>(VehicleWarpToVortexAnimator::VORTEX_CAMERA_ANCHOR), nullptr);
        // The copy is removed at once, so only one finish piece is in the scene at a time.
        Engine::Object::DestroyImmediate(copy);
    }
}

// The counterpart of the detail-level checks above, this time with a race scene, where the mapper
// has to use its racing list.
TEST_F(VehicleTemplateTest, InARaceTheCarsNearLevelsShowItsBodyAndItsFarLevelItsLowPolygonSkin) {
    auto* scene = Engine::GameObject::Create("Race");
    auto* race = scene->AddComponent<RacingModeContext>();
    auto* wrapper = scene->AddComponent<GameSceneContextWrapperService>();
    wrapper->SetGameSceneContext(race);
    // The race is registered before the car is made, because the kind of scene decides which of
    // the two lists the car's levels are built from.
    RacingServices::Set(wrapper);
    struct Removed {
        ~Removed() { RacingServices::Remove<GameSceneContextWrapperService>(); }
    } removed;
    VehicleComponent* car = Car("Zantor", {0, 0, 0});
    const auto* lod = car->GetComponent<VehicleLODMapper>();
    ASSERT_NE(lod, nullptr);
    const std::vector<Engine::LOD>& levels = lod->Group()->GetLODs();
    ASSERT_EQ(levels.size(), lod->m_RacingModeLODTierDefinitions.size());
    const auto* accessor = car->GetVehicleAnimationController()->GetVehicleVisualElementsAccessor();
    const Engine::Renderer* body = accessor->GetVisualTransform("Body")->GetComponent<Engine::MeshRenderer>();
    const Engine::Renderer* lowPoly = accessor->GetVisualTransform("LowPolyBody")->GetComponent<Engine::MeshRenderer>();
    // Compares renderers by address, so only this car's own renderer counts and not a similar one.
    const auto holds = [](const Engine::LOD& level, const Engine::Renderer* renderer) {
        for (const auto& held : level.renderers)
            if (held.get() == renderer) return true;
        return false;
    };
    // The levels run from near to far: the first has the full body without the simple skin, and
    // the last has nothing but the skin. A renderer in the wrong level would draw both on top of
    // each other or the costly one far away.
    EXPECT_TRUE(holds(levels.front(), body));
    EXPECT_FALSE(holds(levels.front(), lowPoly));
    ASSERT_EQ(levels.back().renderers.size(), 1u);
    EXPECT_TRUE(holds(levels.back(), lowPoly));
    EXPECT_FLOAT_EQ(levels.back().screenRelativeTransitionHeight, 0.0f) << "never culled";
    EXPECT_TRUE(lowPoly->gameObject()->activeSelf());
}

}  // namespace
