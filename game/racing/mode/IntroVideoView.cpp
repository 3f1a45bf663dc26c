#include "game/racing/mode/IntroVideoView.h"

#include "engine/render/Camera.h"
#include "engine/video/VideoPlayer.h"
#include "framework/flow_ui/cameras/CameraManager.h"

namespace Tamsel::Racing {

void IntroVideoView::OpenView(const Flow::ParameterDictionary& parameters) {
    VideoView::OpenView(parameters);
    Engine::Camera* camera = Tamsel::Cameras::CameraManager::IsInstanceNull()
                                 ? nullptr
                                 : Tamsel::Cameras::CameraManager::Instance()->MainCamera();
    if (camera == nullptr) return;
    if (!m_Camera) m_PreviousColor = camera->backgroundColor;
    m_Camera = camera;
    camera->backgroundColor = Engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    // The clip is the main camera's background, fitted inside its view.
    if (Video::TamselVideoPlayer* player = m_VideoPlayer.get())
        if (Engine::VideoPlayer* engine = player->Player()) {
            engine->renderMode = Engine::VideoRenderMode::CameraFarPlane;
            engine->targetCamera = camera;
            engine->aspectRatio = Engine::VideoAspectRatio::FitInside;
        }
}

void IntroVideoView::OnDestroy() {
    if (Engine::Camera* camera = m_Camera.get()) camera->backgroundColor = m_PreviousColor;
    m_Camera = nullptr;
    VideoView::OnDestroy();
}

}  // namespace Tamsel::Racing
