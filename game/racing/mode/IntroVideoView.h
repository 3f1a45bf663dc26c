// The intro video after the splash: while it is up the clip is the main
// camera's background (fitted inside its view) and the camera clears to
// opaque black around it; its own colour comes back when the view goes.
#pragma once

#include "engine/math/Color.h"
#include "framework/flow_ui/views/VideoView.h"

namespace Engine {
class Camera;
}

namespace Tamsel::Racing {

class IntroVideoView : public Flow::VideoView {
public:
    void OpenView(const Flow::ParameterDictionary& parameters) override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Camera> m_Camera;  // the main camera whose colour was changed
    Engine::Color m_PreviousColor;
};

}  // namespace Tamsel::Racing
