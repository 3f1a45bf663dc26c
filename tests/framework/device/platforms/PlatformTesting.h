// A fresh engine running as an Android phone whose Java side holds the
// platform package's classes, each method answering nothing until a test
// scripts it; CoreServices emptied after each test.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Application.h"
#include "engine/platform/JavaBridge.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "tests/support/EngineTestFixture.h"

namespace PlatformTesting {

class AndroidTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::setPlatform(Engine::RuntimePlatform::Android);
        activity = std::make_shared<Engine::ScriptedJavaObject>("android.app.Activity");
        Engine::JavaBridge::SetCurrentActivity(activity);
        strictMode = Engine::JavaBridge::Script("com.tamsel.platforms.android.AndroidStrictMode");
        strictMode->Returns("setThreadPolicyDetectAll", Engine::JavaValue());
        strictMode->Returns("setVmPolicyDetectAll", Engine::JavaValue());
        platform = Engine::JavaBridge::Script("com.tamsel.platforms.android.AndroidPlatform");
        version = Engine::JavaBridge::Script("android.os.Build$VERSION");
        version->SetField("RELEASE", "13");
        dialogs = Engine::JavaBridge::Script("com.tamsel.platforms.android.AndroidDialog");
        for (const char* method :
             {"setProxy", "setCancelable", "setMessage", "setTitle", "setDismissable", "setButtons", "run", "dismiss"})
            dialogs->InstanceMembers().Returns(method, Engine::JavaValue());
    }
    void TearDown() override {
        Tamsel::Core::CoreServices::Clear();
        EngineTest::TearDown();
    }

    /// The members the object was called with, in order.
    static std::vector<std::string> Members(const Engine::ScriptedJavaObject& object) {
        std::vector<std::string> members;
        for (const auto& call : object.Calls()) members.push_back(call.member);
        return members;
    }
    /// The one argument of the object's first call of the member, as text.
    static std::string TextArgument(const Engine::ScriptedJavaObject& object, std::string_view member, int at = 0) {
        for (const auto& call : object.Calls())
            if (call.member == member) return call.args.at(at).As<std::string>(member);
        return "<not called>";
    }

    std::shared_ptr<Engine::ScriptedJavaObject> activity;
    std::shared_ptr<Engine::ScriptedJavaClass> strictMode, platform, version, dialogs;
};

}  // namespace PlatformTesting
