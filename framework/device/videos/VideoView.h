// A flow screen that plays a video resource when it opens and moves the flow
// on once the video is over. The resource comes from the flow parameter
// "VIDEO_RESOURCE_REFERENCE" (a catalog reference, loaded asynchronously),
// else the view's own reference, else the flow parameter "VIDEO_RESOURCE" or
// the view's own resource path (loaded at once). With a video player of its
// own the view plays the resource on it (as a background, say); without one
// it opens the video screen ("PLAY_VIDEO") with it. When the video has played
// to its end, was skipped, reports an error, or there is none to play, the
// view triggers the action its "FLOW_ACTION_ON_CLOSED" parameter (or its own
// field) names, with its own parameters; a looping video on the view's own
// player plays until the view closes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/assets/AssetReference.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"

namespace Tamsel::Videos {
class TamselVideoPlayer;
struct VideoPlayerCallbacks;
enum class VideoPlayerErrorType : int;
namespace Assets {
class VideoResource;
}
}  // namespace Tamsel::Videos

namespace Tamsel::Videos::Views {

using VideoResourceReference = Engine::AssetCatalog::AssetReferenceT<Assets::VideoResource>;

class VideoView : public Flow::View {
public:
    static constexpr std::string_view VIDEO_RESOURCE_REFERENCE = "VIDEO_RESOURCE_REFERENCE";
    static constexpr std::string_view VIDEO_RESOURCE = "VIDEO_RESOURCE";
    static constexpr std::string_view FLOW_ACTION_ON_CLOSED = "FLOW_ACTION_ON_CLOSED";
    static constexpr std::string_view LogTag = "Videos";

    void OpenView(const Flow::ParameterDictionary& parameters) override;

    /// The resource the view plays (null before it loads or when there is none).
    const std::shared_ptr<Assets::VideoResource>& Video() const { return _resource; }
    /// The action triggered once the video is over (empty: the view stays).
    const std::string& FlowActionOnClosed() const { return m_FlowActionOnClosed; }
    void SetFlowActionOnClosed(std::string action) { m_FlowActionOnClosed = std::move(action); }
    /// The video is over (played, skipped, failed or absent) and the action was triggered.
    bool IsVideoOver() const { return m_IsVideoOver; }
    /// The catalog reference the view loads (null: none).
    const std::shared_ptr<VideoResourceReference>& ResourceReference() const { return _resourceReference; }

    static void DescribeFields(Engine::FieldTable<VideoView>& fields);

    Engine::Ref<TamselVideoPlayer> m_VideoPlayer;  // the view's own player (unset: the video screen plays it)
    std::shared_ptr<VideoResourceReference> _resourceReference;
    std::string m_VideoResource;  // the video resource's path, when there is no reference
    std::string m_FlowActionOnClosed;

    void OnDestroy() override;

protected:
    void OnViewClosed() override;
    /// Loads the resource (see the top); with nothing to load the view ends at once.
    virtual void LoadVideoResource();
    virtual void OnVideoCompleted(Assets::VideoResource* resource);
    virtual void OnVideoSkipped(Assets::VideoResource* resource);
    /// Once: the player stops, the reference's load is given back and the flow moves on.
    virtual void TriggerFlowActionOnClosed();
    /// Plays a loaded resource on the view's own player, else on the video screen.
    void Play(std::shared_ptr<Assets::VideoResource> resource);

private:
    void OnReferenceLoaded(Engine::AssetCatalog::AsyncOperationHandle<Assets::VideoResource> handle);
    void OnError(Assets::VideoResource* resource, VideoPlayerErrorType error);
    void Unlisten();
    void ReleaseReference();

    std::shared_ptr<Assets::VideoResource> _resource;   // the resource playing
    std::shared_ptr<VideoResourceReference> m_Loading;  // the reference whose load this view holds
    std::shared_ptr<VideoPlayerCallbacks> m_Callbacks;  // handed to the video screen
    TamselVideoPlayer* m_Listened = nullptr;
    bool m_IsVideoOver = false;
};

}  // namespace Tamsel::Videos::Views
