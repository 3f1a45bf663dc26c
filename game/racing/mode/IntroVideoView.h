// The intro video after the splash. While it may not be skipped yet (the
// first viewing) the view plays the clip itself as the main camera's
// background (fitted inside its view, the camera clearing to opaque black
// around it; its own colour comes back when the view goes); the player counts
// the viewing once the clip is over. Once it may be skipped, the intro plays on
// the video screen ("PLAY_VIDEO"), whose skip button and tap anywhere end
// it; the view moves on once that screen has closed.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "framework/device/videos/VideoView.h"

namespace Engine {
class Camera;
}

namespace Tamsel::Racing {

class IntroVideoView : public Videos::Views::VideoView {
public:
    void OpenView(const Flow::ParameterDictionary& parameters) override;
    void OnDestroy() override;

    /// The intro as a video resource of the video screen: its controls and its viewings.
    std::string m_ScreenResource;

    static void DescribeFields(Engine::FieldTable<IntroVideoView>& fields);

protected:
    void Update() override;

private:
    void OnScreenVideoOver(Videos::Assets::VideoResource* resource);

    Engine::Ref<Engine::Camera> m_Camera;  // the main camera whose colour was changed
    Engine::Color m_PreviousColor;
    std::shared_ptr<Videos::Assets::VideoResource> m_Screen;  // the resource on the video screen, once skippable
    bool m_ScreenVideoOver = false;                           // the screen's video ended or was skipped
};

}  // namespace Tamsel::Racing
