// The application's log notification: every message the logger lets
// through reaches the listeners once, with its type; what a listener logs
// itself is not sent round again; filtered messages are not sent.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "tests/support/EngineTestFixture.h"

namespace {

class LogMessageTest : public EngineTesting::EngineTest {};

TEST_F(LogMessageTest, ListenersHearEachLetThroughMessageOnce) {
    Engine::ScopedLogCapture capture;
    std::vector<std::string> heard;
    Engine::Application::logMessageReceived().Add(
        {&heard, [&](std::string_view message, std::string_view, Engine::LogType type) {
             heard.push_back(std::string(Engine::ToString(type)) + ":" + std::string(message));
             Engine::Debug::Log("echo");  // not raised again
         }});

    Engine::Debug::LogWarning("careful");
    Engine::Debug::LogException("boom");
    Engine::Debug::logger().filterLogType = Engine::LogType::Error;
    Engine::Debug::Log("dropped");
    Engine::Debug::logger().filterLogType = Engine::LogType::Log;

    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NE(heard[0].find(":careful"), std::string::npos);
    EXPECT_NE(heard[1].find(":boom"), std::string::npos);
    EXPECT_TRUE(capture->Contains("echo")) << "the listener's own message is still logged";

    Engine::Application::Reset();
    EXPECT_TRUE(Engine::Application::logMessageReceived().Empty()) << "a reset drops the listeners";
}

}  // namespace
