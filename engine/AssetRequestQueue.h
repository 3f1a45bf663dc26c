// Completes the asynchronous requests of the built-in resources and the asset
// packs: each waits at least one frame (SetCompletionDelayFrames makes it
// longer) and is completed on the main thread by the frame step
// "Engine.AssetRequests" at the end of the pre-update phase, before any
// Update. While it waits its progress moves towards 1 (it reaches 1 when done).
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/AsyncOperation.h"

namespace Engine {

class AssetRequestQueue {
public:
    static constexpr std::string_view kUpdateStepTag = "Engine.AssetRequests";

    /// Queues a request: `complete` does the work and completes `request`
    /// in a later frame.
    static void Enqueue(std::shared_ptr<AsyncOperation> request, std::function<void()> complete);
    /// Does a queued request's work now (a caller that cannot wait); false
    /// when it is not queued.
    static bool CompleteNow(const std::shared_ptr<AsyncOperation>& request);

    /// Frames a request waits at least (1 or more).
    static void SetCompletionDelayFrames(int frames);
    static int CompletionDelayFrames();
    /// The frame step: completes what is due (callable by hand).
    static void Update();
    /// Requests still waiting.
    static int PendingCount();
    /// Forgets every waiting request and the settings (engine reset).
    static void Reset();
};

}  // namespace Engine
