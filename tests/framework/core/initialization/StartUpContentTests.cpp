#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/RuntimeInitialize.h"
#include "engine/SceneManager.h"
#include "framework/core/assets/DataAssetLoader.h"
#include "framework/core/initialization/AppInitializer.h"
#include "framework/core/initialization/FrameworkSettings.h"
#include "framework/core/initialization/GameInitializer.h"
#include "framework/core/initialization/InitializationInitializer.h"
#include "framework/core/initialization/InitializationScene.h"
#include "framework/core/initialization/InitializationSceneLoader.h"
#include "framework/core/initialization/InitializerUtility.h"
#include "tests/framework/core/support/ResourcesTestFixture.h"

namespace {

using namespace Tamsel::Initialization;
using Tamsel::Assets::DataAssetLoader;

class StandInGameInitializer : public GameInitializer {
public:
    static inline int s_Runs = 0;

protected:
    void InitializeGame() override { ++s_Runs; }
};

class StartUpContentTest : public CoreSpineTesting::ResourcesTest {};

TEST_F(StartUpContentTest, ShippedInitializationSceneRunsEveryModuleToInitialized) {
    Engine::Resources::SetRoot(RALLUX_SOURCE_DIR "/resources");
    DataAssetLoader::RegisterType<StandInGameInitializer>("LapforgeInitializer");
    StandInGameInitializer::s_Runs = 0;
    int initialized = 0;
    AppInitializer::Initialized().Add(Tamsel::Delegate<void()>(&initialized, [&] { ++initialized; }));
    InitializationScene::Register();
    Engine::ScopedLogCapture log;
    Engine::SceneManager::LoadScene("Initialization");
    Frames(6);
    auto* app = Engine::FindObjectOfType<AppInitializer>();
    ASSERT_NE(app, nullptr);
    std::vector<std::string> names;
    for (const auto& module : app->ModuleInitializers()) {
        ASSERT_NE(module, nullptr);
        names.push_back(module->TypeName());
        EXPECT_TRUE(module->IsInitialized()) << module->TypeName();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"InitializationInitializer", "SavingInitializer", "TweenInitializer"}));
    // The last module lists the first as its dependency: the same asset.
    EXPECT_EQ(app->ModuleInitializers()[2]->Dependencies.at(0), app->ModuleInitializers()[0]);
    EXPECT_EQ(StandInGameInitializer::s_Runs, 1);
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(log->Count(Engine::LogType::Error) + log->Count(Engine::LogType::Warning), 0u);
}

TEST_F(StartUpContentTest, ModuleSettingsComeFromTheFrameworkSettings) {
    WriteResource("Initialization/FrameworkSettings.json",
                  R"({"type": "FrameworkSettings", "_settings": [{"type": "InitializationSettings", "_isEnabled": false}]})");
    WriteResource("Modules/Init.json", R"({"type": "InitializationInitializer", "_haltOnFailure": true})");
    auto module = DataAssetLoader::Load<InitializationInitializer>("Modules/Init");
    ASSERT_NE(module, nullptr);
    ASSERT_NE(module->Settings(), nullptr);
    EXPECT_FALSE(module->IsEnabled());
    EXPECT_EQ(FrameworkSettings::Instance()->Get<InitializationSettings>(), module->Settings());
    Engine::ScopedLogCapture log;
    module->Initialize();
    EXPECT_TRUE(log->Contains(Engine::LogType::Exception, "InitializationInitializer: Module is disabled."));
}

TEST_F(StartUpContentTest, WithoutFrameworkSettingsAModuleGetsDefaultSettings) {
    auto module = std::make_shared<InitializationInitializer>();
    module->Create();
    ASSERT_NE(module->Settings(), nullptr);
    EXPECT_TRUE(module->IsEnabled());
    EXPECT_TRUE(FrameworkSettings::IsInstanceNull());
    module->Initialize();
    EXPECT_TRUE(module->IsInitialized());
}

TEST_F(StartUpContentTest, BrokenSceneContentIsReportedAndBuildsNothing) {
    WriteResource("Initialization/InitializationScene.json", R"({"Something": {}})");
    Engine::ScopedLogCapture log;
    InitializationScene::Register();
    Engine::SceneManager::LoadScene("Initialization");
    Frame();
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "holds no \"AppInitializer\" object"));
    EXPECT_EQ(Engine::FindObjectOfType<AppInitializer>(), nullptr);
}

// The initialization-scene loader, as the load-time hook before the first scene.
class SceneLoaderTest : public CoreSpineTesting::ResourcesTest {
protected:
    void SetUp() override {
        ResourcesTest::SetUp();
        Engine::SceneManager::SetBuildScenes({"Initialization", "Garage"});
        Engine::SceneManager::RegisterSceneBuilder("Initialization", [](Engine::Scene) {});
        Engine::SceneManager::RegisterSceneBuilder("Garage", [](Engine::Scene) {});
        Engine::RuntimeInitialize::Register(Engine::RuntimeInitializeLoadType::BeforeSceneLoad, "loader",
                                            &InitializationSceneLoader::OnBeforeSceneLoad);
    }
    static bool InitializationLoaded() { return Engine::SceneManager::GetSceneByName("Initialization").IsValid(); }
};

TEST_F(SceneLoaderTest, AnotherStartingSceneGetsTheInitializationSceneAdditively) {
    EXPECT_TRUE(InitializationSceneLoader::IsEnabled());  // preference absent
    Engine::RuntimeInitialize::Boot("Garage");
    Frame();
    EXPECT_TRUE(InitializationLoaded());
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Garage");
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 2);
}

TEST_F(SceneLoaderTest, PreferenceZeroTurnsTheLoaderOff) {
    InitializationSceneLoader::SetIsEnabled(false);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(InitializationSceneLoader::IsEnabledKey, 1), 0);
    Engine::RuntimeInitialize::Boot("Garage");
    Frame();
    EXPECT_FALSE(InitializationLoaded());
}

TEST_F(SceneLoaderTest, StartingInTheInitializationSceneLoadsItOnce) {
    Engine::RuntimeInitialize::Boot("Initialization");
    Frame();
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 1);
    // Later, with it active, the loader leaves it alone too.
    InitializationSceneLoader::LoadScene(0, Engine::LoadSceneMode::Additive);
    Frame();
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 1);
}

TEST_F(SceneLoaderTest, AfterSceneHooksRunOnceTheFirstSceneHasLoaded) {
    int afterScene = 0;
    Engine::RuntimeInitialize::Register(Engine::RuntimeInitializeLoadType::AfterSceneLoad, "after",
                                        [&] { afterScene += Engine::SceneManager::GetActiveScene().name() == "Garage"; });
    Engine::RuntimeInitialize::Boot("Garage");
    EXPECT_EQ(afterScene, 0);
    Frames(3);
    EXPECT_EQ(afterScene, 1);
}

TEST_F(StartUpContentTest, InitializerUtilityCopiesAndKeeps) {
    WriteResource("Settings/Copy.json", R"({"type": "InitializationSettings", "_isEnabled": false})");
    auto first = InitializerUtility::CreateResourceInstance<InitializationSettings>("Settings/Copy");
    auto second = InitializerUtility::CreateResourceInstance<InitializationSettings>("Settings/Copy");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_FALSE(first->IsEnabled());
    EXPECT_EQ(InitializerUtility::CreateResourceInstance<InitializationSettings>(""), nullptr);
    EXPECT_EQ(InitializerUtility::CreateResourceInstance<InitializationSettings>("Settings/Missing"), nullptr);

    std::vector<std::function<Engine::GameObject*()>> templates = {
        [] { return Engine::GameObject::Create("A"); }, nullptr, [] { return Engine::GameObject::Create("B"); }};
    auto copies = InitializerUtility::Instantiate<Engine::GameObject>(&templates);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_TRUE(InitializerUtility::Instantiate<Engine::GameObject>(nullptr).empty());
    std::vector<Engine::Object*> keep = {copies[0], nullptr};
    InitializerUtility::KeepAcrossSceneLoads(&keep);
    InitializerUtility::KeepAcrossSceneLoads(nullptr);
    Engine::SceneManager::RegisterSceneBuilder("Next", [](Engine::Scene) {});
    Engine::SceneManager::LoadScene("Next");
    Frame();
    EXPECT_NE(Engine::GameObject::Find("A"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("B"), nullptr);
}

}  // namespace
