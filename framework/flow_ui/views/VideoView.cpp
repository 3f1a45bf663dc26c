/*
 * Plays one clip when the view opens and triggers a flow action when the clip is over. OpenView
 * settles the clip and the action, then starts the player; Update measures the playing time
 * against the described length. The end of that time, a failed preparation and a missing clip or
 * player all lead to TriggerFlowActionOnClosed, which acts once per opening.
 */
#include "framework/flow_ui/views/VideoView.h"

#include <any>

#include "engine/Time.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/device/video/TamselVideoPlayer.h"
#include "framework/flow_ui/flow/FlowManager.h"

namespace Tamsel::Flow {

void VideoView::DescribeFields(Engine::FieldTable<VideoView>& fields) {
    fields.Field("m_VideoPlayer", &VideoView::m_VideoPlayer);
    fields.Field("m_VideoResource", &VideoView::m_VideoResource);
    fields.Field("m_Loop", &VideoView::m_Loop);
    fields.Field("m_FlowActionOnClosed", &VideoView::m_FlowActionOnClosed);
}

void VideoView::OpenView(const ParameterDictionary& parameters) {
    View::OpenView(parameters);
    if (const auto found = parameters.find(std::string(VIDEO_RESOURCE)); found != parameters.end())
        if (const auto* path = std::any_cast<std::string>(&found->second)) m_VideoResource = *path;
    if (const std::any* action = GetParameter(FLOW_ACTION_ON_CLOSED)) m_FlowActionOnClosed = ParameterText(*action);
    m_PlayedSeconds = 0.0f;
    m_IsVideoOver = false;
    Device::TamselVideoPlayer* player = m_VideoPlayer.get();
    if (player == nullptr || m_VideoResource.empty()) {
        TriggerFlowActionOnClosed();
        return;
    }
    const auto description = Engine::Content::LoadAsset<Video::VideoResource>(m_VideoResource);
    // Without a description the length is 0, so a clip that does not loop ends on the first Update
    // that finds the player playing.
    m_ClipLength = description != nullptr ? description->m_Duration : 0.0f;
    // Added before Play, so a failure reported during that call is heard too.
    player->PrepareFailed.Add({this, &VideoView::OnPrepareFailed});
    player->Play(Video());
}

void VideoView::Update() {
    const Device::TamselVideoPlayer* player = m_VideoPlayer.get();
    // A looping clip has no timed end; for others, frames in which the player is not playing add
    // nothing.
    if (m_IsVideoOver || player == nullptr || !player->IsPlaying() || m_Loop) return;
    // Seam: the end of a clip and its skip as the player reports them (PlaybackCompleted, PlaybackSkipped); the video player screen (subsystem 18).
    m_PlayedSeconds += Engine::Time::unscaledDeltaTime();
    if (m_PlayedSeconds >= m_ClipLength) TriggerFlowActionOnClosed();
}

void VideoView::OnPrepareFailed(const Device::VideoResource& video) {
    if (video == Video()) TriggerFlowActionOnClosed();
}

void VideoView::TriggerFlowActionOnClosed() {
    if (m_IsVideoOver) return;
    // Set before the player stops and the action runs, so a call that comes back here during
    // either returns at once.
    m_IsVideoOver = true;
    if (Device::TamselVideoPlayer* player = m_VideoPlayer.get()) {
        player->PrepareFailed.Remove({this, &VideoView::OnPrepareFailed});
        player->Stop();
    }
    if (m_FlowActionOnClosed.empty() || FlowManager::IsInstanceNull()) return;
    const ParameterDictionary* own = Parameters();
    FlowManager::Instance()->TriggerAction(m_FlowActionOnClosed, own != nullptr ? *own : ParameterDictionary{});
}

void VideoView::OnDestroy() {
    if (Device::TamselVideoPlayer* player = m_VideoPlayer.get())
        player->PrepareFailed.Remove({this, &VideoView::OnPrepareFailed});
    View::OnDestroy();
}

}  // namespace Tamsel::Flow
