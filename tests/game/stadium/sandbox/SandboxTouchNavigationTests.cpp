// Driving by touch on the sandbox's test arena: scripted fingers on the
// navigation surface tap and hold the truck towards the terrain, the three
// markers, the obstacles that a touch is projected past, the gates that make
// navigation ignore touches, and the terrain under an unreachable point.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Screen.h"
#include "engine/rig/DollyCart.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/input/TouchableComponent.h"
#include "game/stadium/sandbox/SandboxServicesHandler.h"
#include "game/stadium/sandbox/behaviours/NavigateToBehaviour.h"
#include "game/stadium/sandbox/characters/CharacterDefinition.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/collisions/WorldObjectCastReceiver.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/touches/TouchNavigationService.h"
#include "game/stadium/sandbox/utilities/LayerConstants.h"
#include "game/stadium/sandbox/utilities/Vector3Extensions.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectTouchReceiver.h"
#include "tests/game/stadium/sandbox/SandboxCharacterTestSupport.h"
#include "tests/support/ScriptedTouches.h"

namespace {

using namespace CharacterTesting;
using EngineTesting::Finger;
using EngineTesting::Fingers;
using KOVA::Characters::CharacterService;
using KOVA::Services::TouchNavigationService;

// Sixty frames make a second, so the frame counts in the scripts below are times: 18 frames are
// 0.3 s and 30 frames are 0.5 s.
constexpr float kTouchFrame = 1.0f / 60.0f;

/// One move request that reached the truck's state.
struct NavigationMove {
    // World position, as navigation resolved it from the finger's pixel.
    Engine::Vector3 destination;
    // The tests expect this on the move sent as the finger lands and not on the moves that follow
    // from the same touch.
    bool isNewTouch = false;
    // Whether the touch still counted as a tap when this move was sent. A held finger can send
    // true at first and false later.
    bool isTap = false;
};

/// A driving state that records the moves it is asked for and shows the
/// destination markers as the truck's moving state does.
class MoveRecordingState : public CharacterState {
public:
    // Every move is accepted and nothing is driven, so a test reads what navigation asked for
    // without the truck's driving getting in the way.
    bool TryManualMove(Engine::Vector3 destination, bool isNewTouch, bool isTap) override {
        Moves->push_back({destination, isNewTouch, isTap});
        // The locator may hold no navigation service, in which case the move is still recorded and
        // no marker is touched.
        if (auto* navigation = KOVA::Services::Locator::Get<TouchNavigationService>())
            navigation->UpdateDestinationVisual(true, isNewTouch, destination, false);
        return true;
    }
    // The fixture keeps a second reference to this list, so it can still be read if the state is
    // destroyed with its scene.
    std::shared_ptr<std::vector<NavigationMove>> Moves = std::make_shared<std::vector<NavigationMove>>();
};

// Fixture with a fixed order of calls: Truck builds the character and sets m_Moves, StartServices
// takes that truck and sets m_Handler, and only then can Play run, because it updates the services
// through m_Handler. A test that loops over cases ends each one with Restart and builds the truck
// and services anew.
class TouchNavigationTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        // The pixel distances in the tests rest on this size. A tenth of the width, for example,
        // is 102.4 pixels.
        Engine::Screen::SetResolution(1024, 768);
        Engine::Input::setDesktopOverride(false);
        // Has to come before LoadArena, which registers its camera through the manager's instance.
        Tamsel::Cameras::CameraManager::Init();
        LoadArena();
    }

    /// The arena, its gameplay camera registered as the scene view does and held still.
    void LoadArena() {
        // Every load brings new scene objects, so pointers found in the previous arena must be
        // looked up again, as m_Camera is below.
        Engine::SceneManager::LoadScene("SandboxTestArena");
        Frame();
        // The arena's camera rides a cart; these tests hold it still.
        Engine::GameObject::Find("CameraCart")->GetComponent<Engine::Rig::DollyCart>()->setEnabled(false);
        m_Camera = Engine::GameObject::Find("GameplayCamera")->GetComponent<Engine::Camera>();
        // The name is released first so that it ends up on this load's camera, also when Restart
        // has loaded the arena a second time.
        Tamsel::Cameras::CameraManager::Instance()->UnregisterCamera("GameplayCamera");
        Tamsel::Cameras::CameraManager::Instance()->RegisterCamera("GameplayCamera", m_Camera, false);
        Tamsel::Input::TouchManager::Instance()->AddCamera(m_Camera);
    }

    /// Cleans the services up and loads the arena afresh (for a table's next case).
    void Restart() {
        // The services are cleaned up while their scene is still loaded, then the locator is
        // emptied, then the scene is replaced. The handler is null if no services were started.
        // Afterwards m_Handler still names the old one until StartServices finds the new arena's.
        if (m_Handler != nullptr) m_Handler->CleanUpServices();
        KOVA::Services::Locator::Clear();
        LoadArena();
    }
    void TearDown() override {
        // The advertisement flags are set through static calls and belong to no scene, so a test
        // that stops early on a failed ASSERT would otherwise hand a closed gate to the next test.
        Tamsel::Advertisement::AdvertisementHelper::SetIsAdBeingDisplayed(false);
        Tamsel::Advertisement::AdvertisementHelper::SetIsAttemptingToShowAd(false);
        CharacterTest::TearDown();
    }

    /// A truck at `position` that drives in one recording state; initialised unless told.
    Character* Truck(Engine::Vector3 position = {0, 0, 4}, bool initialise = true) {
        Engine::GameObject* root = Engine::GameObject::Create("Truck");
        root->transform()->setPosition(position);
        // The definition, the context and the initial state are all attached before Initialize
        // runs at the end. A test that needs more parts passes false, adds them and calls
        // Initialize itself.
        auto* character = root->AddComponent<Character>();
        auto definition = std::make_shared<KOVA::Characters::CharacterDefinition>();
        definition->m_CharacterName = eCharacterName::Trundax;
        definition->m_MarkerColor = {0.0f, 0.5f, 1.0f, 1.0f};
        character->SetCharacterDefinition(definition);
        auto* context = root->AddComponent<CharacterContext>();
        context->SetCharacter(character);
        character->SetCharacterContext(context);
        Engine::GameObject* node = Engine::GameObject::Create("IDLE");
        // The false keeps the node's local values, so it sits at the truck's own origin instead of
        // staying at the world origin.
        node->transform()->SetParent(root->transform(), false);
        auto* state = node->AddComponent<MoveRecordingState>();
        state->SetCharacterStateID("IDLE");
        context->SetInitialState(state);
        // Each call points m_Moves at the newest truck's list. With two trucks, the moves of the
        // one made first are no longer visible to the test.
        m_Moves = state->Moves;
        if (initialise) character->Initialize(true, false);
        return character;
    }

    /// The arena's services with the truck as the current character.
    TouchNavigationService* StartServices(Character* truck) {
        // The character service is registered and knows its current truck before the handler
        // starts the others, so it can already be found through the locator while they initialise.
        auto* characters = Engine::GameObject::Create("Characters")->AddComponent<CharacterService>();
        KOVA::Services::Locator::Set(characters);
        characters->SetCharactersInScene({truck});
        characters->Initialize();
        m_Handler = Engine::FindObjectOfType<KOVA::SandboxServicesHandler>();
        // EXPECT is used because googletest's ASSERT macros return without a value and so don't
        // compile in a function that returns a pointer.
        EXPECT_NE(m_Handler, nullptr);
        m_Handler->InitializeServices();
        auto* navigation = KOVA::Services::Locator::Get<TouchNavigationService>();
        EXPECT_NE(navigation, nullptr);
        return navigation;
    }

    /// Plays one entry a frame: the touch manager reads it, then the services update.
    void Play(const std::vector<Fingers>& frames) {
        // The script is queued as a whole and the return value says how many frames to run. An
        // empty entry is a frame with no finger down, and a script that ends without a lift leaves
        // the finger down for the next Play.
        const int count = EngineTesting::ScriptTouches(frames);
        for (int i = 0; i < count; ++i) {
            Frame(kTouchFrame);
            m_Handler->UpdateServices(kTouchFrame);
        }
    }

    /// A finger held still at the pixel for `frames` frames, then lifted there.
    static std::vector<Fingers> Press(Engine::Vector2 at, int frames,
                                      Engine::TouchPhase end = Engine::TouchPhase::Ended) {
        // For 18 frames this gives one Began, 17 Stationary, the closing phase and one empty
        // entry, 20 in all.
        std::vector<Fingers> script{{Finger(0, at, Engine::TouchPhase::Began)}};
        for (int i = 1; i < frames; ++i) script.push_back({Finger(0, at, Engine::TouchPhase::Stationary)});
        script.push_back({Finger(0, at, end)});
        // The empty entry gives the services one more update after the finger has gone, before the
        // test reads the results.
        script.push_back({});
        return script;
    }

    Engine::Vector2 PixelOf(Engine::Vector3 world) const {
        // Takes a world point to the pixel a finger must press to hit it. The depth is dropped, so
        // anything nearer the camera on the same line is what the touch meets first.
        const Engine::Vector3 p = m_Camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    // A marker under an inactive parent counts as hidden too, even if its own flag is on.
    static bool Active(const Engine::Transform* marker) { return marker->gameObject()->activeInHierarchy(); }

    // Replaced by each LoadArena; PixelOf projects through it.
    Engine::Camera* m_Camera = nullptr;
    // Null until StartServices has run.
    KOVA::SandboxServicesHandler* m_Handler = nullptr;
    // Null until Truck has run, and then the list of the truck made last.
    std::shared_ptr<std::vector<NavigationMove>> m_Moves;
};

// The tolerance is 0.05 units, because a destination has gone from world to pixel and back to the
// terrain. A NaN position fails, since no comparison with NaN is true.
MATCHER_P(Near, expected, "") { return Engine::Vector3::Distance(arg, expected) < 0.05f; }

// Plays 0.3 s and 0.5 s presses on the same spot. The limit between tap and hold lies between the
// two, so the first must leave the truck driving and the second must stop it.
TEST_F(TouchNavigationTest, AShortPressIsATapAndALongOneAHoldThatStopsTheTruck) {
    struct Case {
        int frames;
        bool tap;
    };
    for (const Case& c : {Case{18, true}, Case{30, false}}) {
        SCOPED_TRACE(c.frames);
        Character* truck = Truck();
        TouchNavigationService* navigation = StartServices(truck);
        const Engine::Vector3 ground{5, 0, 8};
        bool tapMarkerSeenWhileHeld = false;
        bool holdMarkerSeenWhileHeld = false;
        std::vector<Fingers> script = Press(PixelOf(ground), c.frames);
        const int count = EngineTesting::ScriptTouches(script);
        // Play's loop is written out here because the markers have to be read between frames.
        for (int i = 0; i < count; ++i) {
            Frame(kTouchFrame);
            m_Handler->UpdateServices(kTouchFrame);
            // Frames without a touch are skipped, so a tap marker that appears after the lift does
            // not count as seen while held.
            if (!navigation->IsTouching()) continue;
            tapMarkerSeenWhileHeld |= Active(navigation->TapMoveVisual());
            holdMarkerSeenWhileHeld |= Active(navigation->HoldMoveVisual());
        }
        // With a single move, front and back would be the same entry, and the checks on the first
        // and the last move would contradict each other.
        ASSERT_GE(m_Moves->size(), 2u);
        EXPECT_TRUE(m_Moves->front().isNewTouch) << "the touch aims as it begins";
        EXPECT_THAT(m_Moves->front().destination, Near(ground));
        EXPECT_FALSE(tapMarkerSeenWhileHeld) << "a held finger shows the hold marker only";
        EXPECT_TRUE(holdMarkerSeenWhileHeld);
        EXPECT_THAT(Engine::Vector3(navigation->HoldMoveVisual()->position()), Near(ground)) << "on the terrain";
        if (c.tap) {
            EXPECT_TRUE(m_Moves->back().isTap);
            EXPECT_FALSE(m_Moves->back().isNewTouch);
            EXPECT_THAT(truck->ManualMoveDestination(), Near(ground)) << "a tap does not stop the truck";
            EXPECT_EQ(navigation->CurrentMovementType(), TouchNavigationService::eMovementType::TAP);
            EXPECT_TRUE(navigation->CheckActiveReceivers());
        } else {
            EXPECT_FALSE(m_Moves->back().isTap) << "held past the tap time";
            // A stop shows as a destination equal to the truck's own position, which leaves no
            // distance to drive.
            EXPECT_EQ(truck->ManualMoveDestination(), truck->transform()->position()) << "the hold's end stops it";
            EXPECT_FALSE(navigation->CheckActiveReceivers());
        }
        EXPECT_FALSE(navigation->IsTouching());
        Restart();
    }
}

TEST_F(TouchNavigationTest, ANewTouchAimsAsATapWhateverThePreviousTouchWas) {
    Character* truck = Truck();
    StartServices(truck);
    const Engine::Vector2 at = PixelOf({6, 0, 12});
    // Forty frames are about 0.67 s, longer than the 30 frames that already count as a hold.
    Play(Press(at, 40));  // a hold
    // Clearing the list makes front() the first move of the second touch.
    m_Moves->clear();
    Play({{Finger(0, at, Engine::TouchPhase::Began)}});
    ASSERT_FALSE(m_Moves->empty());
    EXPECT_TRUE(m_Moves->front().isNewTouch);
    EXPECT_TRUE(m_Moves->front().isTap) << "the new touch's own hold time, not the previous hold's";
}

TEST_F(TouchNavigationTest, TheHoldMarkerTurnsToTheSlopeUnderTheFingerOverAFewFrames) {
    TouchNavigationService* navigation = StartServices(Truck());
    Engine::Transform* slope = Engine::GameObject::Find("Slope")->transform();
    slope->setPosition({5, 0, 8});  // in the held camera's view, tilted 20 degrees about z
    // The point is in the box's local space, where 0.5 up is the top face whatever the slope's
    // scale and tilt.
    const Engine::Vector2 at = PixelOf(slope->TransformPoint({0, 0.5f, 0}));  // the middle of its top
    // A pixel beyond the side of the screen would test nothing, so the script is only played once
    // the point is known to be within the width.
    ASSERT_GT(at.x, 0.0f);
    ASSERT_LT(at.x, 1024.0f);
    Play({{Finger(0, at, Engine::TouchPhase::Began)}, {Finger(0, at, Engine::TouchPhase::Stationary)}});
    const Engine::Transform* marker = navigation->HoldMoveVisual();
    const float first = Engine::Vector3::Angle(marker->up(), slope->up());
    EXPECT_GT(first, 15.0f) << "eased, not snapped: a twelfth of the way a frame";
    EXPECT_LT(first, 20.0f - 0.5f);
    // No Began is needed, because the script above ended with the finger still down and this one
    // carries the same touch on.
    Play(std::vector<Fingers>(60, {Finger(0, at, Engine::TouchPhase::Stationary)}));
    EXPECT_LT(Engine::Vector3::Angle(marker->up(), slope->up()), 1.0f) << "lying on the slope";
    EXPECT_LT(Engine::Vector3::Distance(marker->position(), slope->TransformPoint({0, 0.5f, 0})), 0.1f);
}

TEST_F(TouchNavigationTest, ACancelledTouchNeitherMovesNorStopsTheTruck) {
    Character* truck = Truck();
    TouchNavigationService* navigation = StartServices(truck);
    const Engine::Vector3 ground{5, 0, 8};
    // Ten frames are short enough for a tap, so an ordinary lift here would have sent a tap move.
    // Only the Canceled phase makes the difference.
    Play(Press(PixelOf(ground), 10, Engine::TouchPhase::Canceled));
    // Guards the begin() + 1 below, which is only valid on a list with at least one entry.
    ASSERT_FALSE(m_Moves->empty());
    // The search starts at the second move because the first one is the touch's own beginning and
    // is rightly marked as new.
    EXPECT_TRUE(
        std::none_of(m_Moves->begin() + 1, m_Moves->end(), [](const NavigationMove& m) { return m.isNewTouch; }));
    EXPECT_THAT(truck->ManualMoveDestination(), Near(ground)) << "not stopped";
    const std::size_t moves = m_Moves->size();
    Play({{}, {}});
    EXPECT_EQ(m_Moves->size(), moves) << "no tap once the touch was cancelled";
    EXPECT_FALSE(navigation->IsTouching());
}

// The finger moves 110 pixels where a tenth of the 1024 wide screen is 102.4, so the jump is just
// over the limit.
TEST_F(TouchNavigationTest, AFingerThatJumpsATenthOfTheWidthBecomesAHoldAtOnce) {
    Character* truck = Truck();
    TouchNavigationService* navigation = StartServices(truck);
    const Engine::Vector2 from = PixelOf({5, 0, 8});
    const Engine::Vector2 to = from + Engine::Vector2{110.0f, 0.0f};  // over 102.4 pixels
    Play({{Finger(0, from, Engine::TouchPhase::Began)},
          {Finger(0, from, Engine::TouchPhase::Stationary)},
          {Finger(0, to, Engine::TouchPhase::Moved)}});
    // Three frames are only 0.05 s, so a counter above 0.7 cannot come from elapsed time and must
    // have been raised by the jump.
    EXPECT_GT(navigation->HoldTimeCounter(), 0.7f);
    EXPECT_EQ(navigation->CurrentMovementType(), TouchNavigationService::eMovementType::HOLD);
    Play({{Finger(0, to, Engine::TouchPhase::Ended)}, {}});
    EXPECT_FALSE(m_Moves->back().isTap);
    EXPECT_EQ(truck->ManualMoveDestination(), truck->transform()->position()) << "released as a hold";
}

// The pixel lies one unit up on the block's front face, where a plain line from the camera to the
// terrain would end behind the block. The expected point is level with that face and at terrain
// height.
TEST_F(TouchNavigationTest, ATapOnATouchCastObjectGoesToTheTerrainInFrontOfIt) {
    StartServices(Truck({0, 0, 4}));
    // The block stands on -5..-3 x 11..13; its face towards the camera is at z = 11.
    Play(Press(PixelOf({-4, 1, 11}), 5));
    ASSERT_FALSE(m_Moves->empty());
    EXPECT_THAT(m_Moves->back().destination, Near(Engine::Vector3(-4, 0, 11)))
        << "where the truck's line meets the block, down on the terrain (not the terrain behind the block)";
}

TEST_F(TouchNavigationTest, AHeldFingerTellsTheTouchReceiversUnderItOnDefaultThatNavigationTouchedThem) {
    // The beacon's navigation target names a receiver that its navigation touch hands to the service.
    for (bool onDefault : {true, false}) {
        SCOPED_TRACE(onDefault ? "on Default" : "on its own layer");
        StartServices(Truck({0, 0, 4}));
        auto* navigation = KOVA::Services::Locator::Get<TouchNavigationService>();
        Engine::GameObject* beacon = Engine::GameObject::Find("Beacon");
        beacon->transform()->setPosition({5, 0, 8});  // in the held camera's view
        if (onDefault) beacon->setLayer(KOVA::LayerConstants::Layers().DEFAULT);
        // Its own touch handler lets the touch on to the navigation surface under it.
        beacon->GetComponent<KOVA::WorldObjects::WorldObjectTouchReceiver>()->SetIsSwallowingTouch(false);
        // The receiver belongs to the barrel while the finger is on the beacon, so finding it in
        // the service's list shows that the beacon's behaviour handed it over.
        auto* receiver =
            Engine::GameObject::Find("Barrel")->GetComponentInChildren<KOVA::WorldObjects::WorldObjectCastReceiver>();
        ASSERT_NE(receiver, nullptr);
        beacon->GetComponentInChildren<KOVA::WorldObjects::NavigateToBehaviour>()->AddTouchActivatedReceiver(receiver);
        Play({{}});  // the world objects take their first states
        const Engine::Vector2 at = PixelOf(beacon->GetComponent<Engine::BoxCollider>()->bounds().center);
        std::vector<Fingers> held = Press(at, 40);
        // Press gives 42 entries for 40 frames. Keeping the first 30 leaves the Began and 29
        // Stationary ones, which is 0.5 s and no lift.
        held.resize(30);  // still down, past the tap time
        Play(held);
        ASSERT_TRUE(navigation->IsTouching());
        // After 30 frames the list still holds the receiver once, so it is rebuilt each frame and
        // does not grow.
        EXPECT_EQ(navigation->TouchActiveReceivers(),
                  onDefault ? TouchNavigationService::CastReceivers{receiver} : TouchNavigationService::CastReceivers{})
            << "told afresh each frame, once";
        Play({{Finger(0, at, Engine::TouchPhase::Ended)}, {}});
        EXPECT_TRUE(navigation->TouchActiveReceivers().empty()) << "a hold's end lets them go";
        Restart();
    }
}

// Closes one gate per case and plays the same half second press, which would record a move at its
// first frame if the gate let it through.
TEST_F(TouchNavigationTest, TouchesAreIgnoredWhileNavigationIsOffAnAdShowsOrTheTruckIsNotReady) {
    enum class Gate { NavigationOff, AdShown, AdAttempted, TruckNotReady };
    for (Gate gate : {Gate::NavigationOff, Gate::AdShown, Gate::AdAttempted, Gate::TruckNotReady}) {
        SCOPED_TRACE(static_cast<int>(gate));
        Character* truck = Truck({0, 0, 4}, gate != Gate::TruckNotReady);
        TouchNavigationService* navigation = StartServices(truck);
        auto* surface = Engine::GameObject::Find("TouchSurface")->GetComponent<Engine::BoxCollider>();
        if (gate == Gate::NavigationOff) navigation->SetIsNavigationEnabled(false);
        // Both flags are written in every case, so at most the one under test is on.
        Tamsel::Advertisement::AdvertisementHelper::SetIsAdBeingDisplayed(gate == Gate::AdShown);
        Tamsel::Advertisement::AdvertisementHelper::SetIsAttemptingToShowAd(gate == Gate::AdAttempted);
        // Switching navigation off disables the surface's collider. The other gates leave it
        // enabled and must turn touches away by other means.
        EXPECT_EQ(surface->enabled(), gate != Gate::NavigationOff);
        if (gate == Gate::NavigationOff) {
            // Calling the handler directly goes round the disabled collider and tests the
            // service's own check.
            Tamsel::Input::TouchEvent touch;
            EXPECT_FALSE(navigation->OnTouchBegan(touch)) << "a touch that still reaches it is not claimed";
        }
        Play(Press(PixelOf({5, 0, 8}), 30));
        EXPECT_TRUE(m_Moves->empty());
        if (gate == Gate::AdShown || gate == Gate::AdAttempted) {
            EXPECT_FALSE(navigation->IsTouching()) << "the ad cancels the surface's touch";
        }
        // Reset before the arena is loaded again, so the next case starts its services with no
        // advertisement showing.
        Tamsel::Advertisement::AdvertisementHelper::SetIsAdBeingDisplayed(false);
        Tamsel::Advertisement::AdvertisementHelper::SetIsAttemptingToShowAd(false);
        Restart();
    }
}

// The heights bracket the limit: from 3.9 the terrain at 0 is found, from 4.1 it is not. A point
// half a unit under the surface is still lifted onto it. Failure is answered with NaN, which is
// tested with IsNaN because NaN equals nothing, itself included.
TEST_F(TouchNavigationTest, AnUnreachablePointIsReplacedByTheTerrainAtMostFourUnitsBelowIt) {
    TouchNavigationService* navigation = StartServices(Truck());
    EXPECT_THAT(navigation->ProcessInvalidDestination({-12, 3.9f, -12}, {}), Near(Engine::Vector3(-12, 0, -12)));
    EXPECT_THAT(navigation->ProcessInvalidDestination({-12, -0.5f, -12}, {}), Near(Engine::Vector3(-12, 0, -12)));
    EXPECT_TRUE(KOVA::Vector3Extensions::IsNaN(navigation->ProcessInvalidDestination({-12, 4.1f, -12}, {})));
    EXPECT_TRUE(KOVA::Vector3Extensions::IsNaN(navigation->ProcessInvalidDestination({-30, 1, -30}, {})))
        << "off the arena";
}

TEST_F(TouchNavigationTest, AMoveOntoUnconnectedGroundDrivesTheTruckTowardsTheTerrainUnderThePoint) {
    // An island: the arena's mesh again, 100 units east, not connected to the truck's.
    LoadArenaNavigation();
    ASSERT_TRUE(Engine::NavMesh::AddNavMeshData(m_ArenaMesh.get(), {100, 0, 0}).valid());
    // Left uninitialised so that the navigation controller can be added before Initialize runs.
    Character* truck = Truck({-8, 0, -8}, false);
    const DrivingParts parts = AddDrivingParts(truck);
    truck->AddCharacterController(parts.Navigation);
    truck->Initialize(true, false);
    StartServices(truck);
    // The truck's own spot moved by the island's offset, -8 + 100 = 92, and raised by 1.5. The
    // point is therefore over the copied mesh but cannot be reached from the truck's.
    const Engine::Vector3 island{92, 1.5f, -8};

    // Starts as true so that the false checked below can only have been written by MoveTo.
    bool moving = true;
    {
        // The capture lasts for this block only, so it holds the log of the refused move and not
        // of the second one.
        Engine::ScopedLogCapture log;
        parts.Navigation->MoveTo(island, moving, false, true);
        EXPECT_FALSE(moving) << "no terrain under the point: refused";
        EXPECT_TRUE(log->Contains("NavigationController.MoveTo => Invalid Position: "));
    }

    Engine::GameObject* ground = Engine::GameObject::Create("IslandGround");
    ground->setLayer(KOVA::LayerConstants::Layers().TERRAIN);
    // The box is one unit high and centred at -0.5, so its top lies at height 0. It reaches from
    // 80 to 120 in x and from -20 to 20 in z, which covers the point at 92, -8.
    ground->transform()->setPosition({100, -0.5f, 0});
    ground->AddComponent<Engine::BoxCollider>()->setSize({40, 1, 40});
    Frame();
    // The same call as before now succeeds: the terrain is 1.5 units under the point, within the
    // four units allowed.
    const Engine::Vector3 driven = parts.Navigation->MoveTo(island, moving, false, true);
    EXPECT_TRUE(moving);
    EXPECT_THAT(driven, Near(Engine::Vector3(92, 0, -8))) << "the terrain under the point";
}

TEST_F(TouchNavigationTest, TheMarkerTakesTheTrucksColourOnItsOwnCopyAndMagentaLeavesIt) {
    // The truck becomes the current one once navigation listens, as it loads in the stadium.
    Character* truck = Truck();
    Character* first = Truck({4, 0, 4});
    TouchNavigationService* navigation = StartServices(first);
    // The current character changes after the services have started, so the marker's colour must
    // follow the change and not only be read at start.
    KOVA::Services::Locator::Get<CharacterService>()->SetAsCurrentCharacter(truck);
    auto* tap = navigation->TapMoveVisual()->gameObject()->GetComponent<Engine::MeshRenderer>();
    const auto asset = Engine::RenderAssets::LoadMaterial("Materials/Sandbox/NavigationMarker");
    ASSERT_TRUE(asset);
    ASSERT_NE(tap->sharedMaterial(), asset) << "the marker shows its own copy";
    EXPECT_EQ(tap->sharedMaterial()->GetColor("_Color"), Engine::Color(0.0f, 0.5f, 1.0f, 1.0f))
        << "the current truck's colour, the scene asking for no default";
    // Pure magenta is treated as no colour given, so the marker keeps the one it had.
    navigation->SetCharacterMarker({1, 0, 1, 1});
    EXPECT_EQ(tap->sharedMaterial()->GetColor("_Color"), Engine::Color(0.0f, 0.5f, 1.0f, 1.0f)) << "magenta: unchanged";
    navigation->SetCharacterMarker({0.2f, 0.9f, 0.1f, 1.0f});
    EXPECT_EQ(tap->sharedMaterial()->GetColor("_Color"), Engine::Color(0.2f, 0.9f, 0.1f, 1.0f));
    EXPECT_EQ(asset->GetColor("_Color"), Engine::Color(1, 1, 1, 1)) << "the shared asset is never tinted";
}

TEST_F(TouchNavigationTest, CleaningUpTwiceReleasesOnce) {
    TouchNavigationService* navigation = StartServices(Truck());
    // Taken before the cleanup, so that the same address can be searched for in the manager's list
    // afterwards.
    Tamsel::Input::TouchHandler* surface = &navigation->TouchComponent()->GetTouchHandler();
    // A reference, not a copy, so the second search below sees the list as the cleanup left it.
    const auto& handlers = Tamsel::Input::TouchManager::Instance()->TouchHandlers();
    EXPECT_NE(std::find(handlers.begin(), handlers.end(), surface), handlers.end());
    EXPECT_EQ(surface->Priority(), Tamsel::Input::TouchPriority::Lowest);
    EXPECT_FALSE(surface->SwallowsTouches);
    EXPECT_TRUE(surface->HandleMultipleTouch);
    // The trucks' sensing and states find it under their interface while it runs.
    EXPECT_EQ(KOVA::Services::Locator::Get<KOVA::Characters::ITouchNavigation>(), navigation);
    m_Handler->CleanUpServices();
    EXPECT_EQ(KOVA::Services::Locator::Get<KOVA::Characters::ITouchNavigation>(), nullptr);
    EXPECT_EQ(std::find(handlers.begin(), handlers.end(), surface), handlers.end());
    EXPECT_FALSE(navigation->HasInitialized());
    // The handler has already cleaned the service up, so this second call must find nothing left
    // to release.
    navigation->CleanUp();
    // With the service's object gone, the press below also shows that neither the touch manager
    // nor the handler still calls into it.
    Engine::Object::DestroyImmediate(navigation->gameObject());
    Play(Press(PixelOf({5, 0, 8}), 3));
    EXPECT_TRUE(m_Moves->empty());
}

}  // namespace
