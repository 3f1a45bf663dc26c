// Messages the native side sends to a scene object by name: queued from any
// thread, delivered in the first step of the next frame to the named active
// object's message table, in arrival order; bad ones are logged and go
// nowhere.
#include <thread>

#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/animation/MessageTable.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/NativeCalls.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::NativeCalls;

// Takes the native side's callbacks, as the reachability and web view objects do.
class NativeReceiver : public Engine::Behaviour {
public:
    // Each handler adds its own prefix, so one list shows both which handler ran and in what
    // order.
    std::vector<std::string> received;
    std::vector<int> framesSeen;
    void Awake() override {
        Engine::MessageTable::Register(this, "InternetIsReachableCallback", [this](std::string_view value) {
            // Copies the text, because a string_view does not own what it points to and the list
            // is read after the call.
            received.push_back("reachable:" + std::string(value));
        });
        Engine::MessageTable::Register(this, "HandleWebViewCallback", [this](std::string_view value) {
            // Stores the length instead of the text, which keeps a 1 MiB argument easy to compare.
            received.push_back("webview:" + std::to_string(value.size()));
        });
    }
};

class NativeMessagesTest : public EngineTesting::EngineTest {
protected:
    // The object's name is the address that messages are sent to, so it must match the first
    // argument of SendMessage exactly.
    NativeReceiver* MakeReceiver(const char* name) {
        return Engine::GameObject::Create(name)->AddComponent<NativeReceiver>();
    }
};

TEST_F(NativeMessagesTest, AMessageFromAWorkerThreadArrivesInTheNextFrameStep) {
    NativeReceiver* receiver = MakeReceiver("TamselReachability");
    std::thread native([] {
        NativeCalls::SendMessage("TamselReachability", "InternetIsReachableCallback", "true");
        NativeCalls::SendMessage("TamselReachability", "InternetIsReachableCallback", "false");
    });
    // Both messages are queued once the thread has joined, so the counts below do not depend on
    // timing.
    native.join();
    EXPECT_TRUE(receiver->received.empty()) << "nothing is delivered on the sender's thread";
    EXPECT_EQ(NativeCalls::PendingCount(), 2u);

    Frame();
    EXPECT_EQ(receiver->received, (std::vector<std::string>{"reachable:true", "reachable:false"}));
    EXPECT_EQ(NativeCalls::PendingCount(), 0u);
}

TEST_F(NativeMessagesTest, MessagesAndProxyCallsKeepTheirArrivalOrder) {
    NativeReceiver* receiver = MakeReceiver("Net");
    auto proxy = std::make_shared<Engine::JavaProxy>("com.tamsel.test.Proxy");
    // The proxy writes to the receiver's own list, so the order between its calls and the messages
    // can be compared directly.
    proxy->Handle("OnDone", [&](const Engine::JavaArgs&) { receiver->received.push_back("proxy"); });
    NativeCalls::SendMessage("Net", "InternetIsReachableCallback", "1");
    Engine::JavaBridge::CallProxy(proxy, "OnDone", {});
    NativeCalls::SendMessage("Net", "InternetIsReachableCallback", "2");
    // Work queued while the step runs waits for the next frame.
    NativeCalls::Post([] { NativeCalls::SendMessage("Net", "InternetIsReachableCallback", "later"); });
    // The posted job runs in this frame and queues "later" while the step is still going. Only
    // three entries appear, so the step must not pick up work added during its own run.
    Frame();
    EXPECT_EQ(receiver->received, (std::vector<std::string>{"reachable:1", "proxy", "reachable:2"}));
    Frame();
    EXPECT_EQ(receiver->received.back(), "reachable:later");
}

TEST_F(NativeMessagesTest, BadMessagesAreLoggedAndDeliveredNowhere) {
    NativeReceiver* receiver = MakeReceiver("WebView");
    // The object is switched off after its receiver is added, so the refusal below is tested on an
    // object that does carry the right component.
    Engine::GameObject::Create("Sleeping")->AddComponent<NativeReceiver>()->gameObject()->SetActive(false);
    // Exactly at the limit, which is still allowed; the case with one more "x" is the smallest
    // argument that is refused.
    const std::string oneMiB(NativeCalls::kMaxArgumentBytes, 'x');
    struct Case {
        const char* what;
        std::string object;
        std::string method;
        std::string argument;
        const char* warning;  // null: delivered
    } cases[] = {
        {"an empty object name", "", "HandleWebViewCallback", "{}", "no object name"},
        {"an unknown object", "NoSuchObject", "HandleWebViewCallback", "{}", "no active object is named NoSuchObject"},
        {"an inactive object", "Sleeping", "HandleWebViewCallback", "{}", "no active object is named Sleeping"},
        {"a method nothing handles", "WebView", "SaveResult", "ok", "nothing on WebView handles SaveResult"},
        {"an argument over 1 MiB", "WebView", "HandleWebViewCallback", oneMiB + "x", "over the limit"},
        {"a 1 MiB argument", "WebView", "HandleWebViewCallback", oneMiB, nullptr},
    };
    for (const auto& c : cases) {
        Engine::ScopedLogCapture log;
        // One receiver serves all the cases, so an earlier delivery must not count for a later
        // one.
        receiver->received.clear();
        NativeCalls::SendMessage(c.object, c.method, c.argument);
        Frame();
        if (c.warning) {
            EXPECT_TRUE(log->Contains(Engine::LogType::Warning, c.warning)) << c.what;
            EXPECT_TRUE(receiver->received.empty()) << c.what;
        } else {
            EXPECT_EQ(log->Count(Engine::LogType::Warning), 0u) << c.what;
            // The length proves the argument was not cut: 1 MiB arrives as "webview:1048576".
            EXPECT_EQ(receiver->received, (std::vector<std::string>{"webview:" + std::to_string(oneMiB.size())}))
                << c.what << ": delivered whole";
        }
    }
}

TEST_F(NativeMessagesTest, AResetDropsWhatIsQueued) {
    NativeCalls::SendMessage("Anything", "Method", "");
    Engine::Application::Reset();
    // Counted without running a frame, since a frame would empty the queue by itself and hide
    // whether the reset did.
    EXPECT_EQ(NativeCalls::PendingCount(), 0u);
}

}  // namespace
