/*
 * Shows the splash clip behind the main camera and moves the flow on after a set time. OpenView
 * points the engine player at the camera, OnViewOpened starts the count, Update adds to it, and
 * MoveOn triggers the flow's action. Two flags steer this: one says the count is running, the
 * other that the flow accepted the action.
 */
#include "framework/device/videos/SplashVideoView.h"

#include <string>

#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/video/VideoPlayer.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/device/videos/TamselVideoPlayer.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/flow/ActionNode.h"
#include "framework/flow_ui/flow/FlowManager.h"

namespace Tamsel::Videos::Views {

using Debugging::Detamsel;

void SplashVideoView::DescribeFields(Engine::FieldTable<SplashVideoView>& f) {
    f.Field("m_DisplaySeconds", &SplashVideoView::m_DisplaySeconds);
}

void SplashVideoView::OpenView(const Flow::ParameterDictionary& parameters) {
    // The picture goes behind the main camera's scene before the clip starts.
    if (TamselVideoPlayer* player = m_VideoPlayer.get(); player != nullptr && !Cameras::CameraManager::IsInstanceNull())
        if (Engine::VideoPlayer* engine = player->_player.get())
            if (Engine::Camera* camera = Cameras::CameraManager::Instance()->MainCamera()) {
                // A video target set on the player would overwrite these two settings in its
                // ApplyVideo.
                engine->renderMode = Engine::VideoRenderMode::CameraFarPlane;
                engine->targetCamera = camera;
            }
    VideoView::OpenView(parameters);
}

void SplashVideoView::OnViewOpened() {
    VideoView::OnViewOpened();
    m_ShownSeconds = 0.0f;
    // Once the flow has accepted the action, opening the splash again does not restart the count.
    m_IsShowing = !m_HasMovedOn;
}

void SplashVideoView::OnViewClosed() {
    m_IsShowing = false;
    if (TamselVideoPlayer* player = m_VideoPlayer.get()) player->Stop();  // its picture leaves the camera
    VideoView::OnViewClosed();
}

void SplashVideoView::OnVideoCompleted(Assets::VideoResource*) {}

void SplashVideoView::Update() {
    VideoView::Update();
    if (!m_IsShowing || State() != Flow::ViewStateId::Opened || Flow::FlowManager::IsInstanceNull()) return;
    const Flow::FlowManager& flow = *Flow::FlowManager::Instance();
    // A covered or busy moment pauses the count without resetting it: after 2 of 3 seconds, a
    // popup of any length leaves 1 second to go.
    if (flow.CurrentView() != this || flow.IsBusy()) return;
    // Unscaled time keeps the count going when the game's time scale is 0.
    m_ShownSeconds += Engine::Time::unscaledDeltaTime();
    if (m_ShownSeconds >= m_DisplaySeconds) MoveOn();
}

void SplashVideoView::MoveOn() {
    // Cleared before anything can fail, so a missing or refused action is logged once per opening
    // and not every frame.
    m_IsShowing = false;
    const std::any* next = GetParameter(NextActionParam);
    const std::string action = next ? Flow::ParameterText(*next) : std::string();
    // The text "null" counts as no action, just like an absent parameter.
    if (action.empty() || action == "null") {
        Detamsel::LogWarningFormat(ScriptName, "The splash {0} has no {1} parameter, so the flow stays on it.", Key(),
                                   NextActionParam);
        return;
    }
    // Relies on Update having checked that the flow manager exists.
    Flow::FlowManager& flow = *Flow::FlowManager::Instance();
    // The node serves the log line only; when it is not found, the action is still triggered.
    const std::shared_ptr<Flow::ActionNode> node = flow.FindAction(flow.CurrentViewNode(), action);
    const std::string target = node ? node->View() : std::string();
    Detamsel::LogFormat(ScriptName, "The splash {0} moves on to the view {1} with the action {2}.", Key(),
                        target.empty() ? std::string("(none)") : target, action);
    if (flow.TriggerAction(action)) {
        m_HasMovedOn = true;
        return;
    }
    Detamsel::LogWarningFormat(ScriptName, "The flow refused the action {0}, so the splash {1} stays.", action, Key());
}

}  // namespace Tamsel::Videos::Views
