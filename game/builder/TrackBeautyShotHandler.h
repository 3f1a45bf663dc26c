// The free-play builder's beauty shot: after 15 s without a touch in the
// building states (PLAY, PAINTING, CAR_TRAY), with the onboarding completed
// and no popup over the builder, the builder moves to the slow track camera.
#pragma once

#include <array>
#include <string_view>

#include "framework/flow_ui/input/TouchTypes.h"
#include "game/framework/states/ManualUpdateTimer.h"

namespace Tamsel::Racing {

class BuilderModeContext;

class TrackBeautyShotHandler {
public:
    static constexpr float BEAUTY_SHOT_DELAY = 15.0f;
    static const std::array<std::string_view, 3>& BEAUTY_SHOT_ENABLED_STATES();

    TrackBeautyShotHandler();
    TrackBeautyShotHandler(const TrackBeautyShotHandler&) = delete;
    TrackBeautyShotHandler& operator=(const TrackBeautyShotHandler&) = delete;
    ~TrackBeautyShotHandler();

    /// Listens to the context's state changes.
    void Initialize(BuilderModeContext* context);
    /// Counts down while the builder's own view is on top; any other view
    /// holds the count at the full 15 s.
    void UpdateHandler(float deltaTime);
    void CleanUp();

    const ManualUpdateTimer& Timer() const { return m_Timer; }

private:
    void OnContextStatusUpdated();
    void OnTouchBegan(Input::TouchEvent touch);
    void OnTouchEnded(Input::TouchEvent touch);
    void ListenToTouches(bool listen);
    void OnTimerDone();
    bool IsInEnabledState() const;
    bool IsBuilderViewOnTop() const;

    ManualUpdateTimer m_Timer{BEAUTY_SHOT_DELAY};
    BuilderModeContext* m_BuilderModeContext = nullptr;
    bool m_WasInEnabledState = false;
    bool m_ListensToTouches = false;
};

}  // namespace Tamsel::Racing
