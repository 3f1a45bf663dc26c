// The sandbox's services: the handler's set-up, its three orders and the
// pause, the empty scene entry, repeated initialisation, and the Locator's
// exact-type registry.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/content/ContentCheck.h"
#include "framework/core/pausing/PauseManager.h"
#include "game/stadium/sandbox/SandboxServicesHandler.h"
#include "game/stadium/sandbox/SandboxTypes.h"
#include "game/stadium/sandbox/cameras/SandboxCameraService.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/services/SandboxTestService.h"
#include "game/stadium/sandbox/utilities/MaterialDuplicator.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using KOVA::SandboxServicesHandler;
using KOVA::Services::eServiceCleanUpPriority;
using KOVA::Services::eServiceInitializationPriority;
using KOVA::Services::eServiceUpdatePriority;
using KOVA::Services::Locator;
using KOVA::Services::SandboxTestService;
using KOVA::Utilities::MaterialDuplicator;

// Gives the tests a handler with no scene services yet. They add services, drive the handler by
// hand through initialise, update, clean-up and remove, and read the counts and stamps the
// services keep. The Locator is the second view of the same services, asked by type.
class SandboxServicesTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        KOVA::RegisterSandboxTypes();
        // The object's name matters: the error about an empty entry quotes it.
        m_Handler = GameObject::Create("TestHandler")->AddComponent<SandboxServicesHandler>();
    }
    void TearDown() override {
        // The pause manager is reached through a shared instance, so a pause left over from one
        // test could otherwise reach the next. It is cleared before the engine fixture is torn
        // down.
        if (!Tamsel::Pausing::PauseManager::IsInstanceNull()) Tamsel::Pausing::PauseManager::Instance().Clear();
        EngineTest::TearDown();
    }

    // Uses one number for all three orders, which is enough where a test needs a single ordering.
    // Each service sits on its own object, so one can be destroyed without the others. Passing
    // false for pauses makes a service that goes on updating during a pause.
    SandboxTestService* AddService(int priority, bool pauses = true) {
        auto* service = GameObject::Create("Service")->AddComponent<SandboxTestService>();
        service->SetPriorities(static_cast<eServiceInitializationPriority>(priority),
                               static_cast<eServiceUpdatePriority>(priority),
                               static_cast<eServiceCleanUpPriority>(priority));
        service->SetIsHandlingPauseManager(pauses);
        m_Handler->AddSerializedService(service);
        return service;
    }

    SandboxServicesHandler* m_Handler = nullptr;
};

TEST_F(SandboxServicesTest, TheSceneServicesRunInTheirThreeOrders) {
    // The document is checked before it is loaded, so a broken scene shows up as a readable report
    // and not only as a failed lookup further on.
    const Engine::ContentReport report = Engine::ContentCheck::CheckDocument("Scenes/SandboxScene");
    EXPECT_TRUE(report.ok()) << report.ToString();
    Engine::SceneManager::LoadScene("SandboxScene");
    Frames(2);
    auto* handler = GameObject::Find("Services")->GetComponent<SandboxServicesHandler>();
    ASSERT_NE(handler, nullptr);
    ASSERT_EQ(handler->SerializedServices().size(), 5u);
    // The four services share one class, so only the names of their objects tell them apart.
    const auto service = [](const char* name) { return GameObject::Find(name)->GetComponent<SandboxTestService>(); };
    SandboxTestService* world = service("WorldObjectTestService");
    SandboxTestService* character = service("CharacterTestService");
    SandboxTestService* timescale = service("TimescaleTestService");
    SandboxTestService* vfx = service("SandboxVFXTestService");

    // The stamps are compared only with one another: a smaller stamp means an earlier call.
    handler->InitializeServices();
    // Initialisation: Timescale 2, Character 3, WorldObject 5, VFX 8.
    EXPECT_LT(timescale->LastInitializeStamp(), character->LastInitializeStamp());
    EXPECT_LT(character->LastInitializeStamp(), world->LastInitializeStamp());
    EXPECT_LT(world->LastInitializeStamp(), vfx->LastInitializeStamp());
    // The material duplicator comes after the scene's list, first by priority.
    ASSERT_EQ(handler->Services().size(), 6u);
    // The entries hand out a general service pointer, hence the cast to find out which class
    // stands first.
    EXPECT_NE(dynamic_cast<MaterialDuplicator*>(handler->Services().front().Service()), nullptr);
    EXPECT_NE(Locator::Get<MaterialDuplicator>(), nullptr);
    EXPECT_NE(Locator::Get<KOVA::SandboxCameraService>(), nullptr);
    // Four entries of one class: the last one set up is the one found.
    EXPECT_EQ(Locator::Get<SandboxTestService>(), vfx);

    handler->UpdateServices(0.25f);
    handler->LateUpdateServices(0.25f);
    EXPECT_LT(timescale->LastUpdateStamp(), character->LastUpdateStamp());
    EXPECT_LT(character->LastUpdateStamp(), world->LastUpdateStamp());
    EXPECT_LT(world->LastUpdateStamp(), vfx->LastUpdateStamp());
    // The late update is counted separately from the update, so one call of each leaves one in
    // each count.
    EXPECT_EQ(world->LateUpdateCount(), 1);
    EXPECT_FLOAT_EQ(world->LastDeltaTime(), 0.25f);

    handler->CleanUpServices();
    // Clean-up: Character 2, WorldObject 4, Timescale 7, VFX 8.
    EXPECT_LT(character->LastCleanUpStamp(), world->LastCleanUpStamp());
    EXPECT_LT(world->LastCleanUpStamp(), timescale->LastCleanUpStamp());
    EXPECT_LT(timescale->LastCleanUpStamp(), vfx->LastCleanUpStamp());
    handler->UpdateServices(0.25f);
    EXPECT_EQ(world->UpdateCount(), 1);  // nothing runs after the clean-up

    // Clean-up and removal are two steps. The clean-up calls the services and stops the updates;
    // the removal empties the list and takes the types out of the Locator.
    handler->RemoveServices();
    EXPECT_TRUE(handler->Services().empty());
    EXPECT_EQ(Locator::Get<MaterialDuplicator>(), nullptr);
    EXPECT_EQ(Locator::Get<SandboxTestService>(), nullptr);
    EXPECT_EQ(Locator::Get<KOVA::SandboxCameraService>(), nullptr);
}

// The Locator holds one entry for each type, but the handler drives its own list, so the service
// hidden by the later one still gets every call.
TEST_F(SandboxServicesTest, TwoServicesOfOneClassAreBothDrivenAndTheSecondIsFound) {
    SandboxTestService* first = AddService(3);
    SandboxTestService* second = AddService(5);
    m_Handler->InitializeServices();
    m_Handler->UpdateServices(0.1f);
    m_Handler->CleanUpServices();
    for (const SandboxTestService* service : {first, second}) {
        EXPECT_EQ(service->InitializeCount(), 1);
        EXPECT_EQ(service->UpdateCount(), 1);
        EXPECT_EQ(service->CleanUpCount(), 1);
    }
    // Still found after the clean-up, since no removal has followed it.
    EXPECT_EQ(Locator::Get<SandboxTestService>(), second);
}

TEST_F(SandboxServicesTest, WhilePausedOnlyTheServicesThatIgnoreThePauseAreUpdated) {
    SandboxTestService* pausing = AddService(2);
    // This one does not take part in the pause, so it shows that the handler decides service by
    // service and does not stop as a whole.
    SandboxTestService* camera = AddService(6, false);
    m_Handler->InitializeServices();
    Tamsel::Pausing::PauseManager::Instance().Pause();
    m_Handler->UpdateServices(0.1f);
    m_Handler->LateUpdateServices(0.1f);
    EXPECT_EQ(pausing->UpdateCount(), 0);
    EXPECT_EQ(pausing->LateUpdateCount(), 0);
    EXPECT_EQ(camera->UpdateCount(), 1);
    EXPECT_EQ(camera->LateUpdateCount(), 1);

    Tamsel::Pausing::PauseManager::Instance().Resume();
    m_Handler->UpdateServices(0.1f);
    // The count is 1, not 2: the update missed during the pause is not made up for.
    EXPECT_EQ(pausing->UpdateCount(), 1);
}

TEST_F(SandboxServicesTest, TheUpdateOrderIsFixedAtInitialisation) {
    // Added in the reverse of their priorities, so the order in which they were added cannot make
    // the test pass by chance.
    SandboxTestService* late = AddService(7);
    SandboxTestService* early = AddService(1);
    m_Handler->InitializeServices();
    // A service whose priority changes afterwards keeps its place.
    late->SetPriorities(eServiceInitializationPriority::MaterialDuplicator, eServiceUpdatePriority::MaterialDuplicator,
                        eServiceCleanUpPriority::MaterialDuplicator);
    // The late service now has the priority that puts the material duplicator first. Were the list
    // sorted again, it would run before the early one.
    m_Handler->UpdateServices(0.1f);
    EXPECT_LT(early->LastUpdateStamp(), late->LastUpdateStamp());
}

TEST_F(SandboxServicesTest, ASecondInitialiseDoesNothingAndOneAfterACleanUpSetsUpAgain) {
    SandboxTestService* service = AddService(4);
    m_Handler->InitializeServices();
    m_Handler->InitializeServices();
    EXPECT_EQ(service->InitializeCount(), 1);
    // The two entries are the added service and the material duplicator, which the handler brings
    // in by itself.
    EXPECT_EQ(m_Handler->Services().size(), 2u);

    // Without a removal the services are appended a second time.
    m_Handler->CleanUpServices();
    m_Handler->InitializeServices();
    // The two old entries stay and two new ones join them, so the same service is now listed
    // twice.
    EXPECT_EQ(m_Handler->Services().size(), 4u);
    // One call from the first set-up and two from the second, one for each of its entries: 1 + 2 =
    // 3. For the same reason a single update below counts twice.
    EXPECT_EQ(service->InitializeCount(), 3);
    m_Handler->UpdateServices(0.1f);
    EXPECT_EQ(service->UpdateCount(), 2);

    // After a removal they are set up afresh.
    m_Handler->CleanUpServices();
    m_Handler->RemoveServices();
    m_Handler->InitializeServices();
    EXPECT_EQ(m_Handler->Services().size(), 2u);
    EXPECT_EQ(Locator::Get<SandboxTestService>(), service);
}

TEST_F(SandboxServicesTest, AnEmptySceneEntryIsLoggedAndTheLaterServicesStillComeUp) {
    AddService(2);
    // Placed between two real services, so it has index 1 counted from zero, the number the error
    // names.
    m_Handler->AddSerializedService(nullptr);
    SandboxTestService* later = AddService(5);
    // The capture has to exist before the set-up, as the error is logged during it.
    Engine::ScopedLogCapture capture;
    m_Handler->InitializeServices();
    EXPECT_TRUE(capture->Contains(Engine::LogType::Error, "The service entry 1 of TestHandler is empty"));
    EXPECT_EQ(later->InitializeCount(), 1);
    EXPECT_EQ(m_Handler->Services().size(), 3u);  // two scene services and the material duplicator
}

TEST_F(SandboxServicesTest, ADestroyedServiceIsSkippedAndNoLongerFound) {
    // The service to be destroyed has the lower priority number and so comes first. The update has
    // to get past its entry to reach the one that is kept.
    SandboxTestService* gone = AddService(2);
    SandboxTestService* kept = AddService(3);
    m_Handler->InitializeServices();
    Engine::Object::DestroyImmediate(gone->gameObject());
    m_Handler->UpdateServices(0.1f);
    EXPECT_EQ(kept->UpdateCount(), 1);
    // Clean-up and removal run with the dead entry still among the services, and have to get
    // through it as well.
    m_Handler->CleanUpServices();
    m_Handler->RemoveServices();
}

// A base and a derived class with nothing to do with the sandbox, used only to show how the
// Locator treats inheritance.
class LocatorBase {
public:
    virtual ~LocatorBase() = default;
};
class LocatorDerived : public LocatorBase {};

TEST_F(SandboxServicesTest, TheLocatorFindsAServiceByExactlyItsType) {
    auto derived = std::make_shared<LocatorDerived>();
    Locator::Set(derived);
    EXPECT_EQ(Locator::Get<LocatorDerived>(), derived.get());
    // The entry is filed under the type it was set with. Asking for the base class does not turn
    // up the derived service.
    EXPECT_EQ(Locator::Get<LocatorBase>(), nullptr);

    auto replacement = std::make_shared<LocatorDerived>();
    // A second service of the same type takes the place of the first; the two are not kept side by
    // side.
    Locator::Set(replacement);
    EXPECT_EQ(Locator::Get<LocatorDerived>(), replacement.get());
    // The type has to be spelled out, because a null pointer carries none to deduce. Setting null
    // clears the entry.
    Locator::Set<LocatorDerived>(nullptr);
    EXPECT_EQ(Locator::Get<LocatorDerived>(), nullptr);

    // A component is held weakly: destroyed, it reads as absent.
    auto* component = GameObject::Create("Service")->AddComponent<SandboxTestService>();
    // Set from a plain pointer, unlike the shared ones above: the engine object owns the
    // component, and destroying that object ends its life.
    Locator::Set(component);
    EXPECT_EQ(Locator::Get<SandboxTestService>(), component);
    Engine::Object::DestroyImmediate(component->gameObject());
    EXPECT_EQ(Locator::Get<SandboxTestService>(), nullptr);
}

}  // namespace
