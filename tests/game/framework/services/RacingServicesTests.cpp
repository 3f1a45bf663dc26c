/*
 * Checks a registry that holds one service pointer per type. Services enter either as shared
 * pointers or as raw engine components, and a lookup answers with the pointer stored under exactly
 * the type asked for, or null. Because the registry is reached through static calls, its entries
 * belong to no test object. They end by being replaced, set to null or removed, by the component's
 * destruction, or by an engine reset. Refusals and failed requirements show up as logged errors,
 * which the tests count through a log capture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/services/SerializedRacingService.h"
#include "tests/support/EngineTestFixture.h"

namespace Tamsel::Racing {
namespace {

class PlainService : public IRacingService {
public:
    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::AIManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::AIManager; }
    void Initialize() override {}
    void CleanUp() override {}
};
// Adds nothing but a type of its own, so a DerivedService passes as a PlainService while a
// PlainService does not pass as a DerivedService.
class DerivedService : public PlainService {};
class Unrelated {
public:
    virtual ~Unrelated() = default;
};

class ComponentService : public SerializedRacingService {
public:
    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::Grid;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::Grid; }
};

using RacingServicesTest = EngineTesting::EngineTest;

TEST_F(RacingServicesTest, RegistersByTypeAndBaseTypeAndRefusesWhatIsNotOne) {
    auto derived = std::make_shared<DerivedService>();
    RacingServices::Set<PlainService>(derived);
    RacingServices::Set<DerivedService>(derived);
    EXPECT_EQ(RacingServices::Get<PlainService>(), derived.get());
    EXPECT_EQ(RacingServices::Get<DerivedService>(), derived.get());
    // Lookup goes by the key used in Set, not by what an object implements. The stored object is
    // an IRacingService, yet nothing was set under that key.
    EXPECT_EQ(RacingServices::Get<IRacingService>(), nullptr);  // never registered

    auto plain = std::make_shared<PlainService>();
    {
        Engine::ScopedLogCapture capture;
        // The cast to the interface leaves only the object's run-time type to show the mismatch,
        // so it is reported as a logged error and not by the compiler.
        RacingServices::Set<DerivedService>(std::static_pointer_cast<IRacingService>(plain));  // not a DerivedService
        EXPECT_EQ(RacingServices::Get<DerivedService>(), derived.get()) << "the earlier entry stays";
        RacingServices::Set<Unrelated>(std::static_pointer_cast<IRacingService>(plain));
        EXPECT_EQ(RacingServices::Get<Unrelated>(), nullptr);
        // One error for each refused Set. The exact count also shows that the null lookup of
        // Unrelated just above logs nothing.
        EXPECT_EQ(capture->Count(Engine::LogType::Error), 2u);
        EXPECT_TRUE(capture->Contains(Engine::LogType::Error,
                                      "A Tamsel::Racing::(anonymous namespace)::PlainService is not a "
                                      "Tamsel::Racing::(anonymous namespace)::DerivedService"))
            << "the message names the service's own type and the key";
    }

    RacingServices::Set<PlainService>(plain);  // replaces
    EXPECT_EQ(RacingServices::Get<PlainService>(), plain.get());
    RacingServices::Set<PlainService>(nullptr);
    EXPECT_EQ(RacingServices::Get<PlainService>(), nullptr);
    RacingServices::Remove<DerivedService>();
    RacingServices::Remove<DerivedService>();  // absent: nothing
    EXPECT_EQ(RacingServices::Get<DerivedService>(), nullptr);
}

TEST_F(RacingServicesTest, ComponentServiceReadsAbsentOnceDestroyed) {
    auto* node = Engine::GameObject::Create("Services");
    auto* service = node->AddComponent<ComponentService>();
    // With no explicit type the key is deduced from the pointer, here ComponentService. The next
    // line adds a second entry for the same object under the interface.
    RacingServices::Set(service);
    RacingServices::Set<IRacingService>(service);
    {
        Engine::ScopedLogCapture capture;
        RacingServices::Set<PlainService>(service);  // a component that is no PlainService
        EXPECT_EQ(RacingServices::Get<PlainService>(), nullptr);
        EXPECT_EQ(capture->Count(Engine::LogType::Error), 1u);
    }
    EXPECT_EQ(RacingServices::Get<ComponentService>(), service);
    EXPECT_EQ(RacingServices::Get<IRacingService>(), service);
    // Nothing is removed from the registry here. Destroying the node takes its component along,
    // and both entries must then read as null instead of handing out a dangling pointer.
    Engine::Object::DestroyImmediate(node);
    EXPECT_EQ(RacingServices::Get<ComponentService>(), nullptr);
    EXPECT_EQ(RacingServices::Get<IRacingService>(), nullptr);
}

/// Asks for a plain service the way a service that cannot work without it does.
PlainService* RequirePlainService() { return RacingServices::Require<PlainService>(); }

TEST_F(RacingServicesTest, RequireAnswersAsGetAndLogsAMissingServiceWithItsCaller) {
    Engine::ScopedLogCapture capture;
    EXPECT_EQ(RequirePlainService(), nullptr);
    ASSERT_EQ(capture->Count(Engine::LogType::Error), 1u);
    // The match stops before the caller's part of the message, which the next two checks cover.
    // The last of them ends at the colon, so moving code within this file does not break it.
    EXPECT_TRUE(capture->Contains(Engine::LogType::Error,
                                  "No Tamsel::Racing::(anonymous namespace)::PlainService is registered, but "))
        << "the message names the service";
    EXPECT_TRUE(capture->Contains(Engine::LogType::Error, "RequirePlainService()")) << "and its caller";
    EXPECT_TRUE(capture->Contains(Engine::LogType::Error, "(RacingServicesTests.cpp:"));

    auto plain = std::make_shared<PlainService>();
    RacingServices::Set(plain);
    EXPECT_EQ(RequirePlainService(), plain.get());
    // The capture spans the whole test, so the count still includes the first, failed call.
    // Staying at 1 means the second call added nothing.
    EXPECT_EQ(capture->Count(Engine::LogType::Error), 1u) << "a registered service is no error";
}

TEST_F(RacingServicesTest, EngineResetForgetsEveryEntry) {
    auto plain = std::make_shared<PlainService>();
    RacingServices::Set(plain);
    // The test still holds the service through its shared pointer, so a null afterwards can only
    // mean that the entry itself is gone.
    Engine::Application::Reset();
    EXPECT_EQ(RacingServices::Get<PlainService>(), nullptr);
}

}  // namespace
}  // namespace Tamsel::Racing
