// The feedback behaviours outside the object: the collectible's flight from
// the 3D camera to the meter, the voice-over gated by the stadium's state
// and the slow-motion zone with its reset on cancel.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/content/Content.h"
#include "engine/content/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "game/audio/VOController.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/stadium/effects/TimescaleService.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/utilities/LayerConstants.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectService.h"
#include "game/stadium_mode/BaseCollectibleToUIBehaviour.h"
#include "game/stadium_mode/MonsterTruckStadiumContext.h"
#include "game/stadium_mode/MonsterTruckStadiumState.h"
#include "game/stadium_mode/StadiumModeTypes.h"
#include "game/stadium_mode/TimescaleBehaviour.h"
#include "game/stadium_mode/VOBehaviour.h"
#include "tests/game/audio/GameAudioTestSupport.h"
#include "tests/game/stadium/sandbox/SandboxBehaviourTestSupport.h"

namespace {

using KOVA::WorldObjects::WorldObject;
using KOVA::WorldObjects::WorldObjectContext;
using KOVA::WorldObjects::WorldObjectState;
using RXN::WorldObjects::BaseCollectibleToUIBehaviour;
using RXN::WorldObjects::VOBehaviour;
using Tamsel::Racing::VOController;

/// A stadium state that does nothing of its own.
class TestPlainStadiumState : public RXN::MonsterTruckStadiumState {};

// Holds the shared setup for trying three behaviours on small hand-built world objects. ObjectWith
// makes an object with two states and puts the behaviour under test in the first, so a behaviour
// that ends its state shows as a move from IDLE to OTHER. Stadium and Truck add the surroundings a
// behaviour may look up through the service locators, and a test leaves them out to see what
// happens without them. The tests then trigger the behaviour by hand and step either the object or
// whole frames.
class FeedbackBehaviourTest : public GameAudioTesting::GameAudioTest {
protected:
    void SetUp() override {
        GameAudioTest::SetUp();
        RXN::RegisterStadiumModeTypes();
        ASSERT_TRUE(Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings"));  // the sandbox's layers
        // The name given here is the one Stadium writes as the component type in its JSON. The two
        // strings must stay the same, or the document can't be built into its states.
        Engine::TypeRegistry::Register<TestPlainStadiumState, RXN::MonsterTruckStadiumState>(
            "FeedbackBehaviourTest.TestPlainStadiumState");
        m_WorldObjects =
            Engine::GameObject::Create("WorldObjects")->AddComponent<KOVA::WorldObjects::WorldObjectService>();
        KOVA::Services::Locator::Set(m_WorldObjects);
        m_WorldObjects->Initialize();
        m_Characters = Engine::GameObject::Create("Characters")->AddComponent<KOVA::Characters::CharacterService>();
        KOVA::Services::Locator::Set(m_Characters);
    }
    void TearDown() override {
        // Stays null in tests that never call Stadium. The context is cleaned up first, while the
        // services are still registered, and the locators are emptied after it.
        if (m_Context != nullptr) m_Context->Cleanup();
        Tamsel::Racing::RacingServices::Clear();
        KOVA::Services::Locator::Clear();
        // The time scale is global to the process. A slow-motion test that stops halfway on a
        // failed assertion would otherwise leave the next tests running at 0.3.
        Engine::Time::setTimeScale(1.0f);
        GameAudioTest::TearDown();
    }

    /// A world object whose first state holds a behaviour of type T, the second state OTHER.
    template <typename T>
    T* ObjectWith(WorldObject*& object) {
        // The behaviour is the return value, so the object it belongs to goes back through the
        // reference parameter.
        Engine::GameObject* node = Engine::GameObject::Create("Object");
        object = node->AddComponent<WorldObject>();
        // Must come before the State calls, which fetch the context from the object to add
        // themselves to it.
        object->SetContext(node->AddComponent<WorldObjectContext>());
        WorldObjectState* first = State(object, "IDLE");
        WorldObjectState* other = State(object, "OTHER");
        // IDLE leads to OTHER, while OTHER gets no next state. Ending IDLE is therefore visible as
        // OTHER, and ending OTHER leads to no named state.
        first->SetNextStateField(other);
        auto* behaviour = first->gameObject()->AddComponent<T>();
        // Adding the component only places it on the node; this call makes it one of the state's
        // behaviours, so that it is updated while IDLE is current.
        first->AddBehaviour(behaviour);
        return behaviour;
    }
    static WorldObjectState* State(WorldObject* object, const std::string& id) {
        Engine::GameObject* node = Engine::GameObject::Create(id);
        node->transform()->SetParent(object->transform(), false);
        auto* state = node->AddComponent<WorldObjectState>();
        state->SetMachineStateID(id);
        WorldObjectContext* context = object->Context();
        // The list is still empty for the first state made, so that one becomes the initial state.
        // The order of calls matters: ObjectWith makes IDLE first, which leaves OTHER at index 1,
        // where tests look for it with States()[1].
        if (context->States().empty()) context->SetInitialState(state);
        context->AddState(state);
        return state;
    }
    static std::string StateOf(const WorldObject* object) {
        const WorldObjectState* state = object->Context()->CurrentWorldObjectState();
        // With no current state the result is an empty text, so a comparison fails with a readable
        // message and nothing is read through a null pointer.
        return state != nullptr ? state->MachineStateID() : "";
    }
    /// The stadium mode context of the scene with the states INTRO and PLAY, in `state`.
    void Stadium(const std::string& state) {
        // Builds one state's node, using the same id for the node's name and for the state's own
        // id field. The name serves the references below, the field serves SetState.
        const auto stateNode = [](const char* id) {
            return nlohmann::json{{"name", id},
                                  {"components",
                                   {{{"type", "FeedbackBehaviourTest.TestPlainStadiumState"},
                                     {"fields", {{"m_MonsterTruckStadiumModeStateID", id}}}}}}};
        };
        // The path has to match the nesting of the document: for INTRO it is "States/INTRO", the
        // child INTRO of the child States. The component name then picks the state on that node.
        const auto ref = [](const char* id) {
            return nlohmann::json{{"ref", std::string("States/") + id},
                                  {"component", "FeedbackBehaviourTest.TestPlainStadiumState"}};
        };
        // The engine update and the start on initialize are both off, so the mode sits in the
        // state the test asks for. The treat point is a plain child at (5, 6, 9), away from the
        // origin, which is the target used when there is no stadium.
        const nlohmann::json document = {
            {"name", "Mode"},
            {"components",
             {{{"type", "RXN.MonsterTruckStadiumContext"},
               {"fields",
                {{"m_UseEngineUpdate", false},
                 {"m_StartMachineOnInitialize", false},
                 {"m_States", {ref("INTRO"), ref("PLAY")}},
                 {"m_TreatToPosition", {{"ref", "Treat"}, {"component", "Transform"}}}}}}}},
            {"children",
             {{{"name", "Treat"}, {"transform", {{"localPosition", {5, 6, 9}}}}},
              {{"name", "States"}, {"children", {stateNode("INTRO"), stateNode("PLAY")}}}}}};
        // The template is kept in a member so that it outlives this function along with the
        // instance made from it.
        m_Template = Engine::Content::BuildTemplate(document, "FeedbackBehaviourTest");
        m_Context = Engine::Instantiate(m_Template.get())->GetComponent<RXN::MonsterTruckStadiumContext>();
        // A fatal assertion returns from the function it stands in and so needs a void one. That
        // is why the context is left in m_Context for the tests and not returned.
        ASSERT_NE(m_Context, nullptr);
        m_Context->Initialize();
        m_Context->SetState(state);
        // The wrapper service links the mode to the world-object behaviours: it carries the
        // context and is registered with the racing services. Without it the collectible finds no
        // stadium and aims at the origin.
        auto* wrapper =
            Engine::GameObject::Create("SceneContext")->AddComponent<Tamsel::Racing::GameSceneContextWrapperService>();
        wrapper->SetGameSceneContext(m_Context);
        Tamsel::Racing::RacingServices::Set(wrapper);
    }
    /// A current truck (a character with its context, not driving).
    KOVA::Characters::Character* Truck() {
        Engine::GameObject* root = Engine::GameObject::Create("Truck");
        auto* truck = root->AddComponent<KOVA::Characters::Character>();
        auto* context = root->AddComponent<KOVA::Characters::CharacterContext>();
        // The character and its context refer to each other, so both directions are set before the
        // truck is made the current one.
        context->SetCharacter(truck);
        truck->SetCharacterContext(context);
        // Goes through the service that SetUp placed in the locator. The voice-over stays silent
        // until there is a current truck.
        m_Characters->SetAsCurrentCharacter(truck);
        return truck;
    }

    KOVA::WorldObjects::WorldObjectService* m_WorldObjects = nullptr;
    KOVA::Characters::CharacterService* m_Characters = nullptr;
    std::unique_ptr<Engine::GameObject> m_Template;
    // Null until Stadium has run; TearDown relies on that.
    RXN::MonsterTruckStadiumContext* m_Context = nullptr;
};

// Adds a gem and two cameras to the fixture. The world camera stands at (0, 10, -10) and is
// pitched 45 degrees down, so it looks at the origin, where the object stands. The gem at (1, 0,
// 2) is off centre in both screen directions, which lets a mix-up of x and y show.
class CollectibleTest : public FeedbackBehaviourTest {
protected:
    void SetUp() override {
        FeedbackBehaviourTest::SetUp();
        // Called for its effect alone: the camera manager comes up here, and the flight test later
        // takes the interface camera from the same instance.
        Tamsel::Cameras::CameraManager::Instance();  // the interface camera "GUICamera"
        Engine::GameObject* camera = Engine::GameObject::Create("WorldCamera");
        camera->transform()->setPosition({0, 10, -10});
        camera->transform()->setEulerAngles({45, 0, 0});
        m_WorldCamera = camera->AddComponent<Engine::Camera>();
        m_Collectible = ObjectWith<BaseCollectibleToUIBehaviour>(m_Object);
        m_Gem = Engine::GameObject::Create("Gem");
        m_Gem->transform()->SetParent(m_Object->transform(), false);
        m_Gem->transform()->setLocalPosition({1, 0, 2});
        m_Trail = m_Gem->AddComponent<Engine::TrailRenderer>();
        // Starts switched off, so that the test can tell that the trigger switches it on.
        m_Trail->setEnabled(false);
        m_Collectible->SetToMove(m_Gem->transform());
        m_Collectible->SetTrailRenderer(m_Trail);
        // The test works out the gem's screen spot with this camera, so the behaviour has to
        // project through the same one.
        m_Collectible->SetOverrideCamera(m_WorldCamera);
        // Entering IDLE would otherwise be able to start the flight by itself, before the test has
        // read the gem's starting position.
        m_Collectible->SetTriggerOnActivate(false);
        // One path is flown per flight, not both in a row: the test expects arrival within 1.1 s.
        // Equal durations of one second keep that timing the same whichever path is taken.
        for (float duration : {1.0f, 1.0f}) {
            KOVA::Utilities::PathLerp path;
            path.SetDuration(duration);
            m_Collectible->PathsToMeter().push_back(path);
        }
    }
    void Step(float seconds) {
        // Updates the object alone in tenths of a second, without running engine frames.
        // Step(0.5f) makes five updates and Step(0.6f) six, so the two together advance a flight
        // by 1.1 s.
        for (float t = 0.0f; t < seconds; t += 0.1f) m_Object->UpdateWorldObject(0.1f);
    }

    Engine::Camera* m_WorldCamera = nullptr;
    WorldObject* m_Object = nullptr;
    BaseCollectibleToUIBehaviour* m_Collectible = nullptr;
    Engine::GameObject* m_Gem = nullptr;
    Engine::TrailRenderer* m_Trail = nullptr;
};

TEST_F(CollectibleTest, TheObjectKeepsItsScreenSpotInTheInterfaceAndFliesToTheMeter) {
    Stadium("PLAY");
    m_Object->TryInitialize();
    const Engine::Vector3 meter = m_Collectible->GetTreatTarget();
    EXPECT_EQ(meter, m_Context->TreatToPosition()->position()) << "the stadium's treat point";
    // Has to be read before the trigger, which moves the gem out of the 3D scene and into the
    // interface.
    const Engine::Vector3 viewport = m_WorldCamera->WorldToViewportPoint(m_Gem->transform()->position());
    int collected = 0;
    m_Collectible->OnCollected().Add({&collected, [&collected](BaseCollectibleToUIBehaviour*) { ++collected; }});
    m_Collectible->TriggerBehavior();
    // The event fires with the trigger, at the start of the flight: no update has run yet.
    EXPECT_EQ(collected, 1);
    Engine::Camera* gui = Tamsel::Cameras::CameraManager::Instance()->GUICamera();
    ASSERT_NE(gui, nullptr);
    // The same viewport coordinates through a different camera mean the same place on the screen,
    // even though the gem's world position has changed. The tolerance is two hundredths of the
    // screen's width or height.
    const Engine::Vector3 onScreen = gui->WorldToViewportPoint(m_Gem->transform()->position());
    EXPECT_NEAR(onScreen.x, viewport.x, 0.02f);
    EXPECT_NEAR(onScreen.y, viewport.y, 0.02f);
    EXPECT_FLOAT_EQ(m_Gem->transform()->position().z, meter.z) << "at the depth of the treat point";
    EXPECT_FLOAT_EQ(m_Gem->transform()->localScale().x, 30.0f);
    EXPECT_EQ(m_Gem->layer(), KOVA::LayerConstants::Layers().UI);
    EXPECT_TRUE(m_Trail->enabled());
    ASSERT_NE(m_Collectible->CurrentPath(), nullptr);
    Step(0.5f);
    EXPECT_EQ(StateOf(m_Object), "IDLE") << "still flying";
    // Brings the flight to 1.1 s. The tenth beyond the path's one second keeps rounding in the
    // summed steps from leaving the gem just short of the meter.
    Step(0.6f);
    EXPECT_LT(Engine::Vector3::Distance(m_Gem->transform()->position(), meter), 0.01f) << "at the meter";
    EXPECT_EQ(StateOf(m_Object), "OTHER") << "arrival ends its state";
    EXPECT_EQ(m_Collectible->CurrentPath(), nullptr);
}

TEST_F(CollectibleTest, AStateChangeInFlightFreezesItAndOnlyTheSameStateIsEnded) {
    // Both passes share one object, so the second begins in whatever state the first one left
    // behind.
    for (const bool sameStateOnly : {true, false}) {
        SCOPED_TRACE(sameStateOnly ? "m_TriggerOnSameState" : "any state");
        m_Collectible->SetTriggerOnSameState(sameStateOnly);
        // With no initial state the object doesn't choose one itself, and the SetState call below
        // puts either pass into IDLE.
        m_Object->Context()->SetInitialState(nullptr, true);
        m_Object->TryInitialize();
        m_Object->Context()->SetState("IDLE");
        m_Collectible->TriggerBehavior();
        // Three updates, so the flight is at 0.3 s of its one second when the state changes.
        Step(0.3f);
        m_Object->Context()->SetState("OTHER");
        const Engine::Vector3 frozen = m_Gem->transform()->position();
        Step(2.0f);
        EXPECT_EQ(m_Gem->transform()->position(), frozen) << "the flight moves only while its state updates it";
        EXPECT_EQ(StateOf(m_Object), "OTHER");
        // The flight's end comes after its state was left.
        m_Collectible->UpdateBehaviour(2.0f);
        // Covers both passes in one comparison. With the check on, the state must still be OTHER;
        // with it off, OTHER must have been ended although the flight began in IDLE. Where it goes
        // from OTHER is left open, as that state has no next one.
        EXPECT_EQ(StateOf(m_Object) == "OTHER", sameStateOnly) << "the new state is ended only without the check";
    }
}

TEST_F(CollectibleTest, WithoutPathsItArrivesAtOnceAndOutsideTheStadiumTheTargetIsTheOrigin) {
    // Leaves nothing to fly along, so the trigger has to finish the whole arrival itself. The test
    // makes no Step call before it looks at the state and the hidden gem.
    m_Collectible->PathsToMeter().clear();
    m_Collectible->SetHideToMoveOnMeter(true);
    m_Object->TryInitialize();
    m_Collectible->TriggerBehavior();
    EXPECT_EQ(StateOf(m_Object), "OTHER") << "no path to fly: ended as arrived";
    EXPECT_FALSE(m_Gem->activeSelf());
    EXPECT_EQ(m_Collectible->GetTreatTarget(), Engine::Vector3::zero) << "no stadium context";
}

TEST_F(FeedbackBehaviourTest, AVoiceOverPlaysOnlyInItsStadiumStateAndTriggersItsFollowUpOnEnd) {
    WorldObject* object = nullptr;
    auto* vo = ObjectWith<VOBehaviour>(object);
    vo->SetVoiceOverToPlay("RACE_WRONG_WAY");
    vo->SetPlayInState("PLAY");
    // With the three flags off, the line is played by the test's own triggers and not by an event
    // of the object.
    vo->SetPlayOn(false, false, false);
    // Sits on the second state's node without being added to that state, and the object is never
    // initialized here. A count can therefore come from the voice-over's end and not from a state
    // being entered.
    auto* followUp =
        object->Context()->States()[1]->gameObject()->AddComponent<BehaviourTesting::TestCountingBehaviour>();
    vo->SetBehaviourToTriggerOnVOEnd(followUp);
    // Counts by name in a shared list of played lines, which may already hold entries. The test
    // compares with the count taken before its first trigger and so doesn't need an empty list.
    const auto played = [] {
        int count = 0;
        for (const auto& line : VOController::PlayedVoiceOvers()) count += line.Name == "RACE_WRONG_WAY";
        return count;
    };
    const int before = played();
    // The three triggers that follow lift one obstacle at a time: first no truck and no stadium,
    // then a truck but the wrong state, then the right state. Only the last may add a line.
    vo->TriggerBehavior();
    EXPECT_EQ(played(), before) << "no truck: nothing";
    Truck();
    Stadium("INTRO");
    vo->TriggerBehavior();
    EXPECT_EQ(played(), before) << "set to PLAY: silent during the intro";
    m_Context->SetState("PLAY");
    vo->TriggerBehavior();
    EXPECT_EQ(played(), before + 1);
    Frame();
    ASSERT_TRUE(VOController::IsPlaying());
    // Switched on only after the line has started, so the earlier triggers are judged by the truck
    // and the state alone.
    vo->SetSkipIfSameVOAlreadyPlaying(true);
    vo->TriggerBehavior();
    EXPECT_EQ(played(), before + 1) << "the same line is still playing";
    // At sixty frames a second this is three seconds, half a second more than the line needs.
    Frames(180);  // the line lasts 2.5 s
    EXPECT_FALSE(VOController::IsPlaying());
    // Exactly one, although the behaviour was triggered again during the line: the skipped trigger
    // adds no second follow-up.
    EXPECT_EQ(followUp->Triggers, 1) << "the line's end fires the follow-up";
}

TEST_F(FeedbackBehaviourTest, ASlowMotionZoneSetsTheTimeScaleAndItsCancelRestoresNormalTime) {
    auto* service = Engine::GameObject::Create("Timescale")->AddComponent<KOVA::Services::TimescaleService>();
    KOVA::Services::Locator::Set(service);
    service->Initialize();
    WorldObject* object = nullptr;
    auto* slow = ObjectWith<Tamsel::TimescaleBehaviour>(object);
    // With zero as the second value the new scale is in force after a single frame, which is why
    // one Frame call comes before each check.
    slow->SetTimescale(0.3f, 0.0f);
    auto* reset = object->Context()->States()[1]->gameObject()->AddComponent<Tamsel::TimescaleBehaviour>();
    reset->SetResetTimescale(true);
    // The resetting behaviour is given 0.3 as well. If its reset flag were ignored, the last check
    // would find 0.3 and not 1.
    reset->SetTimescale(0.3f, 0.0f);
    slow->TriggerBehavior();
    Frame();
    EXPECT_NEAR(Engine::Time::timeScale(), 0.3f, 0.001f);
    // Done while time is still slow, since at normal speed a cancel that wrongly reset the scale
    // couldn't be noticed.
    reset->OnZoneCancelled(nullptr);
    Frame();
    EXPECT_NEAR(Engine::Time::timeScale(), 0.3f, 0.001f) << "cancelling a resetting one does nothing extra";
    slow->OnZoneCancelled(nullptr);
    Frame();
    EXPECT_NEAR(Engine::Time::timeScale(), 1.0f, 0.001f) << "normal time at once";
    // Time has to be slowed once more before the reset is triggered; otherwise the scale would
    // already be 1 and the last check would prove nothing.
    slow->TriggerBehavior();
    Frame();
    reset->TriggerBehavior();
    Frame();
    EXPECT_NEAR(Engine::Time::timeScale(), 1.0f, 0.001f);
}

}  // namespace
