// The small behaviours pieces are assembled from: transform adjustments per
// situation and screen shape, booster visuals and spinning parts by race
// direction, the knocked-over billboard, the extra touch area, the state
// machine holder, direction objects, self-turning pieces and renderers kept
// out of the builder's grey look.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/input/TouchableComponent.h"
#include "game/builder/BuilderModeContext.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/states/MachineContext.h"
#include "game/grid/AuxiliaryTouchable.h"
#include "game/grid/GridPainter.h"
#include "game/puzzles/PuzzleModeContext.h"
#include "game/racing/RacingModeContext.h"
#include "game/tracks/collision/BillboardCollider.h"
#include "game/tracks/collision/CollisionCasterData.h"
#include "game/tracks/utility/AccessibilityComponent.h"
#include "game/tracks/utility/BoosterVisualComponent.h"
#include "game/tracks/utility/ContextComponent.h"
#include "game/tracks/utility/DirectionObjectEnablerComponent.h"
#include "game/tracks/utility/ForceDirectionRotateComponent.h"
#include "game/tracks/utility/GridPainterComponent.h"
#include "game/tracks/utility/IgnoreDisconnectedRenderersComponent.h"
#include "game/tracks/utility/RotationComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/VehicleComponent.h"
#include "tests/game/tracks/GridCar.h"
#include "tests/game/tracks/RoadPieceTestScene.h"

namespace {

using namespace RoadTesting;
using Tamsel::Racing::Audio::StadiumAudioEvents;
using Tamsel::Racing::Utilities::GameEventDispatcher;
using State = AccessibilityComponent::eGridObjectState;

// Shared ground for the component tests: one straight road piece, turned 90 degrees, on a 4 by 3
// grid, and a registered wrapper that starts without a scene context. Tests that never set a
// context run in that state, which the components treat as the builder.
class PieceUtilityTest : public RoadPieceTest {
protected:
    void SetUp() override {
        RoadPieceTest::SetUp();
        MakeGrid(4, 3);
        piece = Place("1x1_Straight", 1, 1, 90.0f);
        wrapper = std::make_shared<GameSceneContextWrapperService>();
        RacingServices::Set<GameSceneContextWrapperService>(wrapper);
    }
    // Event handlers go first because a test may have registered one that captures the fixture.
    // The services are cleared next, before the base class takes its scene down.
    void TearDown() override {
        GameEventDispatcher::ClearAllHandlers();
        RacingServices::Clear();
        RoadPieceTest::TearDown();
    }

    // Replaces the current context, so a test can call it more than once to move the same
    // components from one kind of scene to another.
    template <typename T>
    T* SceneContext() {
        auto* context = Engine::GameObject::Create("Context")->AddComponent<T>();
        wrapper->SetGameSceneContext(context);
        return context;
    }
    // Adds a component and initializes it at once. A component that needs its settings before
    // Initialize, such as the rotating parts, is added by hand in its test instead.
    template <typename T>
    T* OnPiece() {
        auto* component = piece->gameObject()->AddComponent<T>();
        component->Initialize(piece->OwnerGridObject());
        return component;
    }
    // Publishes a race path made of this one piece, or an empty one, which is enough to tell a
    // piece on the path from one off it.
    void SetRacePath(bool containsPiece) {
        SetValidRacePath(containsPiece ? std::vector<TrackPieceComponent*>{piece}
                                       : std::vector<TrackPieceComponent*>{});
    }

    TrackPieceComponent* piece = nullptr;
    std::shared_ptr<GameSceneContextWrapperService> wrapper;
};

// --- Transform data per situation

TransformData MovingBy(Vector3 offset) {
    // The offset is relative, so applying it twice moves the target twice. That makes a repeated
    // application visible in the numbers. Rotation and scale are not enabled here.
    TransformData data;
    data.PositionProperty().SetIsEnabled(true);
    data.PositionProperty().SetIsRelative(true);
    data.PositionProperty().SetValue(offset);
    return data;
}

AccessibilityComponent::TransformDataPerGridObjectState ForState(State state, TransformData data) {
    // The record's own transform data is the fallback. Overrides for a screen shape are added by
    // the test itself.
    AccessibilityComponent::TransformDataPerGridObjectState record;
    record.SetGridObjectState(state);
    record.OwnTransformData() = data;
    return record;
}

TEST_F(PieceUtilityTest, AccessibilityAppliesEachSituationOnceAndPrefersTheScreenShapeOverride) {
    Engine::Screen::SetResolution(2160, 1000);  // 2.16: the widest phone class
    auto* part = Engine::GameObject::Create("Part")->transform();
    auto* accessibility = piece->gameObject()->AddComponent<AccessibilityComponent>();
    AccessibilityComponent::TransformAccessibilityData entry;
    entry.SetTransformReference(part);
    entry.Datas().push_back(ForState(State::BUILDER_SELECTED, MovingBy({0, 1, 0})));
    // The dropped state has two offsets, -1 as its own and -10 for the wide screen. They are far
    // enough apart that the resulting height tells which one was used.
    auto held = ForState(State::BUILDER_DROPPED, MovingBy({0, -1, 0}));
    AccessibilityComponent::ScreenRatioToTransformData wide;
    wide.ScreenRatios() = {DeviceInfo::eScreenRatio::iPhone_X};
    wide.GetTransformData() = MovingBy({0, -10, 0});
    // The override is added before the record is pushed, and the record before the entry is pushed
    // in turn. The lists take copies, so a later change to these locals would not reach the
    // component.
    held.TransformDataOverride().push_back(wide);
    entry.Datas().push_back(held);
    accessibility->AccessibilityDatas().push_back(entry);

    accessibility->Initialize(piece->OwnerGridObject());  // no racing context: dropped in the builder
    // From 0 the override gives -10, where the record's own data would have given -1.
    EXPECT_FLOAT_EQ(part->localPosition().y, -10.0f) << "the override for the screen shape";
    // The second call finds the state already applied. The height goes from -10 to -9, and
    // applying it twice would have ended at -8.
    accessibility->OnObjectSelected();
    accessibility->OnObjectSelected();
    EXPECT_FLOAT_EQ(part->localPosition().y, -9.0f) << "selected twice applies once";
    accessibility->OnObjectDeselected();
    // Dropping again adds another -10 to -9. The return to an earlier state counts as a change and
    // is applied anew.
    EXPECT_FLOAT_EQ(part->localPosition().y, -19.0f);

    // The resolution changes after Initialize, so the override has to be looked up when a state is
    // applied. Selecting and dropping now add +1 and -1 and end at -19 again, where the wide
    // override would have led to -28.
    Engine::Screen::SetResolution(1600, 1000);  // 1.6: no override lists it
    accessibility->ApplyStateToDatas(State::BUILDER_SELECTED);
    accessibility->ApplyStateToDatas(State::BUILDER_DROPPED);
    EXPECT_FLOAT_EQ(part->localPosition().y, -19.0f);
}

TEST_F(PieceUtilityTest, TransformDataSetsWorldOrLocalOrRelativeAndIgnoresARelativeScale) {
    // A parent that is both moved and scaled keeps world and local values apart. Without it the
    // two would be equal and a mix-up would go unseen.
    auto* parent = Engine::GameObject::Create("Parent")->transform();
    parent->setPosition({5, 0, 0});
    parent->setLocalScale({2, 2, 2});
    auto* target = Engine::GameObject::Create("Target")->transform();
    target->SetParent(parent, false);

    TransformData world;
    world.PositionProperty().SetIsEnabled(true);
    world.PositionProperty().SetIsWorldSpace(true);
    world.PositionProperty().SetValue({1, 2, 3});
    world.ScaleProperty().SetIsEnabled(true);
    world.ScaleProperty().SetIsWorldSpace(true);
    world.ScaleProperty().SetValue({4, 4, 4});
    world.ApplyData(target);
    ExpectNear(target->position(), {1, 2, 3});
    // Under a parent scaled by 2, a world scale of 4 needs a local scale of 2, so writing 4
    // straight into the local scale would show up here as 8.
    ExpectNear(target->lossyScale(), {4, 4, 4});

    // With neither the world nor the relative flag set, values replace the local ones. The scale
    // becomes 3 whatever it was before, and the parent is not taken into account.
    TransformData local;
    local.RotationProperty().SetIsEnabled(true);
    local.RotationProperty().SetValue({0, 90, 0});
    local.ScaleProperty().SetIsEnabled(true);
    local.ScaleProperty().SetValue({3, 3, 3});
    local.ApplyData(target);
    ExpectNear(target->localEulerAngles(), {0, 90, 0});
    ExpectNear(target->localScale(), {3, 3, 3});

    TransformData relative;
    relative.RotationProperty().SetIsEnabled(true);
    relative.RotationProperty().SetIsRelative(true);
    relative.RotationProperty().SetValue({0, 90, 0});
    relative.ScaleProperty().SetIsEnabled(true);
    relative.ScaleProperty().SetIsRelative(true);
    relative.ScaleProperty().SetValue({9, 9, 9});
    // The rotation adds to the 90 degrees already there and reaches 180. The relative scale leaves
    // the 3 alone, neither adding to 12 nor multiplying to 27.
    relative.ApplyData(target);
    ExpectNear(target->localEulerAngles(), {0, 180, 0});
    ExpectNear(target->localScale(), {3, 3, 3});
}

// --- Race direction

TEST_F(PieceUtilityTest, ABoosterDrivenBackwardsLoopsBackAndShowsItsArrowsOnlyInTheBuilder) {
    auto* booster = piece->gameObject()->AddComponent<BoosterVisualComponent>();
    booster->Initialize(piece->OwnerGridObject());
    booster->SetTrackPieceComponent(piece);
    auto* forwardArrow = Engine::GameObject::Create("Forward");
    auto* backArrow = Engine::GameObject::Create("Back");
    auto* right = Engine::GameObject::Create("Right")->transform();
    booster->ForwardArrows().emplace_back(forwardArrow);
    booster->BackArrows().emplace_back(backArrow);
    booster->RightRotationParts().emplace_back(right);
    auto* timeline = Engine::GameObject::Create("Timeline")->AddComponent<Engine::Director>();
    auto asset = std::make_shared<Engine::SequenceAsset>("Boost");
    // A length of one second makes the wrapped times below easy to check, since a time past either
    // end differs from the expected one by exactly 1.
    asset->setFixedDuration(1.0);
    timeline->setPlayableAsset(asset);
    booster->SetTimeline(timeline);

    // No scene context has been set yet, so this half runs as the builder: the arrow that matches
    // the direction is shown and the right-hand part turns half a circle.
    piece->SetIsConnectedBackwards(true);
    booster->OnRaceValidated();
    EXPECT_FALSE(forwardArrow->activeSelf());
    EXPECT_TRUE(backArrow->activeSelf());
    ExpectNear(right->localEulerAngles(), {0, 180, 0});
    booster->UpdateComponent(0.25f);
    // The time goes from 0 to -0.25, and adding the length of 1 gives 0.75.
    EXPECT_NEAR(timeline->time(), 0.75, 1e-5) << "backwards from 0 wraps to the end";

    // In a race both arrows are hidden, although the piece now runs forwards. The rotation is set
    // back to 0, so it follows the direction and does not add up over validations.
    SceneContext<RacingModeContext>();
    piece->SetIsConnectedBackwards(false);
    booster->OnRaceValidated();
    EXPECT_FALSE(forwardArrow->activeSelf());
    EXPECT_FALSE(backArrow->activeSelf());
    ExpectNear(right->localEulerAngles(), {0, 0, 0});
    booster->UpdateComponent(0.5f);
    // The time carries on from 0.75 with the sign turned round: 0.75 + 0.5 = 1.25, which wraps to
    // 0.25.
    EXPECT_NEAR(timeline->time(), 0.25, 1e-5);
}

TEST_F(PieceUtilityTest, PartsSpinOnlyOnTheRacePathAndTheOtherWayOnAPieceDrivenBackwards) {
    auto* rotation = piece->gameObject()->AddComponent<RotationComponent>();
    auto* anchor = Engine::GameObject::Create("Fan")->transform();
    rotation->RotationAnchors().emplace_back(anchor);
    rotation->SetTrackPieceComponent(piece);
    // The speed is 90 degrees per second about the vertical axis, so the angles below are simply
    // 90 times the seconds passed.
    rotation->SetRotation({0, 1, 0}, 90.0f, true);

    // The path is published before Initialize, and the change of path further down is followed by
    // a second Initialize. A test that changes the path should keep that order.
    SetRacePath(false);
    rotation->Initialize(piece->OwnerGridObject());
    rotation->UpdateComponent(0.5f);
    ExpectNear(anchor->localEulerAngles(), {0, 0, 0});

    SetRacePath(true);
    rotation->Initialize(piece->OwnerGridObject());
    rotation->UpdateComponent(0.5f);
    ExpectNear(anchor->localEulerAngles(), {0, 45, 0});
    // The direction flips without another Initialize, so it has to be read during the update. One
    // second backwards takes 45 to -45 degrees, which reads as 315.
    piece->SetIsConnectedBackwards(true);
    rotation->UpdateComponent(1.0f);
    ExpectNear(anchor->localEulerAngles(), {0, 315, 0});
    // After the clean-up another second would have brought the part to 225. Updates that still
    // arrive must be harmless and leave it where it was.
    rotation->CleanUp();
    rotation->UpdateComponent(1.0f);
    ExpectNear(anchor->localEulerAngles(), {0, 315, 0});  // cleaned up: no race to read
}

TEST_F(PieceUtilityTest, DirectionObjectsFollowTheRaceAndTheBuilderOnlyWhenAsked) {
    auto* enabler = OnPiece<DirectionObjectEnablerComponent>();
    enabler->SetTrackPieceComponent(piece);
    auto* forward = Engine::GameObject::Create("Forward");
    auto* backward = Engine::GameObject::Create("Backward");
    enabler->ForwardObjects().emplace_back(forward);
    enabler->BackwardObjects().emplace_back(backward);

    // The piece is already driven backwards here, yet both objects stay on, because following the
    // direction in the builder is off until it is asked for.
    piece->SetIsConnectedBackwards(true);
    enabler->OnRaceValidated();
    EXPECT_TRUE(forward->activeSelf()) << "the builder keeps them as authored";
    EXPECT_TRUE(backward->activeSelf());
    enabler->SetDirectionInBuilder(true);
    enabler->OnRaceValidated();
    EXPECT_FALSE(forward->activeSelf());
    EXPECT_TRUE(backward->activeSelf());
    // The builder option stays on for this last step. It shows that the start of race mode
    // refreshes the objects just as a validation does, and that the switch works both ways.
    piece->SetIsConnectedBackwards(false);
    enabler->OnRaceModeInitialized();
    EXPECT_TRUE(forward->activeSelf());
    EXPECT_FALSE(backward->activeSelf());
}

TEST_F(PieceUtilityTest, APieceEnteredFromItsEndTurnsItselfAroundAfterTheValidation) {
    auto* turner = OnPiece<RXN::ForceDirectionRotateComponent>();
    turner->SetTrackPieceComponent(piece);
    GridObject* owner = piece->OwnerGridObject();
    // The heading is remembered because the piece is placed with a turn of its own, so the test
    // measures the change and not an absolute angle.
    const float yaw = owner->transform()->eulerAngles().y;

    turner->OnRaceValidated();
    EXPECT_NEAR(owner->transform()->eulerAngles().y, yaw, 1e-3) << "already facing the race";
    piece->SetIsConnectedBackwards(true);
    turner->OnRaceValidated();
    // Adding 360 before the remainder keeps the difference positive. A turn from 270 to 90 gives
    // -180, then 180, the same as a turn from 90 to 270.
    EXPECT_NEAR(std::fmod(owner->transform()->eulerAngles().y - yaw + 360.0f, 360.0f), 180.0f, 1e-3);
    // Turning must not cost the piece its place: it is still attached to the grid afterwards.
    EXPECT_TRUE(owner->IsAttachedToGrid());
}

// --- The billboard

class BillboardTest : public PieceUtilityTest {
protected:
    // The racing context is set before the billboard is initialized. The rest builds a billboard
    // with its animator, collider and trigger, and counts the stadium sounds it sends.
    void SetUp() override {
        PieceUtilityTest::SetUp();
        SceneContext<RacingModeContext>();
        auto* go = Engine::GameObject::Create("Billboard");
        animator = go->AddComponent<Engine::Animator>();
        // A minimal controller with the three triggers and a single looping state. It has no
        // transitions, so nothing uses up a trigger, and the tests can read a raised one with
        // GetBool until they clear it themselves.
        animator->setRuntimeAnimatorController(Engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
          "name": "Billboard",
          "parameters": [ { "name": "Play", "type": "Trigger" }, { "name": "PlayReverse", "type": "Trigger" },
                          { "name": "Reset", "type": "Trigger" } ],
          "clips": [ { "name": "Stand", "length": 1, "isLooping": true } ],
          "layers": [ { "name": "Base Layer", "stateMachine": { "defaultState": "Stand",
                        "states": [ { "name": "Stand", "motion": "Stand" } ] } } ] })"),
                                                                                    "test"));
        collider = go->AddComponent<Engine::BoxCollider>();
        billboard = go->AddComponent<BillboardCollider>();
        billboard->SetAssociatedCollider(collider);
        billboard->SetAnimator(animator);
        billboard->SetTrigger(piece, {0.0f, 1.0f});
        billboard->SetStadiumAudioEvent(StadiumAudioEvents::eEventType::BOOST_TRACK);
        // Counts just the event type given to the billboard above. The handler captures the
        // fixture, and the base TearDown clears it.
        GameEventDispatcher::AddEventHandler<StadiumAudioEvents>([this](StadiumAudioEvents& e) {
            if (e.EventType() == StadiumAudioEvents::eEventType::BOOST_TRACK) ++sounds;
        });
        billboard->Initialize(piece->OwnerGridObject());
        // Cleared once Initialize is done, so that a Reset seen later can come only from the
        // test's own steps.
        animator->ResetTrigger(Engine::Animator::StringToHash("Reset"));
    }
    // The billboard and the cars are cleaned up before the base TearDown, while the services and
    // the scene they were built with are still there.
    void TearDown() override {
        billboard->CleanUp();
        for (GridObject* car : cars) car->CleanUp();
        PieceUtilityTest::TearDown();
    }

    GridObject* Car(bool human) {
        // Cars are remembered so that TearDown can clean up every one of them, including those a
        // test makes inside a call and keeps no pointer to.
        GridObject* gridObject = MakeGridCar({.human = human, .initialize = true}).gridObject;
        cars.push_back(gridObject);
        return gridObject;
    }
    void Hit(GridObject* car) {
        // The cast data lives on the stack for the length of the call, so the pointer handed to
        // the billboard is not valid after this helper returns.
        CollisionCasterData data(car);
        billboard->ProcessCollsionCastReceived(&data);
    }

    Engine::Animator* animator = nullptr;
    Engine::BoxCollider* collider = nullptr;
    BillboardCollider* billboard = nullptr;
    std::vector<GridObject*> cars;
    int sounds = 0;
};

TEST_F(BillboardTest, AHitKnocksItOverAndItIgnoresHitsUntilItResets) {
    GridObject* computer = Car(false);
    Hit(computer);
    EXPECT_TRUE(animator->GetBool("Play"));
    EXPECT_FALSE(collider->enabled()) << "the collider is off, so casts pass it by";
    EXPECT_EQ(sounds, 0) << "a computer's car plays no sound";

    // After 2.4 seconds it is still down, and after 2.6 in total it is up again. The two steps pin
    // the reset between those times without depending on the exact moment.
    billboard->UpdateCollisionCastReceiver(2.4f);
    EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(animator->GetBool("Reset"));
    billboard->UpdateCollisionCastReceiver(0.2f);
    EXPECT_TRUE(collider->enabled());
    EXPECT_TRUE(animator->GetBool("Reset"));

    Hit(Car(true));
    EXPECT_EQ(sounds, 1) << "a human's car plays the sound";
    // The 3 seconds that follow are past the reset, so the next hit is taken again. An unchanged
    // count is then due to the flag and not to a hit that was ignored.
    billboard->SetPlayerOnly(false);
    billboard->UpdateCollisionCastReceiver(3.0f);
    Hit(Car(true));
    EXPECT_EQ(sounds, 1) << "without the player-only flag the sound never plays";
}

TEST_F(BillboardTest, OnAPieceDrivenBackwardsItKeepsTheReverseAnimation) {
    piece->SetIsConnectedBackwards(true);
    Hit(Car(false));
    EXPECT_TRUE(animator->GetBool("PlayReverse"));
    EXPECT_FALSE(animator->GetBool("Play"));
    // The piece runs forwards again before the second hit, but the reverse trigger chosen at the
    // first hit stays in use.
    piece->SetIsConnectedBackwards(false);
    billboard->UpdateCollisionCastReceiver(3.0f);
    // No transition uses up the trigger, so it has to be cleared by hand. Otherwise the check
    // after the second hit would pass on what the first one left behind.
    animator->ResetTrigger(Engine::Animator::StringToHash("PlayReverse"));
    Hit(Car(false));
    EXPECT_TRUE(animator->GetBool("PlayReverse"));
    EXPECT_EQ(billboard->AnimationPlayTrigger(), "PlayReverse");
}

// --- Touch area, machines, renderers

class RecordingTouchable : public Tamsel::Input::ITouchable {
public:
    // Returning true claims the touch. The count together with that result shows whether the extra
    // area passed the call on and also passed back the answer.
    bool OnTouchBegan(const Tamsel::Input::TouchEvent&) override {
        ++began;
        return true;
    }
    void OnTouchEnded(const Tamsel::Input::TouchEvent&) override { ++ended; }
    void OnTouchMoved(const Tamsel::Input::TouchEvent&) override { ++moved; }
    int began = 0, ended = 0, moved = 0;
};

TEST_F(PieceUtilityTest, TheExtraTouchAreaClaimsForItsObjectOnlyWhileHandling) {
    auto* area = Engine::GameObject::Create("Area")->AddComponent<AuxiliaryTouchable>();
    const Tamsel::Input::TouchEvent touch{};
    // Without a main touchable no touch component is created, and even with handling switched on a
    // touch is not claimed, because there is nobody to pass it to.
    area->Initialize(nullptr);
    EXPECT_EQ(area->TouchComponent(), nullptr);
    area->SetIsHandlingTouches(true);
    EXPECT_FALSE(area->OnTouchBegan(touch)) << "no main touchable";

    RecordingTouchable main;
    // Handling is switched off again before the second Initialize, so the refusal below is caused
    // by the flag, now that a main touchable exists.
    area->SetIsHandlingTouches(false);
    area->Initialize(&main);
    ASSERT_NE(area->TouchComponent(), nullptr);
    EXPECT_TRUE(area->TouchComponent()->GetTouchHandler().SwallowsTouches);
    EXPECT_TRUE(area->TouchComponent()->GetTouchHandler().HandleMultipleTouch);
    EXPECT_EQ(area->TouchComponent()->GetTouchHandler().Priority(), Tamsel::Input::TouchPriority::High);
    EXPECT_FALSE(area->OnTouchBegan(touch)) << "not handling";
    // Enabling the area is what lets it claim touches. From here began, moved and ended reach the
    // main object once each.
    area->SetIsEnabled(true);
    EXPECT_TRUE(area->OnTouchBegan(touch));
    area->OnTouchMoved(touch);
    area->OnTouchEnded(touch);
    EXPECT_EQ((std::vector<int>{main.began, main.moved, main.ended}), (std::vector<int>{1, 1, 1}));
    // Cleaning up drops the touch component and ends the claiming, although the main touchable
    // itself still exists.
    area->Cleanup();
    EXPECT_FALSE(area->OnTouchBegan(touch));
    EXPECT_EQ(area->TouchComponent(), nullptr);
}

// Records what the holder asks of a machine. StartContext does not call the base class, so the
// machine never enters a state, and the test below depends on that.
class RecordingMachine : public MachineContext {
public:
    void Initialize(const ParameterDictionary& parameters) override {
        MachineContext::Initialize(parameters);
        // The mere presence of the key marks the tray; its value is not looked at.
        forTray = parameters.count(ContextComponent::INITIALIZE_FOR_TRAY_PARAM) > 0;
        ++initialized;
    }
    void StartContext() override { ++started; }
    void UpdateContext(float deltaTime) override { updated += deltaTime; }
    int initialized = 0, started = 0;
    float updated = 0.0f;
    bool forTray = false;
};

TEST_F(PieceUtilityTest, TheMachineHolderDrivesItsMachinesAndRunsThemAloneInTheTray) {
    auto* holder = piece->gameObject()->AddComponent<ContextComponent>();
    auto* machine = Engine::GameObject::Create("Machine")->AddComponent<RecordingMachine>();
    // Both settings are turned off so that the holder is what drives the machine. The tray part at
    // the end expects both to be on, so the starting values matter.
    machine->SetUseEngineUpdate(false);
    machine->SetStartMachineOnInitialize(false);
    holder->Contexts().emplace_back(machine);
    holder->Initialize(piece->OwnerGridObject());
    EXPECT_EQ(machine->initialized, 1);
    EXPECT_FALSE(machine->forTray);
    holder->UpdateComponent(0.5f);
    EXPECT_FLOAT_EQ(machine->updated, 0.5f);
    holder->OnObjectPlacedOnGrid();  // no current state: started
    holder->OnRaceValidated();
    holder->OnRaceModeInitialized();
    // Placement, validation and the start of race mode each start a machine that has no current
    // state. This one never gets a state, so all three calls count.
    EXPECT_EQ(machine->started, 3);

    // In the tray the machine is initialized again with the tray parameter and set to update and
    // start by itself.
    holder->InitializeForTray();
    EXPECT_TRUE(machine->forTray);
    EXPECT_TRUE(machine->UseEngineUpdate());
    EXPECT_TRUE(machine->StartMachineOnInitialize());
}

TEST_F(PieceUtilityTest, RenderersAreKeptOutOfTheGreyLookOnlyInTheFreePlayBuilder) {
    auto* renderer = Engine::GameObject::Create("Sign")->AddComponent<Engine::MeshRenderer>();
    auto* ignorer = piece->gameObject()->AddComponent<RXN::IgnoreDisconnectedRenderersComponent>();
    ignorer->RenderersToIgnore().emplace_back(renderer);

    // Initializing under the puzzle context comes first. The builder context is created afterwards
    // and its list is still without the renderer, so nothing has carried over.
    auto* puzzle = SceneContext<PuzzleModeContext>();
    (void)puzzle;
    ignorer->Initialize(piece->OwnerGridObject());
    auto* builder = SceneContext<FreePlayBuilderModeContext>();
    EXPECT_FALSE(builder->m_DisconnectedTrackEffect.IsIgnored(renderer));
    // Initialized twice on purpose: the renderer must be listed once, as the count below confirms.
    ignorer->Initialize(piece->OwnerGridObject());
    ignorer->Initialize(piece->OwnerGridObject());
    EXPECT_TRUE(builder->m_DisconnectedTrackEffect.IsIgnored(renderer));
    EXPECT_EQ(builder->m_DisconnectedTrackEffect.IgnoredRenderers().size(), 1u);
}

/// A terrain painter that records the touches it is handed.
class RecordingGridPainter : public Grids::GridPainter {
public:
    // None of the three overrides calls the base class, so no terrain is painted and the recorded
    // words are the whole effect of a touch.
    bool OnTouchBegan(const Tamsel::Input::TouchEvent&) override {
        touches.emplace_back("began");
        return true;
    }
    void OnTouchMoved(const Tamsel::Input::TouchEvent&) override { touches.emplace_back("moved"); }
    void OnTouchEnded(const Tamsel::Input::TouchEvent&) override { touches.emplace_back("ended"); }
    std::vector<std::string> touches;
};

TEST_F(PieceUtilityTest, APaintingObjectHandsItsDragToTheBuildersPainterOnly) {
    auto* painter = Engine::GameObject::Create("Painter")->AddComponent<RecordingGridPainter>();
    RacingServices::Set<Grids::GridPainter>(painter);
    auto* paint = OnPiece<GridPainterComponent>();
    // The painting object works through the piece's touch handler, so the test stops here if the
    // piece has none.
    ASSERT_NE(piece->OwnerGridObject()->TouchHandler(), nullptr);

    SceneContext<RacingModeContext>();
    paint->OnObjectSelected();
    EXPECT_TRUE(painter->touches.empty()) << "a race paints nothing";

    // The context changes without another Initialize, so the kind of scene has to be looked up
    // when the object is selected.
    SceneContext<BuilderModeContext>();
    paint->OnObjectSelected();
    paint->OnObjectMoved();
    paint->OnObjectMoved();
    paint->OnObjectDeselected();
    // Selecting begins the stroke, each move passes on one step and deselecting ends it. The order
    // counts as well as the number, since a painter needs a beginning before it can follow a drag.
    EXPECT_EQ(painter->touches, (std::vector<std::string>{"began", "moved", "moved", "ended"}));
}

}  // namespace
