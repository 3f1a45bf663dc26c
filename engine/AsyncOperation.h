// A piece of work that completes over frames (a scene load, an unload, an
// asset request). Its owner moves its progress on and completes it; callers
// poll it, await it in a routine, or listen for its completion, which is
// delivered on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Event.h"

namespace Engine {

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return m_IsDone; }
    /// From 0 to 1; a scene load waits at 0.9 while activation is held back.
    float progress() const { return m_Progress; }
    int priority = 0;
    /// While false a scene load stops at 0.9 and does not activate.
    bool allowSceneActivation = true;

    /// Raised once, on the main thread, when the operation completes.
    Tamsel::Event<AsyncOperation&> completed;

    void SetProgress(float progress) { m_Progress = progress; }
    /// Marks the operation done and raises `completed`.
    void Complete();

private:
    bool m_IsDone = false;
    float m_Progress = 0.0f;
};

inline void AsyncOperation::Complete() {
    if (m_IsDone) return;
    m_IsDone = true;
    m_Progress = 1.0f;
    completed.Invoke(*this);
}

}  // namespace Engine
