/*
 * Hands a snapshot's transition on to its mixer, which tracks the moving volumes; the snapshot
 * itself only stores the target values.
 */
#include "engine/audio/AudioMixerSnapshot.h"

#include "engine/audio/AudioMixer.h"

namespace Engine {

AudioMixerSnapshot::AudioMixerSnapshot(std::string name, AudioMixer* mixer, std::vector<float> volumesDecibels)
    : Object(std::move(name)), m_Mixer(mixer), m_Volumes(std::move(volumesDecibels)) {}

void AudioMixerSnapshot::TransitionTo(float timeToReach) { m_Mixer->TransitionToSnapshot(*this, timeToReach); }

}  // namespace Engine
