// The base of the game's long-lived telemetry trackers: components on the
// racing telemetry service's node that gather values across screens and
// scenes. The service brings them up and down and drives them every frame
// with the scaled frame time; nothing of theirs runs on the engine's own
// update. (The screen reporters have a base of their own, in the race
// events' namespace.)
#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace Tamsel::Racing {

class TelemetryTracker : public Engine::Behaviour {
public:
    /// Notes the tracker's type name and marks it active.
    virtual void Initialize();
    /// Marks it inactive.
    virtual void CleanUp();
    /// One frame of the tracker's own counting (nothing in the base).
    virtual void UpdateTracker(float /*deltaTime*/) {}

    /// The tracker's type name, set by Initialize.
    const std::string& Name() const { return m_Name; }
    /// True from Initialize to CleanUp.
    bool IsActivated() const { return m_IsActivated; }

    /// min below it, max above it, else input.
    static int ClampInt(int input, int min, int max);

protected:
    /// Destroying the tracker cleans it up (CleanUp may run more than once).
    void OnDestroy() override { CleanUp(); }

    std::string m_Name;
    bool m_IsActivated = false;
};

}  // namespace Tamsel::Racing
