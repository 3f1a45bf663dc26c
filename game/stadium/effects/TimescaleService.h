// The engine's time scale for the sandbox: set at once or eased over real
// seconds (so a slow-down eases at the same pace whatever the scale already
// is), neutral (1) while the game is paused and back to what it was on
// resume, and 1 again when the service is cleaned up.
#pragma once

#include <memory>

#include "framework/core/pausing/IPausable.h"
#include "game/stadium/sandbox/services/SerializedService.h"
#include "game/stadium/sandbox/utilities/ManualUpdateTimer.h"

namespace Tamsel::Pausing {
class PausableComponent;
}  // namespace Tamsel::Pausing

namespace KOVA::Services {

class TimescaleService : public SerializedService, public Tamsel::Pausing::IPausable {
public:
    TimescaleService();
    ~TimescaleService() override;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::Timescale;
    }
    eServiceUpdatePriority UpdatePriority() const override { return eServiceUpdatePriority::Timescale; }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::Timescale; }

    void Initialize() override;
    /// Eases by the engine's unscaled frame time; the argument is not used.
    void UpdateService(float deltaTime) override;
    void CleanUp() override;

    /// Eases the engine's time scale from where it is to `timeScale` over
    /// `easeDuration` real seconds; at once for a duration of 0.
    void SetTimeScale(float timeScale, float easeDuration);
    void ResetTimeScale(float duration) { SetTimeScale(1.0f, duration); }

    void OnPause() override;
    void OnResume() override;

protected:
    void OnDestroy() override { CleanUp(); }

private:
    void OnTimerUpdate();
    void OnTimerDone();

    Utilities::ManualUpdateTimer m_UpdateTimer{0.0f};  // the easing, in real seconds
    std::unique_ptr<Tamsel::Pausing::PausableComponent> m_PausableComponent;
    float m_StartTimeScale = 1.0f;
    float m_TargetTimeScale = 1.0f;
    float m_TimeScaleBeforePause = 1.0f;
    bool m_HasInitialized = false;
    bool m_HasCleanedUp = false;
};

}  // namespace KOVA::Services
