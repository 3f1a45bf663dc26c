// A player's running race time on the HUD, as two-digit minutes, seconds and
// hundredths ("--:--:--" for no time, 59:59:99 from an hour on). It follows
// the player's race clock; without one it counts the frame times itself.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class MeshText;
}

namespace Tamsel::Racing {

class RaceStatsHandler;

class RacingTimeDisplay : public Engine::Behaviour {
public:
    /// The race time text of that many seconds, rounded to whole milliseconds.
    static std::string ToRaceTimeText(float seconds);

    /// Takes the clock's elapsed time and shows it at once.
    void Initialize(RaceStatsHandler* raceStatsHandler);
    /// The clock's elapsed time, else the elapsed time plus the frame's; then the text.
    void UpdateRaceTime(float deltaTime);
    /// Shows the elapsed time.
    void UpdateRacingTime();
    void ResetElements() { m_ElapsedTime = 0.0f; }
    void CleanUp();

    float ElapsedTime() const { return m_ElapsedTime; }
    void SetElapsedTime(float seconds) { m_ElapsedTime = seconds; }
    void SetCurrentRaceTimeTextMesh(Engine::MeshText* text);

    static void DescribeFields(Engine::FieldTable<RacingTimeDisplay>& f);

protected:
    void OnDestroy() override { CleanUp(); }

private:
    Engine::Ref<Engine::MeshText> m_CurrentRaceTimeTextMesh;
    float m_ElapsedTime = 0.0f;                      // seconds shown
    RaceStatsHandler* m_RaceStatsHandler = nullptr;  // the player's race clock (the race context's)
};

}  // namespace Tamsel::Racing
