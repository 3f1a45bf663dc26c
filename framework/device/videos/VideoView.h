// A flow view that plays a video resource on its video player when it
// opens: the resource named by the flow parameter "VIDEO_RESOURCE" (a
// resource path), else the view's own. When the video has played to its end
// (PlaybackCompleted), cannot be prepared, or there is none, the view
// triggers the action its "FLOW_ACTION_ON_CLOSED" parameter (or its own
// field) names, with its own parameters, so the flow moves on; a looping
// video plays until the view closes.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/device/video/TamselVideoPlayer.h"
#include "framework/flow_ui/views/View.h"

namespace Tamsel::Flow {

class VideoView : public View {
public:
    static constexpr std::string_view VIDEO_RESOURCE = "VIDEO_RESOURCE";
    static constexpr std::string_view FLOW_ACTION_ON_CLOSED = "FLOW_ACTION_ON_CLOSED";

    void OpenView(const ParameterDictionary& parameters) override;

    /// The resource the view plays (null before it opens or when there is none).
    const std::shared_ptr<Video::VideoResource>& Video() const { return m_Video; }
    /// The action triggered once the clip is over (empty: the view stays).
    const std::string& FlowActionOnClosed() const { return m_FlowActionOnClosed; }
    /// The clip is over (played, failed or absent) and the action was triggered.
    bool IsVideoOver() const { return m_IsVideoOver; }

    static void DescribeFields(Engine::FieldTable<VideoView>& fields);

    Engine::Ref<Video::TamselVideoPlayer> m_VideoPlayer;
    std::string m_VideoResource;  // the video resource's path
    std::string m_FlowActionOnClosed;

    void OnDestroy() override;

protected:
    /// Once: the player stops and the flow moves on with FlowActionOnClosed.
    virtual void TriggerFlowActionOnClosed();

private:
    void OnVideoOver(Video::VideoResource* video);
    void Unlisten();

    std::shared_ptr<Video::VideoResource> m_Video;  // the resource playing
    bool m_IsVideoOver = false;
};

}  // namespace Tamsel::Flow
