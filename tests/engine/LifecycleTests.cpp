/*
 * Pins down when the engine calls the hooks of a behaviour, and in what order. Recording
 * behaviours append a line to one shared log from inside their hooks, and most tests run frames
 * and compare the whole log, so a missing, extra or misplaced call fails. Scripted behaviours also
 * change each other in the middle of a frame; tables of such changes run on four fresh behaviours
 * per case. The remaining tests cover handles to destroyed objects, hierarchy queries,
 * reparenting, and how the engine learns which frame hooks a type has. Setup that logs on its own
 * is followed by a clear where only later calls matter.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/PlayerLoop.h"
#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "tests/support/EngineTestFixture.h"

using namespace Engine;

namespace {

// Shared by all behaviours here because a hook has no way to reach the test that runs it. It
// outlives a test, so the fixture empties it before each one.
std::vector<std::string> g_Log;

// Hooks that run within a frame add the frame number, as in "a.Update@2", which shows both order
// and frame. The other four leave it out, since they can also run between frames, for instance
// straight from AddComponent or setEnabled.
class Recorder : public Behaviour {
public:
    std::string label;
    void Awake() override { g_Log.push_back(label + ".Awake"); }
    void OnEnable() override { g_Log.push_back(label + ".OnEnable"); }
    void Start() override { g_Log.push_back(label + ".Start@" + std::to_string(Time::frameCount())); }
    void Update() override { g_Log.push_back(label + ".Update@" + std::to_string(Time::frameCount())); }
    void LateUpdate() override { g_Log.push_back(label + ".LateUpdate@" + std::to_string(Time::frameCount())); }
    void OnDisable() override { g_Log.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_Log.push_back(label + ".OnDestroy"); }
};

// A recorder that also runs a one-shot action after logging a frame hook.
class Scripted : public Recorder {
public:
    // Empty unless a case sets them, and emptied again when they fire. They usually hold a
    // reference to the Quartet of the case, which must therefore live until the frame that runs
    // them is over.
    std::function<void()> onStart, onUpdate, onLateUpdate;
    void Start() override {
        // Logging comes first, so that whatever the action causes shows up after the hook that
        // caused it, as in "a.Update@2", "b.OnDisable".
        Recorder::Start();
        RunOnce(onStart);
    }
    void Update() override {
        Recorder::Update();
        RunOnce(onUpdate);
    }
    void LateUpdate() override {
        Recorder::LateUpdate();
        RunOnce(onLateUpdate);
    }

private:
    // Takes the action out of its field before running it. The callable then lives in a local
    // while it runs, and the field is free to be set again from inside. Without the clearing, the
    // change would be repeated in the second frame of a case.
    static void RunOnce(std::function<void()>& action) {
        if (!action) return;
        auto run = std::move(action);
        // A moved-from std::function is valid but unspecified, so moving alone does not guarantee
        // an empty field.
        action = nullptr;
        run();
    }
};

// Awake runs inside AddComponent, so the label must be known before: set it
// through a subclass constructor.
template <typename R>
struct Labelled : R {
    // The base depends on the template parameter, so label is found only through this->.
    explicit Labelled(std::string l) { this->label = std::move(l); }
};

// On an active object the log already holds the Awake and OnEnable lines when this returns; on an
// inactive one it holds nothing yet. The component's real type is Labelled<Recorder>, yet queries
// for Recorder find it.
Recorder* AddRecorder(GameObject* go, std::string label) {
    return go->AddComponent<Labelled<Recorder>>(std::move(label));
}

// Four scripted behaviours a, b, c, d on objects of their own, woken in that order.
struct Quartet {
    Scripted* a;
    Scripted* b;
    Scripted* c;
    Scripted* d;
};

// Each add wakes its behaviour at once, so the order of these statements is the wake order the
// expected logs rely on. It leaves eight lines in the log, an Awake and an OnEnable for each of
// the four.
Quartet AddQuartet() {
    auto add = [](const char* label) { return GameObject::Create(label)->AddComponent<Labelled<Scripted>>(label); };
    Scripted* a = add("a");
    Scripted* b = add("b");
    Scripted* c = add("c");
    Scripted* d = add("d");
    return {a, b, c, d};
}

// What a quartet does in two frames after a change.
struct QuartetCase {
    const char* name;
    std::function<void(Quartet&)> arrange;  // after the log is cleared, before the frame
    // Includes what arrange itself triggers: a setEnabled(false) made there puts its OnDisable
    // line in front of the frame's first hook.
    std::vector<std::string> frame;         // what the next frame logs
    std::vector<std::string> after;         // and the one after it (unchecked when empty)
};

// Each case on a fresh quartet, arranged once it has woken (and, with
// `started`, run its first frame).
void CheckQuartetCases(const std::vector<QuartetCase>& cases, bool started) {
    for (const QuartetCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the frame count over as well, which is why cases that have not started expect @1
        // and started ones @2.
        Application::Reset();
        // The actions capture this variable by reference. Both ticks happen within the same round
        // of the loop, so it is still alive when they fire.
        Quartet q = AddQuartet();
        if (started) Application::Tick(1.0f / 60.0f);
        // Drops the wake-up lines and, for a started case, all of frame 1, so the expected logs
        // begin with the change.
        g_Log.clear();
        c.arrange(q);
        Application::Tick(1.0f / 60.0f);
        EXPECT_EQ(g_Log, c.frame);
        if (c.after.empty()) continue;
        g_Log.clear();
        Application::Tick(1.0f / 60.0f);
        EXPECT_EQ(g_Log, c.after);
    }
}

class LifecycleTest : public EngineTesting::EngineTest {
protected:
    // The log is cleared last, so lines left by an earlier test or written during the base setup
    // do not reach the test.
    void SetUp() override {
        EngineTest::SetUp();
        g_Log.clear();
    }
};

}  // namespace

TEST_F(LifecycleTest, RunsHooksInEngineOrderOverFrames) {
    GameObject* go = GameObject::Create("A");
    AddRecorder(go, "a");
    EXPECT_EQ(g_Log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    Frames(2);
    // Waking happens inside AddComponent, before any frame. Start comes once, ahead of the first
    // Update in the same frame, and is absent from frame 2.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start@1", "a.Update@1", "a.LateUpdate@1",
                                               "a.Update@2", "a.LateUpdate@2"}));
    g_Log.clear();
    Object::Destroy(go);
    EXPECT_TRUE(g_Log.empty()) << "Destroy waits for the end of the frame";
    Frame();
    // The object marked for destruction still gets a full frame 3, and only then its OnDisable and
    // OnDestroy.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"a.Update@3", "a.LateUpdate@3", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    AddRecorder(go, "a");
    Frame();
    EXPECT_TRUE(g_Log.empty());
    // Waking is immediate on activation, so both lines are there without another frame. Start is
    // not among them, as it belongs to a frame's start pass.
    go->SetActive(true);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
}

TEST_F(LifecycleTest, ObjectsCreatedAndDestroyedDuringUpdateAreSafe) {
    struct Spawner : Behaviour {
        GameObject* victim = nullptr;
        Ref<GameObject> spawned;
        void Update() override {
            // Frames(2) runs this twice. On the second pass victim would point at a destroyed
            // object and another one would be spawned, so only frame 1 acts.
            if (Time::frameCount() != 1) return;
            GameObject* go = GameObject::Create("Spawned");
            AddRecorder(go, "s");
            spawned = go;
            Object::DestroyImmediate(victim);
        }
    };
    GameObject* victim = GameObject::Create("Victim");
    AddRecorder(victim, "v");
    GameObject* host = GameObject::Create("Host");
    auto* spawner = host->AddComponent<Spawner>();
    spawner->victim = victim;
    g_Log.clear();
    // The victim is before the spawner in the update list; it updates, then is
    // destroyed; the spawned object starts on the next frame.
    Frames(2);
    // v has no LateUpdate@1, because it was gone before the late pass began. s wakes in the middle
    // of frame 1 but has no frame hook until frame 2, not even the late pass of the frame it was
    // made in.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"v.Start@1", "v.Update@1", "s.Awake", "s.OnEnable", "v.OnDisable",
                                               "v.OnDestroy", "s.Start@2", "s.Update@2", "s.LateUpdate@2"}));
    EXPECT_TRUE(spawner->spawned);
}

TEST_F(LifecycleTest, RefReadsNullOnceDestroyed) {
    GameObject* go = GameObject::Create("A");
    auto* component = AddRecorder(go, "a");
    Ref<GameObject> goRef = go;
    Ref<Recorder> componentRef = component;
    Object::Destroy(go);
    EXPECT_TRUE(goRef) << "still there until the end of the frame";
    Frame();
    // Destroying the object ends its components too, so the handle to the recorder reads null
    // although only the object was passed to Destroy.
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(goRef, nullptr);
}

TEST_F(LifecycleTest, DisablingAComponentAndDeactivatingAParent) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C");
    child->transform()->SetParent(parent->transform());
    auto* r = AddRecorder(child, "c");
    Frame();
    g_Log.clear();
    // The hook runs inside this call, and the frame that follows adds nothing for a disabled
    // component.
    r->setEnabled(false);
    Frame();
    r->setEnabled(true);
    // Reaches the child through the hierarchy: it stops being active there while its own flag
    // stays true. Enabling and deactivating both fall between two frames, so the log has an
    // OnEnable and an OnDisable with no Update in between.
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    Frame();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.OnDisable"}));
}

TEST_F(LifecycleTest, StepAtIndexZeroOfUpdateRunsBeforeComponentsAndAppendedAfter) {
    GameObject* go = GameObject::Create("A");
    AddRecorder(go, "a");
    // Index 0 lies ahead of the start pass too, so "first" comes before a.Start@1. The appended
    // step runs after the updates but still within the Update phase, ahead of LateUpdate.
    PlayerLoop::InsertStep(PlayerLoopPhase::Update, 0, {"Test.First", [] { g_Log.push_back("first"); }});
    PlayerLoop::AppendStep(PlayerLoopPhase::Update, {"Test.Last", [] { g_Log.push_back("last"); }});
    g_Log.clear();
    Frame();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"first", "a.Start@1", "a.Update@1", "last", "a.LateUpdate@1"}));
    EXPECT_TRUE(PlayerLoop::RemoveStep(PlayerLoopPhase::Update, "Test.First"));
    // Removal goes by name and returns false once no step of that name is left in the phase.
    EXPECT_FALSE(PlayerLoop::RemoveStep(PlayerLoopPhase::Update, "Test.First"));
    g_Log.clear();
    Frame();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"a.Update@2", "last", "a.LateUpdate@2"}));
}

TEST_F(LifecycleTest, QueriesFindComponentsInHierarchyOrder) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* a1 = GameObject::Create("A1");
    a->transform()->SetParent(root->transform());
    b->transform()->SetParent(root->transform());
    a1->transform()->SetParent(a->transform());
    auto* ra1 = AddRecorder(a1, "a1");
    auto* rb = AddRecorder(b, "b");
    // The walk goes down into A before it moves on to B. A search level by level would meet B
    // first, as A1 lies one level deeper.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), ra1);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{ra1, rb}));
    // The search upwards begins with the object itself, so a1 finds its own transform and not that
    // of A.
    EXPECT_EQ(a1->GetComponentInParent<Transform>(), a1->transform());
    EXPECT_EQ(root->transform()->Find("A/A1"), a1->transform());
    EXPECT_EQ(root->transform()->Find("A/Missing"), nullptr);
    // Only A is switched off, but A1 goes with it. The default queries then skip ra1, and passing
    // true brings it back.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), rb);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), ra1);
    EXPECT_EQ(FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{rb}));
    EXPECT_EQ(GameObject::Find("A1"), nullptr) << "inactive objects are not found by name";
    EXPECT_EQ(GameObject::Find("B"), b);
    // The recorder already there is a Labelled<Recorder>, which counts as a Recorder, so nothing
    // is added and the count stays 1.
    EXPECT_NE(b->GetOrAddComponent<Recorder>(), nullptr);
    EXPECT_EQ(b->GetComponents<Recorder>().size(), 1u);
}

TEST_F(LifecycleTest, SetParentKeepsWorldOrLocalPlacement) {
    GameObject* parent = GameObject::Create("P");
    parent->transform()->setPosition({10, 0, 0});
    parent->transform()->setRotation(Quaternion::Euler(0, 90, 0));
    GameObject* child = GameObject::Create("C");
    child->transform()->setPosition({10, 0, 5});
    // With true the world place is kept and the local one worked out. Relative to the parent the
    // child is at (0, 0, 5); a 90 degree turn about y takes z to x and x to -z, so undoing it
    // gives (-5, 0, 0).
    child->transform()->SetParent(parent->transform(), true);
    EXPECT_EQ(child->transform()->position(), Vector3(10, 0, 5));
    EXPECT_EQ(child->transform()->localPosition(), Vector3(-5, 0, 0));
    // With false the local values are kept and read against the new parent. Without a parent,
    // local (-5, 0, 0) becomes the world position as it is. Going back under the parent below
    // turns it into (0, 0, 5) and adds (10, 0, 0), which gives (10, 0, 5) again.
    child->transform()->SetParent(nullptr, false);
    EXPECT_EQ(child->transform()->position(), Vector3(-5, 0, 0));
    EXPECT_EQ(parent->transform()->forward(), Vector3(1, 0, 0));
    child->transform()->SetParent(parent->transform(), false);
    EXPECT_EQ(child->transform()->position(), Vector3(10, 0, 5));
    EXPECT_EQ(parent->transform()->InverseTransformPoint(Vector3(10, 0, 5)), Vector3(-5, 0, 0));
}

// What one behaviour does to another in the middle of a frame, and the calls
// the frame makes then: updates follow wake order, a behaviour switched on
// later in the order is updated in the same pass, one switched on earlier in
// the order waits for the next pass, one switched off or destroyed is skipped.
TEST_F(LifecycleTest, ChangesDuringUpdateAndLateUpdateFollowWakeOrder) {
    const std::vector<QuartetCase> cases = {
        {"a enables c (off since the last frame)",
         [](Quartet& q) {
             q.c->setEnabled(false);
             // a runs first, and c's place in the pass is still ahead, between b and d. Had
             // enabling put c at the end, it would be updated after d.
             q.a->onUpdate = [&q] { q.c->setEnabled(true); };
         },
         {"c.OnDisable", "a.Update@2", "c.OnEnable", "b.Update@2", "c.Update@2", "d.Update@2", "a.LateUpdate@2",
          "b.LateUpdate@2", "c.LateUpdate@2", "d.LateUpdate@2"},
         {}},
        {"c enables a: no update for a until the late pass",
         [](Quartet& q) {
             q.a->setEnabled(false);
             // The pass has already gone by a's place when c runs, so there is no a.Update@2. The
             // late pass is a walk of its own from the top and finds a enabled.
             q.c->onUpdate = [&q] { q.a->setEnabled(true); };
         },
         {"a.OnDisable", "b.Update@2", "c.Update@2", "a.OnEnable", "d.Update@2", "a.LateUpdate@2", "b.LateUpdate@2",
          "c.LateUpdate@2", "d.LateUpdate@2"},
         {}},
        {"a disables b",
         [](Quartet& q) { q.a->onUpdate = [&q] { q.b->setEnabled(false); }; },
         {"a.Update@2", "b.OnDisable", "c.Update@2", "d.Update@2", "a.LateUpdate@2", "c.LateUpdate@2",
          "d.LateUpdate@2"},
         {"a.Update@3", "c.Update@3", "d.Update@3", "a.LateUpdate@3", "c.LateUpdate@3", "d.LateUpdate@3"}},
        {"a deactivates c's object, d switches it on again",
         [](Quartet& q) {
             // Switching the object off instead of the component has the same effect on the pass.
             // c's turn goes by while it is off, and d, which comes later, brings it back in time
             // for the late pass only.
             q.a->onUpdate = [&q] { q.c->gameObject()->SetActive(false); };
             q.d->onUpdate = [&q] { q.c->gameObject()->SetActive(true); };
         },
         {"a.Update@2", "c.OnDisable", "b.Update@2", "d.Update@2", "c.OnEnable", "a.LateUpdate@2", "b.LateUpdate@2",
          "c.LateUpdate@2", "d.LateUpdate@2"},
         {}},
        {"b destroys c at once",
         [](Quartet& q) { q.b->onUpdate = [&q] { Object::DestroyImmediate(q.c->gameObject()); }; },
         {"a.Update@2", "b.Update@2", "c.OnDisable", "c.OnDestroy", "d.Update@2", "a.LateUpdate@2", "b.LateUpdate@2",
          "d.LateUpdate@2"},
         {}},
        {"d switches itself off and on",
         [](Quartet& q) {
             // Leaving and rejoining during its own turn must not earn d a second Update in the
             // same pass, nor cost it its LateUpdate.
             q.d->onUpdate = [&q] {
                 q.d->setEnabled(false);
                 q.d->setEnabled(true);
             };
         },
         {"a.Update@2", "b.Update@2", "c.Update@2", "d.Update@2", "d.OnDisable", "d.OnEnable", "a.LateUpdate@2",
          "b.LateUpdate@2", "c.LateUpdate@2", "d.LateUpdate@2"},
         {}},
        {"b adds e: e starts next frame, after the others in every pass",
         [](Quartet& q) { q.b->onUpdate = [&q] { q.b->gameObject()->AddComponent<Labelled<Recorder>>("e"); }; },
         {"a.Update@2", "b.Update@2", "e.Awake", "e.OnEnable", "c.Update@2", "d.Update@2", "a.LateUpdate@2",
          "b.LateUpdate@2", "c.LateUpdate@2", "d.LateUpdate@2"},
         {"e.Start@3", "a.Update@3", "b.Update@3", "c.Update@3", "d.Update@3", "e.Update@3", "a.LateUpdate@3",
          "b.LateUpdate@3", "c.LateUpdate@3", "d.LateUpdate@3", "e.LateUpdate@3"}},
        {"a disables d during the late pass",
         [](Quartet& q) { q.a->onLateUpdate = [&q] { q.d->setEnabled(false); }; },
         {"a.Update@2", "b.Update@2", "c.Update@2", "d.Update@2", "a.LateUpdate@2", "d.OnDisable", "b.LateUpdate@2",
          "c.LateUpdate@2"},
         {}},
        {"switched off and on between frames, a keeps its place",
         [](Quartet& q) {
             // If enabling again moved a to the end, the frame would log b, c, d, a.
             q.a->setEnabled(false);
             q.a->setEnabled(true);
         },
         {"a.OnDisable", "a.OnEnable", "a.Update@2", "b.Update@2", "c.Update@2", "d.Update@2", "a.LateUpdate@2",
          "b.LateUpdate@2", "c.LateUpdate@2", "d.LateUpdate@2"},
         {}},
    };
    // With true the quartet has already had frame 1, so no Start line from a to d is expected and
    // the cases look at frames 2 and 3.
    CheckQuartetCases(cases, true);
}

// The start pass over behaviours that have not started: wake order, and a
// behaviour switched on before its turn starts in the same pass.
TEST_F(LifecycleTest, ChangesDuringTheStartPassFollowWakeOrder) {
    const std::vector<QuartetCase> cases = {
        {"a's Start enables c, which never ran",
         [](Quartet& q) {
             q.c->setEnabled(false);
             // c was switched off before it had ever started. It gets its Start in its own place,
             // after b, not at the moment a enables it.
             q.a->onStart = [&q] { q.c->setEnabled(true); };
         },
         {"c.OnDisable", "a.Start@1", "c.OnEnable", "b.Start@1", "c.Start@1", "d.Start@1", "a.Update@1", "b.Update@1",
          "c.Update@1", "d.Update@1", "a.LateUpdate@1", "b.LateUpdate@1", "c.LateUpdate@1", "d.LateUpdate@1"},
         {}},
        {"c's Start enables a: a starts next frame",
         [](Quartet& q) {
             q.a->setEnabled(false);
             // a's turn to start has passed. Although it is enabled before the updates of frame 1
             // begin, it gets no Update or LateUpdate there, because a behaviour that has not
             // started is left out of them. Frame 2 starts it first.
             q.c->onStart = [&q] { q.a->setEnabled(true); };
         },
         {"a.OnDisable", "b.Start@1", "c.Start@1", "a.OnEnable", "d.Start@1", "b.Update@1", "c.Update@1", "d.Update@1",
          "b.LateUpdate@1", "c.LateUpdate@1", "d.LateUpdate@1"},
         {"a.Start@2", "a.Update@2", "b.Update@2", "c.Update@2", "d.Update@2", "a.LateUpdate@2", "b.LateUpdate@2",
          "c.LateUpdate@2", "d.LateUpdate@2"}},
        {"b's Start switches b off: it has started and never starts again",
         [](Quartet& q) { q.b->onStart = [&q] { q.b->setEnabled(false); }; },
         {"a.Start@1", "b.Start@1", "b.OnDisable", "c.Start@1", "d.Start@1", "a.Update@1", "c.Update@1", "d.Update@1",
          "a.LateUpdate@1", "c.LateUpdate@1", "d.LateUpdate@1"},
         {"a.Update@2", "c.Update@2", "d.Update@2", "a.LateUpdate@2", "c.LateUpdate@2", "d.LateUpdate@2"}},
        {"b's Start destroys a (started) and c (not started)",
         [](Quartet& q) {
             // Removes one behaviour before the current place in the pass and one after it. The
             // pass must neither skip d nor run b twice because of that. These calls destroy the
             // components, not their objects, and c gets OnDisable and OnDestroy without ever
             // having had a Start.
             q.b->onStart = [&q] {
                 Object::DestroyImmediate(q.a);
                 Object::DestroyImmediate(q.c);
             };
         },
         {"a.Start@1", "b.Start@1", "a.OnDisable", "a.OnDestroy", "c.OnDisable", "c.OnDestroy", "d.Start@1",
          "b.Update@1", "d.Update@1", "b.LateUpdate@1", "d.LateUpdate@1"},
         {}},
        {"a's Start adds e: e starts next frame",
         [](Quartet& q) { q.a->onStart = [&q] { q.a->gameObject()->AddComponent<Labelled<Recorder>>("e"); }; },
         {"a.Start@1", "e.Awake", "e.OnEnable", "b.Start@1", "c.Start@1", "d.Start@1", "a.Update@1", "b.Update@1",
          "c.Update@1", "d.Update@1", "a.LateUpdate@1", "b.LateUpdate@1", "c.LateUpdate@1", "d.LateUpdate@1"},
         {"e.Start@2", "a.Update@2", "b.Update@2", "c.Update@2", "d.Update@2", "e.Update@2", "a.LateUpdate@2",
          "b.LateUpdate@2", "c.LateUpdate@2", "d.LateUpdate@2", "e.LateUpdate@2"}},
    };
    // With false the first tick after the change is frame 1, the one that holds the start pass.
    CheckQuartetCases(cases, false);
}

// Behaviours whose type has no frame hooks of its own still start; one whose
// hooks are private, or that was built outside AddComponent<T>, is still
// updated.
TEST_F(LifecycleTest, EveryKindOfBehaviourGetsTheHooksItHas) {
    struct Quiet : Behaviour {
        void Start() override { g_Log.push_back("quiet.Start"); }
    };
    // The overrides are private, as a class hides its members by default. They still run through
    // the virtual call, but code outside the class cannot look at them by name.
    class Private : public Behaviour {
        void Update() override { g_Log.push_back("private.Update"); }
        void LateUpdate() override { g_Log.push_back("private.LateUpdate"); }
    };
    struct OnlyLate : Behaviour {
        void LateUpdate() override { g_Log.push_back("late.LateUpdate"); }
    };
    static_assert(Behaviour::FrameHooksOf<Quiet>() == 0);
    static_assert(Behaviour::FrameHooksOf<OnlyLate>() == Behaviour::FRAME_HOOK_LATE_UPDATE);
    // Hooks that cannot be looked at are taken as present. The cautious answer costs at most an
    // empty call, while the opposite one would leave a hook out.
    static_assert(Behaviour::FrameHooksOf<Private>() == Behaviour::EVERY_FRAME_HOOK, "hidden hooks count as own");
    static_assert(Behaviour::FrameHooksOf<Labelled<Recorder>>() == Behaviour::EVERY_FRAME_HOOK, "a base's count");

    GameObject* go = GameObject::Create("Kinds");
    auto* quiet = go->AddComponent<Quiet>();
    go->AddComponent<Private>();
    // Handed over as a plain Component, so AddComponent cannot see the concrete type at compile
    // time. The behaviour then reports every frame hook.
    auto* built = go->AddComponent(std::unique_ptr<Component>(std::make_unique<Labelled<Recorder>>("built")));
    // Made by the type registry, as documents make their components.
    TypeRegistry::Register<OnlyLate, Behaviour>(
        "LifecycleTest.OnlyLate", +[](FieldTable<OnlyLate>&) {});
    std::unique_ptr<Object> made = TypeRegistry::Find(typeid(OnlyLate))->Create();
    // Taken before release empties the smart pointer, as late is still needed for the check below.
    // Ownership passes to the new unique_ptr and with it into AddComponent.
    auto* late = static_cast<Behaviour*>(made.get());
    go->AddComponent(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
    EXPECT_EQ(quiet->FrameHooks(), 0u);
    EXPECT_EQ(static_cast<Behaviour*>(built)->FrameHooks(), Behaviour::EVERY_FRAME_HOOK) << "made without its type";
    // Also handed over as a plain Component, yet the exact set is known, since the registry
    // created it knowing its type.
    EXPECT_EQ(late->FrameHooks(), Behaviour::FRAME_HOOK_LATE_UPDATE);

    g_Log.clear();
    Frame();
    // Within each pass the order is that in which the components were added. Private and OnlyLate
    // have no Start line because they do not override it.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"quiet.Start", "built.Start@1", "private.Update", "built.Update@1",
                                               "private.LateUpdate", "built.LateUpdate@1", "late.LateUpdate"}));
    // Having no frame hooks must not keep a behaviour out of the start pass.
    EXPECT_TRUE(quiet->HasStarted());
}

#ifndef NDEBUG
using LifecycleDeathTest = LifecycleTest;

// In a debug build a handle reached through after its object was destroyed
// stops the program and says what the object was.
TEST_F(LifecycleDeathTest, ReachingThroughAHandleToADestroyedObjectAbortsNamingIt) {
    // In this style the child process runs the test binary again from the beginning up to the
    // checked statement, instead of carrying on from a fork, which is unreliable when other
    // threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    GameObject* go = GameObject::Create("Doomed");
    Ref<Recorder> component = AddRecorder(go, "d");
    Ref<GameObject> object = go;
    Object::DestroyImmediate(go);
    EXPECT_FALSE(component) << "reading the handle stays safe";
    EXPECT_EQ(object.get(), nullptr);
    // The handle is a Ref<Recorder>, but the message must name the concrete type and the object it
    // sat on. The .* parts leave room for how the type name is spelled. The abort happens in a
    // child process, so the test goes on to the next check.
    EXPECT_DEATH(component->label.clear(), "destroyed .*Labelled<.*Recorder> \"Doomed\"");
    // Covers operator* on a handle, where the line above covers operator->.
    EXPECT_DEATH((*object).SetActive(true), "destroyed .*GameObject \"Doomed\"");
}
#endif
