#include "engine/platform/NativeCalls.h"

#include <deque>
#include <exception>
#include <mutex>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/animation/MessageTable.h"

namespace Engine {

namespace {

struct NativeQueueState {
    std::mutex mutex;
    std::deque<std::function<void()>> work;
};

NativeQueueState& NativeQueue() {
    static NativeQueueState s_Queue;
    return s_Queue;
}

void DeliverNativeMessage(const std::string& objectName, const std::string& method, const std::string& argument) {
    if (objectName.empty()) {
        Debug::LogWarningFormat("Native message {0}: no object name; not delivered.", method);
        return;
    }
    if (argument.size() > NativeCalls::kMaxArgumentBytes) {
        Debug::LogWarningFormat(
            "Native message {0}.{1}: the argument of {2} bytes is over the limit of {3}; "
            "not delivered.",
            objectName, method, argument.size(), NativeCalls::kMaxArgumentBytes);
        return;
    }
    GameObject* target = GameObject::Find(objectName);
    if (target == nullptr) {
        Debug::LogWarningFormat("Native message {0}.{1}: no active object is named {0}; not delivered.", objectName,
                                method);
        return;
    }
    MessageArgument value;
    value.stringValue = argument;
    if (MessageTable::Send(target, method, value) == 0)
        Debug::LogWarningFormat("Native message {0}.{1}: nothing on {0} handles {1}; not delivered.", objectName,
                                method);
}

}  // namespace

void NativeCalls::SendMessage(std::string objectName, std::string method, std::string argument) {
    Post([objectName = std::move(objectName), method = std::move(method), argument = std::move(argument)] {
        DeliverNativeMessage(objectName, method, argument);
    });
}

void NativeCalls::Post(std::function<void()> work) {
    std::lock_guard lock(NativeQueue().mutex);
    NativeQueue().work.push_back(std::move(work));
}

std::size_t NativeCalls::DeliverPending() {
    {
        // Most frames have nothing to deliver: they make no batch (an empty queue still allocates).
        std::lock_guard lock(NativeQueue().mutex);
        if (NativeQueue().work.empty()) return 0;
    }
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(NativeQueue().mutex);
        batch.swap(NativeQueue().work);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("A native call failed: ") + e.what());
        }
    }
    return batch.size();
}

std::size_t NativeCalls::PendingCount() {
    std::lock_guard lock(NativeQueue().mutex);
    return NativeQueue().work.size();
}

void NativeCalls::Clear() {
    std::deque<std::function<void()>> dropped;  // goes after the lock is released
    std::lock_guard lock(NativeQueue().mutex);
    dropped.swap(NativeQueue().work);
}

}  // namespace Engine
