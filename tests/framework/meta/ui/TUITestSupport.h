// What the styled UI package's tests share: a fresh engine with the
// package's types and a captured log; the core services' UI service is
// removed afterwards.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/flow_ui/components/IUIService.h"
#include "framework/meta/ui/TUITypes.h"
#include "tests/support/EngineTestFixture.h"

namespace TUITesting {

class TUITest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::UI::RegisterTUITypes();
        m_Previous = Engine::Debug::logger().logHandler();
        Engine::Debug::logger().setLogHandler(m_Log);
    }
    void TearDown() override {
        Engine::Debug::logger().setLogHandler(m_Previous);
        Tamsel::Core::CoreServices::Remove<Tamsel::UI::IUIService>();
        EngineTest::TearDown();
    }

    /// How many warnings and errors hold the text.
    std::size_t ProblemsWith(std::string_view text) const {
        std::size_t count = 0;
        for (const auto& entry : m_Log->Entries())
            if (entry.type != Engine::LogType::Log && entry.message.find(text) != std::string::npos) ++count;
        return count;
    }
    /// Every line logged, for failure messages.
    std::string LogText() const {
        std::string text;
        for (const auto& entry : m_Log->Entries()) text += entry.message + "\n";
        return text;
    }
    std::size_t Problems() const {
        return m_Log->Count(Engine::LogType::Warning) + m_Log->Count(Engine::LogType::Error) +
               m_Log->Count(Engine::LogType::Exception);
    }

    std::shared_ptr<Engine::CaptureLogHandler> m_Log = std::make_shared<Engine::CaptureLogHandler>();

private:
    std::shared_ptr<Engine::ILogHandler> m_Previous;
};

}  // namespace TUITesting
