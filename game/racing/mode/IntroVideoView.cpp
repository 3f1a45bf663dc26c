/*
 * Opens the intro by one of two paths, chosen in OpenView, and hands control back to the flow
 * afterwards. On the video-screen path a playback callback only sets a flag, and Update triggers
 * the closing action when the flow can take it. On the other path the base view opens its own
 * player, and the clip is then redirected to the main camera, whose changed colour is held until
 * OnDestroy.
 */
#include "game/racing/mode/IntroVideoView.h"

#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/video/VideoPlayer.h"
#include "framework/device/videos/TamselVideoPlayer.h"
#include "framework/device/videos/VideoResource.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/flow/FlowManager.h"

namespace Tamsel::Racing {

void IntroVideoView::DescribeFields(Engine::FieldTable<IntroVideoView>& fields) {
    fields.Field("m_ScreenResource", &IntroVideoView::m_ScreenResource);
}

void IntroVideoView::OpenView(const Flow::ParameterDictionary& parameters) {
    m_Screen = m_ScreenResource.empty() ? nullptr
                                        : Engine::Content::LoadAsset<Videos::Assets::VideoResource>(m_ScreenResource);
    // A null resource, as with an empty name, takes the lower path. In this branch
    // Flow::View::OpenView is called directly, passing over VideoView's version, because the clip
    // plays on another view.
    if (m_Screen != nullptr && m_Screen->IsSkippable()) {
        // The video screen plays it over this view, with its skip button.
        Flow::View::OpenView(parameters);
        if (const std::any* action = GetParameter(FLOW_ACTION_ON_CLOSED))
            m_FlowActionOnClosed = Flow::ParameterText(*action);
        m_ScreenVideoOver = false;
        auto callbacks = std::make_shared<Videos::VideoPlayerCallbacks>();
        callbacks->PlaybackCompleted.Add({this, &IntroVideoView::OnScreenVideoOver});
        callbacks->PlaybackSkipped.Add({this, &IntroVideoView::OnScreenVideoOver});
        // An error counts as the end of the video, so a clip that cannot play does not hold the
        // flow here.
        callbacks->ErrorReceived.Add(
            {this, [this](Videos::Assets::VideoResource* r, Videos::VideoPlayerErrorType) { OnScreenVideoOver(r); }});
        // On false no callback is waited for and the flow moves on at once.
        if (!Videos::TamselVideoPlayer::TriggerVideoView(m_Screen, callbacks)) TriggerFlowActionOnClosed();
        return;
    }
    VideoView::OpenView(parameters);
    Engine::Camera* camera = Tamsel::Cameras::CameraManager::IsInstanceNull()
                                 ? nullptr
                                 : Tamsel::Cameras::CameraManager::Instance()->MainCamera();
    if (camera == nullptr) return;
    // Saved on the first open only: if the view opens again the camera is already black, and
    // saving that would lose the real colour.
    if (!m_Camera) m_PreviousColor = camera->backgroundColor;
    m_Camera = camera;
    camera->backgroundColor = Engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    // The clip is the main camera's background, fitted inside its view.
    if (Videos::TamselVideoPlayer* player = m_VideoPlayer.get())
        if (Engine::VideoPlayer* engine = player->_player.get()) {
            engine->renderMode = Engine::VideoRenderMode::CameraFarPlane;
            engine->targetCamera = camera;
            engine->aspectRatio = Engine::VideoAspectRatio::FitInside;
        }
}

void IntroVideoView::OnScreenVideoOver(Videos::Assets::VideoResource* resource) {
    if (resource == m_Screen.get()) m_ScreenVideoOver = true;
}

// The screen is closing when it reports the end: the flow moves on once this
// view is on top again.
void IntroVideoView::Update() {
    VideoView::Update();
    if (!m_ScreenVideoOver || Flow::FlowManager::IsInstanceNull()) return;
    Flow::FlowManager* flow = Flow::FlowManager::Instance();
    // The flag stays set here, so the next Update tries again.
    if (flow->IsBusy() || flow->CurrentView() != this) return;
    // Cleared before the action, so one ended video triggers it once.
    m_ScreenVideoOver = false;
    TriggerFlowActionOnClosed();
}

void IntroVideoView::OnDestroy() {
    if (Engine::Camera* camera = m_Camera.get()) camera->backgroundColor = m_PreviousColor;
    m_Camera = nullptr;
    VideoView::OnDestroy();
}

}  // namespace Tamsel::Racing
