// The ears of the scene: the mixer renders what the enabled listener hears,
// sources fading and panning by their place relative to its object. Only one
// listener hears at a time: with two or more enabled a warning is logged and
// the one enabled last hears; with none the mix is silent (one warning).
// The global volume scales the whole mix; the global pause holds every
// source that does not ignore it.
#pragma once

#include "engine/Behaviour.h"

namespace Engine {

class AudioListener final : public Behaviour {
public:
    ~AudioListener() override;

    /// The volume of everything heard, 0..1 (NaN refused, logged).
    static float volume();
    static void setVolume(float volume);
    /// Holds every source that does not ignore the listener's pause.
    static bool pause();
    static void setPause(bool paused);
    /// The listener that hears now (null when none is enabled).
    static AudioListener* active();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
