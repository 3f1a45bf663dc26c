/*
 * Checks that a scene kept as a JSON resource loads and behaves like the same scene made by a
 * registered builder function. The fixture writes the documents and registers the code-built twin;
 * the tests load scenes by name, step frames, and compare the life-cycle log, the references
 * between objects and the document written back. LoadScene's result is looked at after a Frame,
 * and the asynchronous load takes two frames to show up. Later tests cover a builder that shares a
 * document's name and a document with bad entries.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "engine/content/Content.h"
#include "tests/engine/content/ContentTestTypes.h"

using namespace Engine;
using namespace ContentTesting;

namespace {

// Lift refers to Door, which comes later in the text, so references can only be resolved once all
// roots exist. The text is also the expected output of WriteScene, so it has to stay in the form
// the writer gives: "active" stands only where it is false, and the spinner on Off lists no
// fields.
constexpr const char* kGarage = R"({"roots": [
  {"name": "Lift", "components": [{"type": "Tests.Content.ContentSpinner", "fields": {
    "m_Partner": {"ref": "Door", "component": "Tests.Content.ContentSpinner"},
    "m_Target": {"ref": "Lift/Arm", "component": "Transform"}}}],
   "children": [{"name": "Arm"}]},
  {"name": "Door", "components": [{"type": "Tests.Content.ContentSpinner", "fields": {"m_Partner": {"ref": "Lift", "component": "Tests.Content.ContentSpinner"}}}]},
  {"name": "Off", "active": false, "components": [{"type": "Tests.Content.ContentSpinner"}]}
]})";

class ContentSceneTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        WriteResource("Scenes/Garage", kGarage);
        WriteResource("Scenes/Overlay", R"({"roots": [{"name": "Hud"}]})");
        // The same scene built by code, for comparison.
        SceneManager::RegisterSceneBuilder("GarageByCode", [](Scene scene) {
            GameObject* lift = GameObject::Create("Lift", scene);
            GameObject::Create("Arm", lift->transform());
            auto* liftSpinner = lift->AddComponent<Spinner>();
            auto* doorSpinner = GameObject::Create("Door", scene)->AddComponent<Spinner>();
            liftSpinner->m_Partner = doorSpinner;
            doorSpinner->m_Partner = liftSpinner;
            GameObject* off = GameObject::Create("Off", scene);
            // Switched off before the spinner is added, so the spinner joins an object that is
            // already inactive, as in the document.
            off->SetActive(false);
            off->AddComponent<Spinner>();
        });
    }
};

}  // namespace

TEST_F(ContentSceneTest, LoadsByNameAndRunsTheLifeCycleAsCodeWould) {
    EXPECT_TRUE(SceneManager::SceneExists("Garage"));
    EXPECT_FALSE(SceneManager::SceneExists("Nowhere"));
    EXPECT_FALSE(SceneManager::SceneExists("../Garage"));

    SceneManager::LoadScene("GarageByCode");
    Frames(2);
    const std::vector<std::string> byCode = LifeLog();
    // byCode is a copy, so clearing the shared log leaves it whole. The two single frames below
    // match the Frames(2) above, so both logs cover the same span.
    LifeLog().clear();

    SceneManager::LoadScene("Garage");
    Frame();
    Scene garage = SceneManager::GetActiveScene();
    ASSERT_EQ(garage.name(), "Garage");
    EXPECT_EQ(garage.rootCount(), 3);
    EXPECT_EQ(SceneManager::sceneCount(), 1) << "a single load replaced the code-built scene";
    Frame();
    EXPECT_EQ(LifeLog(), byCode);
    EXPECT_EQ(LifeLog().front(), "Awake Lift");

    auto* lift = GameObject::Find("Lift")->GetComponent<Spinner>();
    auto* door = GameObject::Find("Door")->GetComponent<Spinner>();
    EXPECT_EQ(lift->m_Partner.get(), door) << "references reach across roots";
    EXPECT_EQ(door->m_Partner.get(), lift);
    EXPECT_EQ(lift->m_Target.get(), lift->transform()->Find("Arm"));
    EXPECT_EQ(lift->spinnersAtAwake, 1u);
    EXPECT_TRUE(lift->HasStarted());
    EXPECT_FALSE(garage.GetRootGameObjects()[2]->GetComponent<Spinner>()->HasAwoken());
    // JSON equality ignores the order of keys in an object but not the order of array entries, so
    // roots and components must come back in document order.
    EXPECT_EQ(Content::WriteScene(garage), nlohmann::json::parse(kGarage));
}

TEST_F(ContentSceneTest, LoadsAdditivelyAndAsynchronously) {
    SceneManager::LoadScene("Garage");
    Frame();
    auto op = SceneManager::LoadSceneAsync("Overlay", LoadSceneMode::Additive);
    ASSERT_NE(op, nullptr);
    Frame();
    EXPECT_FALSE(SceneManager::GetSceneByName("Overlay").IsValid()) << "not before the operation completes";
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Garage");
    EXPECT_NE(GameObject::Find("Hud"), nullptr);
    EXPECT_NE(GameObject::Find("Lift"), nullptr);
}

TEST_F(ContentSceneTest, ABuilderStillWinsAndBrokenScenesStillLoad) {
    // The document Scenes/Garage still exists here; FromCode being found and Lift missing shows
    // that the builder is chosen over it.
    SceneManager::RegisterSceneBuilder("Garage", [](Scene scene) { GameObject::Create("FromCode", scene); });
    SceneManager::LoadScene("Garage");
    Frame();
    EXPECT_NE(GameObject::Find("FromCode"), nullptr);
    EXPECT_EQ(GameObject::Find("Lift"), nullptr);

    WriteResource("Scenes/Broken",
                  R"({"roots": [{"name": "Kept"}, 7, {"name": "Also", "components": [{"type": "Gone"}]}]})");
    // Opened before the load so that it hears the errors of reading. The number 7 is dropped as an
    // entry, while Also stays as an object without its unknown component.
    ScopedLogCapture log;
    SceneManager::LoadScene("Broken");
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Broken");
    EXPECT_NE(GameObject::Find("Kept"), nullptr);
    EXPECT_NE(GameObject::Find("Also"), nullptr);
    EXPECT_TRUE(log->Contains(LogType::Error, "Scenes/Broken: expected an object entry, found a number (7)"));
    EXPECT_TRUE(log->Contains(LogType::Error, "Scenes/Broken: Also: components[0]: unknown type 'Gone'"));
}
