#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "framework/core/email/EmailManager.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Email::EmailManager;
using Tamsel::Email::EmailMessage;

class RecordingBridge : public Tamsel::Email::IEmailSharingBridge {
public:
    struct Call {
        std::string javaClass, method;
        EmailMessage message;
    };
    void CallStatic(std::string_view javaClass, std::string_view method, const EmailMessage& message) override {
        calls.push_back({std::string(javaClass), std::string(method), message});
        if (fail) throw std::runtime_error("composer unavailable");
    }
    std::vector<Call> calls;
    bool fail = false;
};

class Email : public EngineTesting::EngineTest {
protected:
    static void Send() {
        EmailManager::SendEmail("a@example.com", "Events", "<b>list</b>", true, "/tmp/events.txt", "events.txt",
                                "text/plain", true);
    }
};

TEST_F(Email, OffAndroidNothingIsSentAndTheCallIsLogged) {
    auto bridge = std::make_shared<RecordingBridge>();
    EmailManager::SetBridge(bridge);
    Engine::ScopedLogCapture capture;
    Send();
    EXPECT_TRUE(bridge->calls.empty());
    EXPECT_TRUE(capture->Contains(Engine::LogType::Log, "nothing was sent"));
}

TEST_F(Email, OnAndroidTheEightValuesGoToTheJavaSideInOrder) {
    Engine::Application::setPlatform(Engine::RuntimePlatform::Android);
    auto bridge = std::make_shared<RecordingBridge>();
    EmailManager::SetBridge(bridge);
    Send();
    ASSERT_EQ(1u, bridge->calls.size());
    const auto& call = bridge->calls[0];
    EXPECT_EQ("com.tamsel.email.SharingManager", call.javaClass);
    EXPECT_EQ("SendEmail", call.method);
    EXPECT_EQ("a@example.com", call.message.receivers);
    EXPECT_EQ("Events", call.message.subject);
    EXPECT_EQ("<b>list</b>", call.message.body);
    EXPECT_TRUE(call.message.hasAttachment);
    EXPECT_EQ("/tmp/events.txt", call.message.attachmentPath);
    EXPECT_EQ("events.txt", call.message.attachmentName);
    EXPECT_EQ("text/plain", call.message.attachmentMimeType);
    EXPECT_TRUE(call.message.isHtml);

    bridge->fail = true;
    EXPECT_THROW(Send(), std::runtime_error);  // the bridge's error reaches the caller

    EmailManager::SetBridge(nullptr);
    Engine::ScopedLogCapture capture;
    Send();
    EXPECT_TRUE(capture->Contains(Engine::LogType::Error, "no Android bridge"));
}

}  // namespace
