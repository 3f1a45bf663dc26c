/*
 * Checks how objects find and reach each other: subjects notifying observers, three kinds of
 * singleton, and registries that hand out services by interface. The observer tests fix who is
 * called when registration happens twice, during a notification, or before an observer is
 * destroyed. The singleton tests follow an instance from first access through scene loads,
 * clearing or destruction to its replacement. The service tests use one small class that
 * implements one interface but not the other, to show what a registry accepts, refuses and
 * disposes.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/core/attributes/ResourcePathAttribute.h"
#include "framework/core/patterns/observer/BaseSubject.h"
#include "framework/core/patterns/observer/Notification.h"
#include "framework/core/patterns/observer/SubjectObserver.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/patterns/singleton/ScriptableSingleton.h"
#include "framework/core/patterns/singleton/Singleton.h"
#include "framework/core/patterns/singleton/SingletonComponent.h"
#include "tests/framework/core/support/ResourcesTestFixture.h"

namespace {

using namespace Tamsel::Patterns::Observer;

struct CountingObserver : IObserver {
    int calls = 0;
    // Optional hook that runs inside the notification, after the count has gone up, so a test can
    // change the subject in the middle of a walk.
    std::function<void()> onNotify;
    void OnNotify(ISubject*, const std::any&) override {
        ++calls;
        if (onNotify) onNotify();
    }
};

class ObserverTest : public EngineTesting::EngineTest {};

TEST_F(ObserverTest, ObserverRegisteredTwiceIsCalledOnceAndReceivesTheSender) {
    BaseSubject subject;
    ISubject* sender = nullptr;
    std::string key;
    struct KeyObserver : IObserver {
        ISubject** sender;
        std::string* key;
        // The cast to a value throws std::bad_any_cast if the argument holds any other type, so
        // the subject must pass the Notification on as it was given.
        void OnNotify(ISubject* s, const std::any& args) override {
            *sender = s;
            *key = std::any_cast<Notification>(args).Key;
        }
    } observer;
    // Both pointers start without a value and OnNotify writes through them unchecked, so they have
    // to be set before the first notification.
    observer.sender = &sender;
    observer.key = &key;
    subject.RegisterObserver(&observer);
    subject.RegisterObserver(&observer);
    subject.NotifyObservers(Notification("TAPPED", {}));
    EXPECT_EQ(sender, &subject);
    EXPECT_EQ(key, "TAPPED");
    EXPECT_EQ(subject.ObserverList().size(), 1u);
}

TEST_F(ObserverTest, ObserverAppendedDuringANotificationIsCalledInTheSameWalk) {
    BaseSubject subject;
    CountingObserver late;
    CountingObserver first;
    // The hook adds an observer while the list is being walked, and that same walk must reach it.
    // Walking a copy taken at the start would leave late.calls at 0.
    first.onNotify = [&] { subject.RegisterObserver(&late); };
    subject.RegisterObserver(&first);
    subject.NotifyObservers();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(late.calls, 1);
}

class WatchingComponent : public Observer {
public:
    int calls = 0;
    void OnNotify(ISubject*, const std::any&) override { ++calls; }
};

TEST_F(ObserverTest, ObserverComponentsRegisterAtStartAndAreNeverCalledOnceDestroyed) {
    auto* subject = Engine::GameObject::Create("Button")->AddComponent<Subject>();
    auto* watcher = Engine::GameObject::Create("Watcher")->AddComponent<WatchingComponent>();
    // The list has to be filled before the next frame, because Start reads it then. The null entry
    // shows that an unset subject is passed over.
    watcher->SubjectsList = {subject, nullptr};
    Frame();  // Start registers with the list
    subject->NotifyObservers();
    EXPECT_EQ(watcher->calls, 1);

    // A plain observer component registered by hand and destroyed without unregistering.
    auto* forgetful = Engine::GameObject::Create("Forgetful")->AddComponent<WatchingComponent>();
    subject->RegisterObserver(forgetful);
    Engine::Object::DestroyImmediate(forgetful->gameObject());
    Engine::Object::DestroyImmediate(watcher->gameObject());
    // The count of 1 above was taken before this call. Afterwards the watcher is gone, so the
    // check is made on the subject's list, which must hold neither pointer any more.
    subject->NotifyObservers();  // neither destroyed observer is reached
    EXPECT_TRUE(subject->GetBaseSubject().ObserverList().empty());
}

// --- singletons -------------------------------------------------------------

class FlowDirector : public Tamsel::Patterns::Singleton::SingletonComponent<FlowDirector> {};

class SingletonTest : public CoreSpineTesting::ResourcesTest {};

TEST_F(SingletonTest, InstanceIsCreatedOnceOnAnObjectNamedAfterTheTypeAndSurvivesLoads) {
    FlowDirector* first = FlowDirector::Instance();
    FlowDirector* second = FlowDirector::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->gameObject()->name(), "FlowDirector");
    EXPECT_EQ(Engine::FindObjectsOfType<FlowDirector>().size(), 1u);
    // The builder adds nothing to the new scene, so an instance found after the load can only be
    // the one that survived it.
    Engine::SceneManager::RegisterSceneBuilder("Menu", [](Engine::Scene) {});
    Engine::SceneManager::LoadScene("Menu");
    Frame();
    EXPECT_EQ(FlowDirector::Instance(), first);
}

TEST_F(SingletonTest, ExistingObjectOfThatNameGetsTheComponent) {
    // The object has the right name but not the component, so there is no instance yet. The first
    // access must attach to this object instead of creating a second one with the same name.
    Engine::GameObject* object = Engine::GameObject::Create("FlowDirector");
    EXPECT_TRUE(FlowDirector::IsInstanceNull());
    FlowDirector* instance = FlowDirector::Instance();
    EXPECT_EQ(instance->gameObject(), object);
}

TEST_F(SingletonTest, LastCopyToWakeIsTheInstanceAndNothingIsDestroyed) {
    auto* a = Engine::GameObject::Create("A")->AddComponent<FlowDirector>();
    auto* b = Engine::GameObject::Create("B")->AddComponent<FlowDirector>();
    // Waking replaces the instance, so b wins over a, and a stays alive beside it.
    EXPECT_EQ(FlowDirector::Instance(), b);
    EXPECT_TRUE(Engine::IsAlive(a));
    // Destroying a copy that is not the instance must leave the instance alone; only the loss of b
    // itself, below, clears it.
    Engine::Object::DestroyImmediate(a->gameObject());
    EXPECT_EQ(FlowDirector::Instance(), b);
    Engine::Object::DestroyImmediate(b->gameObject());
    EXPECT_TRUE(FlowDirector::IsInstanceNull());
}

class LoaderCache : public Tamsel::Patterns::Singleton::Singleton<LoaderCache> {
public:
    // Counts per object, which tells a fresh object from a reused one: after Clear the next
    // instance shows 1, where the old object initialized again would show 2.
    int initializeCalls = 0;
    void Initialize() override { ++initializeCalls; }
};

TEST_F(SingletonTest, PlainSingletonIsBuiltOnceAndClearGivesAFreshOne) {
    EXPECT_TRUE(LoaderCache::IsInstanceNull());
    LoaderCache& first = LoaderCache::Instance();
    EXPECT_EQ(&LoaderCache::Instance(), &first);
    EXPECT_EQ(first.initializeCalls, 1);
    // The reference is read again after this call, so Clear may drop the instance but must not
    // free the object at once.
    first.Clear();
    EXPECT_TRUE(LoaderCache::IsInstanceNull());
    EXPECT_EQ(first.initializeCalls, 1);  // the cleared object is still usable by a caller inside it
    EXPECT_EQ(LoaderCache::Instance().initializeCalls, 1);
}

class RaceTuning : public Tamsel::Patterns::Singleton::ScriptableSingleton<RaceTuning> {
public:
    // The path starts with a slash, yet the test writes the file as Tuning/RaceTuning.json: the
    // leading slash is dropped and the extension is added when loading.
    static constexpr std::string_view ResourcePath = "/Tuning/RaceTuning";
    int laps = 0;
    // The name given here must match the key under "fields" in the JSON, or laps would not be
    // filled from it.
    static void DescribeFields(Engine::FieldTable<RaceTuning>& f) { f.Field("laps", &RaceTuning::laps); }
};

TEST_F(SingletonTest, ScriptableSingletonLoadsFromItsResourcePath) {
    // Registration comes before loading because the JSON names its type as text, and that text
    // must equal the name registered here.
    Engine::TypeRegistry::Register<RaceTuning, Tamsel::Patterns::Singleton::ScriptableSingletonBase>("RaceTuning");
    {
        Engine::ScopedLogCapture quiet;
        EXPECT_EQ(RaceTuning::Instance(), nullptr);  // missing resource
        EXPECT_TRUE(quiet->Entries().empty()) << "a missing resource is no error";
    }
    // The failed lookup above must not be remembered: once the file exists, the very next access
    // has to find it.
    WriteResource("Tuning/RaceTuning.json", R"({"type": "RaceTuning", "fields": {"laps": 3}})");
    auto tuning = RaceTuning::Instance();
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(tuning->laps, 3);
    EXPECT_EQ(RaceTuning::Instance(), tuning);
    Engine::Object::DestroyImmediate(tuning.get());
    EXPECT_TRUE(RaceTuning::IsInstanceNull());
    auto reloaded = RaceTuning::Instance();  // a destroyed asset is loaded again
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded, tuning);
    EXPECT_EQ(reloaded->laps, 3);
    // Destroying another asset of the type forgets the instance too.
    auto other = Engine::DataAsset::CreateInstance<RaceTuning>();
    Engine::Object::DestroyImmediate(other.get());
    EXPECT_TRUE(RaceTuning::IsInstanceNull());
}

TEST_F(SingletonTest, ResourcePathAttributeDropsOneLeadingSlashAndRefusesEmpty) {
    using Tamsel::Attributes::ResourcePathAttribute;
    EXPECT_EQ(ResourcePathAttribute("/Metadata/ProjectMetadata").Path(), "Metadata/ProjectMetadata");
    Engine::ScopedLogCapture log;
    // An empty path is reported in the log and leaves the optional without a value; nothing is
    // thrown. The capture is opened first so that it sees the error.
    EXPECT_FALSE(ResourcePathAttribute("").Path().has_value());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Invalid path (empty/null)."));
}

// --- service registries ------------------------------------------------------

class IHardwareService {
public:
    // The virtual destructor also makes the interface polymorphic, which lets an object be tested
    // at run time for another interface.
    virtual ~IHardwareService() = default;
};
class IPlatformService {
public:
    virtual ~IPlatformService() = default;
};
// Implements IHardwareService and IDisposable but deliberately not IPlatformService, which gives
// the registry test both a mismatch and something to dispose.
class Hardware : public IHardwareService, public Tamsel::IDisposable {
public:
    bool disposed = false;
    void Dispose() override { disposed = true; }
};

using Tamsel::Core::CoreServices;

TEST_F(SingletonTest, CoreServicesRegisterReplaceAndRemove) {
    std::shared_ptr<IPlatformService> missing;
    EXPECT_FALSE(CoreServices::TryGet(missing));
    EXPECT_EQ(missing, nullptr);

    auto hardware = std::make_shared<Hardware>();
    CoreServices::Set<IHardwareService>(hardware);
    // The cast gives the address of the interface part of the object, which is what the registry
    // hands back.
    EXPECT_EQ(CoreServices::Get<IHardwareService>().get(), static_cast<IHardwareService*>(hardware.get()));
    // An object that does not implement the interface leaves the registry as it was.
    std::shared_ptr<IHardwareService> asHardware = hardware;
    // The pointer's static type says nothing about IPlatformService, so only a look at the object
    // itself can show that it does not fit.
    CoreServices::Set<IPlatformService>(asHardware);
    EXPECT_EQ(CoreServices::Get<IPlatformService>(), nullptr);
    CoreServices::Set<IHardwareService>(nullptr);
    EXPECT_EQ(CoreServices::Get<IHardwareService>(), nullptr);

    CoreServices::Set<IHardwareService>(hardware);
    CoreServices::Remove<IHardwareService>();
    // Removal alone only drops the entry. Disposal has to be asked for, since others may still
    // hold the object, as this test does through its own shared pointer.
    EXPECT_FALSE(hardware->disposed);
    CoreServices::Set<IHardwareService>(hardware);
    CoreServices::Remove<IHardwareService>(/*disposing=*/true);
    EXPECT_TRUE(hardware->disposed);
    EXPECT_EQ(CoreServices::Get<IHardwareService>(), nullptr);
}

TEST_F(SingletonTest, ServiceLocatorIsPerOwner) {
    Tamsel::Patterns::Services::ServiceLocator local;
    local.Set<IHardwareService>(std::make_shared<Hardware>());
    EXPECT_NE(local.Get<IHardwareService>(), nullptr);
    // What is set in a local locator must not show up in the registry behind CoreServices.
    EXPECT_EQ(CoreServices::Get<IHardwareService>(), nullptr);
    local.Clear();
    EXPECT_EQ(local.Count(), 0u);
}

}  // namespace
