#include "framework/flow_ui/views/VideoView.h"

#include <any>

#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/device/video/TamselVideoPlayer.h"
#include "framework/flow_ui/flow/FlowManager.h"

namespace Tamsel::Flow {

RALLUX_CONTENT_FIELD(FlowAction, "Tamsel.Flow.VideoView", "m_FlowActionOnClosed");

void VideoView::DescribeFields(Engine::FieldTable<VideoView>& fields) {
    fields.Field("m_VideoPlayer", &VideoView::m_VideoPlayer);
    fields.Field("m_VideoResource", &VideoView::m_VideoResource);
    fields.Field("m_FlowActionOnClosed", &VideoView::m_FlowActionOnClosed);
}

void VideoView::OpenView(const ParameterDictionary& parameters) {
    View::OpenView(parameters);
    if (const auto found = parameters.find(std::string(VIDEO_RESOURCE)); found != parameters.end())
        if (const auto* path = std::any_cast<std::string>(&found->second)) m_VideoResource = *path;
    if (const std::any* action = GetParameter(FLOW_ACTION_ON_CLOSED)) m_FlowActionOnClosed = ParameterText(*action);
    m_IsVideoOver = false;
    Video::TamselVideoPlayer* player = m_VideoPlayer.get();
    m_Video = player != nullptr && !m_VideoResource.empty()
                  ? Engine::Content::LoadAsset<Video::VideoResource>(m_VideoResource)
                  : nullptr;
    if (m_Video == nullptr) {
        TriggerFlowActionOnClosed();
        return;
    }
    player->PrepareFailed.Add({this, &VideoView::OnVideoOver});
    player->PlaybackCompleted.Add({this, &VideoView::OnVideoOver});
    // Seam: the skip of a video as the player screen reports it (PlaybackSkipped); the video player screen (subsystem 18).
    player->Play(m_Video);
}

void VideoView::OnVideoOver(Video::VideoResource* video) {
    if (video == m_Video.get()) TriggerFlowActionOnClosed();
}

void VideoView::Unlisten() {
    if (Video::TamselVideoPlayer* player = m_VideoPlayer.get()) {
        player->PrepareFailed.Remove({this, &VideoView::OnVideoOver});
        player->PlaybackCompleted.Remove({this, &VideoView::OnVideoOver});
    }
}

void VideoView::TriggerFlowActionOnClosed() {
    if (m_IsVideoOver) return;
    m_IsVideoOver = true;
    Unlisten();
    if (Video::TamselVideoPlayer* player = m_VideoPlayer.get()) player->Stop();
    if (m_FlowActionOnClosed.empty() || FlowManager::IsInstanceNull()) return;
    const ParameterDictionary* own = Parameters();
    FlowManager::Instance()->TriggerAction(m_FlowActionOnClosed, own != nullptr ? *own : ParameterDictionary{});
}

void VideoView::OnDestroy() {
    Unlisten();
    View::OnDestroy();
}

}  // namespace Tamsel::Flow
