// The sandbox's world objects, their states and behaviours, and the
// world-object service that registers, drives and indexes them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"
#include "game/stadium/sandbox/SandboxTypes.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectService.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectTouchReceiver.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectTouchableBehavior.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using namespace KOVA::WorldObjects;

using Log = std::vector<std::string>;

/// A behaviour that writes what happens to it into a log, by its name.
class TestRecordingBehaviour : public WorldObjectTouchableBehavior {
public:
    Log* log = nullptr;
    std::string name;
    // Without a log the note is dropped, so a behaviour can exist before State has connected it to
    // the fixture.
    void Note(const std::string& what) const {
        if (log != nullptr) log->push_back(what + " " + name);
    }
    void ActivateBehavior() override {
        // The base version is not called, so the inherited flag has to be kept up to date here and
        // in DeactivateBehavior.
        m_IsBehaviourActive = true;
        Note("activate");
    }
    void DeactivateBehavior() override {
        m_IsBehaviourActive = false;
        Note("deactivate");
    }
    void OnCancel() override { Note("cancel"); }
    void UpdateBehaviour(float) override { Note("update"); }
    void LateUpdateBehaviour(float) override { Note("late"); }
    void OnCollisionReceived(const CollisionDatas&) override { Note("collision"); }
    void OnTouchTapped() override {
        // Noted before the base call, because that call may end the state at once. The other way
        // round, "tap A" would come after the entries of the state change it caused.
        Note("tap");
        WorldObjectTouchableBehavior::OnTouchTapped();
    }
    void OnVisible() override { Note("visible"); }
};

/// A controller that logs its calls and may act during its update.
class TestRecordingController : public WorldObjectBaseController {
public:
    Log* log = nullptr;
    std::string name;
    // Runs inside the service's update pass, after the controller's own entry is written, which
    // lets a test clean up or register objects while the pass is under way.
    std::function<void()> onUpdate;
    void UpdateController(float) override {
        if (log != nullptr) log->push_back("controller update " + name);
        if (onUpdate) onUpdate();
    }
    void LateUpdateController(float) override {
        if (log != nullptr) log->push_back("controller late " + name);
    }
    void OnNewStateBegin(WorldObjectContext* context) override {
        // Reads the current state without a null check, so it relies on the context having
        // switched before it tells its controllers.
        if (log != nullptr) log->push_back("new state " + context->CurrentState()->StateId);
    }
};

class SandboxWorldObjectTest : public EngineTesting::EngineTest {
protected:
    // No service is started here: several tests need objects that exist before it, so each test
    // decides when to call StartService.
    void SetUp() override {
        EngineTest::SetUp();
        KOVA::RegisterSandboxTypes();
    }

    WorldObjectService* StartService() {
        auto* service = GameObject::Create("WorldObjectService")->AddComponent<WorldObjectService>();
        // The locator entry comes first, so that objects and static lookups can find the service
        // as soon as it is initialised.
        KOVA::Services::Locator::Set(service);
        service->Initialize();
        return service;
    }

    /// A world object with a recording controller and, when asked, a context
    /// of states "A" (next "B") and "B" (no next), each with one recording
    /// behaviour; "A" is the initial state.
    WorldObject* MakeObject(const std::string& name, bool withContext = true) {
        // The object is returned uninitialised. A test either calls TryInitialize or lets a frame
        // do it, and can still change states, tags or receivers before that.
        GameObject* node = GameObject::Create(name);
        auto* worldObject = node->AddComponent<WorldObject>();
        auto* controller = node->AddComponent<TestRecordingController>();
        controller->log = &m_Log;
        controller->name = name;
        worldObject->AddController(controller);
        // Without a context there are no states or recording behaviours, and the object's only log
        // entries come from its controller.
        if (!withContext) return worldObject;
        auto* context = node->AddComponent<WorldObjectContext>();
        WorldObjectState* a = State(node, "A");
        WorldObjectState* b = State(node, "B");
        // Only A gets a successor. Ending B therefore leaves the object without a current state,
        // which the tests on dropped events depend on.
        a->SetNextStateField(b);
        context->AddState(a);
        context->AddState(b);
        context->SetInitialState(a);
        worldObject->SetContext(context);
        return worldObject;
    }
    WorldObjectState* State(GameObject* node, const std::string& id) {
        auto* state = node->AddComponent<WorldObjectState>();
        state->SetMachineStateID(id);
        auto* behaviour = node->AddComponent<TestRecordingBehaviour>();
        behaviour->log = &m_Log;
        // The behaviour copies the id once. Renaming the state later does not rename its behaviour
        // in the log.
        behaviour->name = id;
        state->AddBehaviour(behaviour);
        return state;
    }
    static TestRecordingController* ControllerOf(WorldObject* worldObject) {
        return worldObject->GetController<TestRecordingController>();
    }
    static WorldObjectState* StateOf(WorldObject* worldObject, const std::string& id) {
        // Gives null when the id is unknown or the state has another type; callers use the result
        // directly, so they must ask for ids that exist.
        return dynamic_cast<WorldObjectState*>(worldObject->Context()->GetState(id));
    }
    // Hands over the entries and leaves the log empty, so each comparison sees only what happened
    // since the previous Take.
    Log Take() { return std::exchange(m_Log, {}); }

    // Shared by the recording parts of all objects in a test, which makes the order between
    // objects visible as well.
    Log m_Log;
};

TEST_F(SandboxWorldObjectTest, AnObjectWaitsSilentlyForTheServiceThenStartsItsInitialState) {
    Engine::ScopedLogCapture log;
    WorldObject* worldObject = MakeObject("Crate");
    // Three frames give the object three attempts without a service. None may initialise it, and
    // none may log a complaint.
    Frames(3);
    EXPECT_FALSE(worldObject->IsInitialized());
    EXPECT_TRUE(log->Entries().empty());

    WorldObjectService* service = StartService();
    Frame();  // the object's own per-frame attempt finds the service
    EXPECT_TRUE(worldObject->IsInitialized());
    EXPECT_EQ(service->WorldObjects().count(worldObject), 1u);
    EXPECT_EQ(worldObject->Context()->CurrentState()->StateId, "A");
    // The behaviour is active before the controllers hear of the new state, so a controller
    // reacting to it finds the state already running.
    EXPECT_EQ(Take(), (Log{"activate A", "new state A"}));

    service->UpdateService(0.1f);
    // In both passes the current state's behaviours run ahead of the object's controllers.
    EXPECT_EQ(Take(), (Log{"update A", "controller update Crate"}));
    service->LateUpdateService(0.1f);
    EXPECT_EQ(Take(), (Log{"late A", "controller late Crate"}));
}

TEST_F(SandboxWorldObjectTest, EndingAStateArmsTheNextBeforeDisarmingItselfWhileSettingOneCancelsFirst) {
    StartService();
    WorldObject* worldObject = MakeObject("Crate");
    worldObject->TryInitialize();
    Take();

    worldObject->ForceEndCurrentState();
    // Ending a state overlaps the two: B is activated and announced while A is still active, and A
    // is deactivated last, without a cancel.
    EXPECT_EQ(Take(), (Log{"activate B", "new state B", "deactivate A"}));
    EXPECT_EQ(worldObject->Context()->PreviousState(), StateOf(worldObject, "A"));

    worldObject->Context()->SetState(StateOf(worldObject, "A"));
    // Setting a state does not overlap: B is deactivated and cancelled before A starts. Code that
    // needs the old behaviour to be finished first depends on this order.
    EXPECT_EQ(Take(), (Log{"deactivate B", "cancel B", "activate A", "new state A"}));

    // The current state again: nothing happens, yet the previous state is now the current one.
    worldObject->Context()->SetState(StateOf(worldObject, "A"));
    EXPECT_TRUE(Take().empty());
    // The previous state was B until the repeated call. It changes although no behaviour or
    // controller was told anything.
    EXPECT_EQ(worldObject->Context()->PreviousState(), StateOf(worldObject, "A"));
}

TEST_F(SandboxWorldObjectTest, WithoutACurrentStateEventsAreDropped) {
    StartService();
    WorldObject* worldObject = MakeObject("Crate");
    worldObject->TryInitialize();
    worldObject->ForceEndCurrentState();  // A -> B
    worldObject->ForceEndCurrentState();  // B has no next state
    Take();
    EXPECT_EQ(worldObject->Context()->CurrentState(), nullptr);
    // With no current state the list is empty, so callers can loop over it without checking for a
    // state first.
    EXPECT_TRUE(worldObject->GetActiveBehaviours().empty());
    worldObject->Context()->OnCollisionReceived({});
    worldObject->Context()->OnTouchTapped();
    worldObject->Context()->OnVisible();
    EXPECT_EQ(Take(), (Log{}));

    // Set again, the state hears them.
    worldObject->Context()->SetState(StateOf(worldObject, "B"));
    Take();
    worldObject->Context()->OnCollisionReceived({});
    EXPECT_EQ(Take(), (Log{"collision B"}));
}

TEST_F(SandboxWorldObjectTest, ATapReachesTheTouchableBehavioursAndMayEndTheState) {
    StartService();
    WorldObject* worldObject = MakeObject("Crate");
    auto* receiver = worldObject->gameObject()->AddComponent<WorldObjectTouchReceiver>();
    worldObject->SetTouchReceiver(receiver);
    auto* behaviour = StateOf(worldObject, "A")->GetWorldObjectBehavior<TestRecordingBehaviour>();
    // Set on A's behaviour alone, so the tap ends A and leaves B running.
    behaviour->SetForceEndOfStateOnTap(true);
    worldObject->TryInitialize();
    Take();
    int touches = 0;
    receiver->AddOnTappedCallback({this, [&touches] { ++touches; }});
    receiver->HandleTouchTapped();
    // The outside listener is called once, alongside the delivery to the state's behaviours;
    // neither replaces the other.
    EXPECT_EQ(touches, 1);
    // The tap is noted, then the base handler ends A, and the rest is the same overlapping order
    // as in ForceEndCurrentState.
    EXPECT_EQ(Take(), (Log{"tap A", "activate B", "new state B", "deactivate A"}));
}

TEST_F(SandboxWorldObjectTest, AnObjectWithoutContextRunsItsControllersOnly) {
    WorldObjectService* service = StartService();
    WorldObject* worldObject = MakeObject("Plain", false);
    worldObject->TryInitialize();
    EXPECT_TRUE(worldObject->IsInitialized());
    EXPECT_TRUE(worldObject->GetActiveBehaviours().empty());
    // Asking for a behaviour gives null when there is no context to search.
    EXPECT_EQ(worldObject->GetBehaviour<TestRecordingBehaviour>(), nullptr);
    service->UpdateService(0.1f);
    EXPECT_EQ(Take(), (Log{"controller update Plain"}));
}

TEST_F(SandboxWorldObjectTest, CleanUpRunsOnceAndTheObjectNeverRegistersAgain) {
    WorldObjectService* service = StartService();
    WorldObject* worldObject = MakeObject("Crate");
    worldObject->TryInitialize();
    worldObject->CleanUp();
    // The second call must change nothing; the object is already out of the service's set.
    worldObject->CleanUp();
    EXPECT_TRUE(worldObject->HasCleanedUp());
    EXPECT_TRUE(service->WorldObjects().empty());
    // The service is still running, so both the object's own per-frame attempts and the explicit
    // one below could register it. The refusal has to come from the object having been cleaned up.
    Frames(2);
    worldObject->TryInitialize();
    EXPECT_TRUE(service->WorldObjects().empty());
    EXPECT_FALSE(worldObject->IsInitialized());
}

TEST_F(SandboxWorldObjectTest, AnObjectCleaningItselfUpMidPassIsUnlinkedAndItsSuccessorStillUpdated) {
    WorldObjectService* service = StartService();
    WorldObject* first = MakeObject("First", false);
    WorldObject* leaving = MakeObject("Leaving", false);
    WorldObject* last = MakeObject("Last", false);
    leaving->AddTag(eWorldObjectTag::MT_STADIUM_WO);
    // Objects are updated in the order in which they are initialised here, so the one that leaves
    // has a neighbour on each side.
    for (WorldObject* worldObject : {first, leaving, last}) worldObject->TryInitialize();
    ControllerOf(leaving)->onUpdate = [leaving, service] {
        // Cleaning up inside the pass only marks the object. The set and the tag index keep it
        // until the pass is over, so the loop in progress is not disturbed.
        leaving->CleanUp();
        EXPECT_EQ(service->WorldObjects().count(leaving), 1u) << "it leaves the set after the pass";
        EXPECT_EQ(service->GetWorldObjectWithTag(eWorldObjectTag::MT_STADIUM_WO), leaving);
    };
    service->UpdateService(0.1f);
    // "Last" must appear: removing an entry at once could shift the list and make the pass step
    // over the successor.
    EXPECT_EQ(Take(), (Log{"controller update First", "controller update Leaving", "controller update Last"}));
    EXPECT_EQ(service->WorldObjects().count(leaving), 0u);
    EXPECT_EQ(service->GetWorldObjectWithTag(eWorldObjectTag::MT_STADIUM_WO), nullptr);
    // The second pass shows that the object is gone from the update order too, and not only from
    // the set and the tag index.
    service->UpdateService(0.1f);
    EXPECT_EQ(Take(), (Log{"controller update First", "controller update Last"}));
}

TEST_F(SandboxWorldObjectTest, AnObjectRegisteredDuringAPassIsUpdatedFromTheNextAndASecondRegistrationIsIgnored) {
    WorldObjectService* service = StartService();
    WorldObject* first = MakeObject("First", false);
    first->TryInitialize();
    WorldObject* late = MakeObject("Late", false);
    ControllerOf(first)->onUpdate = [late, first] {
        // Two attempts in one pass: the request is held until the pass ends, and the repeated one
        // must not queue the object twice.
        late->TryInitialize();
        late->TryInitialize();
        ControllerOf(first)->onUpdate = nullptr;
    };
    service->UpdateService(0.1f);
    // "Late" is missing because it joins only after the loop has finished, even though it is
    // initialised by the time UpdateService returns.
    EXPECT_EQ(Take(), (Log{"controller update First"}));
    EXPECT_TRUE(late->IsInitialized()) << "initialised when the pass ended";
    service->RegisterWorldObject(late);
    service->UpdateService(0.1f);
    EXPECT_EQ(Take(), (Log{"controller update First", "controller update Late"}));
    // Three requests were made for "Late", two during the pass and one directly, yet it holds a
    // single place: one for it and one for "First".
    EXPECT_EQ(service->UpdateOrder().size(), 2u);
}

TEST_F(SandboxWorldObjectTest, AnInactiveNodeIsSkippedByTheUpdatePassButNotByTheLatePass) {
    WorldObjectService* service = StartService();
    WorldObject* worldObject = MakeObject("Crate");
    worldObject->TryInitialize();
    worldObject->SetObjectActive(false);
    // Removes the start-up entries and anything that switching the node off may have logged.
    Take();
    service->UpdateService(0.1f);
    EXPECT_TRUE(Take().empty());
    service->LateUpdateService(0.1f);
    // The late pass does not look at the node's active flag, so a behaviour or controller that
    // must rest while hidden has to check for itself.
    EXPECT_EQ(Take(), (Log{"late A", "controller late Crate"}));
}

TEST_F(SandboxWorldObjectTest, TagsAreIndexedForRegisteredAndForCachedObjectsAndAddTagReindexes) {
    WorldObject* cached = MakeObject("Cached", false);
    cached->AddTag(eWorldObjectTag::MT_STADIUM_WO);  // no service to index it yet
    auto* service = GameObject::Create("WorldObjectService")->AddComponent<WorldObjectService>();
    KOVA::Services::Locator::Set(service);
    service->AddCachedWorldObject(cached);
    // Being listed is not enough: the lookup finds nothing until Initialize has gone through the
    // cached objects.
    EXPECT_EQ(WorldObjectService::GetFirstWorldObjectWithTag(eWorldObjectTag::MT_STADIUM_WO), nullptr);
    service->Initialize();
    // Listed objects that never registered themselves are found by tag too.
    EXPECT_EQ(WorldObjectService::GetFirstWorldObjectWithTag(eWorldObjectTag::MT_STADIUM_WO), cached);
    EXPECT_TRUE(cached->IsInitialized());

    // Adding a tag the object already has must double neither its own tag list nor its entry in
    // the index.
    cached->AddTag(eWorldObjectTag::MT_STADIUM_WO);
    EXPECT_EQ(cached->WorldObjectTags().size(), 1u);
    EXPECT_EQ(service->GetWorldObjectsWithTag(eWorldObjectTag::MT_STADIUM_WO).size(), 1u);
    EXPECT_TRUE(service->GetWorldObjectsWithTag(eWorldObjectTag::NONE).empty());
    cached->AddTag(eWorldObjectTag::NONE);
    EXPECT_TRUE(service->GetWorldObjectsWithTag(eWorldObjectTag::NONE).empty()) << "NONE is never indexed";

    // The static lookup goes through the locator, so it finds nothing once the service is removed,
    // although the service object still exists.
    KOVA::Services::Locator::Remove<WorldObjectService>();
    EXPECT_EQ(WorldObjectService::GetFirstWorldObjectWithTag(eWorldObjectTag::MT_STADIUM_WO), nullptr);
}

TEST_F(SandboxWorldObjectTest, ShadowsOfWorldObjectsFollowTheCharactersEntriesOfTheGlobalArray) {
    using Engine::Vector4;
    // Five slots, three of them taken by characters. The length is fixed: merging replaces entries
    // and must not make the array longer.
    const std::vector<Vector4> characters = {{1, 0, 1, 1.56f}, {2, 0, 2, 1.56f}, {3, 0, 3, 1.56f}, {}, {}};
    const struct {
        const char* name;
        int objects;
        // Objects fill the array from its end. Two of them start at 5 − 2 = 3 and leave the
        // characters alone; six take all five slots, overwrite the characters, and the sixth is
        // left out.
        std::vector<Vector4> expected;
    } cases[] = {
        {"no shadow objects", 0, characters},
        {"two objects", 2, {characters[0], characters[1], characters[2], {10, 0, 0, 2}, {11, 0, 0, 2}}},
        {"six objects", 6, {{10, 0, 0, 2}, {11, 0, 0, 2}, {12, 0, 0, 2}, {13, 0, 0, 2}, {14, 0, 0, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WorldObjectService* service = StartService();
        for (int i = 0; i < c.objects; ++i) {
            WorldObject* worldObject = MakeObject("Shadow" + std::to_string(i), false);
            worldObject->TryInitialize();
            GameObject* shadow = GameObject::Create("ShadowPoint");
            shadow->transform()->setPosition({10.0f + static_cast<float>(i), 0, 0});
            // The second argument ends up as the fourth component of the entry, hence the 2 in the
            // expected values; the first three come from the transform's position.
            worldObject->SetShadowTransform(shadow->transform(), 2);
            worldObject->SetCreateCharacterLikeShadow(true);
        }
        // Written afresh for each case, since the late pass replaces the global array with the
        // merged one. It has to be in place before that pass reads it.
        Engine::Shader::SetGlobalVectorArray("_CharacterPositions", characters);
        service->LateUpdateService(0.1f);
        const std::vector<Vector4> merged = Engine::Shader::GetGlobalVectorArray("_CharacterPositions");
        ASSERT_EQ(merged.size(), c.expected.size());
        for (std::size_t i = 0; i < merged.size(); ++i) EXPECT_EQ(merged[i], c.expected[i]) << "entry " << i;
        // Cleaning up the service also cleans up its objects, so shadows from one case cannot
        // reach the next, which starts a service of its own.
        service->CleanUp();
        Engine::Object::DestroyImmediate(service->gameObject());
    }
}

TEST_F(SandboxWorldObjectTest, AnObjectAuthoredWithAShadowCastsItOnceTheServiceInitialisesIt) {
    using Engine::Vector4;
    // Authored before any service exists: only the flag is set, as a document sets it.
    WorldObject* worldObject = MakeObject("Crate", false);
    GameObject* shadow = GameObject::Create("ShadowPoint");
    shadow->transform()->setPosition({4, 0, 5});
    worldObject->SetShadowTransform(shadow->transform(), 1.2f);
    worldObject->SetCreateCharacterLikeShadow(true);
    WorldObjectService* service = StartService();
    worldObject->TryInitialize();
    ASSERT_TRUE(worldObject->IsInitialized());
    EXPECT_TRUE(worldObject->CreateCharacterLikeShadow());
    const std::vector<Vector4> characters = {{1, 0, 1, 1.56f}, {}, {}, {}, {}};
    Engine::Shader::SetGlobalVectorArray("_CharacterPositions", characters);
    service->LateUpdateService(0.1f);
    const std::vector<Vector4> merged = Engine::Shader::GetGlobalVectorArray("_CharacterPositions");
    ASSERT_EQ(merged.size(), 5u);
    EXPECT_EQ(merged[0], characters[0]);
    // A single object takes slot 5 − 1 = 4 and not the first free slot, which would be 1.
    EXPECT_EQ(merged[4], Vector4(4, 0, 5, 1.2f));
}

TEST_F(SandboxWorldObjectTest, TheStatusFlagTellsItsListenersUntilCleanUp) {
    WorldObjectService* service = StartService();
    int calls = 0;
    service->AddOnStatusUpdated({this, [&calls](WorldObjectService*) { ++calls; }});
    // One change must produce one call; the listener receives the service itself and can read the
    // new value from it.
    service->SetShowPickupObjects(false);
    EXPECT_FALSE(service->ShowPickupObjects());
    EXPECT_EQ(calls, 1);
    WorldObject* worldObject = MakeObject("Crate");
    worldObject->TryInitialize();
    // Cleaning up the service reaches further than its own lists: the listeners are dropped and
    // the registered object is cleaned up too.
    service->CleanUp();
    EXPECT_TRUE(service->WorldObjects().empty());
    EXPECT_FALSE(service->HasStatusListeners());
    EXPECT_TRUE(worldObject->HasCleanedUp());
}

}  // namespace

namespace {

TEST_F(SandboxWorldObjectTest, AuthoredFaultsAreReportedByObjectAndIdAndSkippedAtRunTime) {
    StartService();
    WorldObject* worldObject = MakeObject("Crate");
    WorldObject* other = MakeObject("Other");
    // Hand-typed faults: a second "A", a next state of another object, an empty entry, an unknown tag.
    WorldObjectState* second = StateOf(worldObject, "B");
    second->SetMachineStateID("A");
    second->SetNextStateField(StateOf(other, "A"));
    second->AddBehaviour(nullptr);
    // AddTag accepts only enum values, so a name that matches no tag has to be pushed into the
    // stored list directly.
    const_cast<std::vector<std::string>&>(worldObject->WorldObjectTags()).push_back("NOT_A_TAG");

    // The capture opens before TryInitialize, since that call checks the authored data and reports
    // the faults.
    Engine::ScopedLogCapture log;
    worldObject->TryInitialize();
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "[WorldObject] Crate: the state id \"A\" is used twice."));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "[WorldObject] Crate: the next state of \"A\" is not a state"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "[WorldObject] Crate: the state \"A\" has an empty behaviour"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "[WorldObject] Crate: the tag \"NOT_A_TAG\" names no tag."));
    EXPECT_TRUE(worldObject->IsInitialized()) << "the object still runs";

    // At run time a bad id or a foreign state is logged and skipped, never thrown.
    Take();
    // An unknown id leaves the current state as it was, so the first "A" is still there to be
    // ended below.
    EXPECT_NO_THROW(worldObject->Context()->SetState("MISSING"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "[WorldObjectContext] Crate: no state \"MISSING\""));
    worldObject->ForceEndCurrentState();  // A -> the second "A"
    worldObject->ForceEndCurrentState();  // its next state belongs to Other
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "is not one of its states; the switch is skipped."));
    // The first ending activates the second state, whose behaviour still logs as B while its id
    // reads A, then deactivates the first. The second ending cannot switch to the foreign state,
    // yet still deactivates B.
    EXPECT_EQ(Take(),
              (Log{"activate B", "new state A", "deactivate A", "deactivate B"}));  // behaviours by their first ids

    // A fresh capture and an object without faults show that the checks stay quiet on valid data;
    // the errors provoked above are not counted.
    Engine::ScopedLogCapture sound;
    MakeObject("Sound")->TryInitialize();
    EXPECT_EQ(sound->Count(Engine::LogType::Error), 0u);
}

}  // namespace
