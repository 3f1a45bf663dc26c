// The permissions service over the Permissions singleton: the camera and
// microphone permissions by id, requests whose answers raise Updated (a
// callback held once however often it is asked), the app's saved status
// per media type, and the module that registers the service.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/content/DataAsset.h"
#include "framework/core/Exceptions.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/permissions/Permissions.h"
#include "framework/device/permissions/PermissionsInitializer.h"
#include "framework/device/permissions/PermissionsService.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Platform;

class PermissionsServiceTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // One entry is added per raise, so the tests can compare both the order and the repeats.
        // The id is kept as text, not the permission object.
        service.Updated().Add(
            [this](const std::shared_ptr<const Permission>& permission) { updates.push_back(permission->ID()); });
    }
    void TearDown() override {
        // The registry of services is shared by the whole program, so a service that one test
        // registers would otherwise still be there in the next.
        Tamsel::Core::CoreServices::Clear();
        EngineTest::TearDown();
    }

    PermissionsService service;
    std::vector<std::string> updates;
};

TEST_F(PermissionsServiceTest, PermissionsAreTheirIds) {
    EXPECT_EQ(service.Camera()->ID(), "Permission.Camera");
    EXPECT_EQ(service.Microphone()->ID(), "Permission.Microphone");
    // Equality goes by id: a permission built separately from the same text equals the service's
    // own.
    EXPECT_EQ(Permission("Permission.Camera"), *service.Camera());
    // The cast gives the null a character-pointer type, so it is the constructor from text that is
    // tested.
    EXPECT_THROW(Permission(static_cast<const char*>(nullptr)), Tamsel::ArgumentNullException);

    // The camera alone is granted, so the microphone and the unknown id below must both come back
    // as not allowed.
    Permissions::SetDeviceStatus(PermissionMediaType::Camera, PermissionStatusType::Granted);
    EXPECT_TRUE(service.IsAllowed(std::make_shared<const Permission>("Permission.Camera"))) << "the same id";
    EXPECT_FALSE(service.IsAllowed(service.Microphone()));
    EXPECT_FALSE(service.IsAllowed(std::make_shared<const Permission>("Permission.Storage"))) << "another id";
    EXPECT_THROW(service.IsAllowed(nullptr), Tamsel::ArgumentNullException);
    EXPECT_THROW(service.Request(nullptr), Tamsel::ArgumentNullException);
}

TEST_F(PermissionsServiceTest, EachAnswerRaisesUpdatedForTheCallbacksHeld) {
    service.Request(service.Camera());
    service.Request(service.Camera());
    // A request is recorded at once, but its answer comes with later frames, which is why no
    // update has been seen yet.
    EXPECT_EQ(Permissions::Requests().size(), 2u) << "asked twice before the answer";
    EXPECT_TRUE(updates.empty());
    Frames(2);
    EXPECT_EQ(updates, (std::vector<std::string>{"Permission.Camera", "Permission.Camera"}))
        << "the callback is held once; each of the two answers raises Updated";

    updates.clear();
    service.Request(service.Microphone());
    Frames(2);
    // The camera's callback outlives its own answers, so the microphone's single answer runs both,
    // in the order they were first asked for. A listener must not take an id from Updated as proof
    // that this permission has just been answered; it should ask IsAllowed.
    EXPECT_EQ(updates, (std::vector<std::string>{"Permission.Camera", "Permission.Microphone"}))
        << "both callbacks stay held: an answer raises Updated for each";

    updates.clear();
    Permissions::SetDeviceStatus(PermissionMediaType::Mic, PermissionStatusType::Granted);
    service.Request(service.Microphone());
    service.Request(std::make_shared<const Permission>("Permission.Other"));
    Frames(2);
    EXPECT_TRUE(updates.empty()) << "a granted permission and an unknown one ask nothing";
    // The total is still the two camera requests and the one for the microphone from above.
    EXPECT_EQ(Permissions::Requests().size(), 3u);
}

TEST_F(PermissionsServiceTest, TheAppsOwnStatusIsSavedPerMediaType) {
    // The key is the media type's name followed by a fixed suffix. Changing either would orphan
    // statuses that are already saved.
    EXPECT_EQ(Permissions::TamselStatusSaveKey(PermissionMediaType::Storage), "Storage_TAMSEL_PERMISSION_STATUS");
    EXPECT_EQ(Permissions::GetTamselStatus(PermissionMediaType::Photo), PermissionStatusType::Unknown) << "never saved";
    Permissions::SetTamselStatus(PermissionMediaType::Photo, PermissionStatusType::Denied);
    EXPECT_EQ(Permissions::GetTamselStatus(PermissionMediaType::Photo), PermissionStatusType::Denied);
    // Each type has its own key, so the denial saved for photos leaves storage unknown.
    EXPECT_EQ(Permissions::GetTamselStatus(PermissionMediaType::Storage), PermissionStatusType::Unknown);
    EXPECT_TRUE(Permissions::AreRequiredPermissionsGranted()) << "nothing is required away from Android";
}

TEST_F(PermissionsServiceTest, TheModuleRegistersTheService) {
    auto initializer = Engine::DataAsset::CreateInstance<PermissionsInitializer>();
    initializer->Initialize();
    EXPECT_TRUE(initializer->IsInitialized());
    // The lookup is by interface, which is the type the module must register the service under.
    EXPECT_NE(Tamsel::Core::CoreServices::Get<IPermissionsService>(), nullptr);
}

}  // namespace
