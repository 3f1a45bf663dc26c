// The popup that tells the player a track is online ("TRACK_IS_ONLINE_POPUP",
// opened by "GO_TO_TRACK_IS_ONLINE_POPUP" where the flow graph routes it):
// the network icon pops up, the guide speaks, and the popup closes on its
// confirm button or by itself 5 s after the icon's animation (a timer that
// stands still while the game is paused).
#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"
#include "framework/core/utilities/Timer.h"
#include "framework/flow_ui/views/View.h"

namespace Engine {
class Transform;
}
namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::Racing {

class HintUIButtonEffect;

class TrackIsOnlineUIManager : public Engine::Behaviour {
public:
    static constexpr float WAIT_TIME_BEFORE_AUTO_CLOSING_POPUP = 5.0f;
    static constexpr float NETWORK_ICON_SCALE_UP_MULTIPLIER = 1.5f;
    static constexpr float ICON_STEP_DURATION = 0.25f;
    static constexpr std::string_view CLOSE_ACTION = "CLOSE";

    Engine::Ref<UI::UIButton> m_ConfirmButton;
    Engine::Ref<HintUIButtonEffect> m_HintUIButtonEffect;
    Engine::Ref<Engine::Transform> m_NetworkIcon;

    TrackIsOnlineUIManager();

    /// The confirm button and the auto-close timer wired to ClosePopup.
    void Initialize();
    /// The icon pops up to 1.5 times its size and back, then the hint and the timer start.
    void PlayIconAnimation();
    /// Stops the timer and closes the popup.
    void ClosePopup();
    void CleanUp();
    void Update() override;

    const ::Tamsel::Utilities::Timer& AutoCloseTimer() const { return m_AutoCloseTimer; }

    static void DescribeFields(Engine::FieldTable<TrackIsOnlineUIManager>& f);

private:
    ::Tamsel::Utilities::Timer m_AutoCloseTimer;
    Engine::Tweening::Tween m_IconSequence;
    bool m_Closing = false;
};

class TrackIsOnlinePopupView : public Flow::View {
public:
    static constexpr std::string_view ONLINE_VO = "ONLINE_REWARD_RANDOM";

    Engine::Ref<TrackIsOnlineUIManager> m_UIManager;

    void OnViewLoading(const Flow::ParameterDictionary& parameters) override;
    void OnViewOpened() override;
    void OnViewClosed() override;

    TrackIsOnlineUIManager* UIManager() const { return m_UIManager.get(); }

    static void DescribeFields(Engine::FieldTable<TrackIsOnlinePopupView>& f);
};

}  // namespace Tamsel::Racing
