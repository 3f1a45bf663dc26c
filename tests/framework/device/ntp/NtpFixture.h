// The network time tests' engine: frames with the update runner that polls
// the queries, and frames run until a condition holds (the peers answer in
// real time, so a wall-clock guard bounds the wait).
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/Time.h"
#include "framework/core/utilities/UpdateRunner.h"
#include "framework/device/ntp/NtpSettings.h"
#include "tests/support/EngineTestFixture.h"

namespace NtpTesting {

class NtpTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Frame();
        Tamsel::Utilities::UpdateRunner::CreateInstance();
    }
    void TearDown() override {
        Engine::Time::setTimeScale(1.0f);
        Tamsel::Ntp::NtpSettings::SetCurrent(nullptr);
        EngineTest::TearDown();
    }

    /// Frames of `seconds` until `done` holds; false when 10 s of real time ran out first.
    static bool FramesUntil(const std::function<bool()>& done, float seconds = 0.0f) {
        const auto start = std::chrono::steady_clock::now();
        while (!done()) {
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) return false;
            Frame(seconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    /// Frames of `seconds`, with a pause for the network worker after each.
    static void PacedFrames(int count, float seconds) {
        for (int i = 0; i < count; ++i) {
            Frame(seconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

}  // namespace NtpTesting
