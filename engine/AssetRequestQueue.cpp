/*
 * Keeps waiting asynchronous requests in one process-wide list and finishes each when its due
 * frame comes, or earlier on demand. Enqueue stamps a request with its frames and makes sure the
 * player loop has the step that calls Update. Update and CompleteNow both take entries off the
 * list first and then run them through RunQueued; that order matters, because a request's work may
 * itself add to the list.
 */
#include "engine/AssetRequestQueue.h"

#include <algorithm>
#include <vector>

#include "engine/Application.h"
#include "engine/PlayerLoop.h"
#include "engine/Time.h"

namespace Engine {

namespace {

struct QueuedRequest {
    std::shared_ptr<AsyncOperation> request;
    std::function<void()> complete;
    int startFrame = 0;
    int dueFrame = 0;
};

struct RequestQueueState {
    std::vector<QueuedRequest> pending;
    int delay = 1;
};

RequestQueueState& RequestQueueStatics() {
    static RequestQueueState s_State;
    static const bool s_Hooked = [] {
        Application::AddResetHook("Engine.AssetRequests", [] { AssetRequestQueue::Reset(); });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

// Takes the request out of the queue before its work runs, so that the work
// may queue further requests.
void RunQueued(QueuedRequest queued) {
    // The work comes first, so listeners of the request find it done; if the work completed the
    // request itself, the second Complete returns at once.
    if (queued.complete) queued.complete();
    queued.request->Complete();
}

}  // namespace

void AssetRequestQueue::Enqueue(std::shared_ptr<AsyncOperation> request, std::function<void()> complete) {
    if (!request) return;
    auto& state = RequestQueueStatics();
    if (!PlayerLoop::HasStep(PlayerLoopPhase::PreUpdate, kUpdateStepTag))
        PlayerLoop::AppendStep(PlayerLoopPhase::PreUpdate,
                               PlayerLoopStep{std::string(kUpdateStepTag), [] { AssetRequestQueue::Update(); }});
    const int now = Time::frameCount();
    // The due frame is fixed here: queued on frame 10 with a delay of 3, a request is due on 13
    // even if the delay changes later.
    state.pending.push_back(QueuedRequest{std::move(request), std::move(complete), now, now + state.delay});
}

bool AssetRequestQueue::CompleteNow(const std::shared_ptr<AsyncOperation>& request) {
    auto& pending = RequestQueueStatics().pending;
    auto it =
        std::find_if(pending.begin(), pending.end(), [&](const QueuedRequest& q) { return q.request == request; });
    if (it == pending.end()) return false;
    QueuedRequest queued = std::move(*it);
    pending.erase(it);
    RunQueued(std::move(queued));
    return true;
}

void AssetRequestQueue::SetCompletionDelayFrames(int frames) { RequestQueueStatics().delay = std::max(1, frames); }
int AssetRequestQueue::CompletionDelayFrames() { return RequestQueueStatics().delay; }

void AssetRequestQueue::Update() {
    auto& state = RequestQueueStatics();
    const int now = Time::frameCount();
    std::vector<QueuedRequest> due;
    for (auto it = state.pending.begin(); it != state.pending.end();) {
        if (now >= it->dueFrame) {
            due.push_back(std::move(*it));
            it = state.pending.erase(it);
        } else {
            const float span = static_cast<float>(std::max(1, it->dueFrame - it->startFrame));
            // Queued on 10 and due on 13, a request shows about 0.33 on frame 11 and 0.67 on 12;
            // the cap leaves 1 to Complete.
            it->request->SetProgress(std::min(0.99f, static_cast<float>(now - it->startFrame) / span));
            ++it;
        }
    }
    // In the order they were made.
    for (auto& queued : due) RunQueued(std::move(queued));
}

int AssetRequestQueue::PendingCount() { return static_cast<int>(RequestQueueStatics().pending.size()); }

void AssetRequestQueue::Reset() {
    auto& state = RequestQueueStatics();
    // Dropped requests are not completed, so their listeners hear nothing from here.
    state.pending.clear();
    state.delay = 1;
}

}  // namespace Engine
