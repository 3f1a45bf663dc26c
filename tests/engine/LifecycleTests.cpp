#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/PlayerLoop.h"
#include "engine/Time.h"
#include "tests/support/EngineTestFixture.h"

using namespace Engine;

namespace {

std::vector<std::string> g_Log;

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

Recorder* AddRecorder(GameObject* go, std::string label) {
    // Awake runs inside AddComponent, so the label must be known before: set
    // it through a subclass constructor.
    struct Labelled : Recorder {
        explicit Labelled(std::string l) { label = std::move(l); }
    };
    return go->AddComponent<Labelled>(std::move(label));
}

class LifecycleTest : public EngineTesting::EngineTest {
protected:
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
    EXPECT_EQ(g_Log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start@1", "a.Update@1", "a.LateUpdate@1",
                                               "a.Update@2", "a.LateUpdate@2"}));
    g_Log.clear();
    Object::Destroy(go);
    EXPECT_TRUE(g_Log.empty()) << "Destroy waits for the end of the frame";
    Frame();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"a.Update@3", "a.LateUpdate@3", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    AddRecorder(go, "a");
    Frame();
    EXPECT_TRUE(g_Log.empty());
    go->SetActive(true);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
}

TEST_F(LifecycleTest, ObjectsCreatedAndDestroyedDuringUpdateAreSafe) {
    struct Spawner : Behaviour {
        GameObject* victim = nullptr;
        Ref<GameObject> spawned;
        void Update() override {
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
    r->setEnabled(false);
    Frame();
    r->setEnabled(true);
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    Frame();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.OnDisable"}));
}

TEST_F(LifecycleTest, StepAtIndexZeroOfUpdateRunsBeforeComponentsAndAppendedAfter) {
    GameObject* go = GameObject::Create("A");
    AddRecorder(go, "a");
    PlayerLoop::InsertStep(PlayerLoopPhase::Update, 0, {"Test.First", [] { g_Log.push_back("first"); }});
    PlayerLoop::AppendStep(PlayerLoopPhase::Update, {"Test.Last", [] { g_Log.push_back("last"); }});
    g_Log.clear();
    Frame();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"first", "a.Start@1", "a.Update@1", "last", "a.LateUpdate@1"}));
    EXPECT_TRUE(PlayerLoop::RemoveStep(PlayerLoopPhase::Update, "Test.First"));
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
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), ra1);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{ra1, rb}));
    EXPECT_EQ(a1->GetComponentInParent<Transform>(), a1->transform());
    EXPECT_EQ(root->transform()->Find("A/A1"), a1->transform());
    EXPECT_EQ(root->transform()->Find("A/Missing"), nullptr);
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), rb);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), ra1);
    EXPECT_EQ(FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{rb}));
    EXPECT_EQ(GameObject::Find("A1"), nullptr) << "inactive objects are not found by name";
    EXPECT_EQ(GameObject::Find("B"), b);
    EXPECT_NE(b->GetOrAddComponent<Recorder>(), nullptr);
    EXPECT_EQ(b->GetComponents<Recorder>().size(), 1u);
}

TEST_F(LifecycleTest, SetParentKeepsWorldOrLocalPlacement) {
    GameObject* parent = GameObject::Create("P");
    parent->transform()->setPosition({10, 0, 0});
    parent->transform()->setRotation(Quaternion::Euler(0, 90, 0));
    GameObject* child = GameObject::Create("C");
    child->transform()->setPosition({10, 0, 5});
    child->transform()->SetParent(parent->transform(), true);
    EXPECT_EQ(child->transform()->position(), Vector3(10, 0, 5));
    EXPECT_EQ(child->transform()->localPosition(), Vector3(-5, 0, 0));
    child->transform()->SetParent(nullptr, false);
    EXPECT_EQ(child->transform()->position(), Vector3(-5, 0, 0));
    EXPECT_EQ(parent->transform()->forward(), Vector3(1, 0, 0));
    child->transform()->SetParent(parent->transform(), false);
    EXPECT_EQ(child->transform()->position(), Vector3(10, 0, 5));
    EXPECT_EQ(parent->transform()->InverseTransformPoint(Vector3(10, 0, 5)), Vector3(-5, 0, 0));
}
