/*
 * Tests start-up as content documents drive it. Tests of the first fixture write scenes, settings,
 * modules and templates as JSON resources, or use a copy of the shipped ones, and then load a
 * scene or asset and step frames until the effect shows. The documents must be in place before the
 * load that resolves their paths. The second fixture covers the loader that adds the
 * initialization scene beside another starting scene, and needs only empty scene builders for
 * that.
 */
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/RuntimeInitialize.h"
#include "engine/SceneManager.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/core/initialization/AppInitializer.h"
#include "framework/core/initialization/FrameworkSettings.h"
#include "framework/core/initialization/GameInitializer.h"
#include "framework/core/initialization/InitializationInitializer.h"
#include "framework/core/initialization/InitializationSceneLoader.h"
#include "framework/core/initialization/InitializationScreen.h"
#include "framework/core/initialization/InitializerUtility.h"
#include "tests/framework/core/support/ResourcesTestFixture.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace Tamsel::Initialization;
using Engine::Content;

// The game initializer the tests' documents name, under a name of the tests' own.
constexpr const char* kStandInType = "Tests.Initialization.StandInGameInitializer";
// Builds the document from the same constant that SetUp registers, so the two names cannot drift
// apart.
std::string StandInDocument() { return nlohmann::json{{"type", kStandInType}}.dump(); }

class StandInGameInitializer : public GameInitializer {
public:
    // Shared by all instances, since the loader creates the object and the tests only see the
    // count; SetUp resets it.
    static inline int s_Runs = 0;

protected:
    void InitializeGame() override { ++s_Runs; }
};

class StartUpContentTest : public CoreSpineTesting::ResourcesTest {
protected:
    void SetUp() override {
        ResourcesTest::SetUp();
        Engine::TypeRegistry::Register<StandInGameInitializer, GameInitializer>(kStandInType);
        StandInGameInitializer::s_Runs = 0;
        AppInitializer::Initialized().Add(Tamsel::Delegate<void()>(this, [this] { ++initialized; }));
    }

    int initialized = 0;
};

TEST_F(StartUpContentTest, ShippedInitializationSceneRunsEveryModuleToInitialized) {
    CoreSpineTesting::ShippedResourcesCopy shipped;
    shipped.Write("Initialization/GameInitializer.json", StandInDocument());
    Engine::Resources::SetRoot(shipped.root());
    ASSERT_TRUE(Engine::SceneManager::SceneExists(std::string(InitializationSceneLoader::SceneName)));
    Engine::ScopedLogCapture log;
    Engine::SceneManager::LoadScene(std::string(InitializationSceneLoader::SceneName));
    // Ends as soon as Initialized is raised. The limit of 60 frames turns a queue that hangs into
    // a failed check below instead of an endless loop.
    for (int i = 0; i < 60 && initialized == 0; ++i) Frame();  // a module a frame
    auto* app = Engine::FindObjectOfType<AppInitializer>();
    ASSERT_NE(app, nullptr);
    std::vector<std::string> names;
    for (const auto& module : app->ModuleInitializers()) {
        if (module == nullptr) continue;  // a module of a layer above the core: its type is unknown here
        names.push_back(module->TypeName());
        EXPECT_TRUE(module->IsInitialized()) << module->TypeName();
    }
    // Compares the order too: the tween module depends on the first entry, and a dependency that
    // comes later in the list makes a module fail.
    EXPECT_EQ(names, (std::vector<std::string>{"InitializationInitializer", "SavingInitializer", "TweenInitializer"}));
    // The tween module lists the first as its dependency: the same asset, loaded once.
    const auto& modules = app->ModuleInitializers();
    const auto tween = std::find_if(modules.begin(), modules.end(),
                                    [](const auto& m) { return m && m->TypeName() == "TweenInitializer"; });
    const auto first = std::find_if(modules.begin(), modules.end(),
                                    [](const auto& m) { return m && m->TypeName() == "InitializationInitializer"; });
    ASSERT_NE(tween, modules.end());
    ASSERT_NE(first, modules.end());
    ASSERT_EQ((*tween)->Dependencies.size(), 1u);
    // Compares pointers. With two separate objects for the same document, the dependency could
    // stay uninitialized while the listed module succeeds.
    EXPECT_EQ((*tween)->Dependencies[0], *first);
    EXPECT_TRUE((*first)->HaltOnFailure());
    EXPECT_FALSE((*tween)->HaltOnFailure());
    EXPECT_EQ(StandInGameInitializer::s_Runs, 1);
    EXPECT_EQ(initialized, 1);
    // Errors and warnings about unknown types are let through, because the scene also lists
    // modules that are not registered here; any other error or warning fails with its text.
    for (const auto& entry : log->Entries()) {
        if (entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Warning) {
            // Types of the layers above the core are unknown here.
            EXPECT_NE(entry.message.find("unknown type"), std::string::npos) << entry.message;
        }
    }
}

TEST_F(StartUpContentTest, ModuleSettingsComeFromTheFrameworkSettings) {
    // The settings list holds a null ahead of the real entry, so the search by type has to step
    // over it. The chain runs from this document to Settings/Init, whose disabled flag then
    // reaches the module.
    WriteResource("Initialization/FrameworkSettings.json", R"({"type": "Tamsel.Initialization.FrameworkSettings",
        "fields": {"_settings": [null, {"resource": "Settings/Init"}]}})");
    WriteResource("Settings/Init.json",
                  R"({"type": "Tamsel.Initialization.InitializationSettings", "fields": {"_isEnabled": false}})");
    WriteResource("Modules/Init.json",
                  R"({"type": "Tamsel.Initialization.InitializationInitializer", "fields": {"_haltOnFailure": true}})");
    auto module = Content::LoadAsset<InitializationInitializer>("Modules/Init");
    ASSERT_NE(module, nullptr);
    ASSERT_NE(module->Settings(), nullptr);
    EXPECT_FALSE(module->IsEnabled());
    // The null entry keeps its place, hence two settings and not one.
    EXPECT_EQ(FrameworkSettings::Instance()->Settings().size(), 2u);
    // The framework settings, the module and the content loader all hand out one object, so a
    // change to the settings is seen by each of them.
    EXPECT_EQ(FrameworkSettings::Instance()->Get<InitializationSettings>(), module->Settings());
    EXPECT_EQ(Content::LoadAsset<InitializationSettings>("Settings/Init"), module->Settings()) << "shared per path";
    Engine::ScopedLogCapture log;
    // Called directly, without an app initializer. Because _haltOnFailure is set, being disabled
    // is logged as an exception instead of a warning.
    module->Initialize();
    EXPECT_TRUE(log->Contains(Engine::LogType::Exception, "InitializationInitializer: Module is disabled."));
}

TEST_F(StartUpContentTest, WithoutFrameworkSettingsAModuleGetsDefaultSettings) {
    Engine::ScopedLogCapture log;
    // No settings document exists here, so the module has to make do with defaults, which leave it
    // enabled.
    auto module = Engine::DataAsset::CreateInstance<InitializationInitializer>();
    ASSERT_NE(module->Settings(), nullptr);
    EXPECT_TRUE(module->IsEnabled());
    EXPECT_TRUE(FrameworkSettings::IsInstanceNull());
    module->Initialize();
    EXPECT_TRUE(module->IsInitialized());
    EXPECT_TRUE(log->Entries().empty()) << "a missing settings asset is no error";
}

TEST_F(StartUpContentTest, SettingsTemplateScreenIsShownWhileStartingAndGoesOnSuccess) {
    WriteResource("Templates/StartScreen.json", R"({"components": [
        {"type": "Tamsel.Initialization.InitializationScreen", "fields": {"_root": {"ref": ""}}}]})");
    // The field holds a component, not a whole object, so the reference names both the template's
    // path and the component to take from it.
    WriteResource("Settings/Init.json", R"({"type": "Tamsel.Initialization.InitializationSettings", "fields": {
        "_initializationScreen": {"resource": "Templates/StartScreen", "component": "InitializationScreen"}}})");
    WriteResource("Initialization/FrameworkSettings.json", R"({"type": "Tamsel.Initialization.FrameworkSettings",
        "fields": {"_settings": [{"resource": "Settings/Init"}]}})");
    WriteResource("Modules/Init.json", R"({"type": "Tamsel.Initialization.InitializationInitializer"})");
    WriteResource("Initialization/GameInitializer.json", StandInDocument());
    // The null after the module costs one frame. It keeps start-up unfinished long enough for the
    // checks to see the screen before the game step ends it.
    WriteResource("Scenes/Initialization.json", R"({"roots": [{"name": "AppInitializer", "components": [
        {"type": "Tamsel.Initialization.AppInitializer",
         "fields": {"_moduleInitializers": [{"resource": "Modules/Init"}, null]}}]}]})");

    Engine::SceneManager::LoadScene("Initialization");
    Frames(2);  // the scene, then the module
    InitializationScreen* screen = AppInitializer::CurrentInitializationScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->gameObject(), Content::LoadTemplate("Templates/StartScreen")) << "a copy of the template";
    EXPECT_EQ(screen->gameObject()->name(), "StartScreen (Clone)");
    EXPECT_EQ(screen->Root.get(), screen->gameObject()) << "the copy's root is the copy itself";
    EXPECT_TRUE(screen->gameObject()->activeInHierarchy());
    EXPECT_EQ(initialized, 0);
    // The raw pointer must not be used after the next frames, as the screen is destroyed in them;
    // the Ref turns false instead.
    Engine::Ref<InitializationScreen> live = screen;
    Frames(2);  // the null entry, then the game step
    EXPECT_EQ(StandInGameInitializer::s_Runs, 1);
    EXPECT_EQ(initialized, 1);
    EXPECT_FALSE(live) << "hidden and destroyed once start-up succeeded";
}

TEST_F(StartUpContentTest, BrokenSceneContentIsReportedAndTheRestStillRuns) {
    // Three different defects: a path with no asset behind it, a plain string where a reference
    // object belongs, and a number where a list belongs. Each must be reported by itself without
    // stopping the build of the component.
    WriteResource("Scenes/Initialization.json", R"({"roots": [{"name": "AppInitializer", "components": [
        {"type": "Tamsel.Initialization.AppInitializer", "fields": {
            "_moduleInitializers": [{"resource": "Modules/Missing"}, "Modules/ByPlainPath"],
            "_postInitializationActions": 3}}]}]})");
    Engine::ScopedLogCapture log;
    Engine::SceneManager::LoadScene("Initialization");
    // One frame for the scene, one for each of the two empty entries and one for the game step.
    Frames(4);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Scenes/Initialization"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "no data asset 'Modules/Missing'"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "a data asset reference ({\"resource\": path}) or null"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "_postInitializationActions"));
    auto* app = Engine::FindObjectOfType<AppInitializer>();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->ModuleInitializers().size(), 2u) << "unresolved entries stay as empty entries";
    EXPECT_EQ(initialized, 1) << "empty entries are skipped; the missing game initializer only warns";
}

TEST_F(StartUpContentTest, UnreadableSceneDocumentBuildsNothing) {
    // The text breaks off inside an object. Unlike the wrong fields above, which are passed over
    // one by one, a document that cannot be parsed yields no objects at all.
    WriteResource("Scenes/Initialization.json", R"({"roots": [{"name": "AppInitializer",)");
    Engine::ScopedLogCapture log;
    Engine::SceneManager::LoadScene("Initialization");
    Frames(2);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "JSON syntax error"));
    EXPECT_EQ(Engine::FindObjectOfType<AppInitializer>(), nullptr);
    EXPECT_EQ(initialized, 0);
}

// The initialization-scene loader, as the load-time hook before the first scene.
class SceneLoaderTest : public CoreSpineTesting::ResourcesTest {
protected:
    void SetUp() override {
        ResourcesTest::SetUp();
        Engine::SceneManager::SetBuildScenes({"Initialization", "Garage"});
        // Empty builders make both scenes loadable without documents; the tests only look at which
        // scenes are loaded and which one is active.
        Engine::SceneManager::RegisterSceneBuilder("Initialization", [](Engine::Scene) {});
        Engine::SceneManager::RegisterSceneBuilder("Garage", [](Engine::Scene) {});
        // Registered before Boot, so that the loader runs as a hook ahead of the first scene in
        // the tests that boot.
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
    // The scene asked for stays the active one; the initialization scene is only added beside it,
    // which makes two.
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Garage");
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 2);
}

TEST_F(SceneLoaderTest, PreferenceZeroTurnsTheLoaderOff) {
    InitializationSceneLoader::SetIsEnabled(false);
    // The fallback of 1 makes the check strict: had the setter stored nothing, the read would give
    // 1 and fail.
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
    // Another additive load of the same scene would have raised the count to 2.
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 1);
}

TEST_F(SceneLoaderTest, AfterSceneHooksRunOnceTheFirstSceneHasLoaded) {
    int afterScene = 0;
    Engine::RuntimeInitialize::Register(Engine::RuntimeInitializeLoadType::AfterSceneLoad, "after", [&] {
        // The comparison adds 1 only when Garage is active at the time of the call. A run that
        // came too early leaves 0, and a second run gives 2.
        afterScene += Engine::SceneManager::GetActiveScene().name() == "Garage";
    });
    Engine::RuntimeInitialize::Boot("Garage");
    // Boot returns before the first scene has finished loading, so the hook must still be waiting
    // at this point.
    EXPECT_EQ(afterScene, 0);
    Frames(3);
    EXPECT_EQ(afterScene, 1);
}

TEST_F(StartUpContentTest, InitializerUtilityCopiesAndKeeps) {
    WriteResource("Settings/Copy.json",
                  R"({"type": "Tamsel.Initialization.InitializationSettings", "fields": {"_isEnabled": false}})");
    // Both calls name the same path but must give separate objects, so that changing one copy
    // touches neither the other nor the shared asset.
    auto first = InitializerUtility::CreateResourceInstance<InitializationSettings>("Settings/Copy");
    auto second = InitializerUtility::CreateResourceInstance<InitializationSettings>("Settings/Copy");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first, Content::LoadAsset<InitializationSettings>("Settings/Copy")) << "a copy, not the shared asset";
    EXPECT_FALSE(first->IsEnabled());
    {
        // A resource that is not there gives null and logs nothing, unlike an unresolved module
        // reference in a scene, which is reported as an error.
        Engine::ScopedLogCapture quiet;
        EXPECT_EQ(InitializerUtility::CreateResourceInstance<InitializationSettings>(""), nullptr);
        EXPECT_EQ(InitializerUtility::CreateResourceInstance<InitializationSettings>("Settings/Missing"), nullptr);
        EXPECT_TRUE(quiet->Entries().empty());
    }

    auto a = Content::BuildTemplate(nlohmann::json{{"name", "A"}}, "A");
    auto b = Content::BuildTemplate(nlohmann::json{{"name", "B"}}, "B");
    auto gone = Content::BuildTemplate(nlohmann::json{{"name", "Gone"}}, "Gone");
    // Of the four entries two are copied: the null is skipped, and so is the object destroyed on
    // the next line while the list still refers to it.
    std::vector<Engine::Ref<Engine::GameObject>> templates = {a.get(), nullptr, gone.get(), b.get()};
    Engine::Object::DestroyImmediate(gone.get());
    auto copies = InitializerUtility::Instantiate<Engine::GameObject>(&templates);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->name(), "A (Clone)");
    EXPECT_TRUE(InitializerUtility::Instantiate<Engine::GameObject>(nullptr).empty());
    // Only the copy of A is kept. The null inside the list and the null list in the second call
    // must both be accepted without effect.
    std::vector<Engine::Object*> keep = {copies[0], nullptr};
    InitializerUtility::KeepAcrossSceneLoads(&keep);
    InitializerUtility::KeepAcrossSceneLoads(nullptr);
    Engine::SceneManager::RegisterSceneBuilder("Next", [](Engine::Scene) {});
    // This load replaces the current scene. The copy of B goes with it, while the kept copy of A
    // can still be found afterwards.
    Engine::SceneManager::LoadScene("Next");
    Frame();
    EXPECT_NE(Engine::GameObject::Find("A (Clone)"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("B (Clone)"), nullptr);
}

}  // namespace
