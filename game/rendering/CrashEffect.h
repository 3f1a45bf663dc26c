// The screen effect of a crash for one player: a keyframed sequence stepped
// by hand in race time, and a position shake of the effect's own object for
// as long as the sequence lasts. The racing camera controller plays it when
// its car crashes, steps it every frame and keeps its screen-effects camera
// on while it is busy.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Ease.h"

namespace Engine {
class Director;
}

namespace Tamsel::Racing::Cameras {

class CrashEffect : public Engine::Behaviour {
public:
    /// The sequence, played by its director.
    Engine::Ref<Engine::Director> m_Timeline;
    Engine::Vector3 m_ShakeStrength = Engine::Vector3::zero;
    int m_ShakeVibrato = 0;
    Engine::Tweening::Ease m_EaseType = Engine::Tweening::Ease::InOutQuint;

    /// The director moves only through UpdateCrashEffect from now on.
    void Initialize();
    /// Plays the sequence from 0 and starts the shake; a new crash during
    /// playback starts the sequence again and adds a second shake.
    void PlayCrashEffect();
    /// Advances a playing sequence; at or past its end it stops.
    void UpdateCrashEffect(float dt);
    /// Shows the last frame, stops the director and completes the shakes.
    void StopCrashEffect();
    bool IsBusy() const;
    void CleanUp() {}

    static void DescribeFields(Engine::FieldTable<CrashEffect>& fields);
};

}  // namespace Tamsel::Racing::Cameras
