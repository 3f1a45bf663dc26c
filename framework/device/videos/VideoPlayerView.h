// The video player screen behind "PLAY_VIDEO": it plays the flow's
// "RESOURCE" with its player, adds the caller's "CALLBACKS" to the player's
// notices, sets up its controls from the resource (skipping only once the
// video has been watched often enough), logs the intro telemetry and closes
// itself at the end or on skip, before the caller hears of it. While it is
// enabled the screen never sleeps. Dragging the slider pauses the video and
// seeks on release, playing on unless it was paused before.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"

namespace Engine {
class Camera;
}

namespace Tamsel::Videos {
class TamselVideoPlayer;
struct VideoPlayerCallbacks;
enum class VideoPlayerErrorType : int;
namespace Assets {
class VideoResource;
enum class VideoResourceControlFlags : int;
}  // namespace Assets
namespace UI {
class VideoPlayerControls;
}
}  // namespace Tamsel::Videos

namespace Tamsel::Videos::Views {

/// Triggers a flow action with additive scene loading; an empty key is logged and ignored.
struct VideoPlayerViewFlow {
    static constexpr std::string_view LogTag = "Videos";
    static bool TriggerAction(std::string_view actionKey, const Flow::ParameterDictionary& parameters);
};

class VideoPlayerView : public Flow::View {
public:
    struct FlowParameterKeys {
        static constexpr std::string_view Callbacks = "CALLBACKS";
        static constexpr std::string_view Resource = "RESOURCE";
    };
    static constexpr std::string_view PlayVideoAction = "PLAY_VIDEO";

    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    virtual void Close();

    void Play(const std::shared_ptr<Assets::VideoResource>& resource);
    void Skip();
    void Pause();
    void Resume();

    /// True: the screen never sleeps; false: the system's sleep setting.
    static void DisableScreenTimeout(bool disable);
    /// Every bit of `flag` is in `mask`.
    static bool IsFlagSet(Assets::VideoResourceControlFlags mask, Assets::VideoResourceControlFlags flag);

    Engine::Ref<TamselVideoPlayer> Player;
    std::shared_ptr<Assets::VideoResource> Resource;
    Engine::Ref<UI::VideoPlayerControls> Controls;
    Engine::Ref<Engine::Camera> _camera;
    bool _playOnViewLoaded = true;
    /// What the screen plays when it is opened without a "RESOURCE" (by its
    /// scene's name, as a sample); none plays nothing.
    std::shared_ptr<Assets::VideoResource> _defaultResource;

    static void DescribeFields(Engine::FieldTable<VideoPlayerView>& f);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ConfigureControls(const Assets::VideoResource& resource);
    void Subscribe(bool add);
    void ForwardCallbacks(bool add);
    void OnPrepareCompleted(Assets::VideoResource* resource);
    void OnPlaybackStarted(Assets::VideoResource* resource);
    void OnPlaybackCompleted(Assets::VideoResource* resource);
    void OnPlaybackSkipped(Assets::VideoResource* resource);
    void OnErrorReceived(Assets::VideoResource* resource, VideoPlayerErrorType error);
    void OnSliderDragStarted();
    void OnSliderDragEnded();
    void OnSliderValueUpdated(float value);

    bool _isDraggingSlider = false;
    float _playbackRatio = 0.0f;
    bool _wasPausedOnDragStart = false;
    std::shared_ptr<VideoPlayerCallbacks> m_Callbacks;  // the caller's, added to the player's notices
    bool m_Closing = false;
};

}  // namespace Tamsel::Videos::Views
