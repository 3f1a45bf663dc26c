// On Android the permissions are the app's Android side's: each call makes
// an instance of the class, calls its static method and releases the
// instance; the answer to a request comes back as a message to the named
// object in a later frame; the Java side's errors reach the caller.
#include <gtest/gtest.h>

#include <string>

#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/animation/MessageTable.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/NativeCalls.h"
#include "framework/device/permissions/Permissions.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Platform::PermissionMediaType;
using Tamsel::Platform::Permissions;
using Tamsel::Platform::PermissionStatusType;

struct PermissionAnswerReceiver : Engine::Behaviour {
    int answers = 0;
    void Awake() override {
        Engine::MessageTable::Register(this, "TriggerPermissionCallback", [this] { ++answers; });
    }
};

class AndroidPermissionsTest : public EngineTesting::EngineTest {};

TEST_F(AndroidPermissionsTest, TheAndroidSideChecksAndAnswersRequestsByMessage) {
    Engine::Application::setPlatform(Engine::RuntimePlatform::Android);
    const auto permissions = Engine::JavaBridge::Script(std::string(Permissions::JAVA_CLASS));
    permissions->On("CheckPermission", [](const Engine::JavaArgs& args) {
        return args.at(0).As<int>("CheckPermission") == static_cast<int>(PermissionMediaType::Camera);
    });
    permissions->On("RequestPermission", [](const Engine::JavaArgs& args) {
        // The user answers later, on the Android side's own thread.
        Engine::NativeCalls::SendMessage(args.at(1).As<std::string>("object"), args.at(2).As<std::string>("method"),
                                         "");
    });
    auto* receiver = Engine::GameObject::Create("PermissionsSingleton")->AddComponent<PermissionAnswerReceiver>();

    Permissions::SetDeviceStatus(PermissionMediaType::Mic, PermissionStatusType::Granted);
    EXPECT_EQ(Permissions::GetDeviceStatus(PermissionMediaType::Camera), PermissionStatusType::Granted);
    EXPECT_EQ(Permissions::GetDeviceStatus(PermissionMediaType::Mic), PermissionStatusType::Unknown)
        << "an Android answer is never Denied, and only the Android side decides";
    ASSERT_EQ(permissions->Instances().size(), 2u) << "an instance for each call";
    EXPECT_TRUE(permissions->Instances()[0]->disposed());

    Permissions::RequestPermission(PermissionMediaType::Storage, "PermissionsSingleton", "TriggerPermissionCallback");
    const auto request = permissions->Calls().back();
    EXPECT_EQ(request.member, "RequestPermission");
    EXPECT_EQ(request.args.at(0).As<int>("mediaType"), 7) << "the media type crosses as its integer";
    EXPECT_EQ(receiver->answers, 0);
    Frame();
    EXPECT_EQ(receiver->answers, 1) << "the answer arrives in the next frame step";

    permissions->Throws("CheckPermission", "java.lang.SecurityException", "denied");
    EXPECT_THROW(Permissions::GetDeviceStatus(PermissionMediaType::Camera), Engine::JavaException);
    EXPECT_TRUE(permissions->Instances().back()->disposed()) << "released before the error goes on";
}

}  // namespace
