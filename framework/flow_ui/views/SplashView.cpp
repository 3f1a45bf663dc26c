/*
 * Shows a splash for a set time and then triggers the flow action named by a view parameter.
 * OnViewOpened restarts the clock and the optional video, Update adds up the time, and MoveOn runs
 * once the time is reached. m_IsShowing gates the clock, and m_HasMovedOn keeps a splash that has
 * already moved the flow on from running again.
 */
#include "framework/flow_ui/views/SplashView.h"

#include <string>

#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/video/VideoPlayer.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/flow/ActionNode.h"
#include "framework/flow_ui/flow/FlowManager.h"

namespace Tamsel::Flow {

using Debugging::Detamsel;

void SplashView::DescribeFields(Engine::FieldTable<SplashView>& f) {
    f.Field("m_DisplaySeconds", &SplashView::m_DisplaySeconds);
    f.Field("m_VideoPlayer", &SplashView::m_VideoPlayer);
}

void SplashView::OnViewOpened() {
    View::OnViewOpened();
    m_ShownSeconds = 0.0f;
    // A splash reopened after it moved on stays idle: no video plays and no time is counted.
    m_IsShowing = !m_HasMovedOn;
    Engine::VideoPlayer* player = m_VideoPlayer.get();
    if (player == nullptr || !m_IsShowing) return;
    if (!Cameras::CameraManager::IsInstanceNull())
        if (Engine::Camera* camera = Cameras::CameraManager::Instance()->MainCamera()) {
            player->renderMode = Engine::VideoRenderMode::CameraFarPlane;
            player->targetCamera = camera;
            player->aspectRatio = Engine::VideoAspectRatio::FitInside;
        }
    player->Play();
}

void SplashView::OnViewClosed() {
    m_IsShowing = false;
    if (Engine::VideoPlayer* player = m_VideoPlayer.get()) player->Stop();  // its picture leaves the camera
    View::OnViewClosed();
}

void SplashView::Update() {
    if (!m_IsShowing || State() != ViewStateId::Opened || FlowManager::IsInstanceNull()) return;
    const FlowManager& flow = *FlowManager::Instance();
    // Time stands still while another view is current or the flow is busy with a change.
    if (flow.CurrentView() != this || flow.IsBusy()) return;
    m_ShownSeconds += Engine::Time::unscaledDeltaTime();
    if (m_ShownSeconds >= m_DisplaySeconds) MoveOn();
}

void SplashView::MoveOn() {
    // Cleared before anything can fail, so a missing or refused action is logged once per opening,
    // not on each frame.
    m_IsShowing = false;
    const std::any* next = GetParameter(NextActionParam);
    const std::string action = next ? ParameterText(*next) : std::string();
    // The text "null" counts as no action, like a missing parameter.
    if (action.empty() || action == "null") {
        Detamsel::LogWarningFormat(ScriptName, "The splash {0} has no {1} parameter, so the flow stays on it.", Key(),
                                   NextActionParam);
        return;
    }
    FlowManager& flow = *FlowManager::Instance();
    // The node is looked up only to name the target view in the log; TriggerAction below gets just
    // the action key.
    const std::shared_ptr<ActionNode> node = flow.FindAction(flow.CurrentViewNode(), action);
    const std::string target = node ? node->View() : std::string();
    Detamsel::LogFormat(ScriptName, "The splash {0} moves on to the view {1} with the action {2}.", Key(),
                        target.empty() ? std::string("(none)") : target, action);
    if (flow.TriggerAction(action)) {
        m_HasMovedOn = true;
        return;
    }
    Detamsel::LogWarningFormat(ScriptName, "The flow refused the action {0}, so the splash {1} stays.", action, Key());
}

}  // namespace Tamsel::Flow
