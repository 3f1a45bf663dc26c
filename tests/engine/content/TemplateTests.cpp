/*
 * Checks templates: object trees read from JSON resources, cached by path outside every scene, and
 * turned into live objects by Instantiate. The fixture writes one car document, and the tests load
 * it, write it back, copy it and compare. References inside the copied tree must point into the
 * copy, while those to outside objects stay as they are. Awake and OnEnable of an active copy run
 * within Instantiate and Start follows in the next frame, which the shared life-cycle log shows.
 * The last tests nest templates in each other and empty the cache.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "tests/engine/content/ContentTestTypes.h"

using namespace Engine;
using namespace ContentTesting;

namespace {

// A car: a root spinner pointing into its tree, a body with two wheels of the
// same name (told apart by index), each wheel with its own spinner.
constexpr const char* kCar = R"({
  "name": "Car",
  "tag": "Player",
  "transform": {"localPosition": [1, 2, 3]},
  "components": [
    {"type": "Tests.Content.ContentSpinner", "fields": {
      "m_Speed": 2.5, "m_Turns": 4, "m_Label": "body", "m_Mode": "Wobble", "m_State": "TURNING",
      "m_Tint": [1, 0.5, 0.25, 1],
      "m_Curve": {"keys": [[0, 0, 0, 0], [1, 2, "Infinity", 0]], "postWrapMode": "Loop"},
      "m_Target": {"ref": "Body/Wheel[0]", "component": "Transform"},
      "m_Partner": {"ref": "Body/Wheel[0]", "component": "Tests.Content.ContentSpinner"},
      "m_Other": {"ref": ""},
      "m_Items": [{"ref": "Body"}, {"ref": "Body/Wheel[1]"}, null],
      "m_Path": [{"m_Offset": [0, 1, 0], "m_Anchor": {"ref": "Body", "component": "Transform"}}, {"m_Wait": 2}]
    }},
    {"type": "ContentMarker"}
  ],
  "children": [
    {"name": "Body", "layer": 3, "children": [
      {"name": "Wheel", "active": false, "transform": {"localRotation": [0, 1, 0, 0]},
       "components": [{"type": "Tests.Content.ContentSpinner", "fields": {
         "m_Clockwise": false, "m_Partner": {"ref": "", "component": "Tests.Content.ContentSpinner"}}}]},
      {"name": "Wheel", "transform": {"localScale": [2, 2, 2]},
       "components": [{"type": "ContentFastSpinner", "fields": {
         "m_Boost": 5, "m_Target": {"ref": "Body/Wheel[0]", "component": "Transform"}}}]}
    ]}
  ]
})";

// Only writes the resource; each test loads the template itself and so decides when it enters the
// cache.
class ContentTemplateTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        WriteResource("Templates/Car", kCar);
    }
};

// Both wheels have the same name, so they are told apart by their place under Body: 0 is the
// inactive one with a plain Spinner, 1 the scaled one with a FastSpinner. The tree must have a
// Body, as the result of Find is used unchecked.
Transform* Wheel(GameObject* car, int index) { return car->transform()->Find("Body")->GetChild(index); }

}  // namespace

TEST_F(ContentTemplateTest, LoadsOutsideEveryScene) {
    GameObject* car = Content::LoadTemplate("Templates/Car");
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(Content::LoadTemplate("Templates/Car"), car) << "cached per path";
    EXPECT_EQ(Content::TemplatePath(car), "Templates/Car");
    EXPECT_FALSE(car->scene().IsValid());
    EXPECT_FALSE(car->activeInHierarchy());
    for (GameObject* root : SceneManager::AllRootObjects()) EXPECT_NE(root, car);
    EXPECT_EQ(FindObjectsOfType<Spinner>(true).size(), 0u) << "a template is in no scene";

    auto* spinner = car->GetComponent<Spinner>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_FALSE(spinner->HasAwoken());
    // The after-load step belongs to reading the data, not to the life cycle: it has run once
    // although the spinner has not awoken.
    EXPECT_EQ(spinner->afterLoads, 1);
    EXPECT_FLOAT_EQ(spinner->m_Speed, 2.5f);
    EXPECT_EQ(spinner->m_Mode, eSpinMode::Wobble);
    EXPECT_EQ(spinner->m_State.text, "TURNING");
    EXPECT_EQ(spinner->m_Target.get(), Wheel(car, 0));
    EXPECT_EQ(spinner->m_Partner.get(), Wheel(car, 0)->GetComponent<Spinner>());
    EXPECT_EQ(spinner->m_Items.size(), 3u);
    EXPECT_EQ(spinner->m_Items[1].get(), Wheel(car, 1)->gameObject());
    // A null entry keeps its place in the list, so the size stays 3 and later indices would not
    // shift.
    EXPECT_EQ(spinner->m_Items[2], nullptr);
    ASSERT_EQ(spinner->m_Path.size(), 2u);
    EXPECT_EQ(spinner->m_Path[0].m_Anchor.get(), car->transform()->Find("Body"));
    EXPECT_FLOAT_EQ(spinner->m_Path[1].m_Wait, 2.0f);
    EXPECT_EQ(spinner->m_Path[0].afterLoads, 1);
    // The second key's "Infinity" is text because JSON has no infinite number. With finite zero
    // tangents a smooth curve from 0 to 2 would give 1 at the half; the infinite one makes it a
    // step that stays at 0 until the second key.
    EXPECT_FLOAT_EQ(spinner->m_Curve.Evaluate(0.5f), 0.0f) << "an infinite tangent holds the first value";
    auto* fast = Wheel(car, 1)->GetComponent<FastSpinner>();
    ASSERT_NE(fast, nullptr);
    EXPECT_FLOAT_EQ(fast->m_Boost, 5.0f);
    // The path Body/Wheel[0] is read from the document's root, though the field sits on a wheel
    // further down the tree.
    EXPECT_EQ(fast->m_Target.get(), Wheel(car, 0)) << "inherited fields are read too";
    EXPECT_EQ(car->transform()->Find("Body")->gameObject()->layer(), 3);
    EXPECT_EQ(car->tag(), "Player");
}

TEST_F(ContentTemplateTest, WritesBackEqualToItsSource) {
    GameObject* car = Content::LoadTemplate("Templates/Car");
    ASSERT_NE(car, nullptr);
    // JSON equality treats 1 and 1.0 as equal and ignores key order, so only values, array order
    // and the presence of each key count. A field that the writer added at its default value would
    // break the match.
    EXPECT_EQ(Content::WriteTemplate(*car), nlohmann::json::parse(kCar));
    // Writing runs the before-save step on the template's own components, so WriteTemplate can
    // change the object it is given.
    EXPECT_GE(car->GetComponent<Spinner>()->beforeSaves, 1);
}

TEST_F(ContentTemplateTest, InstancesAreIndependentAndPointAtTheirOwnObjects) {
    GameObject* car = Content::LoadTemplate("Templates/Car");
    ASSERT_NE(car, nullptr);
    GameObject* first = Instantiate(car);
    GameObject* second = Instantiate(car);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->name(), "Car (Clone)");
    EXPECT_EQ(first->scene(), SceneManager::GetActiveScene());

    for (GameObject* copy : {first, second}) {
        SCOPED_TRACE(copy == first ? "first" : "second");
        auto* spinner = copy->GetComponent<Spinner>();
        ASSERT_NE(spinner, nullptr);
        EXPECT_EQ(spinner->m_Target.get(), Wheel(copy, 0));
        EXPECT_EQ(spinner->m_Partner.get(), Wheel(copy, 0)->GetComponent<Spinner>());
        // The wheel's empty ref means the root of the document, so in a copy it must lead to that
        // copy's root spinner and not to the template's.
        EXPECT_EQ(Wheel(copy, 0)->GetComponent<Spinner>()->m_Partner.get(), spinner);
        EXPECT_EQ(spinner->m_Other.get(), copy);
        EXPECT_EQ(spinner->m_Items[0].get(), copy->transform()->Find("Body")->gameObject());
        EXPECT_EQ(spinner->m_Path[0].m_Anchor.get(), copy->transform()->Find("Body"));
        EXPECT_EQ(Wheel(copy, 1)->GetComponent<FastSpinner>()->m_Target.get(), Wheel(copy, 0));
        EXPECT_NE(copy->GetComponent<Marker>(), nullptr);
        EXPECT_EQ(spinner->m_Path[0].afterLoads, 1) << "a copied record gets its after-load step";
        // Woken once the whole copy existed; the inactive wheel stays asleep.
        EXPECT_TRUE(spinner->HasAwoken());
        // The count is 3 for both copies, though the scene holds six spinners when the second one
        // wakes, so it covers only the spinner's own tree: the root and two wheels, with the
        // inactive one and the FastSpinner included.
        EXPECT_EQ(spinner->spinnersAtAwake, 3u);
        EXPECT_FALSE(Wheel(copy, 0)->GetComponent<Spinner>()->HasAwoken());
        EXPECT_TRUE(Wheel(copy, 1)->GetComponent<FastSpinner>()->HasAwoken());
        EXPECT_FALSE(Wheel(copy, 0)->gameObject()->activeSelf());
        // The copy has no parent, so its world position is the localPosition of the document.
        EXPECT_EQ(copy->transform()->position(), Vector3(1, 2, 3));
        EXPECT_EQ(Wheel(copy, 1)->localScale(), Vector3(2, 2, 2));
    }
    // A copy is complete: written out it is its source, but for its name.
    nlohmann::json expected = nlohmann::json::parse(kCar);
    // Only the root's name gets the suffix; the children keep theirs, so this one change makes the
    // source match the copy.
    expected["name"] = "Car (Clone)";
    EXPECT_EQ(Content::WriteTemplate(*first), expected);

    first->GetComponent<Spinner>()->m_Speed = 9.0f;
    // Changes a record inside a list as well as a plain field, since a copy that shared the list
    // would pass a test of m_Speed alone.
    first->GetComponent<Spinner>()->m_Path[0].m_Wait = 7.0f;
    EXPECT_FLOAT_EQ(second->GetComponent<Spinner>()->m_Speed, 2.5f);
    // 0.5 is the default of m_Wait: the first m_Path entry in the document sets only its offset
    // and anchor.
    EXPECT_FLOAT_EQ(second->GetComponent<Spinner>()->m_Path[0].m_Wait, 0.5f);
    EXPECT_FLOAT_EQ(car->GetComponent<Spinner>()->m_Speed, 2.5f);
}

TEST_F(ContentTemplateTest, CopiesRunTheirLifeCycleInOnePassAfterTheTreeExists) {
    GameObject* car = Content::LoadTemplate("Templates/Car");
    ASSERT_NE(car, nullptr);
    Instantiate(car);
    // Each object gets Awake and then OnEnable before the next object's turn, parents before
    // children. The one "Awake Wheel" comes from Wheel[1], as Wheel[0] is inactive and logs
    // nothing. No frame has run yet, so Start is absent.
    EXPECT_EQ(LifeLog(),
              (std::vector<std::string>{"Awake Car (Clone)", "OnEnable Car (Clone)", "Awake Wheel", "OnEnable Wheel"}));
    LifeLog().clear();
    Frame();
    EXPECT_EQ(LifeLog(), (std::vector<std::string>{"Start Car (Clone)", "Start Wheel"}));
}

TEST_F(ContentTemplateTest, PlacementFollowsParentAndPosition) {
    GameObject* car = Content::LoadTemplate("Templates/Car");
    ASSERT_NE(car, nullptr);
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->setPosition(Vector3(10, 0, 0));

    GameObject* local = Instantiate(car, holder->transform());
    EXPECT_EQ(local->transform()->parent(), holder->transform());
    // With a parent alone the local values are kept, so this copy stands at (11, 2, 3) in the
    // world.
    EXPECT_EQ(local->transform()->localPosition(), Vector3(1, 2, 3));

    // With true the world position is kept instead: under a holder at (10, 0, 0) the copy's local
    // position has to become (-9, 2, 3).
    GameObject* world = Instantiate(car, holder->transform(), true);
    EXPECT_EQ(world->transform()->position(), Vector3(1, 2, 3));

    // A given position and rotation replace those of the template's root, so its (1, 2, 3) plays
    // no part here.
    GameObject* placed = Instantiate(car, Vector3(5, 0, 5), Quaternion::Euler(Vector3(0, 90, 0)));
    EXPECT_EQ(placed->transform()->parent(), nullptr);
    EXPECT_EQ(placed->transform()->position(), Vector3(5, 0, 5));
    EXPECT_EQ(placed->transform()->rotation(), Quaternion::Euler(Vector3(0, 90, 0)));

    // A copy of a child stands where the child stands.
    Transform* wheel = Wheel(local, 1);
    // The copy gets no parent, so the wheel's local values would put it elsewhere; its world
    // position has to be carried over.
    GameObject* wheelCopy = Instantiate(wheel->gameObject());
    EXPECT_EQ(wheelCopy->transform()->parent(), nullptr);
    EXPECT_EQ(wheelCopy->transform()->position(), wheel->position());
    EXPECT_EQ(wheelCopy->name(), "Wheel (Clone)");
}

TEST_F(ContentTemplateTest, LiveObjectsCopyWithOutsideReferencesKept) {
    GameObject* outside = GameObject::Create("Outside");
    GameObject* original = GameObject::Create("Original");
    GameObject* child = GameObject::Create("Child", original->transform());
    auto* spinner = original->AddComponent<Spinner>();
    spinner->m_Other = outside;
    spinner->m_Target = child->transform();
    spinner->m_Label = "live";
    // Set so that the copy is seen to take the enabled state along with the described fields.
    spinner->setEnabled(false);

    // Copied under its own child: what is copied is the tree as it was.
    auto* copy = Instantiate(spinner, child->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, spinner);
    EXPECT_EQ(copy->gameObject()->transform()->parent(), child->transform());
    EXPECT_EQ(copy->m_Other.get(), outside) << "references to the outside are kept";
    // The target lies inside the copied tree and is therefore mapped to the copy's Child, unlike
    // m_Other just above.
    EXPECT_EQ(copy->m_Target.get(), copy->transform()->Find("Child"));
    EXPECT_EQ(copy->m_Label, "live");
    EXPECT_FALSE(copy->enabled());
    EXPECT_EQ(copy->transform()->childCount(), 1);
}

TEST_F(ContentTemplateTest, InactiveOriginalGivesAnInactiveCopy) {
    GameObject* original = GameObject::Create("Sleeper");
    original->AddComponent<Spinner>();
    original->SetActive(false);
    // Drops what the original logged while it was still active, so that the checks below see the
    // copy's entries alone.
    LifeLog().clear();
    GameObject* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(LifeLog().empty());
    // Switching the copy on wakes it at once, without a frame in between.
    copy->SetActive(true);
    EXPECT_EQ(LifeLog(), (std::vector<std::string>{"Awake Sleeper (Clone)", "OnEnable Sleeper (Clone)"}));
}

TEST_F(ContentTemplateTest, BadOriginalsAreLoggedAndGiveNothing) {
    // Local to this test and not registered, so Instantiate finds no type description to copy it
    // by.
    struct Unregistered : Behaviour {};
    GameObject* original = GameObject::Create("Mixed");
    original->AddComponent<Unregistered>();
    original->AddComponent<Marker>();
    // A destroyed template root: dead, but still held by the cache.
    GameObject* gone = Content::LoadTemplate("Templates/Car");
    Object::DestroyImmediate(gone);

    ScopedLogCapture log;
    EXPECT_EQ(Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
    // A destroyed object is treated like a null one: nothing comes back, and no copy is made of
    // the dead tree.
    EXPECT_EQ(Instantiate(gone), nullptr);
    EXPECT_TRUE(log->Contains(LogType::Error, "The Object you want to instantiate is null."));
    // One component that cannot be copied does not stop the copy: the object and its Marker still
    // come through.
    GameObject* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Unregistered>(), nullptr);
    EXPECT_TRUE(log->Contains(LogType::Error, "is not registered; it was left out of the copy"));
    // Comes after the last use of gone, because from here on the cache holds a fresh tree in place
    // of the one that gone points to.
    GameObject* again = Content::LoadTemplate("Templates/Car");
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->IsDestroyed()) << "a destroyed template is read again";
}

TEST_F(ContentTemplateTest, DocumentsContainCopiesOfOtherTemplates) {
    // An entry with "template" starts as a copy of that template, and its other keys are laid over
    // it: the name and position are replaced, while components and children are added to those the
    // copy brought.
    WriteResource("Templates/Garage", R"({
      "name": "Garage",
      "components": [{"type": "Tests.Content.ContentSpinner", "fields": {
        "m_Target": {"ref": "Parked/Body/Wheel[1]", "component": "Transform"},
        "m_Other": {"resource": "Templates/Car", "ref": "Body"}}}],
      "children": [{"template": "Templates/Car", "name": "Parked", "transform": {"localPosition": [0, 0, 9]},
                    "components": [{"type": "ContentMarker"}], "children": [{"name": "Extra"}]}]
    })");
    GameObject* garage = Content::LoadTemplate("Templates/Garage");
    ASSERT_NE(garage, nullptr);
    GameObject* parked = garage->transform()->Find("Parked")->gameObject();
    // The entry's position replaces the (1, 2, 3) of the car's root and is not added to it.
    EXPECT_EQ(parked->transform()->localPosition(), Vector3(0, 0, 9));
    EXPECT_EQ(parked->GetComponents<Marker>().size(), 2u) << "the template's marker and the added one";
    EXPECT_NE(parked->transform()->Find("Extra"), nullptr);
    EXPECT_EQ(parked->GetComponent<Spinner>()->m_Target.get(), Wheel(parked, 0))
        << "the copy's own references point into the copy";
    auto* spinner = garage->GetComponent<Spinner>();
    // The outer document's path leads into the nested copy, so such paths can only be resolved
    // once the nested template has been copied in and named Parked.
    EXPECT_EQ(spinner->m_Target.get(), Wheel(parked, 1));
    // A ref with a resource points into the cached template itself, not into the copy parked here.
    // The pointers can be compared because LoadTemplate returns the same tree for the same path.
    EXPECT_EQ(spinner->m_Other.get(), Content::LoadTemplate("Templates/Car")->transform()->Find("Body")->gameObject());
    // A reference to another template is written as its resource.
    EXPECT_EQ(Content::WriteTemplate(*garage)["components"][0]["fields"]["m_Other"],
              (nlohmann::json{{"resource", "Templates/Car"}, {"ref", "Body"}}));
}

TEST_F(ContentTemplateTest, ATemplateMayReferToItselfButNotContainItself) {
    // A reference to itself needs no second tree, but containing itself would nest without end, so
    // the first loads and the second is cut off with an error. Neither document has a name at its
    // root; the last part of the path serves instead, here Self.
    WriteResource("Templates/Self", R"({"components": [{"type": "Tests.Content.ContentSpinner",
        "fields": {"m_Other": {"resource": "Templates/Self"}}}]})");
    WriteResource("Templates/Loop", R"({"children": [{"template": "Templates/Loop"}]})");
    GameObject* self = Content::LoadTemplate("Templates/Self");
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->name(), "Self");
    EXPECT_EQ(self->GetComponent<Spinner>()->m_Other.get(), self);
    GameObject* copy = Instantiate(self);
    EXPECT_EQ(copy->GetComponent<Spinner>()->m_Other.get(), copy) << "the template's own root maps to the copy";

    ScopedLogCapture log;
    GameObject* loop = Content::LoadTemplate("Templates/Loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(log->Contains(LogType::Error, "the template contains itself"));
    EXPECT_EQ(loop->transform()->childCount(), 1) << "the entry stands as an empty object";
}

TEST_F(ContentTemplateTest, UnloadingLetsGoOfTemplates) {
    // Held through Ref and not a raw pointer, since the handle has to be asked about its object
    // after that object is gone.
    Ref<GameObject> car = Content::LoadTemplate("Templates/Car");
    ASSERT_TRUE(car);
    Content::UnloadAll();
    EXPECT_FALSE(car) << "handles to an unloaded template read null";
    EXPECT_NE(Content::LoadTemplate("Templates/Car"), nullptr);
    // Loaded again so that the cache has something to let go of when the engine is reset.
    Ref<GameObject> again = Content::LoadTemplate("Templates/Car");
    Application::Reset();
    EXPECT_FALSE(again) << "an engine reset unloads the cache";
}
