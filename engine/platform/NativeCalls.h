// What the native side asks of the app from its own threads: messages to a
// scene object by name (object, method, one text argument) and calls of our
// Java proxies. Both wait in one locked queue and run on the main thread in
// one frame step (the first step of the frame), in arrival order; nothing
// the native side sends runs off the main thread. A message reaches the
// named active object's message table (engine/animation/MessageTable.h);
// an empty or unknown object name, a method no component handles and an
// argument over the limit are logged as warnings and delivered nowhere.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class NativeCalls {
public:
    NativeCalls() = delete;

    /// The tag of the frame step that delivers the queue.
    static constexpr std::string_view kDeliverStepTag = "Engine.NativeCalls";
    /// The longest message argument delivered (1 MiB); a longer one is refused whole.
    static constexpr std::size_t kMaxArgumentBytes = std::size_t{1} << 20;

    /// Queues a message for the next frame step; safe from any thread.
    static void SendMessage(std::string objectName, std::string method, std::string argument);
    /// Queues work for the next frame step; safe from any thread.
    static void Post(std::function<void()> work);

    /// Runs everything queued before the call, in order (the frame step;
    /// main thread). Work queued meanwhile waits for the next step; work that
    /// throws is logged and the rest still runs. Answers how many ran.
    static std::size_t DeliverPending();
    static std::size_t PendingCount();
    /// Drops everything queued (an engine reset does).
    static void Clear();
};

}  // namespace Engine
