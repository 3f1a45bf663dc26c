// The UI package's start-up: the launch hook registers the UI service and
// loads the "TamselUI" configuration (whose updates it passes on), the
// configuration's reading of "ButtonEffects", and the module that makes the
// default event system from the shipped settings.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/json/JsonFile.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/meta/ui/input/InputSystemHandler.h"
#include "framework/meta/ui/services/UIService.h"
#include "framework/meta/ui/startup/TUIInitializer.h"
#include "framework/meta/ui/startup/TUIModuleInitializer.h"
#include "framework/meta/ui/startup/TamselUIConfiguration.h"
#include "tests/framework/meta/ui/TUITestSupport.h"

namespace {

using Tamsel::UI::TamselUIConfiguration;
using Tamsel::UI::TUIInitializer;

class StartUpTest : public TUITesting::TUITest {};

TEST_F(StartUpTest, ButtonEffectsAreReadMemberByMember) {
    auto configuration = Engine::DataAsset::CreateInstance<TamselUIConfiguration>();
    // Only "Settings" is well formed. "Store" has both members of the wrong kind, "Broken" is a
    // number in place of an object, and the last member has an empty name. The first three still
    // give a record each, so the count below is 3.
    configuration->LoadFromJsonString(R"({"ButtonEffects": {
        "Settings": {"FlowAction": "GO_TO_SETTINGS", "UseAgeGate": false},
        "Store": {"UseAgeGate": "no", "FlowAction": 7},
        "Broken": 12,
        "": {"FlowAction": "DROPPED"}}})");
    const auto& settings = configuration->ButtonEffectsSettings();
    EXPECT_EQ(settings.Count(), 3u) << "a member with an empty name is dropped";
    const auto* gate = configuration->FindButtonEffectsSettings("Settings");
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->FlowAction, "GO_TO_SETTINGS");
    // UseAgeGate writes through its argument only when the record holds a boolean, so the local
    // starts at the opposite of the expected value.
    bool useGate = true;
    gate->UseAgeGate(useGate);
    EXPECT_FALSE(useGate);
    // A value of the wrong kind loses the value, not the record: the 7 reads as an empty
    // FlowAction, and the 12 gives a record with neither member set.
    for (const char* id : {"Store", "Broken"}) {
        const auto* record = configuration->FindButtonEffectsSettings(id);
        ASSERT_NE(record, nullptr) << id;
        EXPECT_EQ(record->FlowAction, "") << id;
        bool kept = true;
        record->UseAgeGate(kept);
        EXPECT_TRUE(kept) << id << ": no boolean, no override";
    }

    // A document without the section empties it; "ButtonEffects" of another kind counts as empty.
    configuration->LoadFromJsonString(R"({"ButtonEffects": []})");
    EXPECT_EQ(configuration->ButtonEffectsSettings().Count(), 0u);
}

TEST_F(StartUpTest, TheLaunchHookRegistersTheServiceAndLoadsTheConfiguration) {
    TUIInitializer::OnApplicationLaunch();
    // The cast checks the concrete class behind the interface, not just that something is
    // registered.
    EXPECT_NE(
        std::dynamic_pointer_cast<Tamsel::UI::UIService>(Tamsel::Core::CoreServices::Get<Tamsel::UI::IUIService>()),
        nullptr);
    const auto& configuration = TUIInitializer::Configuration();
    ASSERT_NE(configuration, nullptr);
    // The name tells the loaded asset from a fresh one, which carries its type's name instead, as
    // the missing-asset test shows.
    EXPECT_EQ(configuration->name(), "TamselUI");
    ASSERT_NE(configuration->Configuration, nullptr) << "the built-in document is loaded";

    int updates = 0;
    TamselUIConfiguration* updated = nullptr;
    // The handler is added after the launch hook has loaded the configuration, so that load is not
    // counted and the first update seen is the one made below.
    TUIInitializer::ConfigurationUpdated().Add(
        Tamsel::Delegate<void(TamselUIConfiguration*)>(&updates, [&](TamselUIConfiguration* c) {
            ++updates;
            updated = c;
        }));
    configuration->LoadFromJsonString(R"({"ButtonEffects": {"Help": {"FlowAction": "GO_TO_HELP"}}})");
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(updated, configuration.get());
    // Raised by hand with null, the event still reaches the listeners: the count goes from 1 to 2
    // and the pointer is reset. A listener must therefore expect a null configuration.
    configuration->Updated.Invoke(nullptr);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(updated, nullptr) << "an update of another object raises it with nothing";
}

TEST_F(StartUpTest, AMissingConfigurationAssetGivesAFreshOne) {
    const EngineTesting::TempDir empty;
    // With the root in an empty directory no asset can be found, so Load has to make the object
    // itself.
    Engine::Resources::SetRoot(empty.path());
    auto configuration = TUIInitializer::Load<TamselUIConfiguration>("DynamicConfigs/TamselUI");
    ASSERT_NE(configuration, nullptr);
    EXPECT_EQ(configuration->name(), "TamselUIConfiguration");
    EXPECT_EQ(configuration->ButtonEffectsSettings().Count(), 0u);
}

TEST_F(StartUpTest, TheShippedDocumentTurnsNoGateOff) {
    const std::string text = Engine::Resources::LoadText("Configs/TamselUI").value_or("");
    // Without this stop a missing document would leave no records, and the loop below would pass
    // without checking anything.
    ASSERT_FALSE(text.empty());
    auto configuration = Engine::DataAsset::CreateInstance<TamselUIConfiguration>();
    configuration->LoadFromJsonString(text);
    for (const auto& [id, settings] : configuration->ButtonEffectsSettings()) {
        bool useGate = true;
        // A record may leave the flag alone or write true; only an explicit false in the shipped
        // document fails here.
        settings.UseAgeGate(useGate);
        EXPECT_TRUE(useGate) << id;
    }
}

TEST_F(StartUpTest, TheModuleMakesTheDefaultEventSystemFromTheShippedSettings) {
    auto module =
        Engine::Content::LoadAsset<Tamsel::UI::TUIModuleInitializer>("Initialization/Modules/TUIModuleInitializer");
    ASSERT_NE(module, nullptr);
    module->Initialize();
    EXPECT_TRUE(module->IsInitialized());
    ASSERT_NE(module->DefaultEventSystemController(), nullptr);
    // The input handler knows the system by its object's name, which carries the "(Clone)" suffix
    // of an instantiated template.
    EXPECT_EQ(Tamsel::UI::InputSystemHandler::CurrentSystemId(), "TUIEventSystem (Clone)");
    Engine::GameObject* events = Engine::GameObject::Find("TUIEventSystem (Clone)");
    ASSERT_NE(events, nullptr);
    // The engine's current event system must be the one on this same object, so that the handler
    // and the engine agree on which system is in use.
    EXPECT_EQ(Engine::EventSystem::current(), events->GetComponent<Engine::EventSystem>());
    EXPECT_EQ(Problems(), 0u) << LogText();
}

}  // namespace
