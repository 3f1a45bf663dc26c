// The car's special-piece effects, its warp into the finish vortex and its
// particle effects by kind.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/VehicleContextChangeStateEvent.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/PoliceSirenVignettesHandler.h"
#include "game/rendering/RacingModeCameraController.h"
#include "game/rendering/WhiteFlashVignettesHandler.h"
#include "game/vehicles/PoliceSirensAnimation.h"
#include "game/vehicles/SignalParticleHandler.h"
#include "game/vehicles/VFXTypeToParticleSystems.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleParticleSystemHandler.h"
#include "game/vehicles/VehicleTrackPieceAnimationController.h"
#include "game/vehicles/VehicleVisualElementsAccessor.h"
#include "game/vehicles/VehicleWarpToVortexAnimator.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/RaceCameraTestRig.h"

namespace VehicleEffectsTesting {

using Engine::Vector3;
using namespace Tamsel::Racing;
using VFX = GameEnums::eVFXType;

// Reads the handler straight off the camera, so the camera must come from
// MakeTestRaceCameraWithScreenEffects; there is no null check here.
bool SirensShown(const RacingModeCameraController* camera) { return camera->m_PoliceSirenVignettesHandler->IsBusy(); }

// One step at 60 frames a second. The frame counts in the tests turn into seconds through it: 30
// frames are 0.5 s, 240 frames are 4 s.
constexpr float kEffectsFrame = 1.0f / 60.0f;

// Builds the smallest car these tests need: a root holding the VehicleComponent, and a child
// visual holding the accessor. The derived fixtures hang their own parts under the visual before
// they initialize the part of the car they test.
class VehicleEffectsTest : public EngineTesting::EngineTest {
protected:
    // The base fixture goes first, since the lines after it already create objects. The derived
    // fixtures call this one first for the same reason: they use car, visual and accessor at once.
    void SetUp() override {
        EngineTest::SetUp();
        root = Engine::GameObject::Create("Car");
        car = root->AddComponent<VehicleComponent>();
        visual = Engine::GameObject::Create("Visual", root->transform());
        car->SetVisual(visual);
        accessor = visual->AddComponent<VehicleVisualElementsAccessor>();
    }
    // Handlers and services are reached through static calls and would outlive the test. A handler
    // left behind would hold a dangling `this` of the fixture, so both are cleared before the base
    // tears the engine down.
    void TearDown() override {
        Utilities::GameEventDispatcher::ClearAllHandlers();
        RacingServices::Clear();
        EngineTest::TearDown();
    }
    // Creates an empty named object and returns its transform. Without a parent it goes under the
    // visual, so a search below the car can find it; tests rely on this for mappings.
    Engine::Transform* Node(const char* name, Engine::Transform* parent = nullptr) {
        return Engine::GameObject::Create(name, parent != nullptr ? parent : visual->transform())->transform();
    }

    // Plain pointers to objects created through the engine; the fixture never deletes them itself.
    Engine::GameObject* root = nullptr;
    VehicleComponent* car = nullptr;
    Engine::GameObject* visual = nullptr;
    VehicleVisualElementsAccessor* accessor = nullptr;
};

// --- Special pieces

class TrackPieceEffectsTest : public VehicleEffectsTest {
protected:
    // The anchors have to be filled in before Initialize, which moves the main anchor and the
    // three anchors below it onto the shell.
    void SetUp() override {
        VehicleEffectsTest::SetUp();
        // Records the state names the car announces, in order. Events of other cars, and those
        // without the state-specific flag, are dropped, so `heard` can be compared as a whole
        // list.
        Utilities::GameEventDispatcher::AddEventHandler<VehicleContextChangeStateEvent>(
            {this, [this](VehicleContextChangeStateEvent& e) {
                 if (e.m_VehicleComponent == car && e.m_HasStateSpecificLogicActivated) heard.push_back(e.m_NewStateID);
             }});
        shell = Node("Shell");
        pieces = &car->GetVehicleTrackPieceAnimationController();
        pieces->m_TrackPieceAnimationsAnchor = Node("PieceEffects");
        pieces->m_PoliceSirensAnchor = Node("Sirens", pieces->m_TrackPieceAnimationsAnchor.get());
        pieces->m_LeftBackWheelAnchor = Node("LeftBack", pieces->m_TrackPieceAnimationsAnchor.get());
        pieces->m_RightBackWheelAnchor = Node("RightBack", pieces->m_TrackPieceAnimationsAnchor.get());
        pieces->Initialize(shell, car);
    }
    // Steps the engine first and the controller second, once per frame. The controller is driven
    // by hand here, so a plain Frame() moves engine time without updating it.
    void Update(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame(kEffectsFrame);
            pieces->UpdateController();
        }
    }
    // The bar starts without a parent, as a dropped piece would, so a later parent can only come
    // from AttachPoliceSirens.
    PoliceSirensAnimation* Sirens(float length) {
        auto* sirens = Engine::GameObject::Create("SirenBar")->AddComponent<PoliceSirensAnimation>();
        sirens->m_AnimationLength = length;
        return sirens;
    }

    VehicleTrackPieceAnimationController* pieces = nullptr;
    Engine::Transform* shell = nullptr;
    std::vector<std::string> heard;
};

TEST_F(TrackPieceEffectsTest, ATrackBoostIsHeardAsAStateChangeAndPullsAtFullAccelerationUntilItsTimerEnds) {
    // The anchor was created under the visual, beside the shell, so finding it below the shell
    // proves that Initialize moved it.
    EXPECT_TRUE(pieces->m_TrackPieceAnimationsAnchor->IsChildOf(shell));
    car->GetVehicleContext()->SetState(eVehicleStateID::NORMAL_RACING);
    // Setting the state can itself be announced; clearing the list leaves just what the boosts
    // cause.
    heard.clear();
    pieces->TriggerTrackBoost(0.5f);
    EXPECT_EQ(heard, std::vector<std::string>{"SPEED_BOOST"});
    EXPECT_EQ(car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::NORMAL_RACING) << "no switch of its own";
    float& engine = car->GetVehicleSimulationData().m_EngineAcceleration;
    // Zeroed so that a positive value afterwards must have been written by the running boost. The
    // 20 frames are 0.33 s, inside the 0.5 s boost.
    engine = 0.0f;
    Update(20);
    EXPECT_TRUE(pieces->IsPlayingTrackBoost());
    EXPECT_GT(engine, 0.0f) << "the engine pulls at full acceleration";
    // The first boost has about 0.17 s left at this point. Had the new second been added to it,
    // the timer would hold 1.17 s and still run after the 65 frames (1.08 s) that follow;
    // restarted at 1 s, it has ended by then.
    pieces->TriggerTrackBoost(1.0f);  // a new boost starts the timer again
    Update(50);
    EXPECT_TRUE(pieces->IsPlayingTrackBoost()) << "0.83 s into the second boost";
    Update(15);
    EXPECT_FALSE(pieces->IsPlayingTrackBoost());
    // A restart announces the boost again but no end in between, so two starts are followed by one
    // end. The end is announced with the state the context was in throughout.
    EXPECT_EQ(heard, (std::vector<std::string>{"SPEED_BOOST", "SPEED_BOOST", "NORMAL_RACING"}));
    // With the boost over, an update must leave the engine value alone; the comparison is exact
    // because nothing should write to it.
    engine = 0.0f;
    Update(1);
    EXPECT_EQ(engine, 0.0f);
}

// Covers the flight of a bar to its anchor, the start of lights and boost on arrival, and a second
// bar that hands over its length and then disappears.
TEST_F(TrackPieceEffectsTest, ASecondSirenBarLengthensTheFirstAndVanishesWithOneBoost) {
    RacingModeCameraController* camera = EngineTesting::MakeTestRaceCameraWithScreenEffects(car);
    PoliceSirensAnimation* first = Sirens(2.0f);
    PoliceSirensAnimation* second = Sirens(1.5f);
    // The second argument is the world position the bar is dropped at. The bar is parented to the
    // anchor at once but keeps that position, then flies in to a local position of zero.
    pieces->AttachPoliceSirens(first, {5, 1, 0});
    EXPECT_EQ(first->transform()->parent(), pieces->m_PoliceSirensAnchor.get());
    EXPECT_NEAR(first->transform()->position().x, 5.0f, 1e-4f) << "flies from where it was dropped";
    // 10 frames are 0.17 s, too early for the arrival; after the next 20 the total is 0.5 s and
    // the bar sits on its anchor. Lights, screen effect and boost are looked at only after that.
    Update(10);
    EXPECT_FALSE(first->IsLightSequenceInitialized()) << "still flying";
    Update(20);
    EXPECT_EQ(first->transform()->localPosition(), Vector3::zero);
    EXPECT_TRUE(first->IsLightSequenceInitialized());
    EXPECT_TRUE(SirensShown(camera));
    // StartTime is the length the timer was started with, not a clock reading: it is still exactly
    // 2 after part of the boost has run.
    EXPECT_EQ(pieces->BoostTimer().StartTime(), 2.0f) << "boosted for the bar's length";
    pieces->AttachPoliceSirens(second, {3, 1, 0});
    EXPECT_FLOAT_EQ(first->AnimationLength(), 1.5f) << "the attached bar runs on for the new bar's length";
    // Gives the second bar 0.5 s to fly in. Only 60 frames, or 1 s, have passed since the first
    // drop, less than the 2 s boost, so the list below holds no end of boost either.
    Update(30);
    EXPECT_EQ(pieces->AttachedPoliceSirens(), first);
    EXPECT_EQ(heard, std::vector<std::string>{"SPEED_BOOST"}) << "one boost, for the first bar";
    // The second bar is counted after one more frame, so that a removal requested in the last
    // controller update has taken effect.
    Frame();
    EXPECT_EQ(Engine::FindObjectsOfType<PoliceSirensAnimation>().size(), 1u) << "the second bar is gone";

    // Starts the lights anew on the attached bar. 240 frames are 4 s, well past its length of 1.5
    // s, so the sequence must have run out, taking the screen effect with it and making the
    // controller let go of the bar.
    pieces->StartPoliceLightSequence();
    Update(240);
    EXPECT_FALSE(SirensShown(camera));
    EXPECT_EQ(pieces->AttachedPoliceSirens(), nullptr);
}

// Attaching twice must not stack effects on the wheels: the first pair stays and a later system is
// thrown away.
TEST_F(TrackPieceEffectsTest, WheelMoneyIsAttachedOnceAndLoopsOnlyWhilePlaying) {
    const auto cash = [](const char* name) {
        return Engine::GameObject::Create(name)->AddComponent<Engine::ParticleSystem>();
    };
    Engine::ParticleSystem* left = cash("Left");
    Engine::ParticleSystem* right = cash("Right");
    pieces->AttachCashVFX(left, right);
    ASSERT_TRUE(pieces->IsWheelCashVFXAttached());
    EXPECT_EQ(left->transform()->parent(), pieces->m_LeftBackWheelAnchor.get());
    EXPECT_EQ(right->transform()->localPosition(), Vector3::zero);
    Engine::ParticleSystem* again = cash("Again");
    // The right-hand system may be null. Since a pair is already attached, this call changes
    // neither wheel and only disposes of what it was given.
    pieces->AttachCashVFX(again, nullptr);
    Frame();
    EXPECT_EQ(pieces->LeftBackWheelCashVFX(), left);
    EXPECT_EQ(Engine::FindObjectsOfType<Engine::ParticleSystem>().size(), 2u) << "the new one is destroyed";

    pieces->PlayCashVFX();
    EXPECT_TRUE(left->isPlaying());
    EXPECT_TRUE(right->main().loop);
    // Stopping does three things: it ends the playing flag, takes the loop off and deactivates the
    // object. PlayCashVFX has to undo them, which is why it is the one to set the loop.
    pieces->StopCashVFX();
    EXPECT_FALSE(pieces->IsPlayingWheelCashVFX());
    EXPECT_FALSE(left->main().loop);
    EXPECT_FALSE(left->gameObject()->activeSelf());
}

// --- The warp into the vortex

class VortexWarpTest : public VehicleEffectsTest {
protected:
    // Order matters here: the duplicator is registered and the poses and materials are in place
    // before CaptureInitialState, because a reset later returns to whatever was captured.
    void SetUp() override {
        VehicleEffectsTest::SetUp();
        RacingServices::Set(duplicator);
        accessor->m_RootTransform = Node("Root");
        accessor->m_VortexAnimatorTransform = Node("VortexAnimator", accessor->m_RootTransform.get());
        accessor->m_VortexAnimatorTransform->setLocalPosition({0, 0.5f, 0});
        // Two different queues, so that a reset that wrote one common value to both materials
        // would be caught.
        for (int queue : {2000, 2450}) {
            auto* body =
                Node("Body", accessor->m_RootTransform.get())->gameObject()->AddComponent<Engine::MeshRenderer>();
            auto material = std::make_shared<Engine::Material>("Standard");
            material->setRenderQueue(queue);
            body->setSharedMaterial(material);
            // Kept in the order of the bodies; the tests compare sources[i] with the copy at the
            // same index.
            sources.push_back(material);
        }
        warp = visual->AddComponent<VehicleWarpToVortexAnimator>();
        warp->SetVehicleVisualElementsAccessor(accessor);
        warp->CaptureInitialState();
        // In manual mode the director's time moves only when the animator moves it, which makes
        // the time after UpdateAnimation exact. The sequence lasts 1 s, so 0.4 s falls inside it
        // and a further 2 s past its end.
        warp->m_Timeline = visual->AddComponent<Engine::Director>();
        auto sequence = std::make_shared<Engine::SequenceAsset>("Warp");
        sequence->setFixedDuration(1.0);
        warp->m_Timeline->setPlayableAsset(sequence);
        warp->m_Timeline->setTimeUpdateMode(Engine::DirectorUpdateMode::Manual);
    }

    /// The finish piece, its visual holding the named parts given.
    void EndPiece(bool cameraAnchor, bool vortexEnd) {
        // A second call registers a new manager in place of the former one, so a test can go from
        // one kind of finish to another.
        auto* grid = Engine::GameObject::Create("GridObjectManager")->AddComponent<GridObjectManager>();
        RacingServices::Set(grid);
        auto* piece = Engine::GameObject::Create("Finish")->AddComponent<GridObject>();
        auto* finishVisual =
            Engine::GameObject::Create("FinishVisual", piece->transform())->AddComponent<AssetVisual>();
        // Places the node in world space and lists it with the visual. The two anchors at z = -10
        // and z = 10 make the line of sight run along the z axis through the origin, which keeps
        // the expected points easy to work out.
        const auto named = [&](const char* name, Vector3 at) {
            Engine::Transform* node = Engine::GameObject::Create(name, finishVisual->transform())->transform();
            node->setPosition(at);
            finishVisual->AddAsset(node);
        };
        if (cameraAnchor) named(VehicleWarpToVortexAnimator::VORTEX_CAMERA_ANCHOR.data(), {0, 0, -10});
        if (vortexEnd) named(VehicleWarpToVortexAnimator::VORTEX_END.data(), {0, 0, 10});
        piece->SetVisual(finishVisual);
        grid->SetEndPiece(piece);
    }

    // Held by the fixture as well as handed to the services, so it lives as long as the fixture
    // does.
    std::shared_ptr<MaterialDuplicator> duplicator = std::make_shared<MaterialDuplicator>();
    std::vector<std::shared_ptr<Engine::Material>> sources;
    VehicleWarpToVortexAnimator* warp = nullptr;
};

TEST_F(VortexWarpTest, TheWarpPlaysOnCopiesAndAResetRestoresTheirQueuesEmissionAndAnchors) {
    // Copies the materials before the animation starts, and moves the copies to the vortex queue.
    // StartAnimation must then reuse them: the count stays at 2 instead of rising to 4.
    warp->SetVortexRenderQueue(car);
    ASSERT_EQ(warp->DuplicatedMaterials().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NE(warp->DuplicatedMaterials()[i], sources[i]) << "copies, not the shared materials";
        EXPECT_EQ(warp->DuplicatedMaterials()[i]->renderQueue(), VehicleWarpToVortexAnimator::CAR_VORTEX_RENDER_QUEUE);
    }
    // The shared material could be used by other cars, so its queue must not change with that of
    // the copy.
    EXPECT_EQ(sources[0]->renderQueue(), 2000);

    warp->StartAnimation(car);
    EXPECT_EQ(warp->DuplicatedMaterials().size(), 2u) << "listed once";
    // The animator passes this field on to the copies in UpdateAnimation; setting it alone changes
    // no material.
    warp->m_EmissionColourLevel = 0.75f;  // as the sequence sets it
    warp->UpdateAnimation(0.4f);
    EXPECT_NEAR(warp->m_Timeline->time(), 0.4, 1e-6);
    EXPECT_FLOAT_EQ(warp->DuplicatedMaterials()[1]->GetFloat(VehicleWarpToVortexAnimator::EMISSION_COLOUR_LEVEL),
                    0.75f);
    // 0.4 s plus 2 s overshoots the 1 s sequence by far, so a looping director would still be
    // playing here.
    warp->UpdateAnimation(2.0f);
    EXPECT_FALSE(warp->m_Timeline->isPlaying()) << "held at its end, not looping";

    // Moves both transforms off their captured pose, as a played sequence may leave them, so the
    // reset has something to put back.
    accessor->m_VortexAnimatorTransform->setLocalPosition({3, 3, 3});
    accessor->m_RootTransform->setLocalEulerAngles({0, 40, 0});
    warp->ResetToInitialState(car);
    // The queues come back per material, 2000 and 2450. The copies stay in use after a reset; it
    // takes CleanUp to drop them and give the renderers their shared materials again.
    EXPECT_EQ(warp->DuplicatedMaterials()[0]->renderQueue(), 2000);
    EXPECT_EQ(warp->DuplicatedMaterials()[1]->renderQueue(), 2450);
    EXPECT_FLOAT_EQ(warp->DuplicatedMaterials()[0]->GetFloat(VehicleWarpToVortexAnimator::EMISSION_COLOUR_LEVEL), 0.0f);
    EXPECT_EQ(accessor->m_VortexAnimatorTransform->localPosition(), Vector3(0, 0.5f, 0));
    EXPECT_NEAR(accessor->m_RootTransform->localEulerAngles().y, 0.0f, 1e-4f);

    warp->CleanUp(car);
    EXPECT_TRUE(warp->DuplicatedMaterials().empty());
    EXPECT_EQ(visual->GetComponentsInChildren<Engine::MeshRenderer>()[0]->sharedMaterial(), sources[0]);
}

// Looks for the point on the line from camera to vortex end that lies at the given distance from
// the car, with the two cases where no such point can be worked out.
TEST_F(VortexWarpTest, TheLineOfSightPointLiesAtTheDistanceOrAtTheNearestPointOfTheLine) {
    using W = VehicleWarpToVortexAnimator;
    // The line runs along z through the origin; the car stands 3 off it.
    const Vector3 near = W::GetLineOfSightAtDistance({3, 0, 0}, {0, 0, -10}, {0, 0, 10}, 5.0f);
    // The nearest point of the line is the origin, 3 away from the car. Going sqrt(5² - 3²) = 4
    // along the line gives z = 4 or z = -4; the one toward the vortex end is taken.
    EXPECT_NEAR(near.z, 4.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(near, {3, 0, 0}), 5.0f, 1e-4f);
    // 10 off the line with a distance of 6: the nearest point of the line, never NaN.
    const Vector3 far = W::GetLineOfSightAtDistance({10, 0, 0}, {0, 0, -10}, {0, 0, 10}, 6.0f);
    // 6² - 10² is -64, so no point of the line is as close as 6, and its square root would be NaN.
    EXPECT_EQ(far, Vector3(0, 0, 0));
    // A camera on the vortex end: no direction, the camera's position.
    EXPECT_EQ(W::GetLineOfSightAtDistance({1, 0, 0}, {2, 2, 2}, {2, 2, 2}, 4.0f), Vector3(2, 2, 2));
}

// Without an end piece, or with one that lacks the end anchor, the turn is skipped and the
// rotation stays exactly as it was.
TEST_F(VortexWarpTest, TheCarTurnsTowardTheVortexEndOnlyWhenTheFinishShowsOne) {
    const Engine::Quaternion start = accessor->transform()->rotation();
    warp->AdjustTowardsVortexCenter();
    EXPECT_EQ(accessor->transform()->rotation(), start) << "no end piece";
    // The camera anchor alone is not enough: a direction needs both ends of the line.
    EndPiece(true, false);
    warp->AdjustTowardsVortexCenter();
    EXPECT_EQ(accessor->transform()->rotation(), start) << "no VortexEnd";

    EndPiece(true, true);
    // The nearest point of the line is the origin, so from (20, 0, 0) the expected direction is
    // (-20, 0, 0) / 20 = (-1, 0, 0).
    root->transform()->setPosition({20, 0, 0});  // far off the line of sight
    warp->m_VortexEndParticleAnchor = Node("VortexEndParticles");
    warp->AdjustTowardsVortexCenter();
    const Vector3 forward = accessor->transform()->forward();
    EXPECT_FALSE(std::isnan(forward.x));
    EXPECT_NEAR(forward.x, -1.0f, 1e-4f) << "toward the line's nearest point";
    // The accessor's own transform turns by 90 degrees, and the body root below it would turn
    // along. Its world rotation is kept, so the car doesn't visibly jump.
    EXPECT_NEAR(Engine::Quaternion::Angle(accessor->m_RootTransform->rotation(), start), 0.0f, 1e-2f)
        << "the body keeps its look";
    // The particle anchor is put on the very point the car turns toward.
    EXPECT_EQ(warp->m_VortexEndParticleAnchor->position(), Vector3(0, 0, 0));
}

// --- Effects by kind

class CarParticlesTest : public VehicleEffectsTest {
protected:
    // Makes a mapping with one effect, whose template system sits below the mapping. `parts` names
    // the car parts the effect should play on; left empty, the effect has no parts to go to.
    VFXTypeToParticleSystems* Mapping(VFX type, const std::vector<std::string>& parts = {}) {
        auto* mapping = Node("Mapping")->gameObject()->AddComponent<VFXTypeToParticleSystems>();
        mapping->m_VFXType = type;
        ParticleSystemToTransform effect;
        effect.m_ParticleSystem =
            Node("Template", mapping->transform())->gameObject()->AddComponent<Engine::ParticleSystem>();
        effect.m_TransformNames = parts;
        // The effect is copied into the vector, so tests change it through m_Effects[0], and do so
        // before Initialize where the setting matters there.
        mapping->m_Effects.push_back(effect);
        return mapping;
    }
    // Has to run before the handler is initialized, because the effects look up their parts by
    // name. The map is built last, from the complete list.
    void Tyres() {
        for (const char* name : {"TyreFL", "TyreFR", "TyreRL", "TyreRR"})
            accessor->m_AllVisualTransforms.emplace_back(Node(name));
        accessor->BuildTransformMap();
    }
    VehicleParticleSystemHandler& particles() { return car->GetVehicleParticleSystemHandler(); }
};

// Two mappings share one kind, and a kind with no mapping must be a harmless no-op that reports
// null.
TEST_F(CarParticlesTest, AKindWithoutMappingsDoesNothingAndEveryMappingOfAKindAnswers) {
    VFXTypeToParticleSystems* a = Mapping(VFX::BOOSTING);
    VFXTypeToParticleSystems* b = Mapping(VFX::BOOSTING);
    particles().Initialize(car);
    ASSERT_EQ(particles().m_VFXTypeToParticleSystems.size(), 2u) << "found under the car";
    particles().PlayParticles(VFX::CRASH);
    EXPECT_FALSE(particles().IsVFXPlaying(VFX::CRASH));
    EXPECT_EQ(particles().GetVFXTypeToParticleSystem(VFX::CRASH), nullptr);
    EXPECT_EQ(particles().GetParticleEffects(VFX::CRASH), nullptr);

    particles().PlayParticles(VFX::BOOSTING);
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_TRUE(b->IsPlaying());
    // A toggle goes by the current state of the kind: the first one stops both mappings, the
    // second starts them again.
    particles().ToggleParticles(VFX::BOOSTING);
    EXPECT_FALSE(particles().IsVFXPlaying(VFX::BOOSTING));
    EXPECT_TRUE(a->m_Effects[0].m_ParticleSystem->isPlaying() == false);
    particles().ToggleParticles(VFX::BOOSTING);
    EXPECT_TRUE(b->IsPlaying());
}

TEST_F(CarParticlesTest, FourTyresPlayFourSystemsEachWithATrail) {
    Tyres();
    // Five names but four real parts: the unknown name is skipped and gets no copy.
    VFXTypeToParticleSystems* dust = Mapping(VFX::ON_ROAD_VFX, {"TyreFL", "TyreFR", "TyreRL", "TyreRR", "NoSuchPart"});
    auto* trail = Node("Trail", dust->transform())->gameObject()->AddComponent<Engine::TrailRenderer>();
    dust->m_Effects[0].m_TrailRenderer = trail;
    dust->m_Effects[0].m_LocalOffset = {0, 0.1f, 0};
    particles().Initialize(car);
    const ParticleSystemToTransform& effect = dust->m_Effects[0];
    ASSERT_EQ(effect.CurrentParticleSystems().size(), 4u) << "the template and three copies";
    EXPECT_EQ(effect.CurrentParticleSystems()[0], effect.m_ParticleSystem.get());
    // The original trail serves the first tyre, so just the other three are copies, in step with
    // the particle systems.
    ASSERT_EQ(effect.InstantiatedTrails().size(), 3u);
    for (std::size_t i = 0; i < 4; ++i) {
        // Rebuilds the name from the index in the order given above: 0 is FL, 1 is FR, 2 is RL and
        // 3 is RR. This checks that systems are matched to parts in the order of the list.
        Engine::Transform* tyre =
            accessor->GetVisualTransform(std::string("Tyre") + (i < 2 ? "F" : "R") + (i % 2 ? "R" : "L"));
        EXPECT_EQ(effect.CurrentParticleSystems()[i]->transform()->parent(), tyre);
        EXPECT_EQ(effect.CurrentParticleSystems()[i]->transform()->localPosition(), Vector3(0, 0.1f, 0));
    }
    EXPECT_EQ(trail->transform()->parent(), accessor->GetVisualTransform("TyreFL"));

    particles().PlayParticles(VFX::ON_ROAD_VFX);
    for (Engine::ParticleSystem* system : effect.CurrentParticleSystems()) EXPECT_TRUE(system->isPlaying());
    EXPECT_TRUE(effect.InstantiatedTrails()[2]->enabled());
    particles().StopParticles(VFX::ON_ROAD_VFX, true);
    EXPECT_FALSE(trail->enabled());

    // The three copied systems and trails are destroyed, but the template and its trail belong to
    // the mapping and remain. The extra frame lets the removal take effect before counting.
    particles().CleanUp();
    Frame();
    EXPECT_EQ(Engine::FindObjectsOfType<Engine::ParticleSystem>().size(), 1u) << "only the template stays";
    EXPECT_EQ(Engine::FindObjectsOfType<Engine::TrailRenderer>().size(), 1u);
}

TEST_F(CarParticlesTest, AOneShotPlaysOutButCountsAsStoppedAndSizesFollowTheEngineOverride) {
    VFXTypeToParticleSystems* landing = Mapping(VFX::JUMP_LANDING);
    // A reference into the mapping's vector; it stays valid only as long as no effect is added to
    // this mapping.
    ParticleSystemToTransform& effect = landing->m_Effects[0];
    effect.m_IsOneShotEffect = true;
    effect.m_DefaultEngineSizeOverride = 2.0f;
    effect.m_ParticleSystem->main().startSize = 1.0f;
    // Starts from a stopped and empty system, so isPlaying further down can only be the work of
    // PlayParticles.
    effect.m_ParticleSystem->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    particles().Initialize(car);
    particles().PlayParticles(VFX::JUMP_LANDING, Engine::Color(0, 0, 0, 0), 0.8f);
    EXPECT_FLOAT_EQ(effect.m_ParticleSystem->main().duration, 0.8f);
    // Two notions of playing part ways here: the mapping counts as stopped at once, while the
    // system itself goes on. That is why the later stop with `true` has no effect, as the mapping
    // is no longer playing.
    particles().StopParticles(VFX::JUMP_LANDING, false);
    EXPECT_FALSE(particles().IsVFXPlaying(VFX::JUMP_LANDING));
    EXPECT_TRUE(effect.m_ParticleSystem->isPlaying()) << "left to play out";
    particles().StopParticles(VFX::JUMP_LANDING, true);  // not playing any more: nothing to stop
    EXPECT_TRUE(effect.m_ParticleSystem->isPlaying());

    // The size comes out as 0.5 / 2 = 0.25 because of the engine override. Further down a negative
    // override switches this off and the size stays 0.5.
    landing->SetParticleProperties(0, 0.5f, 3.0f);
    EXPECT_FLOAT_EQ(effect.m_ParticleSystem->main().startSize.constant(), 0.25f);
    EXPECT_FLOAT_EQ(effect.m_ParticleSystem->main().startLifetime.constant(), 3.0f);
    // Index 0 is the only effect, so index 5 must be ignored rather than read past the end of the
    // vector.
    landing->SetParticleProperties(5, 9.0f, 9.0f);  // no such effect
    effect.m_DefaultEngineSizeOverride = -1.0f;
    landing->SetParticleProperties(0, 0.5f, 3.0f);
    EXPECT_FLOAT_EQ(effect.m_ParticleSystem->main().startSize.constant(), 0.5f);
}

// The tinted system is listed apart from the mapping's effects. Red, green and blue come from the
// played colour, while the two alphas of 0.5 and 0.25 stay, so a soft effect remains soft in
// another colour.
TEST_F(CarParticlesTest, ColourizedParticlesTakeThePlayedColourKeepingTheirAlpha) {
    VFXTypeToParticleSystems* pickup = Mapping(VFX::PICKUP);
    auto* tinted = Node("Tinted")->gameObject()->AddComponent<Engine::ParticleSystem>();
    tinted->main().startColor = Engine::MinMaxGradient(Engine::Color(1, 1, 1, 0.5f), Engine::Color(1, 1, 1, 0.25f));
    pickup->m_ColourizedParticles.emplace_back(tinted);
    particles().Initialize(car);
    particles().PlayParticles(VFX::PICKUP, Engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(tinted->main().startColor.colorMin, Engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_EQ(tinted->main().startColor.colorMax, Engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
}

// Needs both cameras: the race camera that sees the car and the UI camera in front of which the
// effect is placed.
TEST_F(CarParticlesTest, AScreenSpaceEffectStaysAtItsDepthInFrontOfTheUICameraWhileFollowingTheCar) {
    RacingModeCameraController* raceCamera = EngineTesting::MakeTestRaceCamera(car);
    raceCamera->MainCamera()->transform()->setPosition({0, 0, -10});
    ::Tamsel::Cameras::CameraManager::Init();
    ::Tamsel::Cameras::CameraManager* manager = ::Tamsel::Cameras::CameraManager::Instance();
    Engine::Camera* ui = manager->GUICamera();
    ASSERT_NE(ui, nullptr);
    ui->transform()->setPosition({100, 0, 0});
    // Simple clip planes make the depth easy to check: m_Depth is a fraction of the range between
    // near and far, so 0.5 of 1 to 11 lies at 6.
    ui->nearClipPlane = 1.0f;
    ui->farClipPlane = 11.0f;

    VFXTypeToParticleSystems* flash = Mapping(VFX::WHITE_FLASH);
    GUISpaceParticle screen;
    screen.m_ParticleSystem = Node("ScreenFlash")->gameObject()->AddComponent<Engine::ParticleSystem>();
    screen.m_Depth = 0.5f;
    screen.m_UpdatePosition = true;
    // Stored as a copy, hence the placed system is read back from m_GUIEffects below.
    flash->m_GUIEffects.push_back(screen);
    particles().Initialize(car);
    particles().PlayParticles(VFX::WHITE_FLASH);
    Engine::Transform* placed = flash->m_GUIEffects[0].m_ParticleSystem->transform();
    // Comes to 0 + 1 + 10 * 0.5 = 6, as the UI camera stands at z = 0.
    const float depth = ui->transform()->position().z + 1.0f + 10.0f * 0.5f;
    EXPECT_NEAR(ui->transform()->InverseTransformPoint(placed->position()).z, depth, 1e-3f);
    EXPECT_EQ(placed->gameObject()->layer(), GameConstants::LayerInfo::Layers::UI_LAYER());
    const Vector3 before = placed->position();
    // Only an update after the car has moved can shift the effect, and only because
    // m_UpdatePosition is set. Its depth has to stay the same while it moves.
    root->transform()->setPosition({2, 1, 0});
    particles().UpdateHandler(kEffectsFrame);
    EXPECT_NE(placed->position(), before) << "follows the car";
    EXPECT_NEAR(ui->transform()->InverseTransformPoint(placed->position()).z, depth, 1e-3f);
}

// Covers the two special mappings: one that works on its own copies of materials, and one that
// sets the start speed of its particles from the car's speed.
TEST_F(CarParticlesTest, TheVariantsCopyTheirMaterialsAndFollowTheCarsSpeed) {
    auto* skin = Node("Skin")->gameObject()->AddComponent<SkinDependentVFXTypeToParticleSystems>();
    skin->m_VFXType = VFX::SHIELD_PULSE;
    auto* pulse = Node("Pulse", skin->transform())->gameObject()->AddComponent<Engine::ParticleSystem>();
    auto* pulseRenderer = pulse->gameObject()->AddComponent<Engine::MeshRenderer>();
    auto shared = std::make_shared<Engine::Material>("Standard");
    pulseRenderer->setSharedMaterial(shared);
    skin->m_SkinDependentParticles.emplace_back(pulse);

    auto* speedy = Node("Speedy")->gameObject()->AddComponent<SpeedAffectedVFXTypeToParticleSystems>();
    speedy->m_VFXType = VFX::SLIP_STREAM;
    speedy->m_MinParticleSpeed = 1.0f;
    speedy->m_MaxParticleSpeed = 3.0f;
    ParticleSystemToTransform stream;
    stream.m_ParticleSystem = Node("Stream", speedy->transform())->gameObject()->AddComponent<Engine::ParticleSystem>();
    speedy->m_Effects.push_back(stream);

    particles().Initialize(car);
    ASSERT_EQ(skin->DuplicatedMaterials().size(), 1u);
    // The renderer must now show the copy, so that changing it for this car leaves the shared
    // material alone.
    EXPECT_NE(pulseRenderer->sharedMaterial(), shared);
    struct Case {
        float carSpeed;
        float particleSpeed;
    };
    // Both ends are clamped: 0 gives the minimum 1, 1.75 the middle value 2, while 10 stops at the
    // maximum 3 and a car rolling backwards at -1 stays at 1.
    for (const Case& c : {Case{0.0f, 1.0f}, Case{1.75f, 2.0f}, Case{10.0f, 3.0f}, Case{-1.0f, 1.0f}}) {
        car->GetVehicleSimulationData().m_CurrentVelocity = c.carSpeed;
        particles().UpdateHandler(kEffectsFrame);
        EXPECT_FLOAT_EQ(speedy->m_Effects[0].m_ParticleSystem->main().startSpeed.constant(), c.particleSpeed)
            << c.carSpeed;
    }
    particles().CleanUp();
    EXPECT_TRUE(skin->DuplicatedMaterials().empty());
}

// The flash is a screen effect for the person driving, so the trigger checks the car's player each
// time it is called: the same component stays quiet first and fires after SetPlayer.
TEST_F(CarParticlesTest, SignalFlashesReachTheRaceCameraOnlyForAHumansCar) {
    RacingModeCameraController* camera = EngineTesting::MakeTestRaceCameraWithScreenEffects(car);
    WhiteFlashVignettesHandler* flashes = camera->m_WhiteFlashVignettesHandler.get();
    // The two flashes have separate directors, which lets both play at the same time without one
    // replacing the other's sequence.
    Engine::Director* positive = flashes->m_SequenceDirector.get();
    Engine::Director* additive = flashes->m_AdditiveSequenceDirector.get();
    auto* signals = visual->AddComponent<SignalParticleHandler>();
    signals->SetVehicleComponent(car);
    car->SetPlayer(GameEnums::ePlayerID::PLAYER_TWO, false);
    signals->TriggerWhiteFlash();
    EXPECT_FALSE(positive->isPlaying()) << "not for a computer's car";
    car->SetPlayer(GameEnums::ePlayerID::PLAYER_ONE, true);
    signals->TriggerWhiteFlash();
    signals->TriggerAdditiveWhiteFlash();
    ASSERT_TRUE(positive->isPlaying());
    EXPECT_EQ(positive->playableAsset(), flashes->m_PositiveFlashAsset);
    ASSERT_TRUE(additive->isPlaying());
    EXPECT_EQ(additive->playableAsset(), flashes->m_AdditiveFlashAsset);
    // Stopped by hand so that the last check can't be met by the earlier flash still running.
    positive->Stop();
    signals->CleanUp();
    signals->TriggerWhiteFlash();
    EXPECT_FALSE(positive->isPlaying()) << "nothing after the clean-up";
}

}  // namespace VehicleEffectsTesting
