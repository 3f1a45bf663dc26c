// The two-player explainer over car selection: a panel slides in with a
// video prepared then played, a voice-over, and a full-screen button that
// closes it. A video that cannot play leaves the panel without it; the
// button still closes.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"

namespace Tamsel::UI {
class UIButton;
}
namespace Tamsel::Videos {
class TamselVideoPlayer;
enum class VideoPlayerErrorType : int;
namespace Assets {
class VideoResource;
}
}  // namespace Tamsel::Videos

namespace Tamsel::Racing {

class EliteUIPanel;

class MultiplayerOnboardingPopupView : public Flow::View {
public:
    static constexpr std::string_view POPUP_VOICEOVER = "OBOARDING_2P_POPUP";

    void OnViewOpened() override;
    void OnDestroy() override;

    void OnVideoPrepared(Videos::Assets::VideoResource* resource);
    void OnVideoError(Videos::Assets::VideoResource* resource, Videos::VideoPlayerErrorType error);
    void OnScreenButtonFired();

    /// The video started playing after its preparation.
    bool VideoPlayed() const { return m_VideoPlayed; }

    static void DescribeFields(Engine::FieldTable<MultiplayerOnboardingPopupView>& f);

    // Set in the scene.
    std::shared_ptr<Videos::Assets::VideoResource> m_VideoResource;
    Engine::Ref<Videos::TamselVideoPlayer> m_VideoPlayer;
    Engine::Ref<EliteUIPanel> m_UIPanel;
    Engine::Ref<UI::UIButton> m_ScreenButton;

private:
    void StopListeningToVideo();
    void StopListeningToButton();

    bool m_VideoPlayed = false;
};

}  // namespace Tamsel::Racing
