// A flow view that plays a clip on its video player when it opens: the
// clip named by the flow parameter "VIDEO_RESOURCE" (a resource path), else
// the view's own; its length is that of the clip's description (a video
// resource at the same path). When the clip has played, cannot be prepared,
// or there is none, the view triggers the action its "FLOW_ACTION_ON_CLOSED"
// parameter (or its own field) names, with its own parameters, so the flow
// moves on.
#pragma once

#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/device/TamselVideoPlayer.h"
#include "framework/flow_ui/views/View.h"

namespace Tamsel::Flow {

class VideoView : public View {
public:
    static constexpr std::string_view VIDEO_RESOURCE = "VIDEO_RESOURCE";
    static constexpr std::string_view FLOW_ACTION_ON_CLOSED = "FLOW_ACTION_ON_CLOSED";

    void OpenView(const ParameterDictionary& parameters) override;

    /// The clip the view plays: the parameter's when the opening change named one.
    Device::VideoResource Video() const { return {m_VideoResource, m_Loop}; }
    /// The action triggered once the clip is over (empty: the view stays).
    const std::string& FlowActionOnClosed() const { return m_FlowActionOnClosed; }
    /// The clip is over (played, failed or absent) and the action was triggered.
    bool IsVideoOver() const { return m_IsVideoOver; }

    static void DescribeFields(Engine::FieldTable<VideoView>& fields);

    Engine::Ref<Device::TamselVideoPlayer> m_VideoPlayer;
    std::string m_VideoResource;  // the clip's resource path
    bool m_Loop = false;
    std::string m_FlowActionOnClosed;

    void Update() override;
    void OnDestroy() override;

protected:
    /// Once: the player stops and the flow moves on with FlowActionOnClosed.
    virtual void TriggerFlowActionOnClosed();

private:
    void OnPrepareFailed(const Device::VideoResource& video);

    float m_ClipLength = 0.0f;  // seconds of one play, from the clip's description
    float m_PlayedSeconds = 0.0f;
    bool m_IsVideoOver = false;
};

}  // namespace Tamsel::Flow
