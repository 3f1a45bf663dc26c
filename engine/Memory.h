// Freeing memory the way screen changes ask for it: a full collection, the
// unloading of assets nothing refers to any more, and waiting for pending
// finalizers. Objects here are freed as soon as their owner lets go, so the
// collection and the finalizer wait have nothing to do; the unloading is an
// operation that completes at the start of the next frame, so that callers
// who wait for it keep their order of waits across frames.
#pragma once

#include <memory>

#include "engine/AsyncOperation.h"

namespace Engine {

class Memory {
public:
    Memory() = delete;

    /// A full collection (nothing to collect).
    static void CollectGarbage() {}
    /// Waits for pending finalizers (there are none).
    static void WaitForPendingFinalizers() {}
    /// Unloads the assets nothing refers to; the operation completes at the
    /// start of the next frame.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    /// How many unload operations were started since the last reset.
    static int UnloadUnusedAssetsCount();
};

}  // namespace Engine
