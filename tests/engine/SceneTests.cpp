/*
 * Drives the scene manager through simulated frames and checks when loads, activations and unloads
 * take effect, and what becomes of the objects in the scenes. The fixture registers a builder for
 * three scenes, so loading one runs a lambda that creates a single root object. Tests request a
 * change, step time with Frame or Frames, then look the result up by scene or object name. How
 * many frames lie between request and check is part of what is tested.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "tests/support/EngineTestFixture.h"

using namespace Engine;

namespace {

class SceneTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The lambda copies name because it runs at load time, after the loop variable is gone.
        // Loading "Menu" creates an object called "MenuRoot".
        for (std::string name : {"Menu", "Level", "Overlay"}) {
            SceneManager::RegisterSceneBuilder(name, [name](Scene scene) { GameObject::Create(name + "Root", scene); });
        }
        // List order gives the build index: Menu is 0 and Level is 1. Overlay is left out and can
        // still be loaded by name.
        SceneManager::SetBuildScenes({"Menu", "Level"});
    }
};

}  // namespace

TEST_F(SceneTest, SynchronousLoadIsReadyOnTheNextFrame) {
    SceneManager::LoadScene("Menu");
    EXPECT_FALSE(SceneManager::GetSceneByName("Menu").IsValid());
    Frame();
    Scene menu = SceneManager::GetSceneByName("Menu");
    ASSERT_TRUE(menu.isLoaded());
    EXPECT_EQ(SceneManager::GetActiveScene(), menu);
    EXPECT_EQ(menu.buildIndex(), 0);
    EXPECT_EQ(menu.rootCount(), 1);
    EXPECT_EQ(GameObject::Find("MenuRoot")->scene(), menu);
}

TEST_F(SceneTest, AdditiveAsyncLoadCompletesInALaterFrame) {
    SceneManager::LoadScene("Menu");
    Frame();
    std::vector<std::string> loaded;
    SceneManager::sceneLoaded.Add([&](Scene s, LoadSceneMode) { loaded.push_back(s.name()); });
    auto op = SceneManager::LoadSceneAsync("Overlay", LoadSceneMode::Additive);
    ASSERT_NE(op, nullptr);
    bool completed = false;
    op->completed.Add([&](AsyncOperation&) { completed = true; });
    EXPECT_FALSE(op->isDone());
    Frame();
    // The first frame brings the load to 0.9; activation is the remaining part and takes the
    // second frame.
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Overlay"}));
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu") << "an additive load keeps the active scene";
}

TEST_F(SceneTest, ActivationCanBeHeldBack) {
    auto op = SceneManager::LoadSceneAsync("Level");
    op->allowSceneActivation = false;
    Frames(5);
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    op->allowSceneActivation = true;
    Frame();
    EXPECT_TRUE(op->isDone());
}

TEST_F(SceneTest, PersistentObjectsSurviveASingleLoad) {
    SceneManager::LoadScene("Menu");
    Frame();
    GameObject* keeper = GameObject::Create("Keeper");
    Object::DontDestroyOnLoad(keeper);
    // A Ref tests false once its object is destroyed, where a raw pointer would dangle. keeper can
    // stay raw because its object survives the load.
    Ref<GameObject> menuRoot = GameObject::Find("MenuRoot");
    SceneManager::LoadScene(1);  // "Level", single
    Frame();
    EXPECT_FALSE(menuRoot);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_NE(GameObject::Find("LevelRoot"), nullptr);
    // The persistent scene that now holds Keeper is not counted.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(keeper->scene(), SceneManager::PersistentScene());
}

TEST_F(SceneTest, UnloadAndUnknownScenes) {
    SceneManager::LoadScene("Menu");
    SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    Frame();
    ASSERT_EQ(SceneManager::sceneCount(), 2);
    auto op = SceneManager::UnloadSceneAsync("Overlay");
    ASSERT_NE(op, nullptr);
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(GameObject::Find("OverlayRoot"), nullptr);
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Menu"), nullptr) << "the last scene stays";

    ScopedLogCapture capture;
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(capture.log().Contains(LogType::Error, "Nowhere"));
    Scene created = SceneManager::CreateScene("Made");
    EXPECT_TRUE(created.isLoaded());
    // A name already in use gives an invalid Scene. Unlike a load, creation needs no frame.
    EXPECT_FALSE(SceneManager::CreateScene("Made").IsValid());
}
