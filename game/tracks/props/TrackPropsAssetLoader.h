// How the track props get their assets: an asset is loaded once by key for a
// spawner, then instantiated once per anchor, each instance reported on its
// own. Every completion arrives on a later frame, on the main thread, never
// inside the call that asked for it, so a caller always holds the handle it
// was given before the handle's completion reaches it.
//
// The loader of a scene is the track-props manager's; its default reads the
// asset catalog. Tests hand the manager a loader of their own to choose when
// and in which order completions arrive.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/content/assets/IAssetHandle.h"

namespace Engine {
class GameObject;
}
namespace Tamsel::Assets {
class IAssetResources;
}

namespace Tamsel::Racing {

class TrackPropsAssetLoader {
public:
    using Handle = Assets::AssetHandlePtr;
    using LoadedCallback = std::function<void(const Handle& handle)>;
    using InstantiatedCallback = std::function<void(Engine::GameObject* instance, const Handle& handle)>;

    /// A loader over the asset catalog (null `resources`) or over the given source.
    explicit TrackPropsAssetLoader(std::shared_ptr<Assets::IAssetResources> resources = nullptr);
    virtual ~TrackPropsAssetLoader();
    TrackPropsAssetLoader(const TrackPropsAssetLoader&) = delete;
    TrackPropsAssetLoader& operator=(const TrackPropsAssetLoader&) = delete;

    /// Starts loading the asset of the key and returns its handle (null when the source has
    /// none); `onLoaded` follows on a later frame, also when the load failed (the handle then
    /// holds no asset).
    virtual Handle Load(std::string_view key, LoadedCallback onLoaded);
    /// Makes one instance of the loaded asset, reported on a later frame; a handle that is not
    /// loaded is logged and reported with no instance.
    virtual void InstantiateAssetAsync(const Handle& handle, InstantiatedCallback onInstantiated);
    /// Releases the handle and clears the caller's reference.
    virtual void Unload(Handle& handle);
    /// Gives an instance back to the catalog when it made it, else destroys it.
    static void DestroyInstance(Engine::GameObject* instance);

    /// Runs the completions queued so far (the frame step calls it once a frame).
    void CompletePending();
    bool HasPending() const { return !m_Pending.empty(); }

private:
    void Queue(std::function<void()> completion);
    void EnsureFrameStep();

    std::shared_ptr<Assets::IAssetResources> m_Resources;
    std::vector<std::function<void()>> m_Pending;
    std::string m_FrameStepTag;
    bool m_FrameStepAdded = false;
    // The frame loop runs the steps of the frame it started with: a loader destroyed during that
    // frame (its scene unloaded) is still called once, so the step checks this token first.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace Tamsel::Racing
