// The race-time widget of a player's HUD: shows and hides its display and
// advances it from the HUD's frame.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class RaceStatsHandler;
class RacingTimeDisplay;

class RacingTimeUIHandler : public Engine::Behaviour {
public:
    /// Binds the display to the clock, then hides it.
    void Initialize(RaceStatsHandler* raceStatsHandler);
    void Show();
    /// Deactivates the display and puts its time back to 0.
    void Hide();
    void ResetElements();
    void UpdateRaceTime(float deltaTime);
    void CleanUp();

    RacingTimeDisplay* Display() const { return m_RacingTimeDisplay.get(); }
    void SetRacingTimeDisplay(RacingTimeDisplay* display);

    static void DescribeFields(Engine::FieldTable<RacingTimeUIHandler>& f);

protected:
    void OnDestroy() override { CleanUp(); }

private:
    Engine::Ref<RacingTimeDisplay> m_RacingTimeDisplay;
};

}  // namespace Tamsel::Racing
