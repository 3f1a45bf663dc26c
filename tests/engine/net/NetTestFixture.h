// The fixture of the network tests: a fresh engine, a captured log, and a
// way to tick frames until a request ends. While it waits it lets the
// transfers block briefly for news instead of spinning; the limit is a
// guard against a hung test, not a measurement.
#pragma once

#include <chrono>
#include <functional>

#include "engine/Debug.h"
#include "engine/net/WebRequest.h"
#include "tests/support/EngineTestFixture.h"

namespace EngineTesting {

class NetTest : public EngineTest {
public:
    /// True while FramesUntil ticks a frame: callbacks check they run inside one.
    bool inFrame() const { return m_InFrame; }

protected:
    /// Ticks frames until `done` holds or `limit` of real time passed; the frames ticked.
    int FramesUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto start = std::chrono::steady_clock::now();
        int frames = 0;
        while (!done() && std::chrono::steady_clock::now() - start < limit) {
            m_InFrame = true;
            Frame();
            m_InFrame = false;
            ++frames;
            if (!done()) Engine::WebRequest::WaitForActivity(std::chrono::milliseconds(5));
        }
        return frames;
    }
    /// Sends the request and ticks frames until it is done.
    int SendAndWait(const std::shared_ptr<Engine::WebRequest>& request) {
        request->SendWebRequest();
        return FramesUntil([&] { return request->isDone(); });
    }
    Engine::ScopedLogCapture m_Log;

private:
    bool m_InFrame = false;
};

}  // namespace EngineTesting
